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
    <name>TarmenoAppliance</name>
    <message>
        <source>No background yet.</source>
        <translation>Nog geen achtergrond.</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Fijnafstelling</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rand</translation>
    </message>
</context>
<context>
    <name>TarmenoApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Select Background</source>
        <translation>Achtergrond kiezen</translation>
    </message>
    <message>
        <source>Step 1: Select a photo as background.</source>
        <translation>Stap 1: Kies een foto als achtergrond.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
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
        <translation>Opties</translation>
    </message>
    <message>
        <source>Column Count:</source>
        <translation>Aantal kolommen:</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>Tegelgrootte:</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Onvoldoende geheugen.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
    <message>
        <source>Choose a png with mask</source>
        <translation>Kies een PNG met masker</translation>
    </message>
    <message>
        <source>The selected photo is not supported or damaged.</source>
        <translation>De gekozen foto wordt niet ondersteund of is beschadigd.</translation>
    </message>
    <message>
        <source>The selected photo has no alpha layer.</source>
        <translation>De gekozen foto heeft geen alfakanaal.</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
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
        <source>Mask</source>
        <translation>Masker</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Tegels</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>Verspringend</translation>
    </message>
    <message>
        <source>Match Color</source>
        <translation>Kleur aanpassen</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Geen bestanden</translation>
    </message>
    <message>
        <source>%L1 of %L2 file(s) selected.</source>
        <translation>%L1 van %L2 bestand(en) geselecteerd.</translation>
    </message>
    <message>
        <source>%L1 file(s)</source>
        <translation>%L1 bestand(en)</translation>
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
        <translation>Stap 2: Kies foto&apos;s als tegels, hoe meer hoe beter.</translation>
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
