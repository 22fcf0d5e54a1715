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
    <message>
        <source>Layer</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>To Front</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Delete content</source>
        <translation>Удаление содержимого</translation>
    </message>
    <message>
        <source>All the %L1 selected content will be deleted, do you want to continue?</source>
        <translation>Все выбранные элементы (%L1) будут удалены. Продолжить?</translation>
    </message>
    <message>
        <source>A project holds at most %L1 items, and this canvas holds that many already.</source>
        <translation>Проект вмещает не более %L1 элементов, и на этом холсте их уже столько.</translation>
    </message>
    <message numerus="yes">
        <source>A project holds at most %L1 items: %Ln of the pictures were left out.</source>
        <translation>
            <numerusform>Проект вмещает не более %L1 элементов: %Ln изображение не добавлено.</numerusform>
            <numerusform>Проект вмещает не более %L1 элементов: %Ln изображения не добавлены.</numerusform>
            <numerusform>Проект вмещает не более %L1 элементов: %Ln изображений не добавлено.</numerusform>
        </translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 characters together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Тексты проекта вместе вмещают не более %L1 символов; в этом тексте было бы %L2 при %L3 в остальных.</translation>
    </message>
    <message>
        <source>The pictures in the texts of a project take at most %L1 MB together; this text&apos;s would take %L2 MB beside the %L3 MB of the others.</source>
        <translation>Изображения в текстах проекта занимают вместе не более %L1 МБ; изображения этого текста заняли бы %L2 МБ сверх %L3 МБ остальных.</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln pictures were not added: their file names hold characters that a project cannot store, such as control characters.</source>
        <translation>
            <numerusform>%Ln изображение не добавлено: в имени файла есть символы, которые проект не может сохранить, например управляющие символы.</numerusform>
            <numerusform>%Ln изображения не добавлены: в именах файлов есть символы, которые проект не может сохранить, например управляющие символы.</numerusform>
            <numerusform>%Ln изображений не добавлено: в именах файлов есть символы, которые проект не может сохранить, например управляющие символы.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more.</source>
        <translation>
            <numerusform>И ещё %Ln.</numerusform>
            <numerusform>И ещё %Ln.</numerusform>
            <numerusform>И ещё %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>The tables of a project&apos;s texts hold at most %L1 cells together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Таблицы всех текстов проекта содержат в сумме не более %L1 ячеек; в таблицах этого текста было бы %L2 помимо %L3 в остальных.</translation>
    </message>
    <message>
        <source>The lists of a project&apos;s texts hold at most %L1 items together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Списки всех текстов проекта содержат в сумме не более %L1 пунктов; в списках этого текста было бы %L2 помимо %L3 в остальных.</translation>
    </message>
    <message>
        <source>The texts of a project are made of at most %L1 formatted pieces together; this text would be made of %L2 beside the %L3 of the others.</source>
        <translation>Все тексты проекта состоят в сумме не более чем из %L1 оформленных частей; в этом тексте их было бы %L2 помимо %L3 в остальных.</translation>
    </message>
    <message>
        <source>The texts of a project show at most %L1 pictures together; this text would show %L2 beside the %L3 of the others.</source>
        <translation>Все тексты проекта показывают в сумме не более %L1 изображений; этот текст показал бы %L2 помимо %L3 в остальных.</translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 link targets together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Все тексты проекта содержат в сумме не более %L1 целей ссылок; в этом тексте их было бы %L2 помимо %L3 в остальных.</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Перспектива</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Цвет тени</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Выбрать цвет тени</translation>
    </message>
    <message>
        <source>Shadow Radius</source>
        <translation>Радиус тени</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Выбрать цвет тени</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Отступ</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Без формы</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Тонкая настройка</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Отражение</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>%L1 pictures selected</source>
        <translation>Выбрано изображений: %L1</translation>
    </message>
    <message>
        <source>%L1 objects selected</source>
        <translation>Выбрано объектов: %L1</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Дважды щёлкните для правки...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Изменить текст</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Изменить кривую текста</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Удалить форму текста</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>This text cannot be opened in the editor: %1</source>
        <translation>Этот текст нельзя открыть в редакторе: %1</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>TextTrial</name>
    <message>
        <source>the program %1 cannot be started (%2)</source>
        <translation>не удаётся запустить программу %1 (%2)</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>не ответила вовремя</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>завершилась, не ответив</translation>
    </message>
    <message>
        <source>This text would take too long to lay out and draw: the window would not answer meanwhile. Shorten it or simplify its formatting, and try again.</source>
        <translation>Разметка и отрисовка этого текста заняли бы слишком много времени, и окно всё это время не отвечало бы. Сократите текст или упростите его форматирование и попробуйте снова.</translation>
    </message>
    <message>
        <source>This text would take more memory to lay out and draw than a text may take. Shorten it or simplify its formatting, and try again.</source>
        <translation>Для разметки и отрисовки этого текста потребовалось бы больше памяти, чем разрешено одному тексту. Сократите текст или упростите его форматирование и попробуйте снова.</translation>
    </message>
    <message>
        <source>This text could not be tried before it is shown: %1.</source>
        <translation>Не удалось опробовать этот текст перед показом: %1.</translation>
    </message>
    <message>
        <source>it would take too long to lay out and draw</source>
        <translation>его разметка и отрисовка заняли бы слишком много времени</translation>
    </message>
    <message>
        <source>it would take too much memory to lay out and draw</source>
        <translation>для его разметки и отрисовки потребовалось бы слишком много памяти</translation>
    </message>
    <message>
        <source>with the texts before it, it would take too long to lay out and draw</source>
        <translation>вместе с предшествующими текстами его разметка и отрисовка заняли бы слишком много времени</translation>
    </message>
    <message>
        <source>it could not be tried: %1</source>
        <translation>его не удалось проверить: %1</translation>
    </message>
    <message>
        <source>its formatting cannot be kept as it is</source>
        <translation>его форматирование нельзя сохранить как есть</translation>
    </message>
</context>
</TS>
