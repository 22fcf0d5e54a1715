<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Tint</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
</context>
<context>
    <name>RichTextBounds</name>
    <message>
        <source>A text holds at most %L1 characters; this one would hold %L2.</source>
        <translation>A text holds at most %L1 characters; this one would hold %L2.</translation>
    </message>
    <message>
        <source>This text nests its formatting more than %L1 levels deep.</source>
        <translation>This text nests its formatting more than %L1 levels deep.</translation>
    </message>
    <message>
        <source>This text carries more formatting than its %L1 characters allow. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>This text carries more formatting than its %L1 characters allow. Paste it in smaller parts or with fewer changes of format.</translation>
    </message>
    <message>
        <source>This text holds markup that can be read in more than one way.</source>
        <translation>This text holds markup that can be read in more than one way.</translation>
    </message>
    <message>
        <source>The tables of a text hold at most %L1 cells; this one would hold %L2.</source>
        <translation>The tables of a text hold at most %L1 cells; this one would hold %L2.</translation>
    </message>
    <message>
        <source>A list holds at most %L1 items; this text would hold one of %L2.</source>
        <translation>A list holds at most %L1 items; this text would hold one of %L2.</translation>
    </message>
    <message>
        <source>The lists of a text hold at most %L1 items together; this one would hold %L2.</source>
        <translation>The lists of a text hold at most %L1 items together; this one would hold %L2.</translation>
    </message>
    <message>
        <source>A text is made of at most %L1 formatted pieces (paragraphs, runs of one format, cells, pictures); this one would be made of %L2. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>A text is made of at most %L1 formatted pieces (paragraphs, runs of one format, cells, pictures); this one would be made of %L2. Paste it in smaller parts or with fewer changes of format.</translation>
    </message>
    <message>
        <source>A text shows at most %L1 pictures; this one would show %L2.</source>
        <translation>A text shows at most %L1 pictures; this one would show %L2.</translation>
    </message>
    <message>
        <source>A text holds at most %L1 link targets; this one would hold %L2.</source>
        <translation>A text holds at most %L1 link targets; this one would hold %L2.</translation>
    </message>
    <message>
        <source>One format of this text is described in %L2 characters; a format may take at most %L1.</source>
        <translation>One format of this text is described in %L2 characters; a format may take at most %L1.</translation>
    </message>
    <message>
        <source>A text holds at most %L1 style sheets; this one would hold %L2.</source>
        <translation>A text holds at most %L1 style sheets; this one would hold %L2.</translation>
    </message>
    <message>
        <source>The formats of a text are described in at most %L1 declarations; this one would need %L2. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>The formats of a text are described in at most %L1 declarations; this one would need %L2. Paste it in smaller parts or with fewer changes of format.</translation>
    </message>
</context>
<context>
    <name>RichTextEditor</name>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Tables nested more than %L1 deep cannot be pasted here.</source>
        <translation>Tables nested more than %L1 deep cannot be pasted here.</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Edit Text</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RichTextForm</name>
    <message>
        <source>The formatting of this text cannot be kept as it is. Simplify the formatting where you changed it last, for instance by taking a table out of a list, and try again.</source>
        <translation>The formatting of this text cannot be kept as it is. Simplify the formatting where you changed it last, for instance by taking a table out of a list, and try again.</translation>
    </message>
</context>
</TS>
