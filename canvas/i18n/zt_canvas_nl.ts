<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Sleep met de linker- of rechtermuisknop.
 - Houd SHIFT ingedrukt om vrij te schalen
 - Houd COMMAND ingedrukt om alleen te schalen
 - Houd ALT ingedrukt om alleen te draaien
 - Dubbelklik om de draaiing te herstellen.</translation>
    </message>
</context>
</TS>
