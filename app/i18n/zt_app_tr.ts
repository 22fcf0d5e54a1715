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
</TS>
