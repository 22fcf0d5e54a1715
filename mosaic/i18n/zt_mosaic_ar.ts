<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>القوالب</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>قناع محلي</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>استعادة الأصل</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>لا توجد ملفات</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) selected.</source>
        <translation>تم تحديد %1 من %2 ملف.</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 ملف</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>لا توجد ذاكرة كافية.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>حدث خطأ غير معروف.</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>إضافة صور البلاط</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>إزالة صور البلاط</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>الخطوة 2: اختر صورًا لتكون بلاطًا، وكلما زادت كان أفضل.</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>لا توجد ملفات</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
</TS>
