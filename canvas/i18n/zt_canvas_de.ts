<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Mit der linken oder rechten Maustaste ziehen.
 - UMSCHALT halten, um frei zu skalieren
 - BEFEHL halten, um nur zu skalieren
 - ALT halten, um nur zu drehen
 - Doppelklicken, um die Drehung zurückzusetzen.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Delete content</source>
        <translation>Inhalt löschen</translation>
    </message>
    <message>
        <source>All the %L1 selected content will be deleted, do you want to continue?</source>
        <translation>Alle %L1 ausgewählten Inhalte werden gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>A project holds at most %L1 items, and this canvas holds that many already.</source>
        <translation>Ein Projekt fasst höchstens %L1 Elemente, und diese Leinwand hat bereits so viele.</translation>
    </message>
    <message numerus="yes">
        <source>A project holds at most %L1 items: %Ln of the pictures were left out.</source>
        <translation>
            <numerusform>Ein Projekt fasst höchstens %L1 Elemente: %Ln der Bilder wurde weggelassen.</numerusform>
            <numerusform>Ein Projekt fasst höchstens %L1 Elemente: %Ln der Bilder wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 characters together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Die Texte eines Projekts fassen zusammen höchstens %L1 Zeichen; dieser Text hätte %L2 neben den %L3 der anderen.</translation>
    </message>
    <message>
        <source>The pictures in the texts of a project take at most %L1 MB together; this text&apos;s would take %L2 MB beside the %L3 MB of the others.</source>
        <translation>Die Bilder in den Texten eines Projekts belegen zusammen höchstens %L1 MB; die dieses Textes würden %L2 MB neben den %L3 MB der anderen belegen.</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln pictures were not added: their file names hold characters that a project cannot store, such as control characters.</source>
        <translation>
            <numerusform>Dieses Bild wurde nicht hinzugefügt: Sein Dateiname enthält Zeichen, die ein Projekt nicht speichern kann, etwa Steuerzeichen.</numerusform>
            <numerusform>Diese %Ln Bilder wurden nicht hinzugefügt: Ihre Dateinamen enthalten Zeichen, die ein Projekt nicht speichern kann, etwa Steuerzeichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %Ln more.</source>
        <translation>
            <numerusform>Und %Ln weiteres.</numerusform>
            <numerusform>Und %Ln weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>The tables of a project&apos;s texts hold at most %L1 cells together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Die Tabellen der Texte eines Projekts enthalten zusammen höchstens %L1 Zellen; die dieses Textes hätten %L2 neben den %L3 der anderen.</translation>
    </message>
    <message>
        <source>The lists of a project&apos;s texts hold at most %L1 items together; this text&apos;s would hold %L2 beside the %L3 of the others.</source>
        <translation>Die Listen der Texte eines Projekts enthalten zusammen höchstens %L1 Einträge; die dieses Textes hätten %L2 neben den %L3 der anderen.</translation>
    </message>
    <message>
        <source>The texts of a project are made of at most %L1 formatted pieces together; this text would be made of %L2 beside the %L3 of the others.</source>
        <translation>Die Texte eines Projekts bestehen zusammen aus höchstens %L1 formatierten Teilen; dieser Text hätte %L2 neben den %L3 der anderen.</translation>
    </message>
    <message>
        <source>The texts of a project show at most %L1 pictures together; this text would show %L2 beside the %L3 of the others.</source>
        <translation>Die Texte eines Projekts zeigen zusammen höchstens %L1 Bilder; dieser Text würde %L2 neben den %L3 der anderen zeigen.</translation>
    </message>
    <message>
        <source>The texts of a project hold at most %L1 link targets together; this text would hold %L2 beside the %L3 of the others.</source>
        <translation>Die Texte eines Projekts enthalten zusammen höchstens %L1 Linkziele; dieser Text würde %L2 neben den %L3 der anderen enthalten.</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Schattenfarbe</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Schattenfarbe wählen</translation>
    </message>
    <message>
        <source>Shadow Radius</source>
        <translation>Schattenradius</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Schattenfarbe wählen</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Keine Form</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Feinabstimmung</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>%L1 pictures selected</source>
        <translation>%L1 Bilder ausgewählt</translation>
    </message>
    <message>
        <source>%L1 objects selected</source>
        <translation>%L1 Objekte ausgewählt</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Zum Bearbeiten doppelklicken...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Textkurve bearbeiten</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Textform entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>This text cannot be opened in the editor: %1</source>
        <translation>Dieser Text kann nicht im Editor geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>TextTrial</name>
    <message>
        <source>the program %1 cannot be started (%2)</source>
        <translation>das Programm %1 kann nicht gestartet werden (%2)</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>es hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>it ended without an answer</source>
        <translation>es wurde ohne Antwort beendet</translation>
    </message>
    <message>
        <source>This text would take too long to lay out and draw: the window would not answer meanwhile. Shorten it or simplify its formatting, and try again.</source>
        <translation>Das Setzen und Zeichnen dieses Textes würde zu lange dauern; das Fenster würde so lange nicht reagieren. Kürzen Sie ihn oder vereinfachen Sie seine Formatierung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This text would take more memory to lay out and draw than a text may take. Shorten it or simplify its formatting, and try again.</source>
        <translation>Das Setzen und Zeichnen dieses Textes bräuchte mehr Speicher, als ein Text belegen darf. Kürzen Sie ihn oder vereinfachen Sie seine Formatierung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This text could not be tried before it is shown: %1.</source>
        <translation>Dieser Text konnte nicht erprobt werden, bevor er angezeigt wird: %1.</translation>
    </message>
    <message>
        <source>it would take too long to lay out and draw</source>
        <translation>sein Layout und seine Darstellung würden zu lange dauern</translation>
    </message>
    <message>
        <source>it would take too much memory to lay out and draw</source>
        <translation>sein Layout und seine Darstellung würden zu viel Speicher benötigen</translation>
    </message>
    <message>
        <source>with the texts before it, it would take too long to lay out and draw</source>
        <translation>zusammen mit den Texten davor würden Layout und Darstellung zu lange dauern</translation>
    </message>
    <message>
        <source>it could not be tried: %1</source>
        <translation>er konnte nicht erprobt werden: %1</translation>
    </message>
    <message>
        <source>its formatting cannot be kept as it is</source>
        <translation>seine Formatierung kann nicht so erhalten bleiben</translation>
    </message>
</context>
</TS>
