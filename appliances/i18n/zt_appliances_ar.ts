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
    <name>CanvasZoomBar</name>
    <message>
        <source>Fit in</source>
        <translation>ملاءمة</translation>
    </message>
</context>
<context>
    <name>CollageAppliance</name>
    <message>
        <source>Collage</source>
        <translation>كولاج</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>الإطار</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>حجم تلقائي</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>حجم مخصص...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>اختر لون اللوحة</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>اختر لون أعلى اللوحة</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>اختر لون أسفل اللوحة</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>إضافة خلفية</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>مسح الخلفية</translation>
    </message>
    <message>
        <source>%1 x %2 Pix (Locked)</source>
        <translation>%1 × %2 بكسل (مقفل)</translation>
    </message>
    <message>
        <source>%1 x %2 Pix</source>
        <translation>%1 × %2 بكسل</translation>
    </message>
</context>
<context>
    <name>CollageApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>فتح مشروع كولاج</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>فتح مشروع</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>حفظ المشروع</translation>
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
        <source>Canvas</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>حجم اللوحة</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>إظهار الشبكة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>تدرجات</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>ملء</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>ملاءمة</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>تمديد</translation>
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
        <source>Error saving to the %1 file &apos;%2&apos;</source>
        <translation>خطأ أثناء الحفظ في ملف %1 ‏&apos;%2&apos;</translation>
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
    <message>
        <source>entity declarations are not supported</source>
        <translation>تعريفات الكيانات غير مدعومة</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>عناصر متداخلة بعمق يتجاوز %L1 مستوى</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>أكثر من %L1 عنصر</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>لا مزيد في التفاصيل.</numerusform>
            <numerusform>واحدة أخرى في التفاصيل.</numerusform>
            <numerusform>اثنتان أخريان في التفاصيل.</numerusform>
            <numerusform>%Ln أخرى في التفاصيل.</numerusform>
            <numerusform>%Ln أخرى في التفاصيل.</numerusform>
            <numerusform>%Ln أخرى في التفاصيل.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>الملف أكبر من %L1 ميغابايت</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>عنصر يحمل أكثر من %L1 سمة</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>أكثر من %L1 عنصر XML</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>أكثر من %L1 سمة</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>صورة تشير إلى أكثر من %L1 ملف</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>صورة تحمل أكثر من %L1 تأثير</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>نص يحمل أكثر من %L1 حرف</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>النصوص تحمل معًا أكثر من %L1 حرف</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>تم استبعاد صور المشروع التالية: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>لا تتوفر ذاكرة كافية.</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>نص يتضمن جداول متداخلة بعمق يتجاوز %L1 مستويات</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>يحمل نصٌّ تنسيقًا أكثر مما تسمح به أحرفه</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>تُعرض صور المشروع التالية دون تأثيراتها: %1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>حفظ المشروع يحتفظ بالصور المستبعدة.</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>حفظ المشروع يُبقي على تأثيراتها.</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>يحتوي نص على ترميز يمكن قراءته بأكثر من طريقة</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>يتداخل نص في عناصره بعمق يزيد على %L1 مستوى</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>تحتوي جداول نص على أكثر من %L1 خلية</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>تعريفات قوائم السمات غير مدعومة</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>الترميز المُعلَن لا يطابق بايتات الملف</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>تحتوي قائمة في نص على أكثر من %L1 عنصر</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>تحتوي قوائم نص على أكثر من %L1 عنصر</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>يحتوي نص على أكثر من %L1 عنصر</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>يعرض نص أكثر من %L1 صورة</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>يحتوي نص على أكثر من %L1 مرساة</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>يزيد طول سمة style في نص على %L1 حرف</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>تحتوي جداول النصوص معًا على أكثر من %L1 خلية</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>تحتوي قوائم النصوص معًا على أكثر من %L1 عنصر</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>تحتوي النصوص معًا على أكثر من %L1 عنصر</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>تعرض النصوص معًا أكثر من %L1 صورة</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>تحتوي النصوص معًا على أكثر من %L1 مرساة</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>الترميز المعلن %1 غير مدعوم</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>يحتوي نص على أكثر من %L1 من أوراق الأنماط</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>تحتوي تنسيقات نص على أكثر من %L1 من تعريفات النمط</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>تم استبعاد نصوص المشروع التالية:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>حفظ المشروع يحتفظ بالنصوص المستبعدة.</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1 (النص الذي يبدأ بـ «%2»)</translation>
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
