<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>PRetouchAppliance</name>
    <message>
        <source>Panorama</source>
        <translation>パノラマ</translation>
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
    <name>PRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Fine-tuning &amp; Decoration</source>
        <translation>微調整と装飾</translation>
    </message>
</context>
<context>
    <name>PanoramaAppliance</name>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>For horizontal panoramas, you need to select 2 or more photos.</source>
        <translation>横方向のパノラマには、2 枚以上の写真を選択してください。</translation>
    </message>
    <message>
        <source>For vertical panoramas, you need to select 2 or more photos.</source>
        <translation>縦方向のパノラマには、2 枚以上の写真を選択してください。</translation>
    </message>
    <message>
        <source>For 360-degree panoramas, you need to select 6 or more photos.</source>
        <translation>360 度パノラマには、6 枚以上の写真を選択してください。</translation>
    </message>
    <message>
        <source>For tile panoramas, you need to select 4 to 16 photos.</source>
        <translation>タイル パノラマには、4 ～ 16 枚の写真を選択してください。</translation>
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
        <source>The selected photos are too small.</source>
        <translation>選択した写真が小さすぎます。</translation>
    </message>
    <message>
        <source>Some selected photos are not supported or damaged.</source>
        <translation>選択した写真の一部は、対応していないか破損しています。</translation>
    </message>
    <message>
        <source>The selected photos do not have the same pixel size and therefore cannot be stitched.</source>
        <translation>選択した写真のピクセル サイズが同じでないため、つなぎ合わせることができません。</translation>
    </message>
    <message>
        <source>Stitching failed.</source>
        <translation>つなぎ合わせに失敗しました。</translation>
    </message>
</context>
<context>
    <name>PanoramaApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>写真を追加</translation>
    </message>
    <message>
        <source>Select a group of photos and suitable options.</source>
        <translation>写真のグループと適切なオプションを選択してください。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>1/2 Size</source>
        <translation>1/2 サイズ</translation>
    </message>
    <message>
        <source>1/4 Size</source>
        <translation>1/4 サイズ</translation>
    </message>
    <message>
        <source>For printing,  select original size.  
For digital display or web sharing,  select a small size.</source>
        <translation>印刷するときは元のサイズを選択してください。
画面表示や Web で共有するときは小さいサイズを選択してください。</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>タイル</translation>
    </message>
</context>
</TS>
