<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>ローカルマスク</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>元に戻す</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) selected.</source>
        <translation>%2 個中 %1 個のファイルを選択しました。</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 個のファイル</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>タイルを追加</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>タイルを削除</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>ステップ 2：タイルにする写真を選んでください。多いほど良くなります。</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
</TS>
