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
    <name>TarmenoAppliance</name>
    <message>
        <source>No background yet.</source>
        <translation>背景がまだありません。</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>微調整</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>枠線</translation>
    </message>
</context>
<context>
    <name>TarmenoApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Select Background</source>
        <translation>背景を選択</translation>
    </message>
    <message>
        <source>Step 1: Select a photo as background.</source>
        <translation>ステップ 1：背景にする写真を選んでください。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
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
        <translation>オプション</translation>
    </message>
    <message>
        <source>Column Count:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>タイルのサイズ：</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Choose a png with mask</source>
        <translation>マスク付きの PNG を選択</translation>
    </message>
    <message>
        <source>The selected photo is not supported or damaged.</source>
        <translation>選択した写真はサポートされていないか、破損しています。</translation>
    </message>
    <message>
        <source>The selected photo has no alpha layer.</source>
        <translation>選択した写真にはアルファチャンネルがありません。</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>ステッカー</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>モード：</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>タイル</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>互い違い</translation>
    </message>
    <message>
        <source>Match Color</source>
        <translation>色を合わせる</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>%L1 of %L2 file(s) selected.</source>
        <translation>%L2 個中 %L1 個のファイルを選択しました。</translation>
    </message>
    <message>
        <source>%L1 file(s)</source>
        <translation>%L1 個のファイル</translation>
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
