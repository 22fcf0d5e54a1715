<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PRetouchAppliance</name>
    <message>
        <source>Panorama</source>
        <translation>全景</translation>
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
    <name>PRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>添加文字</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Fine-tuning &amp; Decoration</source>
        <translation>微调与装饰</translation>
    </message>
</context>
<context>
    <name>PanoramaAppliance</name>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>没有文件</translation>
    </message>
    <message>
        <source>For horizontal panoramas, you need to select 2 or more photos.</source>
        <translation>水平全景需要选择 2 张或更多照片。</translation>
    </message>
    <message>
        <source>For vertical panoramas, you need to select 2 or more photos.</source>
        <translation>垂直全景需要选择 2 张或更多照片。</translation>
    </message>
    <message>
        <source>For 360-degree panoramas, you need to select 6 or more photos.</source>
        <translation>360 度全景需要选择 6 张或更多照片。</translation>
    </message>
    <message>
        <source>For tile panoramas, you need to select 4 to 16 photos.</source>
        <translation>平铺全景需要选择 4 到 16 张照片。</translation>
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
        <source>The selected photos are too small.</source>
        <translation>所选照片太小。</translation>
    </message>
    <message>
        <source>Some selected photos are not supported or damaged.</source>
        <translation>部分所选照片不受支持或已损坏。</translation>
    </message>
    <message>
        <source>The selected photos do not have the same pixel size and therefore cannot be stitched.</source>
        <translation>所选照片的像素尺寸不同，因此无法拼接。</translation>
    </message>
    <message>
        <source>Stitching failed.</source>
        <translation>拼接失败。</translation>
    </message>
</context>
<context>
    <name>PanoramaApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>添加照片</translation>
    </message>
    <message>
        <source>Select a group of photos and suitable options.</source>
        <translation>请选择一组照片和合适的选项。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>原始尺寸</translation>
    </message>
    <message>
        <source>1/2 Size</source>
        <translation>1/2 尺寸</translation>
    </message>
    <message>
        <source>1/4 Size</source>
        <translation>1/4 尺寸</translation>
    </message>
    <message>
        <source>For printing,  select original size.  
For digital display or web sharing,  select a small size.</source>
        <translation>打印请选择原始尺寸。
屏幕显示或网络分享请选择较小尺寸。</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>平铺</translation>
    </message>
</context>
</TS>
