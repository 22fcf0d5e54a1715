<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Det gick inte att läsa in filen.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Inte tillräckligt med minne.</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Det gick inte att spara filen:</translation>
    </message>
</context>
<context>
    <name>CanvasZoomBar</name>
    <message>
        <source>Fit in</source>
        <translation>Anpassa</translation>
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
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Bakgrundsbild</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Kant</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>Automatisk storlek</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>Anpassad storlek...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>Välj arbetsytans färg</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>Välj arbetsytans övre färg</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>Välj arbetsytans nedre färg</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Lägg till bakgrund</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Rensa bakgrund</translation>
    </message>
    <message>
        <source>%1 x %2 Pix (Locked)</source>
        <translation>%1 x %2 px (låst)</translation>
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
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>Öppna collageprojekt</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Öppna projekt</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Spara projekt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Klistermärken</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Arbetsyta</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>Arbetsytans storlek</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Visa rutnät</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Övertoningar</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>Fyll</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>Sträck ut</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>Arbetsytans storlek</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höjd:</translation>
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
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Skrivare:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Inga skrivare hittades&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Sidorientering:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggande</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Färgläge:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gråskala</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Anpassa till sidan</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Det gick inte att spara filen:</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Välj plats för PDF</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>Filfel</translation>
    </message>
    <message>
        <source>Error saving to the %1 file &apos;%2&apos;</source>
        <translation>Fel när %1-filen &apos;%2&apos; skulle sparas</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>Välj collagefilen</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>Collage (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Inläsningsfel</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>Det går inte att läsa in collagefilen %1</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>Tolkningsfel</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>Det går inte att tolka collagefilen %1. Felet var: %2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>Följande bilder i projektet hittades inte:</translation>
    </message>
    <message>
        <source>entity declarations are not supported</source>
        <translation>entitetsdeklarationer stöds inte</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>element kapslade djupare än %L1 nivåer</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>fler än %L1 objekt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>%Ln till i detaljerna.</numerusform>
            <numerusform>%Ln till i detaljerna.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>filen är större än %L1 MB</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>ett element har fler än %L1 attribut</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>fler än %L1 XML-element</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>fler än %L1 attribut</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>en bild anger fler än %L1 filer</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>en bild har fler än %L1 effekter</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>en text har fler än %L1 tecken</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>texterna har tillsammans fler än %L1 tecken</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>Följande bilder i projektet utelämnades: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Inte tillräckligt med minne.</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>en text nästlar tabeller djupare än %L1 nivåer</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>en text har mer formatering än dess tecken tillåter</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>Följande bilder i projektet visas utan sina effekter: %1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>När projektet sparas behålls de utelämnade bilderna i det.</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>När projektet sparas behålls deras effekter.</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>en text innehåller märkning som kan läsas på mer än ett sätt</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>en text nästlar sina element djupare än %L1 nivåer</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>tabellerna i en text rymmer fler än %L1 celler</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>attributlistdeklarationer stöds inte</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>den deklarerade kodningen stämmer inte med filens byte</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>en lista i en text rymmer mer än %L1 punkter</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>listorna i en text rymmer mer än %L1 punkter</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>en text rymmer mer än %L1 element</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>en text visar mer än %L1 bilder</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>en text rymmer mer än %L1 ankare</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>ett style-attribut i en text är längre än %L1 tecken</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>texternas tabeller rymmer tillsammans mer än %L1 celler</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>texternas listor rymmer tillsammans mer än %L1 punkter</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>texterna rymmer tillsammans mer än %L1 element</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>texterna visar tillsammans mer än %L1 bilder</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>texterna rymmer tillsammans mer än %L1 ankare</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>den angivna kodningen %1 stöds inte</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>en text innehåller fler än %L1 formatmallar</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>formaten i en text innehåller fler än %L1 stildeklarationer</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>Följande texter i projektet utelämnades:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>”%1”: %2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>När projektet sparas behålls de utelämnade texterna i det.</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1 (texten som börjar med ”%2”)</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
</context>
</TS>
