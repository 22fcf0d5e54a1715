<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Trascina con il tasto sinistro o destro del mouse.
 - Tieni premuto MAIUSC per ridimensionare liberamente
 - Tieni premuto COMANDO per scalare soltanto
 - Tieni premuto ALT per ruotare soltanto
 - Fai doppio clic per ripristinare la rotazione.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>To Front</source>
        <translation>In primo piano</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>In secondo piano</translation>
    </message>
    <message>
        <source>Delete content</source>
        <translation>Elimina contenuto</translation>
    </message>
    <message>
        <source>All the %L1 selected content will be deleted, do you want to continue?</source>
        <translation>Tutti i %L1 elementi selezionati verranno eliminati. Continuare?</translation>
    </message>
    <message>
        <source>A project holds at most %L1 items, and this canvas holds that many already.</source>
        <translation>Un progetto contiene al massimo %L1 elementi, e questa tela ne ha già tanti.</translation>
    </message>
    <message numerus="yes">
        <source>A project holds at most %L1 items: %Ln of the pictures were left out.</source>
        <translation>
            <numerusform>Un progetto contiene al massimo %L1 elementi: %Ln delle immagini è stata esclusa.</numerusform>
            <numerusform>Un progetto contiene al massimo %L1 elementi: %Ln delle immagini sono state escluse.</numerusform>
        </translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 characters together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>I testi di un progetto contengono insieme al massimo %L1 caratteri; questo testo ne conterrebbe %L2 oltre ai %L3 degli altri.</translation>
    </message>
    <message>
        <source>The pictures in the texts of a project take at most %L1 MB together; this text&apos;s would take %L2 MB beside the %L3 MB of the others.</source>
        <translation>Le immagini nei testi di un progetto occupano al massimo %L1 MB in tutto; quelle di questo testo occuperebbero %L2 MB oltre ai %L3 MB degli altri.</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln pictures were not added: their file names hold characters that a project cannot store, such as control characters.</source>
        <translation>
            <numerusform>Questa immagine non è stata aggiunta: il nome del suo file contiene caratteri che un progetto non può salvare, come i caratteri di controllo.</numerusform>
            <numerusform>Queste %Ln immagini non sono state aggiunte: i nomi dei loro file contengono caratteri che un progetto non può salvare, come i caratteri di controllo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more.</source>
        <translation>
            <numerusform>E %Ln altra.</numerusform>
            <numerusform>E altre %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>The tables of a project&apos;s texts hold at most %L1 cells together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Le tabelle dei testi di un progetto contengono in tutto al massimo %L1 celle; quelle di questo testo ne avrebbero %L2 oltre alle %L3 degli altri.</translation>
    </message>
    <message>
        <source>The lists of a project&apos;s texts hold at most %L1 items together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Gli elenchi dei testi di un progetto contengono in tutto al massimo %L1 voci; quelli di questo testo ne avrebbero %L2 oltre alle %L3 degli altri.</translation>
    </message>
    <message>
        <source>The texts of a project are made of at most %L1 formatted pieces together; this text would be made of %L2 beside the %L3 of the others.</source>
        <translation>I testi di un progetto sono composti in tutto al massimo da %L1 parti formattate; questo testo ne avrebbe %L2 oltre alle %L3 degli altri.</translation>
    </message>
    <message>
        <source>The texts of a project show at most %L1 pictures together; this text would show %L2 beside the %L3 of the others.</source>
        <translation>I testi di un progetto mostrano in tutto al massimo %L1 immagini; questo testo ne mostrerebbe %L2 oltre alle %L3 degli altri.</translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 link targets together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>I testi di un progetto contengono in tutto al massimo %L1 destinazioni di collegamento; questo testo ne conterrebbe %L2 oltre alle %L3 degli altri.</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>In primo piano</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>In secondo piano</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Prospettiva</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Colore dell&apos;ombra</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Scegli il colore dell&apos;ombra</translation>
    </message>
    <message>
        <source>Shadow Radius</source>
        <translation>Raggio dell&apos;ombra</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Scegli il colore dell&apos;ombra</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Nessuna forma</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Regolazione fine</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>In primo piano</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>In secondo piano</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Rifletti O</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Rifletti V</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Specchio</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Rifletti verticalmente</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>%L1 pictures selected</source>
        <translation>%L1 immagini selezionate</translation>
    </message>
    <message>
        <source>%L1 objects selected</source>
        <translation>%L1 oggetti selezionati</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Fai doppio clic per modificare...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>In primo piano</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>In secondo piano</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Modifica curva del testo</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Rimuovi forma del testo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>This text cannot be opened in the editor: %1</source>
        <translation>Questo testo non può essere aperto nell’editor: %1</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>TextTrial</name>
    <message>
        <source>the program %1 cannot be started (%2)</source>
        <translation>il programma %1 non può essere avviato (%2)</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>non ha risposto in tempo</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>è terminato senza rispondere</translation>
    </message>
    <message>
        <source>This text would take too long to lay out and draw: the window would not answer meanwhile. Shorten it or simplify its formatting, and try again.</source>
        <translation>L’impaginazione e il disegno di questo testo richiederebbero troppo tempo e nel frattempo la finestra non risponderebbe. Accorcialo o semplificane la formattazione, poi riprova.</translation>
    </message>
    <message>
        <source>This text would take more memory to lay out and draw than a text may take. Shorten it or simplify its formatting, and try again.</source>
        <translation>L’impaginazione e il disegno di questo testo richiederebbero più memoria di quanta ne possa usare un testo. Accorcialo o semplificane la formattazione, poi riprova.</translation>
    </message>
    <message>
        <source>This text could not be tried before it is shown: %1.</source>
        <translation>Non è stato possibile provare questo testo prima di mostrarlo: %1.</translation>
    </message>
    <message>
        <source>it would take too long to lay out and draw</source>
        <translation>impaginarlo e disegnarlo richiederebbe troppo tempo</translation>
    </message>
    <message>
        <source>it would take too much memory to lay out and draw</source>
        <translation>impaginarlo e disegnarlo richiederebbe troppa memoria</translation>
    </message>
    <message>
        <source>with the texts before it, it would take too long to lay out and draw</source>
        <translation>insieme ai testi che lo precedono, impaginarlo e disegnarlo richiederebbe troppo tempo</translation>
    </message>
    <message>
        <source>it could not be tried: %1</source>
        <translation>non è stato possibile provarlo: %1</translation>
    </message>
    <message>
        <source>its formatting cannot be kept as it is</source>
        <translation>la sua formattazione non può essere mantenuta così com’è</translation>
    </message>
</context>
</TS>
