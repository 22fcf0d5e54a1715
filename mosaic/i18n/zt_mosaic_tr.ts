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
    <name>TarmenoAppliance</name>
    <message>
        <source>No background yet.</source>
        <translation>Henüz arka plan yok.</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>İnce ayar</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Kenarlık</translation>
    </message>
</context>
<context>
    <name>TarmenoApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Select Background</source>
        <translation>Arka plan seç</translation>
    </message>
    <message>
        <source>Step 1: Select a photo as background.</source>
        <translation>Adım 1: Arka plan olarak bir fotoğraf seçin.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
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
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Column Count:</source>
        <translation>Sütun sayısı:</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>Karo boyutu:</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Yeterli bellek yok.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Bilinmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>Choose a png with mask</source>
        <translation>Maskeli bir PNG seçin</translation>
    </message>
    <message>
        <source>The selected photo is not supported or damaged.</source>
        <translation>Seçilen fotoğraf desteklenmiyor veya bozuk.</translation>
    </message>
    <message>
        <source>The selected photo has no alpha layer.</source>
        <translation>Seçilen fotoğrafta alfa katmanı yok.</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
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
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mod:</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Döşeme</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>Kaydırmalı</translation>
    </message>
    <message>
        <source>Match Color</source>
        <translation>Rengi eşleştir</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Dosya yok</translation>
    </message>
    <message>
        <source>%L1 of %L2 file(s) selected.</source>
        <translation>%L2 dosyadan %L1 tanesi seçildi.</translation>
    </message>
    <message>
        <source>%L1 file(s)</source>
        <translation>%L1 dosya</translation>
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
