<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Перетаскивайте левой или правой кнопкой мыши.
 - Удерживайте SHIFT для свободного изменения размера
 - Удерживайте COMMAND только для масштабирования
 - Удерживайте ALT только для поворота
 - Дважды щёлкните, чтобы сбросить поворот.</translation>
    </message>
</context>
</TS>
