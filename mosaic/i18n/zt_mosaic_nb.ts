<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>Maler</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>Lokal maske</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>Gjenopprett original</translation>
    </message>
</context>
<context>
    <name>TarmenoAppliance</name>
    <message>
        <source>No background yet.</source>
        <translation>Ingen bakgrunn ennå.</translation>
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
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Select Background</source>
        <translation>Velg bakgrunn</translation>
    </message>
    <message>
        <source>Step 1: Select a photo as background.</source>
        <translation>Trinn 1: Velg et bilde som bakgrunn.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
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
        <translation>Alternativer</translation>
    </message>
    <message>
        <source>Column Count:</source>
        <translation>Antall kolonner:</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>Flisstørrelse:</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Ikke nok minne.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Det oppstod en ukjent feil.</translation>
    </message>
    <message>
        <source>Choose a png with mask</source>
        <translation>Velg en PNG med maske</translation>
    </message>
    <message>
        <source>The selected photo is not supported or damaged.</source>
        <translation>Det valgte bildet støttes ikke eller er skadet.</translation>
    </message>
    <message>
        <source>The selected photo has no alpha layer.</source>
        <translation>Det valgte bildet har ingen alfakanal.</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Klistremerker</translation>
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
        <translation>Generer</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Fliser</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>Forskjøvet</translation>
    </message>
    <message>
        <source>Match Color</source>
        <translation>Tilpass farge</translation>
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
        <translation>%L1 av %L2 fil(er) valgt.</translation>
    </message>
    <message>
        <source>%L1 file(s)</source>
        <translation>%L1 fil(er)</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Ikke nok minne.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Det oppstod en ukjent feil.</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>Legg til fliser</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>Fjern fliser</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>Trinn 2: Velg bilder som fliser – jo flere, jo bedre.</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Ingen filer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
</context>
</TS>
