<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</translation>
    </message>
</context>
</TS>
