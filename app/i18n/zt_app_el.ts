<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Identity</name>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Πνευματικά δικαιώματα © %1 %2. Με την επιφύλαξη παντός δικαιώματος.</translation>
    </message>
</context>
</TS>
