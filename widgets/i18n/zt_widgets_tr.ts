<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opaklık</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>Doygunluk</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Keskinlik</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Renk tonu</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Color:</source>
        <translation>Renk:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
</context>
<context>
    <name>RichTextBounds</name>
    <message>
        <source>A text holds at most %L1 characters; this one would hold %L2.</source>
        <translation>Bir metin en fazla %L1 karakter tutar; bu metin %L2 karakter tutacaktı.</translation>
    </message>
    <message>
        <source>This text nests its formatting more than %L1 levels deep.</source>
        <translation>Bu metnin biçimlendirmesi %L1 düzeyden daha derin iç içe geçiyor.</translation>
    </message>
    <message>
        <source>This text carries more formatting than its %L1 characters allow. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>Bu metin, %L1 karakterinin izin verdiğinden fazla biçimlendirme taşıyor. Daha küçük parçalar halinde veya daha az biçim değişikliğiyle yapıştırın.</translation>
    </message>
    <message>
        <source>This text holds markup that can be read in more than one way.</source>
        <translation>Bu metin, birden fazla şekilde okunabilen biçimlendirme içeriyor.</translation>
    </message>
    <message>
        <source>The tables of a text hold at most %L1 cells; this one would hold %L2.</source>
        <translation>Bir metnin tabloları en fazla %L1 hücre içerir; bu metin %L2 hücre içerecekti.</translation>
    </message>
    <message>
        <source>A list holds at most %L1 items; this text would hold one of %L2.</source>
        <translation>Bir liste en fazla %L1 öge içerir; bu metin %L2 ögeli bir liste içerirdi.</translation>
    </message>
    <message>
        <source>The lists of a text hold at most %L1 items together; this one would hold %L2.</source>
        <translation>Bir metnin listeleri toplamda en fazla %L1 öge içerir; bu metin %L2 öge içerirdi.</translation>
    </message>
    <message>
        <source>A text is made of at most %L1 formatted pieces (paragraphs, runs of one format, cells, pictures); this one would be made of %L2. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>Bir metin en fazla %L1 biçimli parçadan (paragraflar, tek biçimli bölümler, hücreler, resimler) oluşur; bu metin %L2 parçadan oluşurdu. Daha küçük parçalar hâlinde ya da daha az biçim değişikliğiyle yapıştırın.</translation>
    </message>
    <message>
        <source>A text shows at most %L1 pictures; this one would show %L2.</source>
        <translation>Bir metin en fazla %L1 resim gösterir; bu metin %L2 resim gösterirdi.</translation>
    </message>
    <message>
        <source>A text holds at most %L1 link targets; this one would hold %L2.</source>
        <translation>Bir metin en fazla %L1 bağlantı hedefi içerir; bu metin %L2 hedef içerirdi.</translation>
    </message>
    <message>
        <source>One format of this text is described in %L2 characters; a format may take at most %L1.</source>
        <translation>Bu metindeki bir biçim %L2 karakterle tanımlanıyor; bir biçim en fazla %L1 karakter tutabilir.</translation>
    </message>
    <message>
        <source>A text holds at most %L1 style sheets; this one would hold %L2.</source>
        <translation>Bir metin en fazla %L1 stil sayfası içerir; bu metin %L2 içerecekti.</translation>
    </message>
    <message>
        <source>The formats of a text are described in at most %L1 declarations; this one would need %L2. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>Bir metnin biçimleri en fazla %L1 bildirimle tanımlanır; bu metin %L2 bildirim gerektirir. Daha küçük parçalar hâlinde ya da daha az biçim değişikliğiyle yapıştırın.</translation>
    </message>
</context>
<context>
    <name>RichTextEditor</name>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Tables nested more than %L1 deep cannot be pasted here.</source>
        <translation>%L1 düzeyden daha derin iç içe geçmiş tablolar buraya yapıştırılamaz.</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Metni Düzenle</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>İtalik</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Altı Çizili</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>RichTextForm</name>
    <message>
        <source>The formatting of this text cannot be kept as it is. Simplify the formatting where you changed it last, for instance by taking a table out of a list, and try again.</source>
        <translation>Bu metnin biçimlendirmesi olduğu gibi korunamıyor. Biçimlendirmeyi en son değiştirdiğiniz yerde sadeleştirin, örneğin bir tabloyu listeden çıkararak, ve yeniden deneyin.</translation>
    </message>
</context>
</TS>
