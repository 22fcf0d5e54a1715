<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Failed to load file.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Failed to save file:</translation>
    </message>
</context>
<context>
    <name>CanvasZoomBar</name>
    <message>
        <source>Fit in</source>
        <translation>Fit in</translation>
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
        <translation>Background Color</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Background Picture</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>Self-Adaption Size</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>Custom Size...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>Select canvas color</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>Select canvas top color</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>Select canvas bottom color</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Add background</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Clear background</translation>
    </message>
    <message>
        <source>%1 x %2 Pix (Locked)</source>
        <translation>%1 x %2 Pix (Locked)</translation>
    </message>
    <message>
        <source>%1 x %2 Pix</source>
        <translation>%1 x %2 Pix</translation>
    </message>
</context>
<context>
    <name>CollageApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>Open Collage Project</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Stickers</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>Canvas Size</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Show Grid</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>Keep ratio by expanding</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>Ignore aspect ratio</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>Canvas Size</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
</context>
<context>
    <name>HomeAppliance</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;No printers found&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Page orientation:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Color mode:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Fit to page</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Failed to save file:</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Choose pdf location</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>File Error</translation>
    </message>
    <message>
        <source>Error saving to the %1 file &apos;%2&apos;</source>
        <translation>Error saving to the %1 file &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>Select the Collage file</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>Collage (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Loading error</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>Unable to load the Collage file %1</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>Parsing error</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>Unable to parse the Collage file %1. The error was: %2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>These pictures of the project could not be found:</translation>
    </message>
    <message>
        <source>entity declarations are not supported</source>
        <translation>entity declarations are not supported</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>elements nested deeper than %L1 levels</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>more than %L1 items</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>%Ln more in the details.</numerusform>
            <numerusform>%Ln more in the details.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>the file is larger than %L1 MB</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>an element has more than %L1 attributes</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>more than %L1 elements</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>more than %L1 attributes</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>a picture names more than %L1 files</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>a picture holds more than %L1 effects</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>a text holds more than %L1 characters</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>the texts hold more than %L1 characters together</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>These pictures of the project were left out: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>a text nests tables deeper than %L1 levels</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>a text holds more formatting than its characters allow</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>These pictures of the project are shown without their effects: %1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>Saving the project keeps the pictures left out.</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>Saving the project keeps their effects.</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>a text holds markup that can be read in more than one way</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>a text nests its elements deeper than %L1 levels</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>the tables of a text hold more than %L1 cells</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>attribute-list declarations are not supported</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>the declared encoding does not match the file&apos;s bytes</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>a list of a text holds more than %L1 items</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>the lists of a text hold more than %L1 items</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>a text holds more than %L1 elements</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>a text shows more than %L1 pictures</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>a text holds more than %L1 anchors</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>a style attribute of a text is longer than %L1 characters</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>the tables of the texts hold more than %L1 cells together</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>the lists of the texts hold more than %L1 items together</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>the texts hold more than %L1 elements together</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>the texts show more than %L1 pictures together</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>the texts hold more than %L1 anchors together</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>the declared encoding %1 is not supported</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>a text holds more than %L1 style sheets</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>the formats of a text hold more than %L1 style declarations</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>These texts of the project were left out:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>Saving the project keeps the texts left out.</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1 (the text beginning &quot;%2&quot;)</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
</context>
</TS>
