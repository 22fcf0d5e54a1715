<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>اسحب بزر الماوس الأيسر أو الأيمن.
 - اضغط مع الاستمرار على SHIFT لتغيير الحجم بحرية
 - اضغط مع الاستمرار على COMMAND للتحجيم فقط
 - اضغط مع الاستمرار على ALT للتدوير فقط
 - انقر نقرًا مزدوجًا لاستعادة التدوير.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>الطبقة</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>الشكل</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>To Front</source>
        <translation>إلى الأمام</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>خفض</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>إلى الخلف</translation>
    </message>
    <message>
        <source>Delete content</source>
        <translation>حذف المحتوى</translation>
    </message>
    <message>
        <source>All the %L1 selected content will be deleted, do you want to continue?</source>
        <translation>سيتم حذف جميع العناصر المحددة وعددها %L1، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>A project holds at most %L1 items, and this canvas holds that many already.</source>
        <translation>يتسع المشروع لـ %L1 عنصرًا على الأكثر، وهذه اللوحة تضم هذا العدد بالفعل.</translation>
    </message>
    <message numerus="yes">
        <source>A project holds at most %L1 items: %Ln of the pictures were left out.</source>
        <translation>
            <numerusform>يتسع المشروع لـ %L1 عنصرًا على الأكثر: لم تُضف أي صورة (%Ln).</numerusform>
            <numerusform>يتسع المشروع لـ %L1 عنصرًا على الأكثر: تُركت صورة واحدة (%Ln).</numerusform>
            <numerusform>يتسع المشروع لـ %L1 عنصرًا على الأكثر: تُركت صورتان (%Ln).</numerusform>
            <numerusform>يتسع المشروع لـ %L1 عنصرًا على الأكثر: تُركت %Ln صور.</numerusform>
            <numerusform>يتسع المشروع لـ %L1 عنصرًا على الأكثر: تُركت %Ln صورة.</numerusform>
            <numerusform>يتسع المشروع لـ %L1 عنصرًا على الأكثر: تُركت %Ln صورة.</numerusform>
        </translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 characters together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>تتسع نصوص المشروع مجتمعةً لـ %L1 حرفًا على الأكثر؛ وهذا النص سيضم %L2 إلى جانب %L3 في النصوص الأخرى.</translation>
    </message>
    <message>
        <source>The pictures in the texts of a project take at most %L1 MB together; this text&apos;s would take %L2 MB beside the %L3 MB of the others.</source>
        <translation>تشغل الصور في نصوص المشروع %L1 ميغابايت على الأكثر مجتمعة؛ وصور هذا النص ستشغل %L2 ميغابايت إلى جانب %L3 ميغابايت للنصوص الأخرى.</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln pictures were not added: their file names hold characters that a project cannot store, such as control characters.</source>
        <translation>
            <numerusform>لم تُضف هذه الصور (%Ln): تحتوي أسماء ملفاتها على أحرف لا يمكن للمشروع حفظها، مثل أحرف التحكم.</numerusform>
            <numerusform>لم تُضف هذه الصورة: يحتوي اسم ملفها على أحرف لا يمكن للمشروع حفظها، مثل أحرف التحكم.</numerusform>
            <numerusform>لم تُضف هاتان الصورتان: تحتوي أسماء ملفاتهما على أحرف لا يمكن للمشروع حفظها، مثل أحرف التحكم.</numerusform>
            <numerusform>لم تُضف هذه الصور الـ %Ln: تحتوي أسماء ملفاتها على أحرف لا يمكن للمشروع حفظها، مثل أحرف التحكم.</numerusform>
            <numerusform>لم تُضف هذه الصور البالغ عددها %Ln صورة: تحتوي أسماء ملفاتها على أحرف لا يمكن للمشروع حفظها، مثل أحرف التحكم.</numerusform>
            <numerusform>لم تُضف هذه الصور البالغ عددها %Ln صورة: تحتوي أسماء ملفاتها على أحرف لا يمكن للمشروع حفظها، مثل أحرف التحكم.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more.</source>
        <translation>
            <numerusform>و%Ln غيرها.</numerusform>
            <numerusform>وصورة أخرى.</numerusform>
            <numerusform>وصورتان أخريان.</numerusform>
            <numerusform>و%Ln صور أخرى.</numerusform>
            <numerusform>و%Ln صورة أخرى.</numerusform>
            <numerusform>و%Ln صورة أخرى.</numerusform>
        </translation>
    </message>
    <message>
        <source>The tables of a project&apos;s texts hold at most %L1 cells together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>تحتوي جداول نصوص المشروع معًا على %L1 خلية على الأكثر؛ وستحتوي جداول هذا النص على %L2 إلى جانب %L3 في النصوص الأخرى.</translation>
    </message>
    <message>
        <source>The lists of a project&apos;s texts hold at most %L1 items together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>تحتوي قوائم نصوص المشروع معًا على %L1 عنصر على الأكثر؛ وستحتوي قوائم هذا النص على %L2 إلى جانب %L3 في النصوص الأخرى.</translation>
    </message>
    <message>
        <source>The texts of a project are made of at most %L1 formatted pieces together; this text would be made of %L2 beside the %L3 of the others.</source>
        <translation>تتكون نصوص المشروع معًا من %L1 جزء منسق على الأكثر؛ وسيتكون هذا النص من %L2 إلى جانب %L3 في النصوص الأخرى.</translation>
    </message>
    <message>
        <source>The texts of a project show at most %L1 pictures together; this text would show %L2 beside the %L3 of the others.</source>
        <translation>تعرض نصوص المشروع معًا %L1 صورة على الأكثر؛ وسيعرض هذا النص %L2 إلى جانب %L3 في النصوص الأخرى.</translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 link targets together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>تحتوي نصوص المشروع معًا على %L1 هدف ارتباط على الأكثر؛ وسيحتوي هذا النص على %L2 إلى جانب %L3 في النصوص الأخرى.</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>إلى الأمام</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>خفض</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>إلى الخلف</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>المنظور</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>لون الظل</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>اختر لون الظل</translation>
    </message>
    <message>
        <source>Shadow Radius</source>
        <translation>نصف قطر الظل</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>اختر لون الظل</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>الهامش</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>بلا شكل</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>الضبط الدقيق</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>إلى الأمام</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>خفض</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>إلى الخلف</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>قلب عمودي</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>التحديد</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>%L1 pictures selected</source>
        <translation>%L1 صور محددة</translation>
    </message>
    <message>
        <source>%L1 objects selected</source>
        <translation>%L1 عناصر محددة</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>انقر نقرًا مزدوجًا للتحرير...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>المنحنى</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>إلى الأمام</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>خفض</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>إلى الخلف</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>تحرير النص</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>تحرير منحنى النص</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>إزالة شكل النص</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>This text cannot be opened in the editor: %1</source>
        <translation>لا يمكن فتح هذا النص في المحرر: %1</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>TextTrial</name>
    <message>
        <source>the program %1 cannot be started (%2)</source>
        <translation>لا يمكن تشغيل البرنامج %1 (%2)</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>لم يستجب في الوقت المحدد</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>انتهى دون أن يستجيب</translation>
    </message>
    <message>
        <source>This text would take too long to lay out and draw: the window would not answer meanwhile. Shorten it or simplify its formatting, and try again.</source>
        <translation>سيستغرق تخطيط هذا النص ورسمه وقتًا طويلًا جدًا، ولن تستجيب النافذة في أثناء ذلك. اختصره أو بسّط تنسيقه، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>This text would take more memory to lay out and draw than a text may take. Shorten it or simplify its formatting, and try again.</source>
        <translation>سيتطلب تخطيط هذا النص ورسمه ذاكرة أكثر مما يُسمح به لنص واحد. اختصره أو بسّط تنسيقه، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>This text could not be tried before it is shown: %1.</source>
        <translation>تعذّر تجربة هذا النص قبل عرضه: %1.</translation>
    </message>
    <message>
        <source>it would take too long to lay out and draw</source>
        <translation>سيستغرق تخطيطه ورسمه وقتًا طويلًا جدًا</translation>
    </message>
    <message>
        <source>it would take too much memory to lay out and draw</source>
        <translation>سيحتاج تخطيطه ورسمه إلى ذاكرة كبيرة جدًا</translation>
    </message>
    <message>
        <source>with the texts before it, it would take too long to lay out and draw</source>
        <translation>مع النصوص التي تسبقه، سيستغرق تخطيطه ورسمه وقتًا طويلًا جدًا</translation>
    </message>
    <message>
        <source>it could not be tried: %1</source>
        <translation>تعذّر تجربته: %1</translation>
    </message>
    <message>
        <source>its formatting cannot be kept as it is</source>
        <translation>لا يمكن الإبقاء على تنسيقه كما هو</translation>
    </message>
</context>
</TS>
