<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>اسحب بزر الماوس الأيسر أو الأيمن.
 - اضغط مع الاستمرار على SHIFT لتغيير الحجم بحرية
 - اضغط مع الاستمرار على COMMAND للتحجيم فقط
 - اضغط مع الاستمرار على ALT للتدوير فقط
 - انقر نقرًا مزدوجًا لاستعادة التدوير.</translation>
    </message>
</context>
</TS>
