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
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Nenhum ficheiro</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) selected.</source>
        <translation>%1 de %2 ficheiro(s) selecionado(s).</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 ficheiro(s)</translation>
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
