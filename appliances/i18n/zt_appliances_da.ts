<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Kunne ikke indlæse filen.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Ikke nok hukommelse.</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Kunne ikke gemme filen:</translation>
    </message>
</context>
<context>
    <name>CanvasZoomBar</name>
    <message>
        <source>Fit in</source>
        <translation>Tilpas</translation>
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
        <translation>Baggrundsfarve</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Baggrundsbillede</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Kant</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>Tilpas automatisk</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>Brugerdefineret størrelse...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>Vælg lærredets farve</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>Vælg lærredets topfarve</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>Vælg lærredets bundfarve</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Tilføj baggrund</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Fjern baggrund</translation>
    </message>
    <message>
        <source>%1 x %2 Pix (Locked)</source>
        <translation>%1 x %2 pix (låst)</translation>
    </message>
    <message>
        <source>%1 x %2 Pix</source>
        <translation>%1 x %2 pix</translation>
    </message>
</context>
<context>
    <name>CollageApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>Åbn collageprojekt</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Åbn projekt</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Gem projekt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Klistermærker</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Lærred</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>Lærredsstørrelse</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Vis gitter</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Forløb</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>Udfyld</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Tilpas</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>Stræk</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>Lærredsstørrelse</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredde:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Højde:</translation>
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
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Ingen printere fundet&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Sideretning:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggende</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Farvetilstand:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gråtoner</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Tilpas til siden</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Kunne ikke gemme filen:</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Vælg placering for PDF</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>Filfejl</translation>
    </message>
    <message>
        <source>Error saving to the %1 file &apos;%2&apos;</source>
        <translation>Fejl ved gemning i %1-filen &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>Vælg collagefilen</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>Collage (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Indlæsningsfejl</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>Collagefilen %1 kunne ikke indlæses</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>Fortolkningsfejl</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>Collagefilen %1 kunne ikke fortolkes. Fejlen var: %2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>Disse billeder i projektet blev ikke fundet:</translation>
    </message>
    <message>
        <source>entity declarations are not supported</source>
        <translation>entitetserklæringer understøttes ikke</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>elementer indlejret dybere end %L1 niveauer</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>mere end %L1 elementer</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>%Ln mere i detaljerne.</numerusform>
            <numerusform>%Ln mere i detaljerne.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>filen er større end %L1 MB</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>et element har mere end %L1 attributter</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>mere end %L1 XML-elementer</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>mere end %L1 attributter</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>et billede angiver mere end %L1 filer</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>et billede har mere end %L1 effekter</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>en tekst har mere end %L1 tegn</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>teksterne har tilsammen mere end %L1 tegn</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>Disse billeder i projektet blev udeladt: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Ikke nok hukommelse.</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>en tekst indlejrer tabeller dybere end %L1 niveauer</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>en tekst har mere formatering, end dens tegn tillader</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>Disse billeder i projektet vises uden deres effekter: %1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>Gemmes projektet, bevares de udeladte billeder i det.</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>Når projektet gemmes, bevares deres effekter.</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>en tekst indeholder opmærkning, der kan læses på mere end én måde</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>en tekst indlejrer sine elementer dybere end %L1 niveauer</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>tabellerne i en tekst rummer mere end %L1 celler</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>attributlisteerklæringer understøttes ikke</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>den erklærede kodning passer ikke til filens bytes</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>en liste i en tekst rummer mere end %L1 punkter</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>listerne i en tekst rummer mere end %L1 punkter</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>en tekst rummer mere end %L1 elementer</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>en tekst viser mere end %L1 billeder</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>en tekst rummer mere end %L1 ankre</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>en style-egenskab i en tekst er længere end %L1 tegn</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>teksternes tabeller rummer tilsammen mere end %L1 celler</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>teksternes lister rummer tilsammen mere end %L1 punkter</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>teksterne rummer tilsammen mere end %L1 elementer</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>teksterne viser tilsammen mere end %L1 billeder</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>teksterne rummer tilsammen mere end %L1 ankre</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>den angivne kodning %1 understøttes ikke</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>en tekst indeholder mere end %L1 typografiark</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>formateringerne i en tekst rummer mere end %L1 stilerklæringer</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>Disse tekster i projektet blev udeladt:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>»%1«: %2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>Gemmes projektet, bevares de udeladte tekster i det.</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1 (teksten, der begynder med »%2«)</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
</context>
</TS>
