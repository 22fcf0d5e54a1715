<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Dosya yüklenemedi.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Yeterli bellek yok.</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Dosya kaydedilemedi:</translation>
    </message>
</context>
<context>
    <name>CanvasZoomBar</name>
    <message>
        <source>Fit in</source>
        <translation>Sığdır</translation>
    </message>
</context>
<context>
    <name>CollageAppliance</name>
    <message>
        <source>Collage</source>
        <translation>Kolaj</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Arka plan rengi</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Arka plan resmi</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Kenarlık</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>Otomatik boyut</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>Özel boyut...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>Tuval rengini seçin</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>Tuvalin üst rengini seçin</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>Tuvalin alt rengini seçin</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Arka plan ekle</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Arka planı temizle</translation>
    </message>
    <message>
        <source>%1 x %2 Pix (Locked)</source>
        <translation>%1 x %2 piksel (kilitli)</translation>
    </message>
    <message>
        <source>%1 x %2 Pix</source>
        <translation>%1 x %2 piksel</translation>
    </message>
</context>
<context>
    <name>CollageApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>Kolaj projesi aç</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Proje aç</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projeyi kaydet</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Çıkartmalar</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Tuval</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>Tuval boyutu</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Izgarayı göster</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Degradeler</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>Oranı genişleterek koru</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>En boy oranını koru</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>En boy oranını yok say</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>Tuval Boyutu</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Genişlik:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Yükseklik:</translation>
    </message>
</context>
<context>
    <name>HomeAppliance</name>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Yazıcı:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Yazıcı bulunamadı&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Sayfa yönü:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Renk modu:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gri tonlamalı</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renkli</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Sayfaya sığdır</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Dosya kaydedilemedi:</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>PDF konumunu seçin</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>Dosya hatası</translation>
    </message>
    <message>
        <source>Error saving to the %1 file &apos;%2&apos;</source>
        <translation>%1 dosyasına kaydedilirken hata oluştu: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>Kolaj dosyasını seçin</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>Kolaj (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Yükleme hatası</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>%1 kolaj dosyası yüklenemiyor</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>Ayrıştırma hatası</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>%1 kolaj dosyası ayrıştırılamıyor. Hata: %2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>Projenin şu resimleri bulunamadı:</translation>
    </message>
    <message>
        <source>entity declarations are not supported</source>
        <translation>varlık bildirimleri desteklenmiyor</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>öğeler %L1 düzeyden daha derin iç içe</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>%L1 öğeden fazla</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>Ayrıntılarda %Ln tane daha.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>dosya %L1 MB&apos;tan büyük</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>bir öğede %L1 öznitelikten fazlası var</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>%L1 XML öğesinden fazla</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>%L1 öznitelikten fazla</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>bir resim %L1 dosyadan fazlasını gösteriyor</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>bir resimde %L1 efektten fazla var</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>bir metinde %L1 karakterden fazla var</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>metinlerde toplam %L1 karakterden fazla var</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>Projenin şu resimleri dışarıda bırakıldı: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Yeterli bellek yok.</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>bir metin tabloları %L1 düzeyden daha derin iç içe yerleştiriyor</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>bir metin, karakterlerinin izin verdiğinden fazla biçimlendirme taşıyor</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>Projenin şu resimleri efektleri olmadan gösteriliyor: %1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>Proje kaydedildiğinde dışarıda bırakılan resimler projede korunur.</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>Proje kaydedildiğinde efektleri korunur.</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>bir metin, birden fazla şekilde okunabilen biçimlendirme içeriyor</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>bir metin öğelerini %L1 düzeyden daha derine iç içe yerleştiriyor</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>bir metnin tabloları %L1 hücreden fazlasını içeriyor</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>öznitelik listesi bildirimleri desteklenmiyor</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>bildirilen kodlama dosyanın baytlarıyla eşleşmiyor</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>bir metindeki bir liste %L1 ögeden fazlasını içeriyor</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>bir metnin listeleri %L1 ögeden fazlasını içeriyor</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>bir metin %L1 ögeden fazlasını içeriyor</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>bir metin %L1 resimden fazlasını gösteriyor</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>bir metin %L1 çapadan fazlasını içeriyor</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>bir metnin style özniteliği %L1 karakterden uzun</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>metinlerin tabloları toplamda %L1 hücreden fazlasını içeriyor</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>metinlerin listeleri toplamda %L1 ögeden fazlasını içeriyor</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>metinler toplamda %L1 ögeden fazlasını içeriyor</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>metinler toplamda %L1 resimden fazlasını gösteriyor</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>metinler toplamda %L1 çapadan fazlasını içeriyor</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>bildirilen %1 kodlaması desteklenmiyor</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>bir metin %L1 stil sayfasından fazlasını içeriyor</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>bir metnin biçimleri %L1 stil bildiriminden fazlasını içeriyor</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>Projenin şu metinleri dışarıda bırakıldı:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>Proje kaydedildiğinde dışarıda bırakılan metinler projede korunur.</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1 (“%2” ile başlayan metin)</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
</context>
</TS>
