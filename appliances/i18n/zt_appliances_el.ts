<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Αποτυχία φόρτωσης αρχείου.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Δεν υπάρχει αρκετή μνήμη.</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Αποτυχία αποθήκευσης αρχείου:</translation>
    </message>
</context>
<context>
    <name>CanvasZoomBar</name>
    <message>
        <source>Fit in</source>
        <translation>Προσαρμογή</translation>
    </message>
</context>
<context>
    <name>CollageAppliance</name>
    <message>
        <source>Collage</source>
        <translation>Κολάζ</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Χρώμα φόντου</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Εικόνα φόντου</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Περίγραμμα</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>Αυτόματο μέγεθος</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>Προσαρμοσμένο μέγεθος...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>Επιλογή χρώματος καμβά</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>Επιλογή χρώματος επάνω μέρους καμβά</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>Επιλογή χρώματος κάτω μέρους καμβά</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Προσθήκη φόντου</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Απαλοιφή φόντου</translation>
    </message>
    <message>
        <source>%1 x %2 Pix (Locked)</source>
        <translation>%1 x %2 px (κλειδωμένο)</translation>
    </message>
    <message>
        <source>%1 x %2 Pix</source>
        <translation>%1 x %2 px</translation>
    </message>
</context>
<context>
    <name>CollageApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>Άνοιγμα έργου κολάζ</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Άνοιγμα έργου</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Αποθήκευση έργου</translation>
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
        <source>Canvas</source>
        <translation>Καμβάς</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>Μέγεθος καμβά</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Εμφάνιση πλέγματος</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Διαβαθμίσεις</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>Γέμισμα</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>Τέντωμα</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>Μέγεθος καμβά</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Πλάτος:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Ύψος:</translation>
    </message>
</context>
<context>
    <name>HomeAppliance</name>
    <message>
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Εκτυπωτής:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Δεν βρέθηκαν εκτυπωτές&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Προσανατολισμός σελίδας:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Κατακόρυφος</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Οριζόντιος</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Λειτουργία χρώματος:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Κλίμακα του γκρι</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Έγχρωμη</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Προσαρμογή στη σελίδα</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Αποτυχία αποθήκευσης αρχείου:</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Επιλέξτε θέση για το PDF</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>Σφάλμα αρχείου</translation>
    </message>
    <message>
        <source>Error saving to the %1 file &apos;%2&apos;</source>
        <translation>Σφάλμα κατά την αποθήκευση στο αρχείο %1 «%2»</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>Επιλέξτε το αρχείο κολάζ</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>Κολάζ (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Σφάλμα φόρτωσης</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>Δεν είναι δυνατή η φόρτωση του αρχείου κολάζ %1</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>Σφάλμα ανάλυσης</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>Δεν είναι δυνατή η ανάλυση του αρχείου κολάζ %1. Το σφάλμα ήταν: %2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>Δεν βρέθηκαν αυτές οι εικόνες του έργου:</translation>
    </message>
    <message>
        <source>entity declarations are not supported</source>
        <translation>οι δηλώσεις οντοτήτων δεν υποστηρίζονται</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>στοιχεία ένθετα βαθύτερα από %L1 επίπεδα</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>περισσότερα από %L1 στοιχεία</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>%Ln ακόμη στις λεπτομέρειες.</numerusform>
            <numerusform>%Ln ακόμη στις λεπτομέρειες.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>το αρχείο είναι μεγαλύτερο από %L1 MB</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>ένα στοιχείο έχει περισσότερα από %L1 χαρακτηριστικά</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>περισσότερα από %L1 στοιχεία XML</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>περισσότερα από %L1 χαρακτηριστικά</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>μια εικόνα αναφέρει περισσότερα από %L1 αρχεία</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>μια εικόνα έχει περισσότερα από %L1 εφέ</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>ένα κείμενο έχει περισσότερους από %L1 χαρακτήρες</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>τα κείμενα έχουν μαζί περισσότερους από %L1 χαρακτήρες</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>Αυτές οι εικόνες του έργου παραλείφθηκαν: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Δεν υπάρχει αρκετή μνήμη.</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>ένα κείμενο ενθέτει πίνακες σε βάθος μεγαλύτερο από %L1 επίπεδα</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>ένα κείμενο έχει περισσότερη μορφοποίηση από όση επιτρέπουν οι χαρακτήρες του</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>Αυτές οι εικόνες του έργου εμφανίζονται χωρίς τα εφέ τους: %1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>Η αποθήκευση του έργου διατηρεί τις εικόνες που παραλείφθηκαν.</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>Η αποθήκευση του έργου διατηρεί τα εφέ τους.</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>ένα κείμενο περιέχει σήμανση που μπορεί να διαβαστεί με περισσότερους από έναν τρόπους</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>ένα κείμενο εμφωλεύει τα στοιχεία του βαθύτερα από %L1 επίπεδα</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>οι πίνακες ενός κειμένου περιέχουν περισσότερα από %L1 κελιά</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>οι δηλώσεις λιστών χαρακτηριστικών δεν υποστηρίζονται</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>η δηλωμένη κωδικοποίηση δεν αντιστοιχεί στα byte του αρχείου</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>μια λίστα ενός κειμένου περιέχει περισσότερα από %L1 στοιχεία</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>οι λίστες ενός κειμένου περιέχουν περισσότερα από %L1 στοιχεία</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>ένα κείμενο περιέχει περισσότερα από %L1 στοιχεία</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>ένα κείμενο εμφανίζει περισσότερες από %L1 εικόνες</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>ένα κείμενο περιέχει περισσότερες από %L1 άγκυρες</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>ένα χαρακτηριστικό style ενός κειμένου ξεπερνά τους %L1 χαρακτήρες</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>οι πίνακες των κειμένων περιέχουν συνολικά περισσότερα από %L1 κελιά</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>οι λίστες των κειμένων περιέχουν συνολικά περισσότερα από %L1 στοιχεία</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>τα κείμενα περιέχουν συνολικά περισσότερα από %L1 στοιχεία</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>τα κείμενα εμφανίζουν συνολικά περισσότερες από %L1 εικόνες</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>τα κείμενα περιέχουν συνολικά περισσότερες από %L1 άγκυρες</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>η δηλωμένη κωδικοποίηση %1 δεν υποστηρίζεται</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>ένα κείμενο περιέχει περισσότερα από %L1 φύλλα στυλ</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>οι μορφοποιήσεις ενός κειμένου περιέχουν περισσότερες από %L1 δηλώσεις στυλ</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>Αυτά τα κείμενα του έργου παραλείφθηκαν:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>Η αποθήκευση του έργου διατηρεί τα κείμενα που παραλείφθηκαν.</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1 (το κείμενο που αρχίζει με «%2»)</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
</context>
</TS>
