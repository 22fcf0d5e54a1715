<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Teinte</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R :</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>V :</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B :</translation>
    </message>
</context>
<context>
    <name>RichTextBounds</name>
    <message>
        <source>A text holds at most %L1 characters; this one would hold %L2.</source>
        <translation>Un texte contient au plus %L1 caractères ; celui-ci en contiendrait %L2.</translation>
    </message>
    <message>
        <source>This text nests its formatting more than %L1 levels deep.</source>
        <translation>Ce texte imbrique sa mise en forme sur plus de %L1 niveaux.</translation>
    </message>
    <message>
        <source>This text carries more formatting than its %L1 characters allow. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>Ce texte porte plus de mise en forme que ses %L1 caractères ne le permettent. Collez-le en parties plus petites ou avec moins de changements de format.</translation>
    </message>
    <message>
        <source>This text holds markup that can be read in more than one way.</source>
        <translation>Ce texte contient un balisage qui peut être lu de plusieurs façons.</translation>
    </message>
    <message>
        <source>The tables of a text hold at most %L1 cells; this one would hold %L2.</source>
        <translation>Les tableaux d'un texte contiennent au plus %L1 cellules ; celui-ci en contiendrait %L2.</translation>
    </message>
    <message>
        <source>A list holds at most %L1 items; this text would hold one of %L2.</source>
        <translation>Une liste contient au plus %L1 éléments ; ce texte en contiendrait une de %L2.</translation>
    </message>
    <message>
        <source>The lists of a text hold at most %L1 items together; this one would hold %L2.</source>
        <translation>Les listes d'un texte contiennent au plus %L1 éléments en tout ; celui-ci en contiendrait %L2.</translation>
    </message>
    <message>
        <source>A text is made of at most %L1 formatted pieces (paragraphs, runs of one format, cells, pictures); this one would be made of %L2. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>Un texte se compose d'au plus %L1 éléments mis en forme (paragraphes, passages d'une même mise en forme, cellules, images) ; celui-ci en compterait %L2. Collez-le en parties plus petites ou avec moins de changements de mise en forme.</translation>
    </message>
    <message>
        <source>A text shows at most %L1 pictures; this one would show %L2.</source>
        <translation>Un texte affiche au plus %L1 images ; celui-ci en afficherait %L2.</translation>
    </message>
    <message>
        <source>A text holds at most %L1 link targets; this one would hold %L2.</source>
        <translation>Un texte contient au plus %L1 cibles de lien ; celui-ci en contiendrait %L2.</translation>
    </message>
    <message>
        <source>One format of this text is described in %L2 characters; a format may take at most %L1.</source>
        <translation>Une mise en forme de ce texte est décrite en %L2 caractères ; une mise en forme peut en occuper au plus %L1.</translation>
    </message>
    <message>
        <source>A text holds at most %L1 style sheets; this one would hold %L2.</source>
        <translation>Un texte contient au plus %L1 feuilles de style ; celui-ci en contiendrait %L2.</translation>
    </message>
    <message>
        <source>The formats of a text are described in at most %L1 declarations; this one would need %L2. Paste it in smaller parts or with fewer changes of format.</source>
        <translation>Les mises en forme d'un texte sont décrites par %L1 déclarations au plus ; celui-ci en demanderait %L2. Collez-le en parties plus petites ou avec moins de changements de format.</translation>
    </message>
</context>
<context>
    <name>RichTextEditor</name>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Tables nested more than %L1 deep cannot be pasted here.</source>
        <translation>Des tableaux imbriqués sur plus de %L1 niveaux ne peuvent pas être collés ici.</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RichTextForm</name>
    <message>
        <source>The formatting of this text cannot be kept as it is. Simplify the formatting where you changed it last, for instance by taking a table out of a list, and try again.</source>
        <translation>La mise en forme de ce texte ne peut pas être conservée telle quelle. Simplifiez la mise en forme là où vous l’avez modifiée en dernier, par exemple en sortant un tableau d’une liste, puis réessayez.</translation>
    </message>
</context>
</TS>
