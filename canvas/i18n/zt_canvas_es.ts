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
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>To Front</source>
        <translation>Al frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Al fondo</translation>
    </message>
    <message>
        <source>Delete content</source>
        <translation>Eliminar contenido</translation>
    </message>
    <message>
        <source>All the %L1 selected content will be deleted, do you want to continue?</source>
        <translation>Se eliminarán los %L1 elementos seleccionados. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>A project holds at most %L1 items, and this canvas holds that many already.</source>
        <translation>Un proyecto admite como máximo %L1 elementos, y este lienzo ya tiene esa cantidad.</translation>
    </message>
    <message numerus="yes">
        <source>A project holds at most %L1 items: %Ln of the pictures were left out.</source>
        <translation>
            <numerusform>Un proyecto admite como máximo %L1 elementos: %Ln de las imágenes quedó fuera.</numerusform>
            <numerusform>Un proyecto admite como máximo %L1 elementos: %Ln de las imágenes quedaron fuera.</numerusform>
        </translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 characters together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Los textos de un proyecto admiten en total como máximo %L1 caracteres; este texto tendría %L2 junto a los %L3 de los demás.</translation>
    </message>
    <message>
        <source>The pictures in the texts of a project take at most %L1 MB together; this text&apos;s would take %L2 MB beside the %L3 MB of the others.</source>
        <translation>Las imágenes de los textos de un proyecto ocupan como máximo %L1 MB en total; las de este texto ocuparían %L2 MB además de los %L3 MB de los demás.</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln pictures were not added: their file names hold characters that a project cannot store, such as control characters.</source>
        <translation>
            <numerusform>Esta imagen no se añadió: el nombre de su archivo contiene caracteres que un proyecto no puede guardar, como caracteres de control.</numerusform>
            <numerusform>Estas %Ln imágenes no se añadieron: los nombres de sus archivos contienen caracteres que un proyecto no puede guardar, como caracteres de control.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more.</source>
        <translation>
            <numerusform>Y %Ln más.</numerusform>
            <numerusform>Y %Ln más.</numerusform>
        </translation>
    </message>
    <message>
        <source>The tables of a project&apos;s texts hold at most %L1 cells together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Las tablas de los textos de un proyecto contienen en total como máximo %L1 celdas; las de este texto tendrían %L2 además de las %L3 de los demás.</translation>
    </message>
    <message>
        <source>The lists of a project&apos;s texts hold at most %L1 items together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Las listas de los textos de un proyecto contienen en total como máximo %L1 elementos; las de este texto tendrían %L2 además de los %L3 de los demás.</translation>
    </message>
    <message>
        <source>The texts of a project are made of at most %L1 formatted pieces together; this text would be made of %L2 beside the %L3 of the others.</source>
        <translation>Los textos de un proyecto se componen en total como máximo de %L1 partes con formato; este texto tendría %L2 además de las %L3 de los demás.</translation>
    </message>
    <message>
        <source>The texts of a project show at most %L1 pictures together; this text would show %L2 beside the %L3 of the others.</source>
        <translation>Los textos de un proyecto muestran en total como máximo %L1 imágenes; este texto mostraría %L2 además de las %L3 de los demás.</translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 link targets together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Los textos de un proyecto contienen en total como máximo %L1 destinos de enlace; este texto contendría %L2 además de los %L3 de los demás.</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Al frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Al fondo</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Color de la sombra</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Seleccionar el color de la sombra</translation>
    </message>
    <message>
        <source>Shadow Radius</source>
        <translation>Radio de la sombra</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Seleccionar el color de la sombra</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Sin forma</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Ajuste fino</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Al frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Al fondo</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Voltear H</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Voltear V</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>%L1 pictures selected</source>
        <translation>%L1 imágenes seleccionadas</translation>
    </message>
    <message>
        <source>%L1 objects selected</source>
        <translation>%L1 objetos seleccionados</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Haz doble clic para editar...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Al frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Al fondo</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Editar curva del texto</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Quitar forma del texto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>This text cannot be opened in the editor: %1</source>
        <translation>Este texto no se puede abrir en el editor: %1</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>TextTrial</name>
    <message>
        <source>the program %1 cannot be started (%2)</source>
        <translation>no se puede iniciar el programa %1 (%2)</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>no respondió a tiempo</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>terminó sin responder</translation>
    </message>
    <message>
        <source>This text would take too long to lay out and draw: the window would not answer meanwhile. Shorten it or simplify its formatting, and try again.</source>
        <translation>Maquetar y dibujar este texto tardaría demasiado: mientras tanto, la ventana no respondería. Acórtelo o simplifique su formato e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>This text would take more memory to lay out and draw than a text may take. Shorten it or simplify its formatting, and try again.</source>
        <translation>Maquetar y dibujar este texto necesitaría más memoria de la que puede ocupar un texto. Acórtelo o simplifique su formato e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>This text could not be tried before it is shown: %1.</source>
        <translation>No se pudo probar este texto antes de mostrarlo: %1.</translation>
    </message>
    <message>
        <source>it would take too long to lay out and draw</source>
        <translation>tardaría demasiado en maquetarse y dibujarse</translation>
    </message>
    <message>
        <source>it would take too much memory to lay out and draw</source>
        <translation>necesitaría demasiada memoria para maquetarse y dibujarse</translation>
    </message>
    <message>
        <source>with the texts before it, it would take too long to lay out and draw</source>
        <translation>junto con los textos anteriores, tardaría demasiado en maquetarse y dibujarse</translation>
    </message>
    <message>
        <source>it could not be tried: %1</source>
        <translation>no se pudo probar: %1</translation>
    </message>
    <message>
        <source>its formatting cannot be kept as it is</source>
        <translation>su formato no se puede conservar tal cual</translation>
    </message>
</context>
</TS>
