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
</context>
</TS>
