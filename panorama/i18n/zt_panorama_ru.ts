<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>PRetouchAppliance</name>
    <message>
        <source>Panorama</source>
        <translation>Панорама</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Тонкая настройка</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
</context>
<context>
    <name>PRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Добавить изображение</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Fine-tuning &amp; Decoration</source>
        <translation>Тонкая настройка и оформление</translation>
    </message>
</context>
<context>
    <name>PanoramaAppliance</name>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Нет файлов</translation>
    </message>
    <message>
        <source>For horizontal panoramas, you need to select 2 or more photos.</source>
        <translation>Для горизонтальной панорамы выберите 2 или более фотографий.</translation>
    </message>
    <message>
        <source>For vertical panoramas, you need to select 2 or more photos.</source>
        <translation>Для вертикальной панорамы выберите 2 или более фотографий.</translation>
    </message>
    <message>
        <source>For 360-degree panoramas, you need to select 6 or more photos.</source>
        <translation>Для панорамы на 360 градусов выберите 6 или более фотографий.</translation>
    </message>
    <message>
        <source>For tile panoramas, you need to select 4 to 16 photos.</source>
        <translation>Для мозаичной панорамы выберите от 4 до 16 фотографий.</translation>
    </message>
    <message>
        <source>%L1 of %L2 file(s) selected.</source>
        <translation>Выбрано файлов: %L1 из %L2.</translation>
    </message>
    <message>
        <source>%L1 file(s)</source>
        <translation>Файлов: %L1</translation>
    </message>
    <message>
        <source>The selected photos are too small.</source>
        <translation>Выбранные фотографии слишком малы.</translation>
    </message>
    <message>
        <source>Some selected photos are not supported or damaged.</source>
        <translation>Некоторые выбранные фотографии не поддерживаются или повреждены.</translation>
    </message>
    <message>
        <source>The selected photos do not have the same pixel size and therefore cannot be stitched.</source>
        <translation>Выбранные фотографии имеют разный размер в пикселях, поэтому их нельзя склеить.</translation>
    </message>
    <message>
        <source>Stitching failed.</source>
        <translation>Не удалось склеить панораму.</translation>
    </message>
</context>
<context>
    <name>PanoramaApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>Добавить фотографии</translation>
    </message>
    <message>
        <source>Select a group of photos and suitable options.</source>
        <translation>Выберите группу фотографий и подходящие параметры.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>1/2 Size</source>
        <translation>1/2 размера</translation>
    </message>
    <message>
        <source>1/4 Size</source>
        <translation>1/4 размера</translation>
    </message>
    <message>
        <source>For printing,  select original size.  
For digital display or web sharing,  select a small size.</source>
        <translation>Для печати выберите исходный размер.
Для показа на экране или публикации в интернете выберите малый размер.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтальная</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикальная</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Плитка</translation>
    </message>
</context>
</TS>
