<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Identity</name>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Telif hakkı © %1 %2. Tüm hakları saklıdır.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Closing File</source>
        <translation>Dosya kapatılıyor</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Değişikliklerinizi kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and lose your changes?</source>
        <translation>Çıkıp değişikliklerinizi kaybetmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Çıkmak istediğinizden emin misiniz?</translation>
    </message>
</context>
</TS>
