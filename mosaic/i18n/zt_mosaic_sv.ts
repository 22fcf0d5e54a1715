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
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Inga filer</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) selected.</source>
        <translation>%1 av %2 fil(er) markerade.</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 fil(er)</translation>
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
