<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Arrastre con el botón izquierdo o derecho del ratón.
 - Mantenga pulsado MAYÚS para cambiar el tamaño libremente
 - Mantenga pulsado COMANDO para solo escalar
 - Mantenga pulsado ALT para solo girar
 - Haga doble clic para restablecer la rotación.</translation>
    </message>
</context>
</TS>
