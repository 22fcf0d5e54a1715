<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Farenin sol veya sağ düğmesiyle sürükleyin.
 - Serbestçe boyutlandırmak için SHIFT tuşunu basılı tutun
 - Yalnızca ölçeklemek için COMMAND tuşunu basılı tutun
 - Yalnızca döndürmek için ALT tuşunu basılı tutun
 - Döndürmeyi geri almak için çift tıklayın.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Katman</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Şekil</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>To Front</source>
        <translation>En öne</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Öne getir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Geriye gönder</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>En arkaya</translation>
    </message>
    <message>
        <source>Delete content</source>
        <translation>İçeriği sil</translation>
    </message>
    <message>
        <source>All the %L1 selected content will be deleted, do you want to continue?</source>
        <translation>Seçili %L1 öğenin tümü silinecek. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>A project holds at most %L1 items, and this canvas holds that many already.</source>
        <translation>Bir proje en fazla %L1 öğe tutar ve bu tuvalde zaten o kadar öğe var.</translation>
    </message>
    <message numerus="yes">
        <source>A project holds at most %L1 items: %Ln of the pictures were left out.</source>
        <translation>
            <numerusform>Bir proje en fazla %L1 öğe tutar: resimlerden %Ln tanesi dışarıda bırakıldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 characters together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Bir projenin metinleri toplamda en fazla %L1 karakter tutar; bu metin, diğerlerinin %L3 karakterinin yanında %L2 karakter tutacaktı.</translation>
    </message>
    <message>
        <source>The pictures in the texts of a project take at most %L1 MB together; this text&apos;s would take %L2 MB beside the %L3 MB of the others.</source>
        <translation>Bir projenin metinlerindeki resimler toplamda en fazla %L1 MB yer kaplar; bu metninkiler diğerlerinin %L3 MB&apos;ına ek olarak %L2 MB kaplardı.</translation>
    </message>
    <message>
        <source>The tables of a project&apos;s texts hold at most %L1 cells together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Bir projedeki metinlerin tabloları toplamda en fazla %L1 hücre içerir; bu metninkiler, diğerlerinin %L3 hücresinin yanında %L2 hücre içerirdi.</translation>
    </message>
    <message>
        <source>The lists of a project&apos;s texts hold at most %L1 items together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Bir projedeki metinlerin listeleri toplamda en fazla %L1 öge içerir; bu metninkiler, diğerlerinin %L3 ögesinin yanında %L2 öge içerirdi.</translation>
    </message>
    <message>
        <source>The texts of a project are made of at most %L1 formatted pieces together; this text would be made of %L2 beside the %L3 of the others.</source>
        <translation>Bir projedeki metinler toplamda en fazla %L1 biçimli parçadan oluşur; bu metin, diğerlerinin %L3 parçasının yanında %L2 parçadan oluşurdu.</translation>
    </message>
    <message>
        <source>The texts of a project show at most %L1 pictures together; this text would show %L2 beside the %L3 of the others.</source>
        <translation>Bir projedeki metinler toplamda en fazla %L1 resim gösterir; bu metin, diğerlerinin %L3 resminin yanında %L2 resim gösterirdi.</translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 link targets together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Bir projedeki metinler toplamda en fazla %L1 bağlantı hedefi içerir; bu metin, diğerlerinin %L3 hedefinin yanında %L2 hedef içerirdi.</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln pictures were not added: their file names hold characters that a project cannot store, such as control characters.</source>
        <translation>
            <numerusform>Şu %Ln resim eklenmedi: dosya adlarında bir projenin kaydedemeyeceği karakterler, örneğin denetim karakterleri var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more.</source>
        <translation>
            <numerusform>Ve %Ln tane daha.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>En öne</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Öne getir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Geriye gönder</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>En arkaya</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektif</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opaklık</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Gölge rengi</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Gölge rengini seçin</translation>
    </message>
    <message>
        <source>Shadow Radius</source>
        <translation>Gölge yarıçapı</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Gölge rengini seçin</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opaklık</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Kenar boşluğu</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Şekil yok</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>İnce ayar</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>En öne</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Öne getir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Geriye gönder</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>En arkaya</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Yatay çevir</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Dikey çevir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Ayna</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Yatay çevir</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Dikey çevir</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Seçim</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>%L1 pictures selected</source>
        <translation>%L1 resim seçildi</translation>
    </message>
    <message>
        <source>%L1 objects selected</source>
        <translation>%L1 nesne seçildi</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Düzenlemek için çift tıklayın...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Eğri</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>En öne</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Öne getir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Geriye gönder</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>En arkaya</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Metni Düzenle</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Metin Eğrisini Düzenle</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Metin Şeklini Kaldır</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>This text cannot be opened in the editor: %1</source>
        <translation>Bu metin düzenleyicide açılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>TextTrial</name>
    <message>
        <source>the program %1 cannot be started (%2)</source>
        <translation>%1 programı başlatılamıyor (%2)</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>zamanında yanıt vermedi</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>yanıt vermeden sona erdi</translation>
    </message>
    <message>
        <source>This text would take too long to lay out and draw: the window would not answer meanwhile. Shorten it or simplify its formatting, and try again.</source>
        <translation>Bu metnin yerleştirilip çizilmesi çok uzun sürer ve pencere bu sırada yanıt vermez. Metni kısaltın veya biçimlendirmesini sadeleştirin, sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>This text would take more memory to lay out and draw than a text may take. Shorten it or simplify its formatting, and try again.</source>
        <translation>Bu metnin yerleştirilip çizilmesi, bir metnin kullanabileceğinden fazla bellek gerektirir. Metni kısaltın veya biçimlendirmesini sadeleştirin, sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>This text could not be tried before it is shown: %1.</source>
        <translation>Bu metin gösterilmeden önce denenemedi: %1.</translation>
    </message>
    <message>
        <source>it would take too long to lay out and draw</source>
        <translation>yerleştirilmesi ve çizilmesi çok uzun sürer</translation>
    </message>
    <message>
        <source>it would take too much memory to lay out and draw</source>
        <translation>yerleştirilmesi ve çizilmesi çok fazla bellek gerektirir</translation>
    </message>
    <message>
        <source>with the texts before it, it would take too long to lay out and draw</source>
        <translation>önceki metinlerle birlikte yerleştirilmesi ve çizilmesi çok uzun sürer</translation>
    </message>
    <message>
        <source>it could not be tried: %1</source>
        <translation>denenemedi: %1</translation>
    </message>
    <message>
        <source>its formatting cannot be kept as it is</source>
        <translation>biçimlendirmesi olduğu gibi korunamıyor</translation>
    </message>
</context>
</TS>
