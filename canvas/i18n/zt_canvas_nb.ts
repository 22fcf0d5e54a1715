<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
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
        <translation>Dra med venstre eller høyre museknapp.
 - Hold nede SHIFT for fri endring av størrelse
 - Hold nede COMMAND for bare å skalere
 - Hold nede ALT for bare å rotere
 - Dobbeltklikk for å tilbakestille rotasjonen.</translation>
    </message>
</context>
</TS>
