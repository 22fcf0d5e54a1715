<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>No se pudo cargar el archivo.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>No hay suficiente memoria.</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>No se pudo guardar el archivo:</translation>
    </message>
</context>
<context>
    <name>CanvasZoomBar</name>
    <message>
        <source>Fit in</source>
        <translation>Ajustar</translation>
    </message>
</context>
<context>
    <name>CollageAppliance</name>
    <message>
        <source>Collage</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>Tamaño automático</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>Tamaño personalizado...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>Seleccionar el color del lienzo</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>Seleccionar el color superior del lienzo</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>Seleccionar el color inferior del lienzo</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Añadir fondo</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Quitar fondo</translation>
    </message>
    <message>
        <source>%1 x %2 Pix (Locked)</source>
        <translation>%1 x %2 px (bloqueado)</translation>
    </message>
    <message>
        <source>%1 x %2 Pix</source>
        <translation>%1 x %2 px</translation>
    </message>
</context>
<context>
    <name>CollageApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>Abrir proyecto de collage</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Pegatinas</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>Tamaño del lienzo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Degradados</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>Estirar</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>Tamaño del lienzo</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
</context>
<context>
    <name>HomeAppliance</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;No se encontraron impresoras&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Orientación de página:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Modo de color:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>No se pudo guardar el archivo:</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Elegir ubicación del PDF</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Error saving to the %1 file &apos;%2&apos;</source>
        <translation>Error al guardar en el archivo de %1 «%2»</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>Seleccione el archivo de collage</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>Collage (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>No se puede cargar el archivo de collage %1</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>Error de análisis</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>No se puede analizar el archivo de collage %1. El error fue: %2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>No se encontraron estas imágenes del proyecto:</translation>
    </message>
    <message>
        <source>entity declarations are not supported</source>
        <translation>las declaraciones de entidades no son compatibles</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>elementos anidados a más de %L1 niveles de profundidad</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>más de %L1 elementos</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>%Ln más en los detalles.</numerusform>
            <numerusform>%Ln más en los detalles.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>el archivo ocupa más de %L1 MB</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>un elemento tiene más de %L1 atributos</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>más de %L1 elementos XML</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>más de %L1 atributos</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>una imagen nombra más de %L1 archivos</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>una imagen tiene más de %L1 efectos</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>un texto tiene más de %L1 caracteres</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>los textos tienen en total más de %L1 caracteres</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>Se omitieron estas imágenes del proyecto: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>No hay suficiente memoria.</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>un texto anida tablas a más de %L1 niveles de profundidad</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>un texto lleva más formato del que permiten sus caracteres</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>Estas imágenes del proyecto se muestran sin sus efectos: %1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>Al guardar el proyecto se conservan las imágenes omitidas.</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>Al guardar el proyecto se conservan sus efectos.</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>un texto contiene marcado que puede leerse de más de una manera</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>un texto anida sus elementos a más de %L1 niveles</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>las tablas de un texto contienen más de %L1 celdas</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>las declaraciones de listas de atributos no son compatibles</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>la codificación declarada no coincide con los bytes del archivo</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>una lista de un texto contiene más de %L1 elementos</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>las listas de un texto contienen más de %L1 elementos</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>un texto contiene más de %L1 elementos</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>un texto muestra más de %L1 imágenes</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>un texto contiene más de %L1 anclas</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>un atributo style de un texto supera los %L1 caracteres</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>las tablas de los textos contienen en total más de %L1 celdas</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>las listas de los textos contienen en total más de %L1 elementos</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>los textos contienen en total más de %L1 elementos</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>los textos muestran en total más de %L1 imágenes</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>los textos contienen en total más de %L1 anclas</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>la codificación declarada %1 no es compatible</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>un texto contiene más de %L1 hojas de estilo</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>los formatos de un texto contienen más de %L1 declaraciones de estilo</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>Se omitieron estos textos del proyecto:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>Al guardar el proyecto se conservan los textos omitidos.</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1 (el texto que empieza por «%2»)</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
</context>
</TS>
