<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Impossible de charger le fichier.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Impossible d&apos;enregistrer le fichier :</translation>
    </message>
</context>
<context>
    <name>CanvasZoomBar</name>
    <message>
        <source>Fit in</source>
        <translation>Ajuster</translation>
    </message>
</context>
<context>
    <name>CollageAppliance</name>
    <message>
        <source>Collage</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur d’arrière-plan</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Image d’arrière-plan</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>Taille automatique</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>Taille personnalisée...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>Choisir la couleur du canevas</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>Choisir la couleur du haut du canevas</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>Choisir la couleur du bas du canevas</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Ajouter un arrière-plan</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Supprimer l’arrière-plan</translation>
    </message>
    <message>
        <source>%1 x %2 Pix (Locked)</source>
        <translation>%1 x %2 px (verrouillé)</translation>
    </message>
    <message>
        <source>%1 x %2 Pix</source>
        <translation>%1 x %2 px</translation>
    </message>
</context>
<context>
    <name>CollageApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>Ouvrir un projet de collage</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir le projet</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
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
        <source>Canvas</source>
        <translation>Canevas</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>Taille du canevas</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>Étirer</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>Taille du canevas</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
</context>
<context>
    <name>HomeAppliance</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Aucune imprimante trouvée&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Orientation de la page :</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Mode couleur :</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajuster à la page</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Impossible d&apos;enregistrer le fichier :</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Choisir l&apos;emplacement du PDF</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Error saving to the %1 file &apos;%2&apos;</source>
        <translation>Erreur lors de l’enregistrement dans le fichier %1 « %2 »</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>Sélectionner le fichier de collage</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>Collage (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Erreur de chargement</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>Impossible de charger le fichier de collage %1</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>Erreur d’analyse</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>Impossible d’analyser le fichier de collage %1. L’erreur était : %2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>Ces images du projet sont introuvables :</translation>
    </message>
    <message>
        <source>entity declarations are not supported</source>
        <translation>les déclarations d’entités ne sont pas prises en charge</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>éléments imbriqués sur plus de %L1 niveaux</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>plus de %L1 éléments</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>%Ln de plus dans les détails.</numerusform>
            <numerusform>%Ln de plus dans les détails.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>le fichier dépasse %L1 Mo</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>un élément a plus de %L1 attributs</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>plus de %L1 éléments XML</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>plus de %L1 attributs</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>une image désigne plus de %L1 fichiers</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>une image contient plus de %L1 effets</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>un texte contient plus de %L1 caractères</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>les textes contiennent en tout plus de %L1 caractères</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>Ces images du projet ont été laissées de côté : %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>un texte imbrique des tableaux sur plus de %L1 niveaux</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>un texte porte plus de mise en forme que ses caractères ne le permettent</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>Ces images du projet sont affichées sans leurs effets : %1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>L’enregistrement du projet conserve les images laissées de côté.</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>L’enregistrement du projet conserve leurs effets.</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>un texte contient un balisage qui peut être lu de plusieurs façons</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>un texte imbrique ses éléments sur plus de %L1 niveaux</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>les tableaux d&apos;un texte contiennent plus de %L1 cellules</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>les déclarations de listes d’attributs ne sont pas prises en charge</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>l’encodage déclaré ne correspond pas aux octets du fichier</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>une liste d&apos;un texte contient plus de %L1 éléments</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>les listes d&apos;un texte contiennent plus de %L1 éléments</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>un texte contient plus de %L1 éléments</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>un texte affiche plus de %L1 images</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>un texte contient plus de %L1 ancres</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>un attribut style d&apos;un texte dépasse %L1 caractères</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>les tableaux des textes contiennent plus de %L1 cellules en tout</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>les listes des textes contiennent plus de %L1 éléments en tout</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>les textes contiennent plus de %L1 éléments en tout</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>les textes affichent plus de %L1 images en tout</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>les textes contiennent plus de %L1 ancres en tout</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>l’encodage déclaré %1 n’est pas pris en charge</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>un texte contient plus de %L1 feuilles de style</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>les mises en forme d&apos;un texte contiennent plus de %L1 déclarations de style</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>Ces textes du projet ont été laissés de côté :</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>L’enregistrement du projet conserve les textes laissés de côté.</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1 (le texte commençant par « %2 »)</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
</TS>
