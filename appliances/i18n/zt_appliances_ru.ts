<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Не удалось загрузить файл.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Не удалось сохранить файл:</translation>
    </message>
</context>
<context>
    <name>CanvasZoomBar</name>
    <message>
        <source>Fit in</source>
        <translation>Вписать</translation>
    </message>
</context>
<context>
    <name>CollageAppliance</name>
    <message>
        <source>Collage</source>
        <translation>Коллаж</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>Автоматический размер</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>Свой размер...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>Выбрать цвет холста</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>Выбрать верхний цвет холста</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>Выбрать нижний цвет холста</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Добавить фон</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Очистить фон</translation>
    </message>
    <message>
        <source>%1 x %2 Pix (Locked)</source>
        <translation>%1 x %2 пикс. (закреплено)</translation>
    </message>
    <message>
        <source>%1 x %2 Pix</source>
        <translation>%1 x %2 пикс.</translation>
    </message>
</context>
<context>
    <name>CollageApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>Открыть проект коллажа</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Сохранить проект</translation>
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
        <source>Canvas</source>
        <translation>Холст</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>Размер холста</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Градиенты</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>Растянуть</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>Размер холста</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
</context>
<context>
    <name>HomeAppliance</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Принтер:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Принтеры не найдены&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Ориентация страницы:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Цветовой режим:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цветной</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>По размеру страницы</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Не удалось сохранить файл:</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Выберите место для PDF</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Error saving to the %1 file &apos;%2&apos;</source>
        <translation>Ошибка сохранения в файл %1 «%2»</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>Выберите файл коллажа</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>Коллаж (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>Не удаётся загрузить файл коллажа %1</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>Ошибка разбора</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>Не удаётся разобрать файл коллажа %1. Ошибка: %2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>Не удалось найти эти изображения проекта:</translation>
    </message>
    <message>
        <source>entity declarations are not supported</source>
        <translation>объявления сущностей не поддерживаются</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>элементы вложены глубже %L1 уровней</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>более %L1 элементов</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>Ещё %Ln — в подробностях.</numerusform>
            <numerusform>Ещё %Ln — в подробностях.</numerusform>
            <numerusform>Ещё %Ln — в подробностях.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>файл больше %L1 МБ</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>у элемента более %L1 атрибутов</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>более %L1 элементов XML</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>более %L1 атрибутов</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>изображение ссылается более чем на %L1 файлов</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>изображение содержит более %L1 эффектов</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>текст содержит более %L1 символов</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>тексты вместе содержат более %L1 символов</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>Эти изображения проекта не загружены: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>текст содержит таблицы с вложенностью глубже %L1 уровней</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>в тексте больше форматирования, чем позволяют его символы</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>Эти изображения проекта показаны без своих эффектов: %1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>При сохранении проекта незагруженные изображения остаются в нём.</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>При сохранении проекта их эффекты сохраняются.</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>текст содержит разметку, которую можно прочитать более чем одним способом</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>текст вкладывает свои элементы глубже %L1 уровней</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>таблицы текста содержат более %L1 ячеек</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>объявления списков атрибутов не поддерживаются</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>объявленная кодировка не соответствует байтам файла</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>список текста содержит более %L1 пунктов</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>списки текста содержат более %L1 пунктов</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>текст содержит более %L1 элементов</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>текст показывает более %L1 изображений</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>текст содержит более %L1 якорей</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>атрибут style текста длиннее %L1 символов</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>таблицы текстов содержат в сумме более %L1 ячеек</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>списки текстов содержат в сумме более %L1 пунктов</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>тексты содержат в сумме более %L1 элементов</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>тексты показывают в сумме более %L1 изображений</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>тексты содержат в сумме более %L1 якорей</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>объявленная кодировка %1 не поддерживается</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>текст содержит более %L1 таблиц стилей</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>форматы текста содержат более %L1 объявлений стиля</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>Эти тексты проекта не загружены:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>При сохранении проекта незагруженные тексты остаются в нём.</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1 (текст, начинающийся с «%2»)</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
</context>
</TS>
