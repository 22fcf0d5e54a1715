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
        <source>Error saving to the %1 file '%2'</source>
        <translation>Erro ao guardar no ficheiro do %1 '%2'</translation>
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
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
</TS>
