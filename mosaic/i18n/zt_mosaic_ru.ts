<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>Локальная маска</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>Восстановить исходную</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Нет файлов</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) selected.</source>
        <translation>Выбрано файлов: %1 из %2.</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>Файлов: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>Добавить плитки</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>Удалить плитки</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>Шаг 2: выберите фотографии для плиток — чем больше, тем лучше.</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Нет файлов</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
</TS>
