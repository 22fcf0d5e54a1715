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
    <name>TarmenoAppliance</name>
    <message>
        <source>No background yet.</source>
        <translation>Ingen baggrund endnu.</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Finjustering</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Kant</translation>
    </message>
</context>
<context>
    <name>TarmenoApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Select Background</source>
        <translation>Vælg baggrund</translation>
    </message>
    <message>
        <source>Step 1: Select a photo as background.</source>
        <translation>Trin 1: Vælg et foto som baggrund.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchAppliance</name>
    <message>
        <source>Tarmeno</source>
        <translation>Tarmeno</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Column Count:</source>
        <translation>Antal kolonner:</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>Flisestørrelse:</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Ikke nok hukommelse.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Der opstod en ukendt fejl.</translation>
    </message>
    <message>
        <source>Choose a png with mask</source>
        <translation>Vælg en PNG med maske</translation>
    </message>
    <message>
        <source>The selected photo is not supported or damaged.</source>
        <translation>Det valgte foto understøttes ikke eller er beskadiget.</translation>
    </message>
    <message>
        <source>The selected photo has no alpha layer.</source>
        <translation>Det valgte foto har ingen alfakanal.</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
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
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generér</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Tilstand:</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Fliser</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>Forskudt</translation>
    </message>
    <message>
        <source>Match Color</source>
        <translation>Tilpas farve</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Ingen filer</translation>
    </message>
    <message>
        <source>%L1 of %L2 file(s) selected.</source>
        <translation>%L1 af %L2 fil(er) valgt.</translation>
    </message>
    <message>
        <source>%L1 file(s)</source>
        <translation>%L1 fil(er)</translation>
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
