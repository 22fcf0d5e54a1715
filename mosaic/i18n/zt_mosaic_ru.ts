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
    <name>TarmenoAppliance</name>
    <message>
        <source>No background yet.</source>
        <translation>Фон ещё не выбран.</translation>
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
    <name>TarmenoApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Select Background</source>
        <translation>Выбрать фон</translation>
    </message>
    <message>
        <source>Step 1: Select a photo as background.</source>
        <translation>Шаг 1: выберите фотографию для фона.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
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
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Column Count:</source>
        <translation>Число столбцов:</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>Размер плитки:</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Choose a png with mask</source>
        <translation>Выберите PNG с маской</translation>
    </message>
    <message>
        <source>The selected photo is not supported or damaged.</source>
        <translation>Выбранная фотография не поддерживается или повреждена.</translation>
    </message>
    <message>
        <source>The selected photo has no alpha layer.</source>
        <translation>У выбранной фотографии нет альфа-канала.</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Наклейки</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Плитка</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>Со сдвигом</translation>
    </message>
    <message>
        <source>Match Color</source>
        <translation>Подбирать цвет</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Нет файлов</translation>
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
