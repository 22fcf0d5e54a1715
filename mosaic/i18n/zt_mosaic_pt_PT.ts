<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>Máscara local</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>Repor o original</translation>
    </message>
</context>
<context>
    <name>TarmenoAppliance</name>
    <message>
        <source>No background yet.</source>
        <translation>Ainda sem fundo.</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Ajuste fino</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Margem</translation>
    </message>
</context>
<context>
    <name>TarmenoApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Select Background</source>
        <translation>Selecionar fundo</translation>
    </message>
    <message>
        <source>Step 1: Select a photo as background.</source>
        <translation>Passo 1: selecione uma fotografia como fundo.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchAppliance</name>
    <message>
        <source>Tarmeno</source>
        <translation>Tarmeno</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Column Count:</source>
        <translation>Número de colunas:</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>Tamanho do mosaico:</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
    <message>
        <source>Choose a png with mask</source>
        <translation>Escolha um PNG com máscara</translation>
    </message>
    <message>
        <source>The selected photo is not supported or damaged.</source>
        <translation>A fotografia selecionada não é suportada ou está danificada.</translation>
    </message>
    <message>
        <source>The selected photo has no alpha layer.</source>
        <translation>A fotografia selecionada não tem canal alfa.</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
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
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Grelha</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>Desencontrado</translation>
    </message>
    <message>
        <source>Match Color</source>
        <translation>Ajustar cor</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Nenhum ficheiro</translation>
    </message>
    <message>
        <source>%L1 of %L2 file(s) selected.</source>
        <translation>%L1 de %L2 ficheiro(s) selecionado(s).</translation>
    </message>
    <message>
        <source>%L1 file(s)</source>
        <translation>%L1 ficheiro(s)</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>Adicionar mosaicos</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>Remover mosaicos</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>Passo 2: selecione fotografias como mosaicos; quantas mais, melhor.</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Nenhum ficheiro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
</TS>
