<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MosaicMaskMenu</name>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Local Mask</source>
        <translation>Masque local</translation>
    </message>
    <message>
        <source>Restore to original</source>
        <translation>Rétablir l'original</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Aucun fichier</translation>
    </message>
    <message>
        <source>%1 of %2 file(s) selected.</source>
        <translation>%1 fichier(s) sélectionné(s) sur %2.</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 fichier(s)</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Une erreur inconnue s'est produite.</translation>
    </message>
</context>
<context>
    <name>TarmenoTileApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Add Tiles</source>
        <translation>Ajouter des vignettes</translation>
    </message>
    <message>
        <source>Remove Tiles</source>
        <translation>Retirer des vignettes</translation>
    </message>
    <message>
        <source>Step2: Select photos as tiles,  the more the better.</source>
        <translation>Étape 2 : choisissez des photos comme vignettes, plus il y en a, mieux c'est.</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Aucun fichier</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
</TS>
