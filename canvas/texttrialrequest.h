#pragma once

#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>

class QDataStream;
class QDomElement;

// What a trial of texts is handed (TextTrial, TextTrialRunner): how the
// application shows text, and the texts. The trial's own process reads it
// from its standard input.
struct TextTrialRequest
{
    // How the running application shows text. The screen's resolution and
    // pixel ratio also go on the trial process's command line: they must be
    // known before its application object is made.
    struct Display
    {
        double logicalDpi = 96;
        double pixelRatio = 1;
        QString font; // the application font, as QFont::toString() writes it
        QString style; // the widget style's name
        bool rightToLeft = false;
        // The largest a canvas view may be (the screen's), and the largest
        // zoom it shows a canvas at.
        QSize view;
        double largestZoom = 1;
    };

    // The sides of a text that are tried: the canvas item's, the editor's.
    enum Side : quint8 {
        ItemSide = 1,
        EditorSide = 2,
        BothSides = ItemSide | EditorSide,
    };

    // What a paste brings, tried before anything imports it: the clipboard's
    // data in the one format the paste takes, and where it goes.
    struct Paste
    {
        QString format; // a MIME type: text/markdown, text/html, text/plain...
        QString data;
        // The editor's text the paste goes into, as Qt writes it, and the
        // selection it replaces; empty for a new text pasted onto a canvas.
        QString editorHtml;
        int anchor = 0;
        int position = 0;
        // The default font of the text, as QFont::toString() writes it.
        QString defaultFont;

        bool isNull() const { return format.isEmpty(); }
    };

    // A text as it reaches a canvas.
    struct Text
    {
        // The item's element as a project holds it; empty for a new text.
        QString element;
        // The text the item then takes, in the stored form (RichTextForm);
        // empty where the element's own is tried, or a paste makes it.
        QString html;
        // How the item stretches the text it takes, as the item's handles
        // left it (TextContent::layoutStretch); empty where the element's
        // own rectangle tells.
        QSizeF stretch;
        // A paste that makes the text, from the element's (or a new text).
        Paste paste;
        Side sides = BothSides;
    };
    // The text of the item element describes, taking html.
    static Text textOf(const QDomElement &element, const QString &html = QString());
    // The same, the element's own text left out (so that it is not read
    // first): the element gives the item's place, shape and font, and html,
    // or what a paste makes, its text.
    static Text textInPlaceOf(const QDomElement &element, const QString &html);

    Display display;
    // Where the relative names of the texts' pictures start: the canvas's
    // folder.
    QString folder;
    // The texts of one project, opened together: their resources share the
    // project's allowances.
    bool oneProject = false;
    // How many trial processes try texts side by side with this one: what
    // the same work costs depends on it, so the reference is measured under
    // as many.
    int sideBySide = 1;
    // Whether the process measures its reference before the texts (when it
    // has none yet, or one measured a while ago or beside another number of
    // processes). Else it tries them at once, and the parent judges them
    // against the least reference any machine measures: a text within its
    // budget counted so is accepted, any other tried again after a reference.
    bool measureFirst = true;
    QList<Text> texts;
};

QDataStream &operator<<(QDataStream &stream, const TextTrialRequest &request);
QDataStream &operator>>(QDataStream &stream, TextTrialRequest &request);
