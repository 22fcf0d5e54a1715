<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>PRetouchAppliance</name>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Réglages fins</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
</context>
<context>
    <name>PRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter un texte</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Fine-tuning &amp; Decoration</source>
        <translation>Réglages fins et décoration</translation>
    </message>
</context>
<context>
    <name>PanoramaAppliance</name>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Aucun fichier</translation>
    </message>
    <message>
        <source>For horizontal panoramas, you need to select 2 or more photos.</source>
        <translation>Pour un panorama horizontal, sélectionnez au moins 2 photos.</translation>
    </message>
    <message>
        <source>For vertical panoramas, you need to select 2 or more photos.</source>
        <translation>Pour un panorama vertical, sélectionnez au moins 2 photos.</translation>
    </message>
    <message>
        <source>For 360-degree panoramas, you need to select 6 or more photos.</source>
        <translation>Pour un panorama à 360 degrés, sélectionnez au moins 6 photos.</translation>
    </message>
    <message>
        <source>For tile panoramas, you need to select 4 to 16 photos.</source>
        <translation>Pour un panorama en grille, sélectionnez de 4 à 16 photos.</translation>
    </message>
    <message>
        <source>%L1 of %L2 file(s) selected.</source>
        <translation>%L1 fichier(s) sélectionné(s) sur %L2.</translation>
    </message>
    <message>
        <source>%L1 file(s)</source>
        <translation>%L1 fichier(s)</translation>
    </message>
    <message>
        <source>The selected photos are too small.</source>
        <translation>Les photos sélectionnées sont trop petites.</translation>
    </message>
    <message>
        <source>Some selected photos are not supported or damaged.</source>
        <translation>Certaines photos sélectionnées ne sont pas prises en charge ou sont endommagées.</translation>
    </message>
    <message>
        <source>The selected photos do not have the same pixel size and therefore cannot be stitched.</source>
        <translation>Les photos sélectionnées n&apos;ont pas la même taille en pixels et ne peuvent donc pas être assemblées.</translation>
    </message>
    <message>
        <source>Stitching failed.</source>
        <translation>L&apos;assemblage a échoué.</translation>
    </message>
</context>
<context>
    <name>PanoramaApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>Ajouter des photos</translation>
    </message>
    <message>
        <source>Select a group of photos and suitable options.</source>
        <translation>Sélectionnez un groupe de photos et les options adaptées.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>1/2 Size</source>
        <translation>1/2 de la taille</translation>
    </message>
    <message>
        <source>1/4 Size</source>
        <translation>1/4 de la taille</translation>
    </message>
    <message>
        <source>For printing,  select original size.  
For digital display or web sharing,  select a small size.</source>
        <translation>Pour l&apos;impression, choisissez la taille d&apos;origine.
Pour l&apos;affichage à l&apos;écran ou le partage sur le Web, choisissez une petite taille.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Grille</translation>
    </message>
</context>
</TS>
