<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Σύρετε με το αριστερό ή το δεξί κουμπί του ποντικιού.
 - Κρατήστε πατημένο το SHIFT για ελεύθερη αλλαγή μεγέθους
 - Κρατήστε πατημένο το COMMAND μόνο για κλιμάκωση
 - Κρατήστε πατημένο το ALT μόνο για περιστροφή
 - Διπλό κλικ για επαναφορά της περιστροφής.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Στρώση</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Σχήμα</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>To Front</source>
        <translation>Στο προσκήνιο</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Ένα επίπεδο πάνω</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Ένα επίπεδο κάτω</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Delete content</source>
        <translation>Διαγραφή περιεχομένου</translation>
    </message>
    <message>
        <source>All the %L1 selected content will be deleted, do you want to continue?</source>
        <translation>Θα διαγραφούν και τα %L1 επιλεγμένα στοιχεία. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>A project holds at most %L1 items, and this canvas holds that many already.</source>
        <translation>Ένα έργο χωράει το πολύ %L1 στοιχεία, και αυτός ο καμβάς έχει ήδη τόσα.</translation>
    </message>
    <message numerus="yes">
        <source>A project holds at most %L1 items: %Ln of the pictures were left out.</source>
        <translation>
            <numerusform>Ένα έργο χωράει το πολύ %L1 στοιχεία: %Ln από τις εικόνες παραλείφθηκε.</numerusform>
            <numerusform>Ένα έργο χωράει το πολύ %L1 στοιχεία: %Ln από τις εικόνες παραλείφθηκαν.</numerusform>
        </translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 characters together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Τα κείμενα ενός έργου χωρούν μαζί το πολύ %L1 χαρακτήρες· αυτό το κείμενο θα είχε %L2 δίπλα στους %L3 των άλλων.</translation>
    </message>
    <message>
        <source>The pictures in the texts of a project take at most %L1 MB together; this text&apos;s would take %L2 MB beside the %L3 MB of the others.</source>
        <translation>Οι εικόνες στα κείμενα ενός έργου καταλαμβάνουν το πολύ %L1 MB συνολικά· του κειμένου αυτού θα καταλάμβαναν %L2 MB πέρα από τα %L3 MB των υπολοίπων.</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln pictures were not added: their file names hold characters that a project cannot store, such as control characters.</source>
        <translation>
            <numerusform>Αυτή η εικόνα δεν προστέθηκε: το όνομα του αρχείου της περιέχει χαρακτήρες που ένα έργο δεν μπορεί να αποθηκεύσει, όπως χαρακτήρες ελέγχου.</numerusform>
            <numerusform>Αυτές οι %Ln εικόνες δεν προστέθηκαν: τα ονόματα των αρχείων τους περιέχουν χαρακτήρες που ένα έργο δεν μπορεί να αποθηκεύσει, όπως χαρακτήρες ελέγχου.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more.</source>
        <translation>
            <numerusform>Και %Ln ακόμη.</numerusform>
            <numerusform>Και %Ln ακόμη.</numerusform>
        </translation>
    </message>
    <message>
        <source>The tables of a project&apos;s texts hold at most %L1 cells together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Οι πίνακες των κειμένων ενός έργου περιέχουν συνολικά το πολύ %L1 κελιά· οι πίνακες αυτού του κειμένου θα είχαν %L2 επιπλέον των %L3 των άλλων.</translation>
    </message>
    <message>
        <source>The lists of a project&apos;s texts hold at most %L1 items together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Οι λίστες των κειμένων ενός έργου περιέχουν συνολικά το πολύ %L1 στοιχεία· οι λίστες αυτού του κειμένου θα είχαν %L2 επιπλέον των %L3 των άλλων.</translation>
    </message>
    <message>
        <source>The texts of a project are made of at most %L1 formatted pieces together; this text would be made of %L2 beside the %L3 of the others.</source>
        <translation>Τα κείμενα ενός έργου αποτελούνται συνολικά από το πολύ %L1 μορφοποιημένα τμήματα· αυτό το κείμενο θα είχε %L2 επιπλέον των %L3 των άλλων.</translation>
    </message>
    <message>
        <source>The texts of a project show at most %L1 pictures together; this text would show %L2 beside the %L3 of the others.</source>
        <translation>Τα κείμενα ενός έργου εμφανίζουν συνολικά το πολύ %L1 εικόνες· αυτό το κείμενο θα εμφάνιζε %L2 επιπλέον των %L3 των άλλων.</translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 link targets together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Τα κείμενα ενός έργου περιέχουν συνολικά το πολύ %L1 προορισμούς συνδέσμων· αυτό το κείμενο θα περιείχε %L2 επιπλέον των %L3 των άλλων.</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Στοίβα</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Στο προσκήνιο</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Ένα επίπεδο πάνω</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Ένα επίπεδο κάτω</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Προοπτική</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Αδιαφάνεια</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Χρώμα σκιάς</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Επιλογή χρώματος σκιάς</translation>
    </message>
    <message>
        <source>Shadow Radius</source>
        <translation>Ακτίνα σκιάς</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Επιλογή χρώματος σκιάς</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Αδιαφάνεια</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Περιθώριο</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Χωρίς σχήμα</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Λεπτή ρύθμιση</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Στο προσκήνιο</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Ένα επίπεδο πάνω</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Ένα επίπεδο κάτω</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Οριζόντια αναστροφή</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Κατακόρυφη αναστροφή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Κατοπτρισμός</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Οριζόντια αναστροφή</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Κατακόρυφη αναστροφή</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>%L1 pictures selected</source>
        <translation>%L1 εικόνες επιλεγμένες</translation>
    </message>
    <message>
        <source>%L1 objects selected</source>
        <translation>%L1 αντικείμενα επιλεγμένα</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Διπλό κλικ για επεξεργασία...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Καμπύλη</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Στο προσκήνιο</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Ένα επίπεδο πάνω</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Ένα επίπεδο κάτω</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Επεξεργασία κειμένου</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Επεξεργασία καμπύλης κειμένου</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Αφαίρεση σχήματος κειμένου</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>This text cannot be opened in the editor: %1</source>
        <translation>Αυτό το κείμενο δεν μπορεί να ανοίξει στον επεξεργαστή: %1</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
</context>
<context>
    <name>TextTrial</name>
    <message>
        <source>the program %1 cannot be started (%2)</source>
        <translation>το πρόγραμμα %1 δεν μπορεί να ξεκινήσει (%2)</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>δεν απάντησε εγκαίρως</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>τερματίστηκε χωρίς απάντηση</translation>
    </message>
    <message>
        <source>This text would take too long to lay out and draw: the window would not answer meanwhile. Shorten it or simplify its formatting, and try again.</source>
        <translation>Η διάταξη και η σχεδίαση αυτού του κειμένου θα διαρκούσαν πολύ· το παράθυρο δεν θα αποκρινόταν στο μεταξύ. Συντομεύστε το ή απλοποιήστε τη μορφοποίησή του και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>This text would take more memory to lay out and draw than a text may take. Shorten it or simplify its formatting, and try again.</source>
        <translation>Η διάταξη και η σχεδίαση αυτού του κειμένου θα χρειάζονταν περισσότερη μνήμη από όση επιτρέπεται σε ένα κείμενο. Συντομεύστε το ή απλοποιήστε τη μορφοποίησή του και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>This text could not be tried before it is shown: %1.</source>
        <translation>Δεν ήταν δυνατή η δοκιμή αυτού του κειμένου πριν εμφανιστεί: %1.</translation>
    </message>
    <message>
        <source>it would take too long to lay out and draw</source>
        <translation>η διάταξη και η σχεδίασή του θα διαρκούσαν πολύ</translation>
    </message>
    <message>
        <source>it would take too much memory to lay out and draw</source>
        <translation>η διάταξη και η σχεδίασή του θα χρειάζονταν υπερβολική μνήμη</translation>
    </message>
    <message>
        <source>with the texts before it, it would take too long to lay out and draw</source>
        <translation>μαζί με τα κείμενα πριν από αυτό, η διάταξη και η σχεδίαση θα διαρκούσαν πολύ</translation>
    </message>
    <message>
        <source>it could not be tried: %1</source>
        <translation>δεν ήταν δυνατό να δοκιμαστεί: %1</translation>
    </message>
    <message>
        <source>its formatting cannot be kept as it is</source>
        <translation>η μορφοποίησή του δεν μπορεί να διατηρηθεί ως έχει</translation>
    </message>
</context>
</TS>
