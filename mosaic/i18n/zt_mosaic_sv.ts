<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>Mallar</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>Lokal mask</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>Återställ original</translation>
    </message>
</context>
<context>
    <name>TarmenoAppliance</name>
    <message>
        <source>No background yet.</source>
        <translation>Ingen bakgrund ännu.</translation>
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
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Select Background</source>
        <translation>Välj bakgrund</translation>
    </message>
    <message>
        <source>Step 1: Select a photo as background.</source>
        <translation>Steg 1: Välj ett foto som bakgrund.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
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
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Column Count:</source>
        <translation>Antal kolumner:</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>Plattstorlek:</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Inte tillräckligt med minne.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Ett okänt fel inträffade.</translation>
    </message>
    <message>
        <source>Choose a png with mask</source>
        <translation>Välj en PNG med mask</translation>
    </message>
    <message>
        <source>The selected photo is not supported or damaged.</source>
        <translation>Det valda fotot stöds inte eller är skadat.</translation>
    </message>
    <message>
        <source>The selected photo has no alpha layer.</source>
        <translation>Det valda fotot saknar alfakanal.</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Klistermärken</translation>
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
        <translation>Generera</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Läge:</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>Förskjutet</translation>
    </message>
    <message>
        <source>Match Color</source>
        <translation>Matcha färg</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Inga filer</translation>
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
        <source>Not enough memory.</source>
        <translation>Inte tillräckligt med minne.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Ett okänt fel inträffade.</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>Lägg till plattor</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>Ta bort plattor</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>Steg 2: Välj foton som plattor – ju fler desto bättre.</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Inga filer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
</context>
</TS>
