<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Sleep met de linker- of rechtermuisknop.
 - Houd SHIFT ingedrukt om vrij te schalen
 - Houd COMMAND ingedrukt om alleen te schalen
 - Houd ALT ingedrukt om alleen te draaien
 - Dubbelklik om de draaiing te herstellen.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Vorm</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>To Front</source>
        <translation>Naar voren</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>Delete content</source>
        <translation>Inhoud verwijderen</translation>
    </message>
    <message>
        <source>All the %L1 selected content will be deleted, do you want to continue?</source>
        <translation>Alle %L1 geselecteerde onderdelen worden verwijderd. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>A project holds at most %L1 items, and this canvas holds that many already.</source>
        <translation>Een project bevat hoogstens %L1 items, en dit canvas heeft er al zoveel.</translation>
    </message>
    <message numerus="yes">
        <source>A project holds at most %L1 items: %Ln of the pictures were left out.</source>
        <translation>
            <numerusform>Een project bevat hoogstens %L1 items: %Ln van de afbeeldingen is weggelaten.</numerusform>
            <numerusform>Een project bevat hoogstens %L1 items: %Ln van de afbeeldingen zijn weggelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 characters together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>De teksten van een project bevatten samen hoogstens %L1 tekens; deze tekst zou er %L2 bevatten naast de %L3 van de andere.</translation>
    </message>
    <message>
        <source>The pictures in the texts of a project take at most %L1 MB together; this text&apos;s would take %L2 MB beside the %L3 MB of the others.</source>
        <translation>De afbeeldingen in de teksten van een project nemen samen hoogstens %L1 MB in; die van deze tekst zouden %L2 MB innemen naast de %L3 MB van de andere.</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln pictures were not added: their file names hold characters that a project cannot store, such as control characters.</source>
        <translation>
            <numerusform>Deze afbeelding is niet toegevoegd: de bestandsnaam bevat tekens die een project niet kan opslaan, zoals stuurtekens.</numerusform>
            <numerusform>Deze %Ln afbeeldingen zijn niet toegevoegd: hun bestandsnamen bevatten tekens die een project niet kan opslaan, zoals stuurtekens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more.</source>
        <translation>
            <numerusform>En nog %Ln.</numerusform>
            <numerusform>En nog %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>The tables of a project&apos;s texts hold at most %L1 cells together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>De tabellen van de teksten van een project bevatten samen hoogstens %L1 cellen; die van deze tekst zouden er %L2 bevatten naast de %L3 van de andere.</translation>
    </message>
    <message>
        <source>The lists of a project&apos;s texts hold at most %L1 items together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>De lijsten van de teksten van een project bevatten samen hoogstens %L1 items; die van deze tekst zouden er %L2 bevatten naast de %L3 van de andere.</translation>
    </message>
    <message>
        <source>The texts of a project are made of at most %L1 formatted pieces together; this text would be made of %L2 beside the %L3 of the others.</source>
        <translation>De teksten van een project bestaan samen uit hoogstens %L1 opgemaakte delen; deze tekst zou uit %L2 bestaan naast de %L3 van de andere.</translation>
    </message>
    <message>
        <source>The texts of a project show at most %L1 pictures together; this text would show %L2 beside the %L3 of the others.</source>
        <translation>De teksten van een project tonen samen hoogstens %L1 afbeeldingen; deze tekst zou er %L2 tonen naast de %L3 van de andere.</translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 link targets together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>De teksten van een project bevatten samen hoogstens %L1 linkdoelen; deze tekst zou er %L2 bevatten naast de %L3 van de andere.</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Naar voren</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspectief</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Schaduwkleur</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Schaduwkleur kiezen</translation>
    </message>
    <message>
        <source>Shadow Radius</source>
        <translation>Schaduwstraal</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Schaduwkleur kiezen</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Geen vorm</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Fijnafstelling</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Naar voren</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Verticaal spiegelen</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>%L1 pictures selected</source>
        <translation>%L1 afbeeldingen geselecteerd</translation>
    </message>
    <message>
        <source>%L1 objects selected</source>
        <translation>%L1 objecten geselecteerd</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Dubbelklik om te bewerken...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Naar voren</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Tekst bewerken</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Tekstcurve bewerken</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Tekstvorm verwijderen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>This text cannot be opened in the editor: %1</source>
        <translation>Deze tekst kan niet in de editor worden geopend: %1</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>TextTrial</name>
    <message>
        <source>the program %1 cannot be started (%2)</source>
        <translation>het programma %1 kan niet worden gestart (%2)</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>het antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>het stopte zonder antwoord</translation>
    </message>
    <message>
        <source>This text would take too long to lay out and draw: the window would not answer meanwhile. Shorten it or simplify its formatting, and try again.</source>
        <translation>Het opmaken en tekenen van deze tekst zou te lang duren; het venster zou intussen niet reageren. Maak de tekst korter of vereenvoudig de opmaak en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>This text would take more memory to lay out and draw than a text may take. Shorten it or simplify its formatting, and try again.</source>
        <translation>Het opmaken en tekenen van deze tekst zou meer geheugen vragen dan een tekst mag gebruiken. Maak de tekst korter of vereenvoudig de opmaak en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>This text could not be tried before it is shown: %1.</source>
        <translation>Deze tekst kon niet worden uitgeprobeerd voordat hij wordt getoond: %1.</translation>
    </message>
    <message>
        <source>it would take too long to lay out and draw</source>
        <translation>opmaken en tekenen zou te lang duren</translation>
    </message>
    <message>
        <source>it would take too much memory to lay out and draw</source>
        <translation>opmaken en tekenen zou te veel geheugen kosten</translation>
    </message>
    <message>
        <source>with the texts before it, it would take too long to lay out and draw</source>
        <translation>samen met de teksten ervoor zou opmaken en tekenen te lang duren</translation>
    </message>
    <message>
        <source>it could not be tried: %1</source>
        <translation>hij kon niet worden geprobeerd: %1</translation>
    </message>
    <message>
        <source>its formatting cannot be kept as it is</source>
        <translation>de opmaak kan niet behouden blijven zoals die is</translation>
    </message>
</context>
</TS>
