<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Kan bestand niet laden.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Onvoldoende geheugen.</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Kan bestand niet opslaan:</translation>
    </message>
</context>
<context>
    <name>CanvasZoomBar</name>
    <message>
        <source>Fit in</source>
        <translation>Passend maken</translation>
    </message>
</context>
<context>
    <name>CollageAppliance</name>
    <message>
        <source>Collage</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Achtergrondafbeelding</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>Automatische grootte</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>Aangepaste grootte...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>Kleur van het canvas kiezen</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>Bovenkleur van het canvas kiezen</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>Onderkleur van het canvas kiezen</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Achtergrond toevoegen</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Achtergrond wissen</translation>
    </message>
    <message>
        <source>%1 x %2 Pix (Locked)</source>
        <translation>%1 x %2 px (vergrendeld)</translation>
    </message>
    <message>
        <source>%1 x %2 Pix</source>
        <translation>%1 x %2 px</translation>
    </message>
</context>
<context>
    <name>CollageApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>Collageproject openen</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Project openen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Project opslaan</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Stickers</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>Canvasgrootte</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster tonen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Verlopen</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>Vullen</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Passend maken</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>Uitrekken</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>Canvasgrootte</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
</context>
<context>
    <name>HomeAppliance</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Geen printers gevonden&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Paginarichting:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Kleurmodus:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grijstinten</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Aanpassen aan pagina</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Kan bestand niet opslaan:</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Kies de locatie van de pdf</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>Bestandsfout</translation>
    </message>
    <message>
        <source>Error saving to the %1 file &apos;%2&apos;</source>
        <translation>Fout bij opslaan naar het %1-bestand &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>Selecteer het collagebestand</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>Collage (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Laadfout</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>Kan het collagebestand %1 niet laden</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>Verwerkingsfout</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>Kan het collagebestand %1 niet verwerken. De fout was: %2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>Deze afbeeldingen van het project zijn niet gevonden:</translation>
    </message>
    <message>
        <source>entity declarations are not supported</source>
        <translation>entiteitsdeclaraties worden niet ondersteund</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>elementen dieper genest dan %L1 niveaus</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>meer dan %L1 items</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>Nog %Ln in de details.</numerusform>
            <numerusform>Nog %Ln in de details.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>het bestand is groter dan %L1 MB</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>een element heeft meer dan %L1 attributen</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>meer dan %L1 XML-elementen</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>meer dan %L1 attributen</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>een afbeelding noemt meer dan %L1 bestanden</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>een afbeelding bevat meer dan %L1 effecten</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>een tekst bevat meer dan %L1 tekens</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>de teksten bevatten samen meer dan %L1 tekens</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>Deze afbeeldingen van het project zijn weggelaten: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Onvoldoende geheugen.</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>een tekst nest tabellen dieper dan %L1 niveaus</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>een tekst heeft meer opmaak dan zijn tekens toestaan</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>Deze afbeeldingen van het project worden zonder hun effecten getoond: %1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>Bij het opslaan van het project blijven de weggelaten afbeeldingen erin bewaard.</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>Bij het opslaan van het project blijven hun effecten behouden.</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>een tekst bevat opmaakcode die op meer dan één manier gelezen kan worden</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>een tekst nest zijn elementen dieper dan %L1 niveaus</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>de tabellen van een tekst bevatten meer dan %L1 cellen</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>attribuutlijstdeclaraties worden niet ondersteund</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>de gedeclareerde codering komt niet overeen met de bytes van het bestand</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>een lijst in een tekst bevat meer dan %L1 items</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>de lijsten van een tekst bevatten meer dan %L1 items</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>een tekst bevat meer dan %L1 elementen</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>een tekst toont meer dan %L1 afbeeldingen</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>een tekst bevat meer dan %L1 ankers</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>een style-attribuut van een tekst is langer dan %L1 tekens</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>de tabellen van de teksten bevatten samen meer dan %L1 cellen</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>de lijsten van de teksten bevatten samen meer dan %L1 items</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>de teksten bevatten samen meer dan %L1 elementen</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>de teksten tonen samen meer dan %L1 afbeeldingen</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>de teksten bevatten samen meer dan %L1 ankers</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>de opgegeven codering %1 wordt niet ondersteund</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>een tekst bevat meer dan %L1 stijlbladen</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>de opmaak van een tekst bevat meer dan %L1 stijldeclaraties</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>Deze teksten van het project zijn weggelaten:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>‘%1’: %2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>Bij het opslaan van het project blijven de weggelaten teksten erin bewaard.</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1 (de tekst die begint met ‘%2’)</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
</context>
</TS>
