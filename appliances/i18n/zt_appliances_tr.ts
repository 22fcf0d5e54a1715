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
        <source>Error saving to the %1 file '%2'</source>
        <translation>%1 dosyasına kaydedilirken hata oluştu: '%2'</translation>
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
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
</context>
</TS>
