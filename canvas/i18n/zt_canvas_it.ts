<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Trascina con il tasto sinistro o destro del mouse.
 - Tieni premuto MAIUSC per ridimensionare liberamente
 - Tieni premuto COMANDO per scalare soltanto
 - Tieni premuto ALT per ruotare soltanto
 - Fai doppio clic per ripristinare la rotazione.</translation>
    </message>
</context>
</TS>
