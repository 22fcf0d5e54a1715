<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>Πρότυπα</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>Τοπική μάσκα</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>Επαναφορά στο αρχικό</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Κανένα αρχείο</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) selected.</source>
        <translation>Επιλέχθηκαν %1 από %2 αρχεία.</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 αρχεία</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Δεν υπάρχει αρκετή μνήμη.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Παρουσιάστηκε άγνωστο σφάλμα.</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>Προσθήκη πλακιδίων</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>Αφαίρεση πλακιδίων</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>Βήμα 2: Επιλέξτε φωτογραφίες ως πλακίδια· όσο περισσότερες τόσο καλύτερα.</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Κανένα αρχείο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
</context>
</TS>
