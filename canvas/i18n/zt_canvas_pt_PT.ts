<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Arraste com o botão esquerdo ou direito do rato.
 - Mantenha SHIFT premido para redimensionar livremente
 - Mantenha COMMAND premido para apenas escalar
 - Mantenha ALT premido para apenas rodar
 - Faça duplo clique para repor a rotação.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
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
        <translation>Para a frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Para trás</translation>
    </message>
    <message>
        <source>Delete content</source>
        <translation>Eliminar conteúdo</translation>
    </message>
    <message>
        <source>All the %L1 selected content will be deleted, do you want to continue?</source>
        <translation>Os %L1 elementos selecionados serão eliminados. Pretende continuar?</translation>
    </message>
    <message>
        <source>A project holds at most %L1 items, and this canvas holds that many already.</source>
        <translation>Um projeto contém no máximo %L1 elementos, e esta tela já tem esse número.</translation>
    </message>
    <message numerus="yes">
        <source>A project holds at most %L1 items: %Ln of the pictures were left out.</source>
        <translation>
            <numerusform>Um projeto contém no máximo %L1 elementos: %Ln das imagens ficou de fora.</numerusform>
            <numerusform>Um projeto contém no máximo %L1 elementos: %Ln das imagens ficaram de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 characters together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Os textos de um projeto contêm no total no máximo %L1 caracteres; este texto conteria %L2 além dos %L3 dos outros.</translation>
    </message>
    <message>
        <source>The pictures in the texts of a project take at most %L1 MB together; this text&apos;s would take %L2 MB beside the %L3 MB of the others.</source>
        <translation>As imagens nos textos de um projeto ocupam no máximo %L1 MB no total; as deste texto ocupariam %L2 MB além dos %L3 MB dos outros.</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln pictures were not added: their file names hold characters that a project cannot store, such as control characters.</source>
        <translation>
            <numerusform>Esta imagem não foi adicionada: o nome do ficheiro contém caracteres que um projeto não consegue guardar, como caracteres de controlo.</numerusform>
            <numerusform>Estas %Ln imagens não foram adicionadas: os nomes dos ficheiros contêm caracteres que um projeto não consegue guardar, como caracteres de controlo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more.</source>
        <translation>
            <numerusform>E mais %Ln.</numerusform>
            <numerusform>E mais %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>The tables of a project&apos;s texts hold at most %L1 cells together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>As tabelas dos textos de um projeto contêm no total no máximo %L1 células; as deste texto teriam %L2 além das %L3 dos outros.</translation>
    </message>
    <message>
        <source>The lists of a project&apos;s texts hold at most %L1 items together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>As listas dos textos de um projeto contêm no total no máximo %L1 itens; as deste texto teriam %L2 além dos %L3 dos outros.</translation>
    </message>
    <message>
        <source>The texts of a project are made of at most %L1 formatted pieces together; this text would be made of %L2 beside the %L3 of the others.</source>
        <translation>Os textos de um projeto são compostos no total por no máximo %L1 partes formatadas; este texto teria %L2 além das %L3 dos outros.</translation>
    </message>
    <message>
        <source>The texts of a project show at most %L1 pictures together; this text would show %L2 beside the %L3 of the others.</source>
        <translation>Os textos de um projeto mostram no total no máximo %L1 imagens; este texto mostraria %L2 além das %L3 dos outros.</translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 link targets together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Os textos de um projeto contêm no total no máximo %L1 destinos de ligação; este texto conteria %L2 além dos %L3 dos outros.</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Para a frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Para trás</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspetiva</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Cor da sombra</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Selecionar a cor da sombra</translation>
    </message>
    <message>
        <source>Shadow Radius</source>
        <translation>Raio da sombra</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Selecionar a cor da sombra</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margem</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Sem forma</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Ajuste fino</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Para a frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Para trás</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Inverter H</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Inverter V</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Inverter verticalmente</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>%L1 pictures selected</source>
        <translation>%L1 imagens selecionadas</translation>
    </message>
    <message>
        <source>%L1 objects selected</source>
        <translation>%L1 objetos selecionados</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Faça duplo clique para editar...</translation>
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
        <translation>Para a frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Para trás</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Editar curva do texto</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Remover forma do texto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>This text cannot be opened in the editor: %1</source>
        <translation>Este texto não pode ser aberto no editor: %1</translation>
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
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>TextTrial</name>
    <message>
        <source>the program %1 cannot be started (%2)</source>
        <translation>o programa %1 não pode ser iniciado (%2)</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>não respondeu a tempo</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>terminou sem responder</translation>
    </message>
    <message>
        <source>This text would take too long to lay out and draw: the window would not answer meanwhile. Shorten it or simplify its formatting, and try again.</source>
        <translation>Paginar e desenhar este texto demoraria demasiado: entretanto, a janela não responderia. Encurte-o ou simplifique a formatação e tente novamente.</translation>
    </message>
    <message>
        <source>This text would take more memory to lay out and draw than a text may take. Shorten it or simplify its formatting, and try again.</source>
        <translation>Paginar e desenhar este texto exigiria mais memória do que um texto pode ocupar. Encurte-o ou simplifique a formatação e tente novamente.</translation>
    </message>
    <message>
        <source>This text could not be tried before it is shown: %1.</source>
        <translation>Não foi possível experimentar este texto antes de o mostrar: %1.</translation>
    </message>
    <message>
        <source>it would take too long to lay out and draw</source>
        <translation>demoraria demasiado a paginar e a desenhar</translation>
    </message>
    <message>
        <source>it would take too much memory to lay out and draw</source>
        <translation>precisaria de demasiada memória para paginar e desenhar</translation>
    </message>
    <message>
        <source>with the texts before it, it would take too long to lay out and draw</source>
        <translation>com os textos anteriores, demoraria demasiado a paginar e a desenhar</translation>
    </message>
    <message>
        <source>it could not be tried: %1</source>
        <translation>não foi possível experimentá-lo: %1</translation>
    </message>
    <message>
        <source>its formatting cannot be kept as it is</source>
        <translation>a sua formatação não pode ser mantida tal como está</translation>
    </message>
</context>
</TS>
