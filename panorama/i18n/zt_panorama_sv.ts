<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>PRetouchAppliance</name>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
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
    <name>PRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Lägg till bild</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Lägg till text</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Fine-tuning &amp; Decoration</source>
        <translation>Finjustering och dekoration</translation>
    </message>
</context>
<context>
    <name>PanoramaAppliance</name>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Inga filer</translation>
    </message>
    <message>
        <source>For horizontal panoramas, you need to select 2 or more photos.</source>
        <translation>För vågräta panoramabilder måste du markera 2 eller fler foton.</translation>
    </message>
    <message>
        <source>For vertical panoramas, you need to select 2 or more photos.</source>
        <translation>För lodräta panoramabilder måste du markera 2 eller fler foton.</translation>
    </message>
    <message>
        <source>For 360-degree panoramas, you need to select 6 or more photos.</source>
        <translation>För 360-gradersbilder måste du markera 6 eller fler foton.</translation>
    </message>
    <message>
        <source>For tile panoramas, you need to select 4 to 16 photos.</source>
        <translation>För rutnätspanoramabilder måste du markera 4 till 16 foton.</translation>
    </message>
    <message>
        <source>%L1 of %L2 file(s) selected.</source>
        <translation>%L1 av %L2 fil(er) markerade.</translation>
    </message>
    <message>
        <source>%L1 file(s)</source>
        <translation>%L1 fil(er)</translation>
    </message>
    <message>
        <source>The selected photos are too small.</source>
        <translation>De markerade fotona är för små.</translation>
    </message>
    <message>
        <source>Some selected photos are not supported or damaged.</source>
        <translation>Några av de markerade fotona stöds inte eller är skadade.</translation>
    </message>
    <message>
        <source>The selected photos do not have the same pixel size and therefore cannot be stitched.</source>
        <translation>De markerade fotona har inte samma pixelstorlek och kan därför inte sättas ihop.</translation>
    </message>
    <message>
        <source>Stitching failed.</source>
        <translation>Sammanfogningen misslyckades.</translation>
    </message>
</context>
<context>
    <name>PanoramaApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>Lägg till foton</translation>
    </message>
    <message>
        <source>Select a group of photos and suitable options.</source>
        <translation>Markera en grupp foton och lämpliga alternativ.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Originalstorlek</translation>
    </message>
    <message>
        <source>1/2 Size</source>
        <translation>1/2 storlek</translation>
    </message>
    <message>
        <source>1/4 Size</source>
        <translation>1/4 storlek</translation>
    </message>
    <message>
        <source>For printing,  select original size.  
For digital display or web sharing,  select a small size.</source>
        <translation>Välj originalstorlek för utskrift.
Välj en liten storlek för visning på skärm eller delning på webben.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vågrät</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Lodrät</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Rutnät</translation>
    </message>
</context>
</TS>
