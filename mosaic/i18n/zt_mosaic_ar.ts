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
    <name>TarmenoAppliance</name>
    <message>
        <source>No background yet.</source>
        <translation>لا توجد خلفية بعد.</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>الضبط الدقيق</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>الحدود</translation>
    </message>
</context>
<context>
    <name>TarmenoApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Select Background</source>
        <translation>اختيار الخلفية</translation>
    </message>
    <message>
        <source>Step 1: Select a photo as background.</source>
        <translation>الخطوة 1: اختر صورة لتكون الخلفية.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchAppliance</name>
    <message>
        <source>Tarmeno</source>
        <translation>Tarmeno</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Column Count:</source>
        <translation>عدد الأعمدة:</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>حجم البلاطة:</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>لا توجد ذاكرة كافية.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>حدث خطأ غير معروف.</translation>
    </message>
    <message>
        <source>Choose a png with mask</source>
        <translation>اختر ملف PNG يحتوي على قناع</translation>
    </message>
    <message>
        <source>The selected photo is not supported or damaged.</source>
        <translation>الصورة المحددة غير مدعومة أو تالفة.</translation>
    </message>
    <message>
        <source>The selected photo has no alpha layer.</source>
        <translation>الصورة المحددة لا تحتوي على طبقة شفافية.</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>ملصقات</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>قناع</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>الوضع:</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>بلاط</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>متداخل</translation>
    </message>
    <message>
        <source>Match Color</source>
        <translation>مطابقة اللون</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>لا توجد ملفات</translation>
    </message>
    <message>
        <source>%L1 of %L2 file(s) selected.</source>
        <translation>تم تحديد %L1 من %L2 ملف.</translation>
    </message>
    <message>
        <source>%L1 file(s)</source>
        <translation>%L1 ملف</translation>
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
