<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>Máscara local</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>Restaurar original</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Ningún archivo</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) selected.</source>
        <translation>%1 de %2 archivo(s) seleccionado(s).</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 archivo(s)</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>No hay suficiente memoria.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>Añadir teselas</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>Quitar teselas</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>Paso 2: elija fotos como teselas; cuantas más, mejor.</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Ningún archivo</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
</TS>
