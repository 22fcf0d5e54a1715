<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Arraste com o botão esquerdo ou direito do rato.
 - Mantenha SHIFT premido para redimensionar livremente
 - Mantenha COMMAND premido para apenas escalar
 - Mantenha ALT premido para apenas rodar
 - Faça duplo clique para repor a rotação.</translation>
    </message>
</context>
</TS>
