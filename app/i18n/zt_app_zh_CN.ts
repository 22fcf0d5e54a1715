<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Identity</name>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>版权所有 © %1 %2。保留所有权利。</translation>
    </message>
</context>
</TS>
