<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>Local Mask</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>Restore to original</translation>
    </message>
</context>
<context>
    <name>TarmenoAppliance</name>
    <message>
        <source>No background yet.</source>
        <translation>No background yet.</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Fine-tuning</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
</context>
<context>
    <name>TarmenoApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Select Background</source>
        <translation>Select Background</translation>
    </message>
    <message>
        <source>Step 1: Select a photo as background.</source>
        <translation>Step 1: Select a photo as background.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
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
        <translation>Options</translation>
    </message>
    <message>
        <source>Column Count:</source>
        <translation>Column Count:</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>Tile Size:</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Unknown error happened.</translation>
    </message>
    <message>
        <source>Choose a png with mask</source>
        <translation>Choose a png with mask</translation>
    </message>
    <message>
        <source>The selected photo is not supported or damaged.</source>
        <translation>The selected photo is not supported or damaged.</translation>
    </message>
    <message>
        <source>The selected photo has no alpha layer.</source>
        <translation>The selected photo has no alpha layer.</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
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
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>Interlace</translation>
    </message>
    <message>
        <source>Match Color</source>
        <translation>Match Color</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>No files</translation>
    </message>
    <message>
        <source>%L1 of %L2 file(s) selected.</source>
        <translation>%L1 of %L2 file(s) selected.</translation>
    </message>
    <message>
        <source>%L1 file(s)</source>
        <translation>%L1 file(s)</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Unknown error happened.</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>Add Tiles</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>Remove Tiles</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>Step2: Select photos as tiles,  the more the better.</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>No files</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
</TS>
