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
 - Maintenez COMMANDE pour mettre à l&apos;échelle uniquement
 - Maintenez ALT pour faire pivoter uniquement
 - Double-cliquez pour rétablir la rotation.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Calque</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>To Front</source>
        <translation>Au premier plan</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>À l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Delete content</source>
        <translation>Supprimer le contenu</translation>
    </message>
    <message>
        <source>All the %L1 selected content will be deleted, do you want to continue?</source>
        <translation>Les %L1 éléments sélectionnés seront supprimés. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>A project holds at most %L1 items, and this canvas holds that many already.</source>
        <translation>Un projet contient au plus %L1 éléments, et ce canevas en contient déjà autant.</translation>
    </message>
    <message numerus="yes">
        <source>A project holds at most %L1 items: %Ln of the pictures were left out.</source>
        <translation>
            <numerusform>Un projet contient au plus %L1 éléments : %Ln des images a été laissée de côté.</numerusform>
            <numerusform>Un projet contient au plus %L1 éléments : %Ln des images ont été laissées de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 characters together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Les textes d&apos;un projet contiennent au plus %L1 caractères au total ; celui-ci en contiendrait %L2 en plus des %L3 des autres.</translation>
    </message>
    <message>
        <source>The pictures in the texts of a project take at most %L1 MB together; this text&apos;s would take %L2 MB beside the %L3 MB of the others.</source>
        <translation>Les images des textes d&apos;un projet occupent au plus %L1 Mo ensemble ; celles de ce texte occuperaient %L2 Mo en plus des %L3 Mo des autres.</translation>
    </message>
    <message>
        <source>The tables of a project&apos;s texts hold at most %L1 cells together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Les tableaux des textes d&apos;un projet contiennent au plus %L1 cellules en tout ; ceux de ce texte en contiendraient %L2 en plus des %L3 des autres.</translation>
    </message>
    <message>
        <source>The lists of a project&apos;s texts hold at most %L1 items together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Les listes des textes d&apos;un projet contiennent au plus %L1 éléments en tout ; celles de ce texte en contiendraient %L2 en plus des %L3 des autres.</translation>
    </message>
    <message>
        <source>The texts of a project are made of at most %L1 formatted pieces together; this text would be made of %L2 beside the %L3 of the others.</source>
        <translation>Les textes d&apos;un projet se composent d&apos;au plus %L1 éléments mis en forme en tout ; ce texte en compterait %L2 en plus des %L3 des autres.</translation>
    </message>
    <message>
        <source>The texts of a project show at most %L1 pictures together; this text would show %L2 beside the %L3 of the others.</source>
        <translation>Les textes d&apos;un projet affichent au plus %L1 images en tout ; ce texte en afficherait %L2 en plus des %L3 des autres.</translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 link targets together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Les textes d&apos;un projet contiennent au plus %L1 cibles de lien en tout ; ce texte en contiendrait %L2 en plus des %L3 des autres.</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln pictures were not added: their file names hold characters that a project cannot store, such as control characters.</source>
        <translation>
            <numerusform>Cette image n’a pas été ajoutée : son nom de fichier contient des caractères qu’un projet ne peut pas enregistrer, comme des caractères de contrôle.</numerusform>
            <numerusform>Ces %Ln images n’ont pas été ajoutées : leurs noms de fichier contiennent des caractères qu’un projet ne peut pas enregistrer, comme des caractères de contrôle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more.</source>
        <translation>
            <numerusform>Et %Ln autre.</numerusform>
            <numerusform>Et %Ln autres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Au premier plan</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>À l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Choisir la couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Shadow Radius</source>
        <translation>Rayon de l&apos;ombre</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Choisir la couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Aucune forme</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Réglages fins</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Au premier plan</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>À l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Retourner H</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Retourner V</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>%L1 pictures selected</source>
        <translation>%L1 images sélectionnées</translation>
    </message>
    <message>
        <source>%L1 objects selected</source>
        <translation>%L1 objets sélectionnés</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Double-cliquez pour modifier...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Au premier plan</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>À l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Modifier la courbe du texte</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Supprimer la forme du texte</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>This text cannot be opened in the editor: %1</source>
        <translation>Ce texte ne peut pas être ouvert dans l’éditeur : %1</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>TextTrial</name>
    <message>
        <source>the program %1 cannot be started (%2)</source>
        <translation>le programme %1 ne peut pas être lancé (%2)</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>il n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>il s’est arrêté sans répondre</translation>
    </message>
    <message>
        <source>This text would take too long to lay out and draw: the window would not answer meanwhile. Shorten it or simplify its formatting, and try again.</source>
        <translation>La mise en page et l’affichage de ce texte prendraient trop de temps : la fenêtre ne répondrait plus pendant ce temps. Raccourcissez-le ou simplifiez sa mise en forme, puis réessayez.</translation>
    </message>
    <message>
        <source>This text would take more memory to lay out and draw than a text may take. Shorten it or simplify its formatting, and try again.</source>
        <translation>La mise en page et l’affichage de ce texte demanderaient plus de mémoire qu’un texte ne peut en prendre. Raccourcissez-le ou simplifiez sa mise en forme, puis réessayez.</translation>
    </message>
    <message>
        <source>This text could not be tried before it is shown: %1.</source>
        <translation>Ce texte n’a pas pu être essayé avant d’être affiché : %1.</translation>
    </message>
    <message>
        <source>it would take too long to lay out and draw</source>
        <translation>sa mise en page et son dessin prendraient trop de temps</translation>
    </message>
    <message>
        <source>it would take too much memory to lay out and draw</source>
        <translation>sa mise en page et son dessin demanderaient trop de mémoire</translation>
    </message>
    <message>
        <source>with the texts before it, it would take too long to lay out and draw</source>
        <translation>avec les textes qui le précèdent, sa mise en page et son dessin prendraient trop de temps</translation>
    </message>
    <message>
        <source>it could not be tried: %1</source>
        <translation>il n’a pas pu être essayé : %1</translation>
    </message>
    <message>
        <source>its formatting cannot be kept as it is</source>
        <translation>sa mise en forme ne peut pas être conservée telle quelle</translation>
    </message>
</context>
</TS>
