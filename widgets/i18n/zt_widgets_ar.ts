<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>التشبع</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>الحدة</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>الصبغة</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>أحمر:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>أخضر:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>أزرق:</translation>
    </message>
</context>
<context>
    <name>RichTextBounds</name>
    <message>
        <source>A text holds at most %L1 characters; this one would hold %L2.</source>
        <translation>يتسع النص لـ %L1 حرفًا على الأكثر؛ وهذا النص سيضم %L2.</translation>
    </message>
    <message>
        <source>This text nests its formatting more than %L1 levels deep.</source>
        <translation>يتداخل تنسيق هذا النص لأكثر من %L1 مستوى.</translation>
    </message>
    <message>
        <source>This text carries more formatting than its %L1 characters allow. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>يحمل هذا النص تنسيقًا أكثر مما تسمح به أحرفه البالغة %L1. الصقه على أجزاء أصغر أو بتغييرات أقل في التنسيق.</translation>
    </message>
    <message>
        <source>This text holds markup that can be read in more than one way.</source>
        <translation>يحتوي هذا النص على ترميز يمكن قراءته بأكثر من طريقة.</translation>
    </message>
    <message>
        <source>The tables of a text hold at most %L1 cells; this one would hold %L2.</source>
        <translation>تحتوي جداول النص على %L1 خلية على الأكثر؛ وهذا النص سيحتوي على %L2.</translation>
    </message>
    <message>
        <source>A list holds at most %L1 items; this text would hold one of %L2.</source>
        <translation>تحتوي القائمة على %L1 عنصر على الأكثر؛ وهذا النص سيحتوي على قائمة من %L2.</translation>
    </message>
    <message>
        <source>The lists of a text hold at most %L1 items together; this one would hold %L2.</source>
        <translation>تحتوي قوائم النص معًا على %L1 عنصر على الأكثر؛ وهذا النص سيحتوي على %L2.</translation>
    </message>
    <message>
        <source>A text is made of at most %L1 formatted pieces (paragraphs, runs of one format, cells, pictures); this one would be made of %L2. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>يتكون النص من %L1 جزء منسق على الأكثر (فقرات، ومقاطع بتنسيق واحد، وخلايا، وصور)؛ وهذا النص سيتكون من %L2. الصقه على أجزاء أصغر أو بتغييرات أقل في التنسيق.</translation>
    </message>
    <message>
        <source>A text shows at most %L1 pictures; this one would show %L2.</source>
        <translation>يعرض النص %L1 صورة على الأكثر؛ وهذا النص سيعرض %L2.</translation>
    </message>
    <message>
        <source>A text holds at most %L1 link targets; this one would hold %L2.</source>
        <translation>يحتوي النص على %L1 هدف ارتباط على الأكثر؛ وهذا النص سيحتوي على %L2.</translation>
    </message>
    <message>
        <source>One format of this text is described in %L2 characters; a format may take at most %L1.</source>
        <translation>يوصف أحد تنسيقات هذا النص في %L2 حرف؛ ويمكن أن يشغل التنسيق %L1 حرف على الأكثر.</translation>
    </message>
    <message>
        <source>A text holds at most %L1 style sheets; this one would hold %L2.</source>
        <translation>يحتوي النص على %L1 من أوراق الأنماط على الأكثر؛ وهذا النص سيحتوي على %L2.</translation>
    </message>
    <message>
        <source>The formats of a text are described in at most %L1 declarations; this one would need %L2. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>تُوصف تنسيقات النص في %L1 تعريف على الأكثر؛ وهذا النص سيحتاج إلى %L2. الصقه على أجزاء أصغر أو مع تغييرات أقل في التنسيق.</translation>
    </message>
</context>
<context>
    <name>RichTextEditor</name>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Tables nested more than %L1 deep cannot be pasted here.</source>
        <translation>لا يمكن لصق جداول متداخلة بعمق يتجاوز %L1 مستويات هنا.</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>تحرير النص</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>غامق</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>RichTextForm</name>
    <message>
        <source>The formatting of this text cannot be kept as it is. Simplify the formatting where you changed it last, for instance by taking a table out of a list, and try again.</source>
        <translation>لا يمكن الاحتفاظ بتنسيق هذا النص كما هو. بسّط التنسيق في الموضع الذي غيّرته فيه آخر مرة، مثلاً بإخراج جدول من قائمة، ثم حاول مرة أخرى.</translation>
    </message>
</context>
</TS>
