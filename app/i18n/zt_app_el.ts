<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Identity</name>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Πνευματικά δικαιώματα © %1 %2. Με την επιφύλαξη παντός δικαιώματος.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Closing File</source>
        <translation>Κλείσιμο αρχείου</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Θέλετε να αποθηκεύσετε τις αλλαγές σας;</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and lose your changes?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να βγείτε και να χάσετε τις αλλαγές σας;</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να βγείτε;</translation>
    </message>
</context>
</TS>
