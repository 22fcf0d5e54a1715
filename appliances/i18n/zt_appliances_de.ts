<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Datei konnte nicht gespeichert werden:</translation>
    </message>
</context>
<context>
    <name>CanvasZoomBar</name>
    <message>
        <source>Fit in</source>
        <translation>Einpassen</translation>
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
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Self-Adaption Size</source>
        <translation>Automatische Größe</translation>
    </message>
    <message>
        <source>Custom Size...</source>
        <translation>Benutzerdefinierte Größe...</translation>
    </message>
    <message>
        <source>Select canvas color</source>
        <translation>Leinwandfarbe wählen</translation>
    </message>
    <message>
        <source>Select canvas top color</source>
        <translation>Obere Leinwandfarbe wählen</translation>
    </message>
    <message>
        <source>Select canvas bottom color</source>
        <translation>Untere Leinwandfarbe wählen</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Hintergrund hinzufügen</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message>
        <source>%1 x %2 Pix (Locked)</source>
        <translation>%1 x %2 Pix (gesperrt)</translation>
    </message>
    <message>
        <source>%1 x %2 Pix</source>
        <translation>%1 x %2 Pix</translation>
    </message>
</context>
<context>
    <name>CollageApplianceElements</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Open Collage Project</source>
        <translation>Collage-Projekt öffnen</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Leinwand</translation>
    </message>
    <message>
        <source>Canvas Size</source>
        <translation>Leinwandgröße</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster zeigen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>Keep ratio by expanding</source>
        <translation>Ausfüllen</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>Strecken</translation>
    </message>
</context>
<context>
    <name>ExactSizeDialog</name>
    <message>
        <source>Canvas Size</source>
        <translation>Leinwandgröße</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
</context>
<context>
    <name>HomeAppliance</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Keine Drucker gefunden&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Seitenausrichtung:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Farbmodus:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>An Seite anpassen</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to save file:</source>
        <translation>Datei konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Speicherort für PDF wählen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Error saving to the %1 file &apos;%2&apos;</source>
        <translation>Fehler beim Speichern in die %1-Datei „%2“</translation>
    </message>
    <message>
        <source>Select the Collage file</source>
        <translation>Collage-Datei auswählen</translation>
    </message>
    <message>
        <source>Collage (*.rvx2)</source>
        <translation>Collage (*.rvx2)</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Ladefehler</translation>
    </message>
    <message>
        <source>Unable to load the Collage file %1</source>
        <translation>Die Collage-Datei %1 kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Parsing error</source>
        <translation>Analysefehler</translation>
    </message>
    <message>
        <source>Unable to parse the Collage file %1. The error was: %2</source>
        <translation>Die Collage-Datei %1 kann nicht gelesen werden. Der Fehler war: %2</translation>
    </message>
    <message>
        <source>These pictures of the project could not be found:</source>
        <translation>Diese Bilder des Projekts wurden nicht gefunden:</translation>
    </message>
    <message>
        <source>entity declarations are not supported</source>
        <translation>Entitätsdeklarationen werden nicht unterstützt</translation>
    </message>
    <message>
        <source>elements nested deeper than %L1 levels</source>
        <translation>Elemente tiefer als %L1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>more than %L1 items</source>
        <translation>mehr als %L1 Elemente</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in the details.</source>
        <translation>
            <numerusform>%Ln weiteres in den Details.</numerusform>
            <numerusform>%Ln weitere in den Details.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than %L1 MB</source>
        <translation>die Datei ist größer als %L1 MB</translation>
    </message>
    <message>
        <source>an element has more than %L1 attributes</source>
        <translation>ein Element hat mehr als %L1 Attribute</translation>
    </message>
    <message>
        <source>more than %L1 elements</source>
        <translation>mehr als %L1 XML-Elemente</translation>
    </message>
    <message>
        <source>more than %L1 attributes</source>
        <translation>mehr als %L1 Attribute</translation>
    </message>
    <message>
        <source>a picture names more than %L1 files</source>
        <translation>ein Bild nennt mehr als %L1 Dateien</translation>
    </message>
    <message>
        <source>a picture holds more than %L1 effects</source>
        <translation>ein Bild enthält mehr als %L1 Effekte</translation>
    </message>
    <message>
        <source>a text holds more than %L1 characters</source>
        <translation>ein Text enthält mehr als %L1 Zeichen</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 characters together</source>
        <translation>die Texte enthalten zusammen mehr als %L1 Zeichen</translation>
    </message>
    <message>
        <source>These pictures of the project were left out: %1</source>
        <translation>Diese Bilder des Projekts wurden ausgelassen: %1</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>a text nests tables deeper than %L1 levels</source>
        <translation>ein Text verschachtelt Tabellen tiefer als %L1 Ebenen</translation>
    </message>
    <message>
        <source>a text holds more formatting than its characters allow</source>
        <translation>ein Text trägt mehr Formatierung, als seine Zeichen erlauben</translation>
    </message>
    <message>
        <source>These pictures of the project are shown without their effects: %1</source>
        <translation>Diese Bilder des Projekts werden ohne ihre Effekte angezeigt: %1</translation>
    </message>
    <message>
        <source>Saving the project keeps the pictures left out.</source>
        <translation>Beim Speichern des Projekts bleiben die ausgelassenen Bilder darin erhalten.</translation>
    </message>
    <message>
        <source>Saving the project keeps their effects.</source>
        <translation>Beim Speichern des Projekts bleiben ihre Effekte erhalten.</translation>
    </message>
    <message>
        <source>a text holds markup that can be read in more than one way</source>
        <translation>ein Text enthält Auszeichnungen, die sich auf mehr als eine Weise lesen lassen</translation>
    </message>
    <message>
        <source>a text nests its elements deeper than %L1 levels</source>
        <translation>ein Text verschachtelt seine Elemente tiefer als %L1 Ebenen</translation>
    </message>
    <message>
        <source>the tables of a text hold more than %L1 cells</source>
        <translation>die Tabellen eines Textes enthalten mehr als %L1 Zellen</translation>
    </message>
    <message>
        <source>attribute-list declarations are not supported</source>
        <translation>Attributlistendeklarationen werden nicht unterstützt</translation>
    </message>
    <message>
        <source>the declared encoding does not match the file&apos;s bytes</source>
        <translation>die deklarierte Kodierung passt nicht zu den Bytes der Datei</translation>
    </message>
    <message>
        <source>a list of a text holds more than %L1 items</source>
        <translation>eine Liste eines Textes enthält mehr als %L1 Einträge</translation>
    </message>
    <message>
        <source>the lists of a text hold more than %L1 items</source>
        <translation>die Listen eines Textes enthalten mehr als %L1 Einträge</translation>
    </message>
    <message>
        <source>a text holds more than %L1 elements</source>
        <translation>ein Text enthält mehr als %L1 Elemente</translation>
    </message>
    <message>
        <source>a text shows more than %L1 pictures</source>
        <translation>ein Text zeigt mehr als %L1 Bilder</translation>
    </message>
    <message>
        <source>a text holds more than %L1 anchors</source>
        <translation>ein Text enthält mehr als %L1 Anker</translation>
    </message>
    <message>
        <source>a style attribute of a text is longer than %L1 characters</source>
        <translation>ein style-Attribut eines Textes ist länger als %L1 Zeichen</translation>
    </message>
    <message>
        <source>the tables of the texts hold more than %L1 cells together</source>
        <translation>die Tabellen der Texte enthalten zusammen mehr als %L1 Zellen</translation>
    </message>
    <message>
        <source>the lists of the texts hold more than %L1 items together</source>
        <translation>die Listen der Texte enthalten zusammen mehr als %L1 Einträge</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 elements together</source>
        <translation>die Texte enthalten zusammen mehr als %L1 Elemente</translation>
    </message>
    <message>
        <source>the texts show more than %L1 pictures together</source>
        <translation>die Texte zeigen zusammen mehr als %L1 Bilder</translation>
    </message>
    <message>
        <source>the texts hold more than %L1 anchors together</source>
        <translation>die Texte enthalten zusammen mehr als %L1 Anker</translation>
    </message>
    <message>
        <source>the declared encoding %1 is not supported</source>
        <translation>die deklarierte Kodierung %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>a text holds more than %L1 style sheets</source>
        <translation>ein Text enthält mehr als %L1 Stylesheets</translation>
    </message>
    <message>
        <source>the formats of a text hold more than %L1 style declarations</source>
        <translation>die Formate eines Textes enthalten mehr als %L1 Stildeklarationen</translation>
    </message>
    <message>
        <source>These texts of the project were left out:</source>
        <translation>Diese Texte des Projekts wurden ausgelassen:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>A text left out: its first words in quotes, then why.</extracomment>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>Saving the project keeps the texts left out.</source>
        <translation>Beim Speichern des Projekts bleiben die ausgelassenen Texte darin erhalten.</translation>
    </message>
    <message>
        <source>%1 (the text beginning &quot;%2&quot;)</source>
        <translation>%1 (der Text, der mit „%2“ beginnt)</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
</TS>
