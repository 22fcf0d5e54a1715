<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>Topp</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bunn</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Høyre</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekkevne</translation>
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
        <translation>Metning</translation>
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
        <translation>Skarphet</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Fargetone</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Color:</source>
        <translation>Farge:</translation>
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
        <translation>En tekst kan høyst inneholde %L1 tegn; denne ville inneholdt %L2.</translation>
    </message>
    <message>
        <source>This text nests its formatting more than %L1 levels deep.</source>
        <translation>Denne teksten nøster formateringen sin mer enn %L1 nivåer dypt.</translation>
    </message>
    <message>
        <source>This text carries more formatting than its %L1 characters allow. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>Denne teksten har mer formatering enn de %L1 tegnene tillater. Lim den inn i mindre deler eller med færre formatskifter.</translation>
    </message>
    <message>
        <source>This text holds markup that can be read in more than one way.</source>
        <translation>Denne teksten inneholder markering som kan leses på mer enn én måte.</translation>
    </message>
    <message>
        <source>The tables of a text hold at most %L1 cells; this one would hold %L2.</source>
        <translation>Tabellene i en tekst rommer høyst %L1 celler; denne ville romme %L2.</translation>
    </message>
    <message>
        <source>A list holds at most %L1 items; this text would hold one of %L2.</source>
        <translation>En liste har høyst %L1 punkter; denne teksten ville hatt en med %L2.</translation>
    </message>
    <message>
        <source>The lists of a text hold at most %L1 items together; this one would hold %L2.</source>
        <translation>Listene i en tekst har til sammen høyst %L1 punkter; denne ville hatt %L2.</translation>
    </message>
    <message>
        <source>A text is made of at most %L1 formatted pieces (paragraphs, runs of one format, cells, pictures); this one would be made of %L2. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>En tekst består av høyst %L1 formaterte deler (avsnitt, biter i ett format, celler, bilder); denne ville bestått av %L2. Lim den inn i mindre deler eller med færre formatskifter.</translation>
    </message>
    <message>
        <source>A text shows at most %L1 pictures; this one would show %L2.</source>
        <translation>En tekst viser høyst %L1 bilder; denne ville vist %L2.</translation>
    </message>
    <message>
        <source>A text holds at most %L1 link targets; this one would hold %L2.</source>
        <translation>En tekst har høyst %L1 lenkemål; denne ville hatt %L2.</translation>
    </message>
    <message>
        <source>One format of this text is described in %L2 characters; a format may take at most %L1.</source>
        <translation>Et format i denne teksten er beskrevet med %L2 tegn; et format kan ta opp høyst %L1.</translation>
    </message>
    <message>
        <source>A text holds at most %L1 style sheets; this one would hold %L2.</source>
        <translation>En tekst kan inneholde høyst %L1 stilark; denne ville inneholde %L2.</translation>
    </message>
    <message>
        <source>The formats of a text are described in at most %L1 declarations; this one would need %L2. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>En teksts formateringer beskrives med høyst %L1 deklarasjoner; denne ville trenge %L2. Lim den inn i mindre deler eller med færre formatskift.</translation>
    </message>
</context>
<context>
    <name>RichTextEditor</name>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Tables nested more than %L1 deep cannot be pasted here.</source>
        <translation>Tabeller nøstet mer enn %L1 nivåer dypt kan ikke limes inn her.</translation>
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
        <translation>Fet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreket</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>RichTextForm</name>
    <message>
        <source>The formatting of this text cannot be kept as it is. Simplify the formatting where you changed it last, for instance by taking a table out of a list, and try again.</source>
        <translation>Formateringen av denne teksten kan ikke beholdes slik den er. Forenkle formateringen der du sist endret den, for eksempel ved å ta en tabell ut av en liste, og prøv igjen.</translation>
    </message>
</context>
</TS>
