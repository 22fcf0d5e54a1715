<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Impossibile caricare il file.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Impossibile salvare il file:</translation>
    </message>
</context>
<context>
    <name>CanvasZoomBar</name>
    <message>
        <source>Fit in</source>
        <translation>Adatta</translation>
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
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>Dimensione automatica</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>Dimensione personalizzata...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>Seleziona il colore della tela</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>Seleziona il colore superiore della tela</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>Seleziona il colore inferiore della tela</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Aggiungi sfondo</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Rimuovi sfondo</translation>
    </message>
    <message>
        <source>%1 x %2 Pix (Locked)</source>
        <translation>%1 x %2 px (bloccato)</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>Apri progetto collage</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Adesivi</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>Dimensione della tela</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Sfumature</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>Riempi</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>Allunga</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>Dimensione tela</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
</context>
<context>
    <name>HomeAppliance</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Stampante:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Nessuna stampante trovata&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Orientamento pagina:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Modalità colore:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Adatta alla pagina</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Impossibile salvare il file:</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Scegli la posizione del PDF</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>Errore del file</translation>
    </message>
    <message>
        <source>Error saving to the %1 file &apos;%2&apos;</source>
        <translation>Errore durante il salvataggio nel file %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>Seleziona il file del collage</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>Collage (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Errore di caricamento</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>Impossibile caricare il file del collage %1</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>Errore di analisi</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>Impossibile analizzare il file del collage %1. L&apos;errore era: %2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>Queste immagini del progetto non sono state trovate:</translation>
    </message>
    <message>
        <source>entity declarations are not supported</source>
        <translation>le dichiarazioni di entità non sono supportate</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>elementi annidati oltre %L1 livelli</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>più di %L1 elementi</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>Altre %Ln nei dettagli.</numerusform>
            <numerusform>Altre %Ln nei dettagli.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>il file supera %L1 MB</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>un elemento ha più di %L1 attributi</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>più di %L1 elementi XML</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>più di %L1 attributi</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>un&apos;immagine indica più di %L1 file</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>un&apos;immagine contiene più di %L1 effetti</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>un testo contiene più di %L1 caratteri</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>i testi contengono in tutto più di %L1 caratteri</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>Queste immagini del progetto sono state escluse: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>un testo annida tabelle per più di %L1 livelli</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>un testo ha più formattazione di quanta ne consentano i suoi caratteri</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>Queste immagini del progetto sono mostrate senza i loro effetti: %1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>Salvando il progetto, le immagini escluse vengono conservate.</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>Salvando il progetto i loro effetti vengono mantenuti.</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>un testo contiene un markup che può essere letto in più di un modo</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>un testo annida i suoi elementi per più di %L1 livelli</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>le tabelle di un testo contengono più di %L1 celle</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>le dichiarazioni di elenchi di attributi non sono supportate</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>la codifica dichiarata non corrisponde ai byte del file</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>un elenco di un testo contiene più di %L1 voci</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>gli elenchi di un testo contengono più di %L1 voci</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>un testo contiene più di %L1 elementi</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>un testo mostra più di %L1 immagini</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>un testo contiene più di %L1 ancore</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>un attributo style di un testo supera i %L1 caratteri</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>le tabelle dei testi contengono in tutto più di %L1 celle</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>gli elenchi dei testi contengono in tutto più di %L1 voci</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>i testi contengono in tutto più di %L1 elementi</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>i testi mostrano in tutto più di %L1 immagini</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>i testi contengono in tutto più di %L1 ancore</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>la codifica dichiarata %1 non è supportata</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>un testo contiene più di %L1 fogli di stile</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>i formati di un testo contengono più di %L1 dichiarazioni di stile</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>Questi testi del progetto sono stati esclusi:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>Salvando il progetto, i testi esclusi vengono conservati.</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1 (il testo che inizia con «%2»)</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
</context>
</TS>
