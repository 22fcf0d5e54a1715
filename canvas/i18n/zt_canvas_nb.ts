<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Dra med venstre eller høyre museknapp.
 - Hold nede SHIFT for fri endring av størrelse
 - Hold nede COMMAND for bare å skalere
 - Hold nede ALT for bare å rotere
 - Dobbeltklikk for å tilbakestille rotasjonen.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Lag</translation>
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
        <translation>Fremst</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytt fram</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytt bak</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bakerst</translation>
    </message>
    <message>
        <source>Delete content</source>
        <translation>Slett innhold</translation>
    </message>
    <message>
        <source>All the %L1 selected content will be deleted, do you want to continue?</source>
        <translation>Alle de %L1 valgte elementene blir slettet. Vil du fortsette?</translation>
    </message>
    <message>
        <source>A project holds at most %L1 items, and this canvas holds that many already.</source>
        <translation>Et prosjekt kan høyst inneholde %L1 elementer, og dette lerretet har allerede så mange.</translation>
    </message>
    <message numerus="yes">
        <source>A project holds at most %L1 items: %Ln of the pictures were left out.</source>
        <translation>
            <numerusform>Et prosjekt kan høyst inneholde %L1 elementer: %Ln av bildene ble utelatt.</numerusform>
            <numerusform>Et prosjekt kan høyst inneholde %L1 elementer: %Ln av bildene ble utelatt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 characters together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Et prosjekts tekster kan til sammen høyst inneholde %L1 tegn; denne teksten ville inneholdt %L2 i tillegg til de andres %L3.</translation>
    </message>
    <message>
        <source>The pictures in the texts of a project take at most %L1 MB together; this text&apos;s would take %L2 MB beside the %L3 MB of the others.</source>
        <translation>Bildene i et prosjekts tekster tar til sammen høyst %L1 MB; denne tekstens bilder ville ta %L2 MB i tillegg til de %L3 MB i de andre.</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln pictures were not added: their file names hold characters that a project cannot store, such as control characters.</source>
        <translation>
            <numerusform>Dette bildet ble ikke lagt til: filnavnet inneholder tegn som et prosjekt ikke kan lagre, for eksempel kontrolltegn.</numerusform>
            <numerusform>Disse %Ln bildene ble ikke lagt til: filnavnene inneholder tegn som et prosjekt ikke kan lagre, for eksempel kontrolltegn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more.</source>
        <translation>
            <numerusform>Og %Ln til.</numerusform>
            <numerusform>Og %Ln til.</numerusform>
        </translation>
    </message>
    <message>
        <source>The tables of a project&apos;s texts hold at most %L1 cells together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Tabellene i et prosjekts tekster har til sammen høyst %L1 celler; denne tekstens ville hatt %L2 i tillegg til de %L3 i de andre.</translation>
    </message>
    <message>
        <source>The lists of a project&apos;s texts hold at most %L1 items together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Listene i et prosjekts tekster har til sammen høyst %L1 punkter; denne tekstens ville hatt %L2 i tillegg til de %L3 i de andre.</translation>
    </message>
    <message>
        <source>The texts of a project are made of at most %L1 formatted pieces together; this text would be made of %L2 beside the %L3 of the others.</source>
        <translation>Tekstene i et prosjekt består til sammen av høyst %L1 formaterte deler; denne teksten ville hatt %L2 i tillegg til de %L3 i de andre.</translation>
    </message>
    <message>
        <source>The texts of a project show at most %L1 pictures together; this text would show %L2 beside the %L3 of the others.</source>
        <translation>Tekstene i et prosjekt viser til sammen høyst %L1 bilder; denne teksten ville vist %L2 i tillegg til de %L3 i de andre.</translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 link targets together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Tekstene i et prosjekt har til sammen høyst %L1 lenkemål; denne teksten ville hatt %L2 i tillegg til de %L3 i de andre.</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Stabel</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Fremst</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytt fram</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytt bak</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bakerst</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektiv</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekkevne</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Skyggefarge</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Velg skyggefarge</translation>
    </message>
    <message>
        <source>Shadow Radius</source>
        <translation>Skyggeradius</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Velg skyggefarge</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekkevne</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marg</translation>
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
        <translation>Bilde</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Finjustering</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Fremst</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytt fram</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytt bak</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bakerst</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Speilvend vannrett</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Speilvend loddrett</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Speilvend</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Speilvend vannrett</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Speilvend loddrett</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Utvalg</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>%L1 pictures selected</source>
        <translation>%L1 bilder valgt</translation>
    </message>
    <message>
        <source>%L1 objects selected</source>
        <translation>%L1 objekter valgt</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Dobbeltklikk for å redigere...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Fremst</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytt fram</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytt bak</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bakerst</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Rediger tekst</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Rediger tekstkurve</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Fjern tekstform</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>This text cannot be opened in the editor: %1</source>
        <translation>Denne teksten kan ikke åpnes i redigeringsprogrammet: %1</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
</context>
<context>
    <name>TextTrial</name>
    <message>
        <source>the program %1 cannot be started (%2)</source>
        <translation>programmet %1 kan ikke startes (%2)</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>det svarte ikke i tide</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>det avsluttet uten å svare</translation>
    </message>
    <message>
        <source>This text would take too long to lay out and draw: the window would not answer meanwhile. Shorten it or simplify its formatting, and try again.</source>
        <translation>Det ville ta for lang tid å sette opp og tegne denne teksten, og vinduet ville ikke svare imens. Gjør den kortere eller forenkle formateringen, og prøv igjen.</translation>
    </message>
    <message>
        <source>This text would take more memory to lay out and draw than a text may take. Shorten it or simplify its formatting, and try again.</source>
        <translation>Det ville kreve mer minne å sette opp og tegne denne teksten enn en tekst kan bruke. Gjør den kortere eller forenkle formateringen, og prøv igjen.</translation>
    </message>
    <message>
        <source>This text could not be tried before it is shown: %1.</source>
        <translation>Teksten kunne ikke prøves før den vises: %1.</translation>
    </message>
    <message>
        <source>it would take too long to lay out and draw</source>
        <translation>den ville ta for lang tid å sette opp og tegne</translation>
    </message>
    <message>
        <source>it would take too much memory to lay out and draw</source>
        <translation>den ville kreve for mye minne å sette opp og tegne</translation>
    </message>
    <message>
        <source>with the texts before it, it would take too long to lay out and draw</source>
        <translation>sammen med tekstene foran den ville den ta for lang tid å sette opp og tegne</translation>
    </message>
    <message>
        <source>it could not be tried: %1</source>
        <translation>den kunne ikke prøves: %1</translation>
    </message>
    <message>
        <source>its formatting cannot be kept as it is</source>
        <translation>formateringen kan ikke beholdes som den er</translation>
    </message>
</context>
</TS>
