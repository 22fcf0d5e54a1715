<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>Lokale Maske</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>Original wiederherstellen</translation>
    </message>
</context>
<context>
    <name>TarmenoAppliance</name>
    <message>
        <source>No background yet.</source>
        <translation>Noch kein Hintergrund.</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Feinabstimmung</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>TarmenoApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Select Background</source>
        <translation>Hintergrund wählen</translation>
    </message>
    <message>
        <source>Step 1: Select a photo as background.</source>
        <translation>Schritt 1: Ein Foto als Hintergrund wählen.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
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
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Column Count:</source>
        <translation>Spaltenanzahl:</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>Kachelgröße:</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Choose a png with mask</source>
        <translation>PNG mit Maske wählen</translation>
    </message>
    <message>
        <source>The selected photo is not supported or damaged.</source>
        <translation>Das gewählte Foto wird nicht unterstützt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>The selected photo has no alpha layer.</source>
        <translation>Das gewählte Foto hat keinen Alphakanal.</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>Versetzt</translation>
    </message>
    <message>
        <source>Match Color</source>
        <translation>Farbe angleichen</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Keine Dateien</translation>
    </message>
    <message>
        <source>%L1 of %L2 file(s) selected.</source>
        <translation>%L1 von %L2 Datei(en) ausgewählt.</translation>
    </message>
    <message>
        <source>%L1 file(s)</source>
        <translation>%L1 Datei(en)</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>Kacheln hinzufügen</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>Kacheln entfernen</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>Schritt 2: Fotos als Kacheln wählen – je mehr, desto besser.</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Keine Dateien</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
</TS>
