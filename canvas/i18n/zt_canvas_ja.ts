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
</context>
</TS>
