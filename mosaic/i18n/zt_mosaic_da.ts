<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>Skabeloner</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>Lokal maske</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>Gendan original</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Ingen filer</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) selected.</source>
        <translation>%1 af %2 fil(er) valgt.</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 fil(er)</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Ikke nok hukommelse.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Der opstod en ukendt fejl.</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>Tilføj fliser</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>Fjern fliser</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>Trin 2: Vælg fotos som fliser, jo flere jo bedre.</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Ingen filer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
</context>
</TS>
