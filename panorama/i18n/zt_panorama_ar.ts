<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>PRetouchAppliance</name>
    <message>
        <source>Panorama</source>
        <translation>بانوراما</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>الضبط الدقيق</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>الإطار</translation>
    </message>
</context>
<context>
    <name>PRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>إضافة صورة</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>إضافة نص</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Fine-tuning &amp; Decoration</source>
        <translation>الضبط الدقيق والزخرفة</translation>
    </message>
</context>
<context>
    <name>PanoramaAppliance</name>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>لا توجد ملفات</translation>
    </message>
    <message>
        <source>For horizontal panoramas, you need to select 2 or more photos.</source>
        <translation>للصور البانورامية الأفقية، يجب تحديد صورتين أو أكثر.</translation>
    </message>
    <message>
        <source>For vertical panoramas, you need to select 2 or more photos.</source>
        <translation>للصور البانورامية العمودية، يجب تحديد صورتين أو أكثر.</translation>
    </message>
    <message>
        <source>For 360-degree panoramas, you need to select 6 or more photos.</source>
        <translation>للصور البانورامية بزاوية 360 درجة، يجب تحديد 6 صور أو أكثر.</translation>
    </message>
    <message>
        <source>For tile panoramas, you need to select 4 to 16 photos.</source>
        <translation>للصور البانورامية المبلطة، يجب تحديد 4 إلى 16 صورة.</translation>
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
        <source>The selected photos are too small.</source>
        <translation>الصور المحددة صغيرة جدًا.</translation>
    </message>
    <message>
        <source>Some selected photos are not supported or damaged.</source>
        <translation>بعض الصور المحددة غير مدعومة أو تالفة.</translation>
    </message>
    <message>
        <source>The selected photos do not have the same pixel size and therefore cannot be stitched.</source>
        <translation>الصور المحددة ليست بنفس حجم البكسل، ولذلك لا يمكن دمجها.</translation>
    </message>
    <message>
        <source>Stitching failed.</source>
        <translation>فشل الدمج.</translation>
    </message>
</context>
<context>
    <name>PanoramaApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>إضافة صور</translation>
    </message>
    <message>
        <source>Select a group of photos and suitable options.</source>
        <translation>حدد مجموعة من الصور والخيارات المناسبة.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>الحجم الأصلي</translation>
    </message>
    <message>
        <source>1/2 Size</source>
        <translation>نصف الحجم</translation>
    </message>
    <message>
        <source>1/4 Size</source>
        <translation>ربع الحجم</translation>
    </message>
    <message>
        <source>For printing,  select original size.  
For digital display or web sharing,  select a small size.</source>
        <translation>للطباعة، اختر الحجم الأصلي.
للعرض الرقمي أو المشاركة على الويب، اختر حجمًا صغيرًا.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>بلاط</translation>
    </message>
</context>
</TS>
