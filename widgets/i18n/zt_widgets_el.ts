<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Αδιαφάνεια</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Πλάτος</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>Κορεσμός</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Αντίθεση</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Φωτεινότητα</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Οξύτητα</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Απόχρωση</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Color:</source>
        <translation>Χρώμα:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
</context>
<context>
    <name>RichTextBounds</name>
    <message>
        <source>A text holds at most %L1 characters; this one would hold %L2.</source>
        <translation>Ένα κείμενο χωράει το πολύ %L1 χαρακτήρες· αυτό θα είχε %L2.</translation>
    </message>
    <message>
        <source>This text nests its formatting more than %L1 levels deep.</source>
        <translation>Αυτό το κείμενο εμφωλεύει τη μορφοποίησή του σε βάθος πάνω από %L1 επίπεδα.</translation>
    </message>
    <message>
        <source>This text carries more formatting than its %L1 characters allow. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>Αυτό το κείμενο έχει περισσότερη μορφοποίηση από όση επιτρέπουν οι %L1 χαρακτήρες του. Επικολλήστε το σε μικρότερα τμήματα ή με λιγότερες αλλαγές μορφής.</translation>
    </message>
    <message>
        <source>This text holds markup that can be read in more than one way.</source>
        <translation>Αυτό το κείμενο περιέχει σήμανση που μπορεί να διαβαστεί με περισσότερους από έναν τρόπους.</translation>
    </message>
    <message>
        <source>The tables of a text hold at most %L1 cells; this one would hold %L2.</source>
        <translation>Οι πίνακες ενός κειμένου περιέχουν το πολύ %L1 κελιά· αυτό θα περιείχε %L2.</translation>
    </message>
    <message>
        <source>A list holds at most %L1 items; this text would hold one of %L2.</source>
        <translation>Μια λίστα περιέχει το πολύ %L1 στοιχεία· αυτό το κείμενο θα περιείχε μία με %L2.</translation>
    </message>
    <message>
        <source>The lists of a text hold at most %L1 items together; this one would hold %L2.</source>
        <translation>Οι λίστες ενός κειμένου περιέχουν συνολικά το πολύ %L1 στοιχεία· αυτό θα περιείχε %L2.</translation>
    </message>
    <message>
        <source>A text is made of at most %L1 formatted pieces (paragraphs, runs of one format, cells, pictures); this one would be made of %L2. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>Ένα κείμενο αποτελείται από το πολύ %L1 μορφοποιημένα τμήματα (παράγραφοι, τμήματα μίας μορφής, κελιά, εικόνες)· αυτό θα αποτελούνταν από %L2. Επικολλήστε το σε μικρότερα μέρη ή με λιγότερες αλλαγές μορφής.</translation>
    </message>
    <message>
        <source>A text shows at most %L1 pictures; this one would show %L2.</source>
        <translation>Ένα κείμενο εμφανίζει το πολύ %L1 εικόνες· αυτό θα εμφάνιζε %L2.</translation>
    </message>
    <message>
        <source>A text holds at most %L1 link targets; this one would hold %L2.</source>
        <translation>Ένα κείμενο περιέχει το πολύ %L1 προορισμούς συνδέσμων· αυτό θα περιείχε %L2.</translation>
    </message>
    <message>
        <source>One format of this text is described in %L2 characters; a format may take at most %L1.</source>
        <translation>Μία μορφή αυτού του κειμένου περιγράφεται με %L2 χαρακτήρες· μια μορφή μπορεί να καταλαμβάνει το πολύ %L1.</translation>
    </message>
    <message>
        <source>A text holds at most %L1 style sheets; this one would hold %L2.</source>
        <translation>Ένα κείμενο περιέχει το πολύ %L1 φύλλα στυλ· αυτό θα περιείχε %L2.</translation>
    </message>
    <message>
        <source>The formats of a text are described in at most %L1 declarations; this one would need %L2. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>Οι μορφοποιήσεις ενός κειμένου περιγράφονται με το πολύ %L1 δηλώσεις· αυτό θα χρειαζόταν %L2. Επικολλήστε το σε μικρότερα τμήματα ή με λιγότερες αλλαγές μορφής.</translation>
    </message>
</context>
<context>
    <name>RichTextEditor</name>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Tables nested more than %L1 deep cannot be pasted here.</source>
        <translation>Πίνακες ενθεμένοι σε βάθος μεγαλύτερο από %L1 επίπεδα δεν μπορούν να επικολληθούν εδώ.</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Επεξεργασία κειμένου</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Πλάγια</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Υπογράμμιση</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>RichTextForm</name>
    <message>
        <source>The formatting of this text cannot be kept as it is. Simplify the formatting where you changed it last, for instance by taking a table out of a list, and try again.</source>
        <translation>Η μορφοποίηση αυτού του κειμένου δεν μπορεί να διατηρηθεί ως έχει. Απλοποιήστε τη μορφοποίηση εκεί όπου την αλλάξατε τελευταία, για παράδειγμα βγάζοντας έναν πίνακα από μια λίστα, και δοκιμάστε ξανά.</translation>
    </message>
</context>
</TS>
