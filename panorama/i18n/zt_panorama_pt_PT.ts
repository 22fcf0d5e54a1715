<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>PRetouchAppliance</name>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Ajuste fino</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Contorno</translation>
    </message>
</context>
<context>
    <name>PRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Adicionar imagem</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Fine-tuning &amp; Decoration</source>
        <translation>Ajuste fino e decoração</translation>
    </message>
</context>
<context>
    <name>PanoramaAppliance</name>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Nenhum ficheiro</translation>
    </message>
    <message>
        <source>For horizontal panoramas, you need to select 2 or more photos.</source>
        <translation>Para panoramas horizontais, selecione 2 ou mais fotografias.</translation>
    </message>
    <message>
        <source>For vertical panoramas, you need to select 2 or more photos.</source>
        <translation>Para panoramas verticais, selecione 2 ou mais fotografias.</translation>
    </message>
    <message>
        <source>For 360-degree panoramas, you need to select 6 or more photos.</source>
        <translation>Para panoramas de 360 graus, selecione 6 ou mais fotografias.</translation>
    </message>
    <message>
        <source>For tile panoramas, you need to select 4 to 16 photos.</source>
        <translation>Para panoramas em grelha, selecione 4 a 16 fotografias.</translation>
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
        <source>The selected photos are too small.</source>
        <translation>As fotografias selecionadas são demasiado pequenas.</translation>
    </message>
    <message>
        <source>Some selected photos are not supported or damaged.</source>
        <translation>Algumas fotografias selecionadas não são suportadas ou estão danificadas.</translation>
    </message>
    <message>
        <source>The selected photos do not have the same pixel size and therefore cannot be stitched.</source>
        <translation>As fotografias selecionadas não têm o mesmo tamanho em píxeis e por isso não podem ser unidas.</translation>
    </message>
    <message>
        <source>Stitching failed.</source>
        <translation>A união falhou.</translation>
    </message>
</context>
<context>
    <name>PanoramaApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>Adicionar fotografias</translation>
    </message>
    <message>
        <source>Select a group of photos and suitable options.</source>
        <translation>Selecione um grupo de fotografias e as opções adequadas.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>1/2 Size</source>
        <translation>1/2 do tamanho</translation>
    </message>
    <message>
        <source>1/4 Size</source>
        <translation>1/4 do tamanho</translation>
    </message>
    <message>
        <source>For printing,  select original size.  
For digital display or web sharing,  select a small size.</source>
        <translation>Para imprimir, escolha o tamanho original.
Para visualização digital ou partilha na Web, escolha um tamanho pequeno.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Grelha</translation>
    </message>
</context>
</TS>
