<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Træk med venstre eller højre museknap.
 - Hold SHIFT nede for fri størrelsesændring
 - Hold COMMAND nede for kun at skalere
 - Hold ALT nede for kun at rotere
 - Dobbeltklik for at nulstille rotationen.</translation>
    </message>
</context>
</TS>
