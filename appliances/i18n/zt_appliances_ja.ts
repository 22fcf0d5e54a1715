<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>ファイルを保存できませんでした:</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>キャンバスサイズ</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
</context>
<context>
    <name>HomeAppliance</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>プリンター:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;プリンターが見つかりません&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>用紙の向き:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>カラーモード:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>ページに合わせる</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>ファイルを保存できませんでした:</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>PDF の保存先を選択</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>ファイルエラー</translation>
    </message>
    <message>
        <source>Error saving to the %1 file '%2'</source>
        <translation>%1 ファイル「%2」への保存中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>コラージュファイルを選択</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>コラージュ (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>読み込みエラー</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>コラージュファイル %1 を読み込めません</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>解析エラー</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>コラージュファイル %1 を解析できません。エラー: %2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>プロジェクトの次の画像が見つかりませんでした:</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
</TS>
