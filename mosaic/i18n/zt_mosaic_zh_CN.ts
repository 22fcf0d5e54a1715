<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>本地蒙版</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>恢复原状</translation>
    </message>
</context>
<context>
    <name>TarmenoAppliance</name>
    <message>
        <source>No background yet.</source>
        <translation>尚无背景。</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>微调</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>边框</translation>
    </message>
</context>
<context>
    <name>TarmenoApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Select Background</source>
        <translation>选择背景</translation>
    </message>
    <message>
        <source>Step 1: Select a photo as background.</source>
        <translation>第 1 步：选择一张照片作为背景。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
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
        <translation>选项</translation>
    </message>
    <message>
        <source>Column Count:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>拼块大小：</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Choose a png with mask</source>
        <translation>选择带蒙版的 PNG</translation>
    </message>
    <message>
        <source>The selected photo is not supported or damaged.</source>
        <translation>所选照片不受支持或已损坏。</translation>
    </message>
    <message>
        <source>The selected photo has no alpha layer.</source>
        <translation>所选照片没有透明通道。</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>贴纸</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>蒙版</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>平铺</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>交错</translation>
    </message>
    <message>
        <source>Match Color</source>
        <translation>匹配颜色</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>没有文件</translation>
    </message>
    <message>
        <source>%L1 of %L2 file(s) selected.</source>
        <translation>已选择 %L1 个文件，共 %L2 个。</translation>
    </message>
    <message>
        <source>%L1 file(s)</source>
        <translation>%L1 个文件</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>发生未知错误。</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>添加拼块</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>移除拼块</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>第 2 步：选择照片作为拼块，越多越好。</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>没有文件</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
</TS>
