<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Dra med vänster eller höger musknapp.
 - Håll ned SKIFT för fri storleksändring
 - Håll ned COMMAND för att bara skala
 - Håll ned ALT för att bara rotera
 - Dubbelklicka för att återställa rotationen.</translation>
    </message>
</context>
</TS>
