<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>Şablonlar</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>Yerel maske</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>Orijinale döndür</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Dosya yok</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) selected.</source>
        <translation>%2 dosyadan %1 tanesi seçildi.</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 dosya</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Yeterli bellek yok.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Bilinmeyen bir hata oluştu.</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>Karo ekle</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>Karoları kaldır</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>Adım 2: Karo olarak fotoğraf seçin; ne kadar çok, o kadar iyi.</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Dosya yok</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
</TS>
