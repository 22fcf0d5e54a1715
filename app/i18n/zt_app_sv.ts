<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Identity</name>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2. Alla rättigheter förbehållna.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Closing File</source>
        <translation>Stänger fil</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Vill du spara dina ändringar?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and lose your changes?</source>
        <translation>Är du säker på att du vill avsluta och förlora dina ändringar?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Är du säker på att du vill avsluta?</translation>
    </message>
</context>
</TS>
