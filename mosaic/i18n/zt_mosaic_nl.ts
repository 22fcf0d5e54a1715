<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>Sjablonen</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>Lokaal masker</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>Origineel herstellen</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Geen bestanden</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) selected.</source>
        <translation>%1 van %2 bestand(en) geselecteerd.</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 bestand(en)</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Onvoldoende geheugen.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>Tegels toevoegen</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>Tegels verwijderen</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>Stap 2: Kies foto's als tegels, hoe meer hoe beter.</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Geen bestanden</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
</TS>
