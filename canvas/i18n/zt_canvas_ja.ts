<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>マウスの左ボタンまたは右ボタンでドラッグします。
 - SHIFT キーを押しながらで自由にサイズ変更
 - COMMAND キーを押しながらで拡大縮小のみ
 - ALT キーを押しながらで回転のみ
 - ダブルクリックで回転を元に戻します。</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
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
        <translation>最前面へ</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>前面へ</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>背面へ</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>最背面へ</translation>
    </message>
    <message>
        <source>Delete content</source>
        <translation>コンテンツの削除</translation>
    </message>
    <message>
        <source>All the %L1 selected content will be deleted, do you want to continue?</source>
        <translation>選択した %L1 個のコンテンツをすべて削除します。続行しますか?</translation>
    </message>
    <message>
        <source>A project holds at most %L1 items, and this canvas holds that many already.</source>
        <translation>1 つのプロジェクトに入る項目は最大 %L1 個で、このキャンバスにはすでにその数があります。</translation>
    </message>
    <message numerus="yes">
        <source>A project holds at most %L1 items: %Ln of the pictures were left out.</source>
        <translation>
            <numerusform>1 つのプロジェクトに入る項目は最大 %L1 個です。%Ln 枚の画像は追加されませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 characters together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>1 つのプロジェクトのテキストに入る文字数は合計で最大 %L1 文字です。このテキストは %L2 文字で、ほかのテキストに %L3 文字あります。</translation>
    </message>
    <message>
        <source>The pictures in the texts of a project take at most %L1 MB together; this text&apos;s would take %L2 MB beside the %L3 MB of the others.</source>
        <translation>プロジェクト内のテキストの画像は合計で最大 %L1 MB までです。このテキストの画像は、他のテキストの %L3 MB に加えて %L2 MB を使用します。</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln pictures were not added: their file names hold characters that a project cannot store, such as control characters.</source>
        <translation>
            <numerusform>次の %Ln 枚の画像は追加されませんでした。ファイル名に、制御文字など、プロジェクトに保存できない文字が含まれています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more.</source>
        <translation>
            <numerusform>ほか %Ln 件。</numerusform>
        </translation>
    </message>
    <message>
        <source>The tables of a project&apos;s texts hold at most %L1 cells together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>1 つのプロジェクトのテキストの表に含められるセルは合計で最大 %L1 個です。このテキストの表は、他のテキストの %L3 個に加えて %L2 個になります。</translation>
    </message>
    <message>
        <source>The lists of a project&apos;s texts hold at most %L1 items together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>1 つのプロジェクトのテキストのリストに含められる項目は合計で最大 %L1 個です。このテキストのリストは、他のテキストの %L3 個に加えて %L2 個になります。</translation>
    </message>
    <message>
        <source>The texts of a project are made of at most %L1 formatted pieces together; this text would be made of %L2 beside the %L3 of the others.</source>
        <translation>1 つのプロジェクトのテキストは合計で最大 %L1 個の書式付き部分で構成できます。このテキストは、他のテキストの %L3 個に加えて %L2 個になります。</translation>
    </message>
    <message>
        <source>The texts of a project show at most %L1 pictures together; this text would show %L2 beside the %L3 of the others.</source>
        <translation>1 つのプロジェクトのテキストに表示できる画像は合計で最大 %L1 枚です。このテキストは、他のテキストの %L3 枚に加えて %L2 枚を表示することになります。</translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 link targets together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>1 つのプロジェクトのテキストに含められるリンク先は合計で最大 %L1 個です。このテキストは、他のテキストの %L3 個に加えて %L2 個になります。</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>重なり順</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>最前面へ</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>前面へ</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>背面へ</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>最背面へ</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>遠近感</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>影の色</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>影の色を選択</translation>
    </message>
    <message>
        <source>Shadow Radius</source>
        <translation>影の半径</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>影の色を選択</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>形状なし</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>微調整</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>最前面へ</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>前面へ</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>背面へ</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>最背面へ</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>%L1 pictures selected</source>
        <translation>%L1 枚の画像を選択中</translation>
    </message>
    <message>
        <source>%L1 objects selected</source>
        <translation>%L1 個のオブジェクトを選択中</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>ダブルクリックして編集...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>最前面へ</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>前面へ</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>背面へ</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>最背面へ</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>テキストの編集</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>テキストの曲線を編集</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>テキストの形状を削除</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>This text cannot be opened in the editor: %1</source>
        <translation>このテキストはエディターで開けません: %1</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>TextTrial</name>
    <message>
        <source>the program %1 cannot be started (%2)</source>
        <translation>プログラム %1 を起動できません（%2）</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>応答せずに終了しました</translation>
    </message>
    <message>
        <source>This text would take too long to lay out and draw: the window would not answer meanwhile. Shorten it or simplify its formatting, and try again.</source>
        <translation>このテキストのレイアウトと描画には時間がかかりすぎ、その間ウィンドウが応答しなくなります。テキストを短くするか書式を簡単にして、もう一度お試しください。</translation>
    </message>
    <message>
        <source>This text would take more memory to lay out and draw than a text may take. Shorten it or simplify its formatting, and try again.</source>
        <translation>このテキストのレイアウトと描画には、1 つのテキストに許されるより多くのメモリが必要です。テキストを短くするか書式を簡単にして、もう一度お試しください。</translation>
    </message>
    <message>
        <source>This text could not be tried before it is shown: %1.</source>
        <translation>表示する前にこのテキストを試すことができませんでした: %1。</translation>
    </message>
    <message>
        <source>it would take too long to lay out and draw</source>
        <translation>レイアウトと描画に時間がかかりすぎます</translation>
    </message>
    <message>
        <source>it would take too much memory to lay out and draw</source>
        <translation>レイアウトと描画に必要なメモリが多すぎます</translation>
    </message>
    <message>
        <source>with the texts before it, it would take too long to lay out and draw</source>
        <translation>前にあるテキストと合わせると、レイアウトと描画に時間がかかりすぎます</translation>
    </message>
    <message>
        <source>it could not be tried: %1</source>
        <translation>試行できませんでした: %1</translation>
    </message>
    <message>
        <source>its formatting cannot be kept as it is</source>
        <translation>その書式をそのまま保持できません</translation>
    </message>
</context>
</TS>
