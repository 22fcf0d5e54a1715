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
    <name>TarmenoAppliance</name>
    <message>
        <source>No background yet.</source>
        <translation>Δεν υπάρχει ακόμη φόντο.</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Λεπτή ρύθμιση</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Περίγραμμα</translation>
    </message>
</context>
<context>
    <name>TarmenoApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Select Background</source>
        <translation>Επιλογή φόντου</translation>
    </message>
    <message>
        <source>Step 1: Select a photo as background.</source>
        <translation>Βήμα 1: Επιλέξτε μια φωτογραφία ως φόντο.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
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
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Column Count:</source>
        <translation>Αριθμός στηλών:</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>Μέγεθος πλακιδίου:</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Δεν υπάρχει αρκετή μνήμη.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Παρουσιάστηκε άγνωστο σφάλμα.</translation>
    </message>
    <message>
        <source>Choose a png with mask</source>
        <translation>Επιλέξτε ένα PNG με μάσκα</translation>
    </message>
    <message>
        <source>The selected photo is not supported or damaged.</source>
        <translation>Η επιλεγμένη φωτογραφία δεν υποστηρίζεται ή είναι κατεστραμμένη.</translation>
    </message>
    <message>
        <source>The selected photo has no alpha layer.</source>
        <translation>Η επιλεγμένη φωτογραφία δεν έχει κανάλι άλφα.</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Αυτοκόλλητα</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Μάσκα</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Δημιουργία</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Πλακίδια</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>Εναλλάξ</translation>
    </message>
    <message>
        <source>Match Color</source>
        <translation>Αντιστοίχιση χρώματος</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Κανένα αρχείο</translation>
    </message>
    <message>
        <source>%L1 of %L2 file(s) selected.</source>
        <translation>Επιλέχθηκαν %L1 από %L2 αρχεία.</translation>
    </message>
    <message>
        <source>%L1 file(s)</source>
        <translation>%L1 αρχεία</translation>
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
