<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Dra med vänster eller höger musknapp.
 - Håll ned SKIFT för fri storleksändring
 - Håll ned COMMAND för att bara skala
 - Håll ned ALT för att bara rotera
 - Dubbelklicka för att återställa rotationen.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>To Front</source>
        <translation>Längst fram</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytta fram</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytta bakåt</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Längst bak</translation>
    </message>
    <message>
        <source>Delete content</source>
        <translation>Ta bort innehåll</translation>
    </message>
    <message>
        <source>All the %L1 selected content will be deleted, do you want to continue?</source>
        <translation>Alla %L1 markerade objekt tas bort. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>A project holds at most %L1 items, and this canvas holds that many already.</source>
        <translation>Ett projekt rymmer högst %L1 objekt, och den här duken har redan så många.</translation>
    </message>
    <message numerus="yes">
        <source>A project holds at most %L1 items: %Ln of the pictures were left out.</source>
        <translation>
            <numerusform>Ett projekt rymmer högst %L1 objekt: %Ln av bilderna utelämnades.</numerusform>
            <numerusform>Ett projekt rymmer högst %L1 objekt: %Ln av bilderna utelämnades.</numerusform>
        </translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 characters together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Ett projekts texter rymmer tillsammans högst %L1 tecken; den här texten skulle rymma %L2 utöver de andras %L3.</translation>
    </message>
    <message>
        <source>The pictures in the texts of a project take at most %L1 MB together; this text&apos;s would take %L2 MB beside the %L3 MB of the others.</source>
        <translation>Bilderna i ett projekts texter tar högst %L1 MB tillsammans; den här textens bilder skulle ta %L2 MB utöver de %L3 MB i de andra.</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln pictures were not added: their file names hold characters that a project cannot store, such as control characters.</source>
        <translation>
            <numerusform>Den här bilden lades inte till: filnamnet innehåller tecken som ett projekt inte kan spara, till exempel styrtecken.</numerusform>
            <numerusform>Dessa %Ln bilder lades inte till: filnamnen innehåller tecken som ett projekt inte kan spara, till exempel styrtecken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more.</source>
        <translation>
            <numerusform>Och %Ln till.</numerusform>
            <numerusform>Och %Ln till.</numerusform>
        </translation>
    </message>
    <message>
        <source>The tables of a project&apos;s texts hold at most %L1 cells together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Tabellerna i ett projekts texter rymmer tillsammans högst %L1 celler; den här textens skulle rymma %L2 utöver de %L3 i de andra.</translation>
    </message>
    <message>
        <source>The lists of a project&apos;s texts hold at most %L1 items together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Listorna i ett projekts texter rymmer tillsammans högst %L1 punkter; den här textens skulle rymma %L2 utöver de %L3 i de andra.</translation>
    </message>
    <message>
        <source>The texts of a project are made of at most %L1 formatted pieces together; this text would be made of %L2 beside the %L3 of the others.</source>
        <translation>Ett projekts texter består tillsammans av högst %L1 formaterade delar; den här texten skulle ha %L2 utöver de %L3 i de andra.</translation>
    </message>
    <message>
        <source>The texts of a project show at most %L1 pictures together; this text would show %L2 beside the %L3 of the others.</source>
        <translation>Ett projekts texter visar tillsammans högst %L1 bilder; den här texten skulle visa %L2 utöver de %L3 i de andra.</translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 link targets together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Ett projekts texter rymmer tillsammans högst %L1 länkmål; den här texten skulle rymma %L2 utöver de %L3 i de andra.</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Ordning</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Längst fram</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytta fram</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytta bakåt</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Längst bak</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektiv</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Skuggfärg</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Välj skuggfärg</translation>
    </message>
    <message>
        <source>Shadow Radius</source>
        <translation>Skuggradie</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Välj skuggfärg</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marginal</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Ingen form</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Finjustering</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Längst fram</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytta fram</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytta bakåt</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Längst bak</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Vänd vågrätt</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Vänd lodrätt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Spegla</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vänd vågrätt</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vänd lodrätt</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>%L1 pictures selected</source>
        <translation>%L1 bilder markerade</translation>
    </message>
    <message>
        <source>%L1 objects selected</source>
        <translation>%L1 objekt markerade</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Dubbelklicka för att redigera...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurva</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Längst fram</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytta fram</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytta bakåt</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Längst bak</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Redigera text</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Redigera textkurva</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Ta bort textform</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>This text cannot be opened in the editor: %1</source>
        <translation>Den här texten kan inte öppnas i redigeraren: %1</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>TextTrial</name>
    <message>
        <source>the program %1 cannot be started (%2)</source>
        <translation>programmet %1 kan inte startas (%2)</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>det svarade inte i tid</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>det avslutades utan att svara</translation>
    </message>
    <message>
        <source>This text would take too long to lay out and draw: the window would not answer meanwhile. Shorten it or simplify its formatting, and try again.</source>
        <translation>Det skulle ta för lång tid att ställa upp och rita den här texten, och fönstret skulle inte svara under tiden. Korta den eller förenkla formateringen och försök igen.</translation>
    </message>
    <message>
        <source>This text would take more memory to lay out and draw than a text may take. Shorten it or simplify its formatting, and try again.</source>
        <translation>Det skulle kräva mer minne att ställa upp och rita den här texten än en text får använda. Korta den eller förenkla formateringen och försök igen.</translation>
    </message>
    <message>
        <source>This text could not be tried before it is shown: %1.</source>
        <translation>Texten kunde inte provas innan den visas: %1.</translation>
    </message>
    <message>
        <source>it would take too long to lay out and draw</source>
        <translation>den skulle ta för lång tid att layouta och rita</translation>
    </message>
    <message>
        <source>it would take too much memory to lay out and draw</source>
        <translation>den skulle kräva för mycket minne att layouta och rita</translation>
    </message>
    <message>
        <source>with the texts before it, it would take too long to lay out and draw</source>
        <translation>tillsammans med texterna före den skulle den ta för lång tid att layouta och rita</translation>
    </message>
    <message>
        <source>it could not be tried: %1</source>
        <translation>den kunde inte provas: %1</translation>
    </message>
    <message>
        <source>its formatting cannot be kept as it is</source>
        <translation>dess formatering kan inte behållas som den är</translation>
    </message>
</context>
</TS>
