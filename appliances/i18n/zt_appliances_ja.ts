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
    <name>CanvasZoomBar</name>
    <message>
        <source>Fit in</source>
        <translation>全体表示</translation>
    </message>
</context>
<context>
    <name>CollageAppliance</name>
    <message>
        <source>Collage</source>
        <translation>コラージュ</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>枠線</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>自動サイズ</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>カスタムサイズ...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>キャンバスの色を選択</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>キャンバス上部の色を選択</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>キャンバス下部の色を選択</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>背景を追加</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>背景をクリア</translation>
    </message>
    <message>
        <source>%1 x %2 Pix (Locked)</source>
        <translation>%1 x %2 px (固定)</translation>
    </message>
    <message>
        <source>%1 x %2 Pix</source>
        <translation>%1 x %2 px</translation>
    </message>
</context>
<context>
    <name>CollageApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>コラージュプロジェクトを開く</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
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
        <source>Canvas</source>
        <translation>キャンバス</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>キャンバスサイズ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>グリッドを表示</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>比率を保って拡大</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>縦横比を無視</translation>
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
        <source>Error saving to the %1 file &apos;%2&apos;</source>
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
    <message>
        <source>entity declarations are not supported</source>
        <translation>エンティティ宣言はサポートされていません</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>要素の入れ子が %L1 階層を超えています</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>項目が %L1 個を超えています</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>ほか %Ln 件は詳細にあります。</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>ファイルが %L1 MB を超えています</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>要素の属性が %L1 個を超えています</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>XML 要素が %L1 個を超えています</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>属性が %L1 個を超えています</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>画像が参照するファイルが %L1 個を超えています</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>画像の効果が %L1 個を超えています</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>テキストが %L1 文字を超えています</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>テキストの合計が %L1 文字を超えています</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>プロジェクトの次の画像は読み込まれませんでした: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>テキストの表の入れ子が %L1 階層を超えています</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>テキストに、その文字数に対して許される以上の書式があります</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>プロジェクトの次の画像は効果なしで表示されています: %1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>プロジェクトを保存しても、読み込まれなかった画像はプロジェクトに残ります。</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>プロジェクトを保存しても、それらの効果は保持されます。</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>テキストに複数の読み方ができるマークアップが含まれています</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>テキストの要素の入れ子が %L1 階層を超えています</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>テキストの表のセルが %L1 個を超えています</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>属性リスト宣言はサポートされていません</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>宣言されたエンコーディングがファイルのバイト列と一致しません</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>テキストのリストの項目が %L1 個を超えています</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>テキストのリストの項目が合計 %L1 個を超えています</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>テキストの要素が %L1 個を超えています</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>テキストの画像が %L1 枚を超えています</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>テキストのアンカーが %L1 個を超えています</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>テキストの style 属性が %L1 文字を超えています</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>テキストの表のセルが合計 %L1 個を超えています</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>テキストのリストの項目が合計 %L1 個を超えています</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>テキストの要素が合計 %L1 個を超えています</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>テキストの画像が合計 %L1 枚を超えています</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>テキストのアンカーが合計 %L1 個を超えています</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>宣言されたエンコーディング %1 には対応していません</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>テキストに %L1 個を超えるスタイルシートがあります</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>テキストの書式に %L1 個を超えるスタイル宣言があります</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>プロジェクトの次のテキストは読み込まれませんでした:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>「%1」: %2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>プロジェクトを保存しても、読み込まれなかったテキストはプロジェクトに残ります。</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1（「%2」で始まるテキスト）</translation>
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
