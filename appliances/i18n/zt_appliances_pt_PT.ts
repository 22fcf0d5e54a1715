<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Falha ao carregar o ficheiro.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Falha ao guardar o ficheiro:</translation>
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
        <translation>Colagem</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>Tamanho automático</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>Tamanho personalizado...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>Selecionar a cor da tela</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>Selecionar a cor superior da tela</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>Selecionar a cor inferior da tela</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Adicionar fundo</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Limpar fundo</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>Abrir projeto de colagem</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar projeto</translation>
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
        <translation>Autocolantes</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>Tamanho da tela</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar grelha</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Gradientes</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>Esticar</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>Tamanho da tela</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
</context>
<context>
    <name>HomeAppliance</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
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
        <translation>Impressora:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Nenhuma impressora encontrada&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Orientação da página:</translation>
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
        <translation>Modo de cor:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de cinzentos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajustar à página</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Falha ao guardar o ficheiro:</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Escolher a localização do PDF</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>Erro de ficheiro</translation>
    </message>
    <message>
        <source>Error saving to the %1 file &apos;%2&apos;</source>
        <translation>Erro ao guardar no ficheiro do %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>Selecione o ficheiro de colagem</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>Colagem (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Erro de carregamento</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>Não é possível carregar o ficheiro de colagem %1</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>Erro de análise</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>Não é possível analisar o ficheiro de colagem %1. O erro foi: %2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>Não foi possível encontrar estas imagens do projeto:</translation>
    </message>
    <message>
        <source>entity declarations are not supported</source>
        <translation>as declarações de entidades não são suportadas</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>elementos aninhados a mais de %L1 níveis de profundidade</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>mais de %L1 itens</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>Mais %Ln nos detalhes.</numerusform>
            <numerusform>Mais %Ln nos detalhes.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>o ficheiro tem mais de %L1 MB</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>um elemento tem mais de %L1 atributos</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>mais de %L1 elementos XML</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>mais de %L1 atributos</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>uma imagem indica mais de %L1 ficheiros</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>uma imagem contém mais de %L1 efeitos</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>um texto contém mais de %L1 caracteres</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>os textos contêm no total mais de %L1 caracteres</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>Estas imagens do projeto foram deixadas de fora: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>um texto aninha tabelas a mais de %L1 níveis de profundidade</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>um texto tem mais formatação do que os seus caracteres permitem</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>Estas imagens do projeto são mostradas sem os seus efeitos: %1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>Guardar o projeto mantém as imagens deixadas de fora.</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>Guardar o projeto mantém os seus efeitos.</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>um texto contém marcação que pode ser lida de mais de uma forma</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>um texto aninha os seus elementos a mais de %L1 níveis</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>as tabelas de um texto contêm mais de %L1 células</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>as declarações de listas de atributos não são suportadas</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>a codificação declarada não corresponde aos bytes do ficheiro</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>uma lista de um texto contém mais de %L1 itens</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>as listas de um texto contêm mais de %L1 itens</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>um texto contém mais de %L1 elementos</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>um texto mostra mais de %L1 imagens</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>um texto contém mais de %L1 âncoras</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>um atributo style de um texto tem mais de %L1 caracteres</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>as tabelas dos textos contêm no total mais de %L1 células</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>as listas dos textos contêm no total mais de %L1 itens</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>os textos contêm no total mais de %L1 elementos</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>os textos mostram no total mais de %L1 imagens</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>os textos contêm no total mais de %L1 âncoras</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>a codificação declarada %1 não é suportada</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>um texto contém mais de %L1 folhas de estilo</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>os formatos de um texto contêm mais de %L1 declarações de estilo</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>Estes textos do projeto foram deixados de fora:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>Guardar o projeto mantém os textos deixados de fora.</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1 (o texto que começa por «%2»)</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
</TS>
