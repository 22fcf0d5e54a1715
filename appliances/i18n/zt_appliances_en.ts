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
        <source>Error saving to the %1 file '%2'</source>
        <translation>Error saving to the %1 file '%2'</translation>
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
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
</context>
</TS>
