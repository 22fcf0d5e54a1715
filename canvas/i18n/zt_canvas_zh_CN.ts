<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>用鼠标左键或右键拖动。
 - 按住 SHIFT 自由调整大小
 - 按住 COMMAND 仅缩放
 - 按住 ALT 仅旋转
 - 双击恢复旋转。</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>To Front</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Delete content</source>
        <translation>删除内容</translation>
    </message>
    <message>
        <source>All the %L1 selected content will be deleted, do you want to continue?</source>
        <translation>将删除所选的全部 %L1 项内容，是否继续？</translation>
    </message>
    <message>
        <source>A project holds at most %L1 items, and this canvas holds that many already.</source>
        <translation>一个项目最多容纳 %L1 个项目元素，此画布已有这么多。</translation>
    </message>
    <message numerus="yes">
        <source>A project holds at most %L1 items: %Ln of the pictures were left out.</source>
        <translation>
            <numerusform>一个项目最多容纳 %L1 个项目元素：有 %Ln 张图片未添加。</numerusform>
        </translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 characters together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>一个项目的所有文本合计最多容纳 %L1 个字符；此文本将包含 %L2 个，其他文本已有 %L3 个。</translation>
    </message>
    <message>
        <source>The pictures in the texts of a project take at most %L1 MB together; this text&apos;s would take %L2 MB beside the %L3 MB of the others.</source>
        <translation>一个项目中各文本的图片合计最多占用 %L1 MB；此文本的图片将占用 %L2 MB，其他文本已占用 %L3 MB。</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln pictures were not added: their file names hold characters that a project cannot store, such as control characters.</source>
        <translation>
            <numerusform>以下 %Ln 张图片未添加：其文件名含有项目无法保存的字符，例如控制字符。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more.</source>
        <translation>
            <numerusform>以及另外 %Ln 张。</numerusform>
        </translation>
    </message>
    <message>
        <source>The tables of a project&apos;s texts hold at most %L1 cells together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>一个项目中所有文本的表格合计最多包含 %L1 个单元格；除其他文本的 %L3 个外，此文本的表格会有 %L2 个。</translation>
    </message>
    <message>
        <source>The lists of a project&apos;s texts hold at most %L1 items together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>一个项目中所有文本的列表合计最多包含 %L1 项；除其他文本的 %L3 项外，此文本的列表会有 %L2 项。</translation>
    </message>
    <message>
        <source>The texts of a project are made of at most %L1 formatted pieces together; this text would be made of %L2 beside the %L3 of the others.</source>
        <translation>一个项目的所有文本合计最多由 %L1 个格式片段组成；除其他文本的 %L3 个外，此文本会由 %L2 个组成。</translation>
    </message>
    <message>
        <source>The texts of a project show at most %L1 pictures together; this text would show %L2 beside the %L3 of the others.</source>
        <translation>一个项目的所有文本合计最多显示 %L1 张图片；除其他文本的 %L3 张外，此文本会显示 %L2 张。</translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 link targets together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>一个项目的所有文本合计最多包含 %L1 个链接目标；除其他文本的 %L3 个外，此文本会包含 %L2 个。</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>叠放</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透视</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>阴影颜色</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>选择阴影颜色</translation>
    </message>
    <message>
        <source>Shadow Radius</source>
        <translation>阴影半径</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>选择阴影颜色</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>边距</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>无形状</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>微调</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>%L1 pictures selected</source>
        <translation>已选择 %L1 张图片</translation>
    </message>
    <message>
        <source>%L1 objects selected</source>
        <translation>已选择 %L1 个对象</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>双击以编辑...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>编辑文本</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>编辑文本曲线</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>移除文本形状</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>This text cannot be opened in the editor: %1</source>
        <translation>无法在编辑器中打开此文本：%1</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>TextTrial</name>
    <message>
        <source>the program %1 cannot be started (%2)</source>
        <translation>无法启动程序 %1（%2）</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>未能及时响应</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>未作响应便已结束</translation>
    </message>
    <message>
        <source>This text would take too long to lay out and draw: the window would not answer meanwhile. Shorten it or simplify its formatting, and try again.</source>
        <translation>排版和绘制此文本将耗时过长，期间窗口将无法响应。请缩短文本或简化其格式，然后重试。</translation>
    </message>
    <message>
        <source>This text would take more memory to lay out and draw than a text may take. Shorten it or simplify its formatting, and try again.</source>
        <translation>排版和绘制此文本所需的内存超过了单个文本的上限。请缩短文本或简化其格式，然后重试。</translation>
    </message>
    <message>
        <source>This text could not be tried before it is shown: %1.</source>
        <translation>无法在显示此文本之前对其进行试排：%1。</translation>
    </message>
    <message>
        <source>it would take too long to lay out and draw</source>
        <translation>排版和绘制它将耗时过长</translation>
    </message>
    <message>
        <source>it would take too much memory to lay out and draw</source>
        <translation>排版和绘制它将占用过多内存</translation>
    </message>
    <message>
        <source>with the texts before it, it would take too long to lay out and draw</source>
        <translation>加上它之前的文本，排版和绘制将耗时过长</translation>
    </message>
    <message>
        <source>it could not be tried: %1</source>
        <translation>无法试运行：%1</translation>
    </message>
    <message>
        <source>its formatting cannot be kept as it is</source>
        <translation>无法按原样保留其格式</translation>
    </message>
</context>
</TS>
