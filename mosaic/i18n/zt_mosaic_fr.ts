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
        <translation>Rétablir l&apos;original</translation>
    </message>
</context>
<context>
    <name>TarmenoAppliance</name>
    <message>
        <source>No background yet.</source>
        <translation>Pas encore d&apos;arrière-plan.</translation>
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
    <name>TarmenoApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Select Background</source>
        <translation>Choisir l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Step 1: Select a photo as background.</source>
        <translation>Étape 1 : choisissez une photo comme arrière-plan.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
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
        <translation>Options</translation>
    </message>
    <message>
        <source>Column Count:</source>
        <translation>Nombre de colonnes :</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>Taille des vignettes :</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
    <message>
        <source>Choose a png with mask</source>
        <translation>Choisir un PNG avec masque</translation>
    </message>
    <message>
        <source>The selected photo is not supported or damaged.</source>
        <translation>La photo choisie n&apos;est pas prise en charge ou est endommagée.</translation>
    </message>
    <message>
        <source>The selected photo has no alpha layer.</source>
        <translation>La photo choisie n&apos;a pas de couche alpha.</translation>
    </message>
</context>
<context>
    <name>TarmenoRetouchApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Autocollants</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Interlace</source>
        <translation>Décalé</translation>
    </message>
    <message>
        <source>Match Color</source>
        <translation>Accorder les couleurs</translation>
    </message>
</context>
<context>
    <name>TarmenoTileAppliance</name>
    <message>
        <source>No files</source>
        <translation>Aucun fichier</translation>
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
        <source>Not enough memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Unknown error happened.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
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
        <translation>Étape 2 : choisissez des photos comme vignettes, plus il y en a, mieux c&apos;est.</translation>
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
