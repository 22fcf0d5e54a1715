<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>تعذّر تحميل الملف.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>لا تتوفر ذاكرة كافية.</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>تعذّر حفظ الملف:</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>حجم اللوحة</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>الارتفاع:</translation>
    </message>
</context>
<context>
    <name>HomeAppliance</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>الطابعة:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;لم يتم العثور على طابعات&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>اتجاه الصفحة:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>وضع الألوان:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>تدرج رمادي</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>ألوان</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>ملاءمة للصفحة</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>تعذّر حفظ الملف:</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>اختر مكان ملف PDF</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>خطأ في الملف</translation>
    </message>
    <message>
        <source>Error saving to the %1 file '%2'</source>
        <translation>خطأ أثناء الحفظ في ملف %1 ‏'%2'</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>اختر ملف الكولاج</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>كولاج (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>خطأ في التحميل</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>تعذّر تحميل ملف الكولاج %1</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>خطأ في التحليل</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>تعذّر تحليل ملف الكولاج %1. الخطأ: %2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>تعذّر العثور على صور المشروع التالية:</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
</context>
</TS>
