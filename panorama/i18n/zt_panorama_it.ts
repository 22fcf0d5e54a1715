<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>PRetouchAppliance</name>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Regolazione fine</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
</context>
<context>
    <name>PRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Fine-tuning &amp; Decoration</source>
        <translation>Regolazione fine e decorazione</translation>
    </message>
</context>
<context>
    <name>PanoramaAppliance</name>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Nessun file</translation>
    </message>
    <message>
        <source>For horizontal panoramas, you need to select 2 or more photos.</source>
        <translation>Per i panorami orizzontali occorre selezionare almeno 2 foto.</translation>
    </message>
    <message>
        <source>For vertical panoramas, you need to select 2 or more photos.</source>
        <translation>Per i panorami verticali occorre selezionare almeno 2 foto.</translation>
    </message>
    <message>
        <source>For 360-degree panoramas, you need to select 6 or more photos.</source>
        <translation>Per i panorami a 360 gradi occorre selezionare almeno 6 foto.</translation>
    </message>
    <message>
        <source>For tile panoramas, you need to select 4 to 16 photos.</source>
        <translation>Per i panorami a griglia occorre selezionare da 4 a 16 foto.</translation>
    </message>
    <message>
        <source>%L1 of %L2 file(s) selected.</source>
        <translation>%L1 di %L2 file selezionati.</translation>
    </message>
    <message>
        <source>%L1 file(s)</source>
        <translation>%L1 file</translation>
    </message>
    <message>
        <source>The selected photos are too small.</source>
        <translation>Le foto selezionate sono troppo piccole.</translation>
    </message>
    <message>
        <source>Some selected photos are not supported or damaged.</source>
        <translation>Alcune foto selezionate non sono supportate o sono danneggiate.</translation>
    </message>
    <message>
        <source>The selected photos do not have the same pixel size and therefore cannot be stitched.</source>
        <translation>Le foto selezionate non hanno le stesse dimensioni in pixel e quindi non possono essere unite.</translation>
    </message>
    <message>
        <source>Stitching failed.</source>
        <translation>Unione non riuscita.</translation>
    </message>
</context>
<context>
    <name>PanoramaApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>Aggiungi foto</translation>
    </message>
    <message>
        <source>Select a group of photos and suitable options.</source>
        <translation>Seleziona un gruppo di foto e le opzioni adatte.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>1/2 Size</source>
        <translation>1/2 dimensione</translation>
    </message>
    <message>
        <source>1/4 Size</source>
        <translation>1/4 dimensione</translation>
    </message>
    <message>
        <source>For printing,  select original size.  
For digital display or web sharing,  select a small size.</source>
        <translation>Per la stampa scegli la dimensione originale.
Per la visualizzazione su schermo o la condivisione sul web scegli una dimensione ridotta.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Griglia</translation>
    </message>
</context>
</TS>
