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
</TS>
