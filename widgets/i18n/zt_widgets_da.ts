<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bund</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Uigennemsigtighed</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>Mætning</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Lysstyrke</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Skarphed</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Farvetone</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Color:</source>
        <translation>Farve:</translation>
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
        <translation>En tekst kan højst rumme %L1 tegn; denne ville rumme %L2.</translation>
    </message>
    <message>
        <source>This text nests its formatting more than %L1 levels deep.</source>
        <translation>Denne tekst indlejrer sin formatering mere end %L1 niveauer dybt.</translation>
    </message>
    <message>
        <source>This text carries more formatting than its %L1 characters allow. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>Denne tekst har mere formatering, end dens %L1 tegn tillader. Indsæt den i mindre dele eller med færre formatskift.</translation>
    </message>
    <message>
        <source>This text holds markup that can be read in more than one way.</source>
        <translation>Denne tekst indeholder opmærkning, der kan læses på mere end én måde.</translation>
    </message>
    <message>
        <source>The tables of a text hold at most %L1 cells; this one would hold %L2.</source>
        <translation>Tabellerne i en tekst rummer højst %L1 celler; denne ville rumme %L2.</translation>
    </message>
    <message>
        <source>A list holds at most %L1 items; this text would hold one of %L2.</source>
        <translation>En liste rummer højst %L1 punkter; denne tekst ville rumme en med %L2.</translation>
    </message>
    <message>
        <source>The lists of a text hold at most %L1 items together; this one would hold %L2.</source>
        <translation>En teksts lister rummer tilsammen højst %L1 punkter; denne ville rumme %L2.</translation>
    </message>
    <message>
        <source>A text is made of at most %L1 formatted pieces (paragraphs, runs of one format, cells, pictures); this one would be made of %L2. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>En tekst består af højst %L1 formaterede dele (afsnit, stykker i ét format, celler, billeder); denne ville bestå af %L2. Indsæt den i mindre dele eller med færre formatskift.</translation>
    </message>
    <message>
        <source>A text shows at most %L1 pictures; this one would show %L2.</source>
        <translation>En tekst viser højst %L1 billeder; denne ville vise %L2.</translation>
    </message>
    <message>
        <source>A text holds at most %L1 link targets; this one would hold %L2.</source>
        <translation>En tekst rummer højst %L1 linkmål; denne ville rumme %L2.</translation>
    </message>
    <message>
        <source>One format of this text is described in %L2 characters; a format may take at most %L1.</source>
        <translation>Et format i denne tekst er beskrevet med %L2 tegn; et format må højst fylde %L1.</translation>
    </message>
    <message>
        <source>A text holds at most %L1 style sheets; this one would hold %L2.</source>
        <translation>En tekst kan højst indeholde %L1 typografiark; denne ville indeholde %L2.</translation>
    </message>
    <message>
        <source>The formats of a text are described in at most %L1 declarations; this one would need %L2. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>En teksts formateringer beskrives med højst %L1 erklæringer; denne ville kræve %L2. Indsæt den i mindre dele eller med færre formatskift.</translation>
    </message>
</context>
<context>
    <name>RichTextEditor</name>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Tables nested more than %L1 deep cannot be pasted here.</source>
        <translation>Tabeller indlejret mere end %L1 niveauer dybt kan ikke indsættes her.</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Rediger tekst</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fed</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreget</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>RichTextForm</name>
    <message>
        <source>The formatting of this text cannot be kept as it is. Simplify the formatting where you changed it last, for instance by taking a table out of a list, and try again.</source>
        <translation>Formateringen af denne tekst kan ikke bevares, som den er. Forenkl formateringen dér, hvor du sidst ændrede den, for eksempel ved at tage en tabel ud af en liste, og prøv igen.</translation>
    </message>
</context>
</TS>
