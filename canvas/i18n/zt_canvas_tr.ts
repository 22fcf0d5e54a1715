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
</context>
</TS>
