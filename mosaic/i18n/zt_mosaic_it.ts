<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>Maschera locale</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>Ripristina originale</translation>
    </message>
</context>
<context>
    <name>TarmenoAppliance</name>
    <message>
        <source>No background yet.</source>
        <translation>Nessuno sfondo ancora.</translation>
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
    <name>TarmenoApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Select Background</source>
        <translation>Scegli sfondo</translation>
    </message>
    <message>
        <source>Step 1: Select a photo as background.</source>
        <translation>Passo 1: scegli una foto come sfondo.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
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
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Column Count:</source>
        <translation>Numero di colonne:</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>Dimensione tessera:</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
    <message>
        <source>Choose a png with mask</source>
        <translation>Scegli un PNG con maschera</translation>
    </message>
    <message>
        <source>The selected photo is not supported or damaged.</source>
        <translation>La foto scelta non è supportata o è danneggiata.</translation>
    </message>
    <message>
        <source>The selected photo has no alpha layer.</source>
        <translation>La foto scelta non ha un canale alfa.</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Adesivi</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>Sfalsato</translation>
    </message>
    <message>
        <source>Match Color</source>
        <translation>Adatta colore</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Nessun file</translation>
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
        <source>Not enough memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>Aggiungi tessere</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>Rimuovi tessere</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>Passo 2: scegli le foto da usare come tessere, più sono meglio è.</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Nessun file</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
</TS>
