<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Mit der linken oder rechten Maustaste ziehen.
 - UMSCHALT halten, um frei zu skalieren
 - BEFEHL halten, um nur zu skalieren
 - ALT halten, um nur zu drehen
 - Doppelklicken, um die Drehung zurückzusetzen.</translation>
    </message>
</context>
</TS>
