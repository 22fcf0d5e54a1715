<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>PRetouchAppliance</name>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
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
    <name>PRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Afbeelding toevoegen</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Tekst toevoegen</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Fine-tuning &amp; Decoration</source>
        <translation>Fijnafstelling &amp; decoratie</translation>
    </message>
</context>
<context>
    <name>PanoramaAppliance</name>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Geen bestanden</translation>
    </message>
    <message>
        <source>For horizontal panoramas, you need to select 2 or more photos.</source>
        <translation>Voor horizontale panorama&apos;s moet u 2 of meer foto&apos;s selecteren.</translation>
    </message>
    <message>
        <source>For vertical panoramas, you need to select 2 or more photos.</source>
        <translation>Voor verticale panorama&apos;s moet u 2 of meer foto&apos;s selecteren.</translation>
    </message>
    <message>
        <source>For 360-degree panoramas, you need to select 6 or more photos.</source>
        <translation>Voor 360-gradenpanorama&apos;s moet u 6 of meer foto&apos;s selecteren.</translation>
    </message>
    <message>
        <source>For tile panoramas, you need to select 4 to 16 photos.</source>
        <translation>Voor tegelpanorama&apos;s moet u 4 tot 16 foto&apos;s selecteren.</translation>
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
        <source>The selected photos are too small.</source>
        <translation>De geselecteerde foto&apos;s zijn te klein.</translation>
    </message>
    <message>
        <source>Some selected photos are not supported or damaged.</source>
        <translation>Sommige geselecteerde foto&apos;s worden niet ondersteund of zijn beschadigd.</translation>
    </message>
    <message>
        <source>The selected photos do not have the same pixel size and therefore cannot be stitched.</source>
        <translation>De geselecteerde foto&apos;s hebben niet dezelfde pixelgrootte en kunnen daarom niet worden samengevoegd.</translation>
    </message>
    <message>
        <source>Stitching failed.</source>
        <translation>Samenvoegen is mislukt.</translation>
    </message>
</context>
<context>
    <name>PanoramaApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>Foto&apos;s toevoegen</translation>
    </message>
    <message>
        <source>Select a group of photos and suitable options.</source>
        <translation>Selecteer een groep foto&apos;s en passende opties.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Oorspronkelijke grootte</translation>
    </message>
    <message>
        <source>1/2 Size</source>
        <translation>1/2 grootte</translation>
    </message>
    <message>
        <source>1/4 Size</source>
        <translation>1/4 grootte</translation>
    </message>
    <message>
        <source>For printing,  select original size.  
For digital display or web sharing,  select a small size.</source>
        <translation>Kies voor afdrukken de oorspronkelijke grootte.
Kies voor weergave op een scherm of delen op het web een kleine grootte.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Tegels</translation>
    </message>
</context>
</TS>
