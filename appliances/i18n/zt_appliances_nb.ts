<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Kunne ikke laste inn filen.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Ikke nok minne.</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Kunne ikke lagre filen:</translation>
    </message>
</context>
<context>
    <name>CanvasZoomBar</name>
    <message>
        <source>Fit in</source>
        <translation>Tilpass</translation>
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
        <translation>Bakgrunnsfarge</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Bakgrunnsbilde</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Kant</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>Automatisk størrelse</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>Egendefinert størrelse...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>Velg lerretsfarge</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>Velg lerretets toppfarge</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>Velg lerretets bunnfarge</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Legg til bakgrunn</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Fjern bakgrunn</translation>
    </message>
    <message>
        <source>%1 x %2 Pix (Locked)</source>
        <translation>%1 x %2 piks (låst)</translation>
    </message>
    <message>
        <source>%1 x %2 Pix</source>
        <translation>%1 x %2 piks</translation>
    </message>
</context>
<context>
    <name>CollageApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>Åpne collageprosjekt</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Åpne prosjekt</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Lagre prosjekt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Klistremerker</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Lerret</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>Lerretsstørrelse</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Vis rutenett</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Fargeoverganger</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>Fyll</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Tilpass</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>Strekk</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>Lerretsstørrelse</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredde:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Høyde:</translation>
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
        <translation>Skriver:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Fant ingen skrivere&gt;</translation>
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
        <translation>Fargemodus:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gråtoner</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Tilpass til siden</translation>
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
        <translation>Feil</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Kunne ikke lagre filen:</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Velg plassering for PDF</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>Filfeil</translation>
    </message>
    <message>
        <source>Error saving to the %1 file &apos;%2&apos;</source>
        <translation>Feil ved lagring til %1-filen «%2»</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>Velg collagefilen</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>Collage (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Innlastingsfeil</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>Kan ikke laste inn collagefilen %1</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>Tolkningsfeil</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>Kan ikke tolke collagefilen %1. Feilen var: %2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>Disse bildene i prosjektet ble ikke funnet:</translation>
    </message>
    <message>
        <source>entity declarations are not supported</source>
        <translation>entitetsdeklarasjoner støttes ikke</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>elementer nestet dypere enn %L1 nivåer</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>mer enn %L1 elementer</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>%Ln til i detaljene.</numerusform>
            <numerusform>%Ln til i detaljene.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>filen er større enn %L1 MB</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>et element har mer enn %L1 attributter</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>mer enn %L1 XML-elementer</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>mer enn %L1 attributter</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>et bilde angir mer enn %L1 filer</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>et bilde har mer enn %L1 effekter</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>en tekst har mer enn %L1 tegn</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>tekstene har til sammen mer enn %L1 tegn</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>Disse bildene i prosjektet ble utelatt: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Ikke nok minne.</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>en tekst nøster tabeller dypere enn %L1 nivåer</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>en tekst har mer formatering enn tegnene tillater</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>Disse bildene i prosjektet vises uten effektene sine: %1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>Lagres prosjektet, beholdes de utelatte bildene i det.</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>Når prosjektet lagres, beholdes effektene deres.</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>en tekst inneholder markering som kan leses på mer enn én måte</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>en tekst nøster elementene sine dypere enn %L1 nivåer</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>tabellene i en tekst rommer mer enn %L1 celler</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>attributtlistedeklarasjoner støttes ikke</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>den deklarerte kodingen samsvarer ikke med filens byte</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>en liste i en tekst har mer enn %L1 punkter</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>listene i en tekst har mer enn %L1 punkter</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>en tekst har mer enn %L1 elementer</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>en tekst viser mer enn %L1 bilder</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>en tekst har mer enn %L1 ankre</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>et style-attributt i en tekst er lengre enn %L1 tegn</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>tabellene i tekstene har til sammen mer enn %L1 celler</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>listene i tekstene har til sammen mer enn %L1 punkter</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>tekstene har til sammen mer enn %L1 elementer</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>tekstene viser til sammen mer enn %L1 bilder</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>tekstene har til sammen mer enn %L1 ankre</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>den oppgitte kodingen %1 støttes ikke</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>en tekst inneholder mer enn %L1 stilark</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>formateringene i en tekst inneholder mer enn %L1 stildeklarasjoner</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>Disse tekstene i prosjektet ble utelatt:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>Lagres prosjektet, beholdes de utelatte tekstene i det.</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1 (teksten som begynner med «%2»)</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
</context>
</TS>
