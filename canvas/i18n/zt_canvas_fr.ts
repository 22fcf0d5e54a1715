<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Faites glisser avec le bouton gauche ou droit de la souris.
 - Maintenez MAJ pour redimensionner librement
 - Maintenez COMMANDE pour mettre à l'échelle uniquement
 - Maintenez ALT pour faire pivoter uniquement
 - Double-cliquez pour rétablir la rotation.</translation>
    </message>
</context>
</TS>
