<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Identity</name>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>حقوق النشر © %1 %2. جميع الحقوق محفوظة.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Closing File</source>
        <translation>إغلاق الملف</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and lose your changes?</source>
        <translation>هل أنت متأكد أنك تريد الإنهاء وفقدان التغييرات؟</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>هل أنت متأكد أنك تريد الإنهاء؟</translation>
    </message>
</context>
</TS>
