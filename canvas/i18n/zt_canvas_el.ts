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
</context>
</TS>
