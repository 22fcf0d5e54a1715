<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>加载文件失败。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>保存文件失败：</translation>
    </message>
</context>
<context>
    <name>CanvasZoomBar</name>
    <message>
        <source>Fit in</source>
        <translation>适合窗口</translation>
    </message>
</context>
<context>
    <name>CollageAppliance</name>
    <message>
        <source>Collage</source>
        <translation>拼贴</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>自适应大小</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>自定义大小...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>选择画布颜色</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>选择画布顶部颜色</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>选择画布底部颜色</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>添加背景</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>清除背景</translation>
    </message>
    <message>
        <source>%1 x %2 Pix (Locked)</source>
        <translation>%1 x %2 像素（已锁定）</translation>
    </message>
    <message>
        <source>%1 x %2 Pix</source>
        <translation>%1 x %2 像素</translation>
    </message>
</context>
<context>
    <name>CollageApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>打开拼贴项目</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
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
        <source>Canvas</source>
        <translation>画布</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>画布大小</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>扩展时保持比例</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>保持纵横比</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>忽略纵横比</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>画布大小</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
</context>
<context>
    <name>HomeAppliance</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>打印机：</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;未找到打印机&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>页面方向：</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>颜色模式：</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>适合页面</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>保存文件失败：</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>选择 PDF 保存位置</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>文件错误</translation>
    </message>
    <message>
        <source>Error saving to the %1 file &apos;%2&apos;</source>
        <translation>保存到 %1 文件“%2”时出错</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>选择拼贴文件</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>拼贴 (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>加载错误</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>无法加载拼贴文件 %1</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>解析错误</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>无法解析拼贴文件 %1。错误为：%2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>找不到项目中的以下图片：</translation>
    </message>
    <message>
        <source>entity declarations are not supported</source>
        <translation>不支持实体声明</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>元素嵌套超过 %L1 层</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>超过 %L1 个项目</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>详细信息中还有 %Ln 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>文件大于 %L1 MB</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>某个元素的属性超过 %L1 个</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>XML 元素超过 %L1 个</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>属性超过 %L1 个</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>某张图片引用的文件超过 %L1 个</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>某张图片的效果超过 %L1 个</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>某段文本超过 %L1 个字符</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>文本合计超过 %L1 个字符</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>项目中的以下图片被略去：%1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>某个文本的表格嵌套超过 %L1 层</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>某个文本的格式超出了其字符所允许的范围</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>项目中的以下图片在显示时未带其效果：%1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>保存项目时会保留被略去的图片。</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>保存项目时会保留它们的效果。</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>某个文本包含可以有多种解读方式的标记</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>某个文本的元素嵌套超过 %L1 层</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>某个文本的表格包含超过 %L1 个单元格</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>不支持属性列表声明</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>声明的编码与文件的字节不符</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>某个文本中的一个列表超过 %L1 项</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>某个文本的列表合计超过 %L1 项</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>某个文本包含超过 %L1 个元素</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>某个文本显示超过 %L1 张图片</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>某个文本包含超过 %L1 个锚点</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>某个文本的 style 属性超过 %L1 个字符</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>所有文本的表格合计超过 %L1 个单元格</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>所有文本的列表合计超过 %L1 项</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>所有文本合计包含超过 %L1 个元素</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>所有文本合计显示超过 %L1 张图片</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>所有文本合计包含超过 %L1 个锚点</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>不支持声明的编码 %1</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>某个文本包含超过 %L1 个样式表</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>某个文本的格式包含超过 %L1 条样式声明</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>项目中的以下文本被略去：</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>“%1”：%2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>保存项目时会保留被略去的文本。</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1（以“%2”开头的文本）</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
</TS>
