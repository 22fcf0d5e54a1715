<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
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
        <translation>Træk med venstre eller højre museknap.
 - Hold SHIFT nede for fri størrelsesændring
 - Hold COMMAND nede for kun at skalere
 - Hold ALT nede for kun at rotere
 - Dobbeltklik for at nulstille rotationen.</translation>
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
        <translation>Forrest</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Hæv</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Sænk</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bagerst</translation>
    </message>
    <message>
        <source>Delete content</source>
        <translation>Slet indhold</translation>
    </message>
    <message>
        <source>All the %L1 selected content will be deleted, do you want to continue?</source>
        <translation>Alle %L1 valgte elementer bliver slettet. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>A project holds at most %L1 items, and this canvas holds that many already.</source>
        <translation>Et projekt kan højst rumme %L1 elementer, og dette lærred har allerede så mange.</translation>
    </message>
    <message numerus="yes">
        <source>A project holds at most %L1 items: %Ln of the pictures were left out.</source>
        <translation>
            <numerusform>Et projekt kan højst rumme %L1 elementer: %Ln af billederne blev udeladt.</numerusform>
            <numerusform>Et projekt kan højst rumme %L1 elementer: %Ln af billederne blev udeladt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 characters together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Et projekts tekster kan tilsammen højst rumme %L1 tegn; denne tekst ville rumme %L2 ud over de andres %L3.</translation>
    </message>
    <message>
        <source>The pictures in the texts of a project take at most %L1 MB together; this text&apos;s would take %L2 MB beside the %L3 MB of the others.</source>
        <translation>Billederne i et projekts tekster fylder højst %L1 MB tilsammen; denne teksts billeder ville fylde %L2 MB ud over de %L3 MB i de andre.</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln pictures were not added: their file names hold characters that a project cannot store, such as control characters.</source>
        <translation>
            <numerusform>Dette billede blev ikke tilføjet: dets filnavn indeholder tegn, som et projekt ikke kan gemme, f.eks. kontroltegn.</numerusform>
            <numerusform>Disse %Ln billeder blev ikke tilføjet: deres filnavne indeholder tegn, som et projekt ikke kan gemme, f.eks. kontroltegn.</numerusform>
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
        <translation>Tabellerne i et projekts tekster rummer tilsammen højst %L1 celler; denne teksts ville rumme %L2 ud over de %L3 i de andre.</translation>
    </message>
    <message>
        <source>The lists of a project&apos;s texts hold at most %L1 items together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Listerne i et projekts tekster rummer tilsammen højst %L1 punkter; denne teksts ville rumme %L2 ud over de %L3 i de andre.</translation>
    </message>
    <message>
        <source>The texts of a project are made of at most %L1 formatted pieces together; this text would be made of %L2 beside the %L3 of the others.</source>
        <translation>Et projekts tekster består tilsammen af højst %L1 formaterede dele; denne tekst ville bestå af %L2 ud over de %L3 i de andre.</translation>
    </message>
    <message>
        <source>The texts of a project show at most %L1 pictures together; this text would show %L2 beside the %L3 of the others.</source>
        <translation>Et projekts tekster viser tilsammen højst %L1 billeder; denne tekst ville vise %L2 ud over de %L3 i de andre.</translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 link targets together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Et projekts tekster rummer tilsammen højst %L1 linkmål; denne tekst ville rumme %L2 ud over de %L3 i de andre.</translation>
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
        <translation>Forrest</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Hæv</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Sænk</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bagerst</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektiv</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Uigennemsigtighed</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Skyggefarve</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Vælg skyggefarve</translation>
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
        <translation>Farve</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Vælg skyggefarve</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Uigennemsigtighed</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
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
        <translation>Billede</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Finjustering</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Forrest</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Hæv</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Sænk</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bagerst</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Vend vandret</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Vend lodret</translation>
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
        <translation>Spejl</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vend vandret</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vend lodret</translation>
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
        <translation>Fjern</translation>
    </message>
    <message>
        <source>%L1 pictures selected</source>
        <translation>%L1 billeder markeret</translation>
    </message>
    <message>
        <source>%L1 objects selected</source>
        <translation>%L1 objekter markeret</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Dobbeltklik for at redigere...</translation>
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
        <translation>Forrest</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Hæv</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Sænk</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bagerst</translation>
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
        <translation>Denne tekst kan ikke åbnes i editoren: %1</translation>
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
        <translation>det svarede ikke i tide</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>det sluttede uden at svare</translation>
    </message>
    <message>
        <source>This text would take too long to lay out and draw: the window would not answer meanwhile. Shorten it or simplify its formatting, and try again.</source>
        <translation>Det ville tage for lang tid at opsætte og tegne denne tekst, og vinduet ville ikke svare imens. Gør den kortere eller forenkl dens formatering, og prøv igen.</translation>
    </message>
    <message>
        <source>This text would take more memory to lay out and draw than a text may take. Shorten it or simplify its formatting, and try again.</source>
        <translation>Det ville kræve mere hukommelse at opsætte og tegne denne tekst, end en tekst må bruge. Gør den kortere eller forenkl dens formatering, og prøv igen.</translation>
    </message>
    <message>
        <source>This text could not be tried before it is shown: %1.</source>
        <translation>Teksten kunne ikke prøves, før den vises: %1.</translation>
    </message>
    <message>
        <source>it would take too long to lay out and draw</source>
        <translation>den ville tage for lang tid at opsætte og tegne</translation>
    </message>
    <message>
        <source>it would take too much memory to lay out and draw</source>
        <translation>den ville kræve for meget hukommelse at opsætte og tegne</translation>
    </message>
    <message>
        <source>with the texts before it, it would take too long to lay out and draw</source>
        <translation>sammen med teksterne før den ville den tage for lang tid at opsætte og tegne</translation>
    </message>
    <message>
        <source>it could not be tried: %1</source>
        <translation>den kunne ikke afprøves: %1</translation>
    </message>
    <message>
        <source>its formatting cannot be kept as it is</source>
        <translation>dens formatering kan ikke bevares, som den er</translation>
    </message>
</context>
</TS>
