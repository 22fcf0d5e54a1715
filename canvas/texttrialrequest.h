#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QDataStream;
class QDomElement;

// What a trial of texts is handed (TextTrial, TextTrialRunner): how the
// application shows text, and the texts. The trial's own process reads it
// from its standard input.
struct TextTrialRequest
{
    // How the running application shows text. The screen's resolution and
    // pixel ratio go apart, on the trial process's command line: they must
    // be known before its application object is made.
    struct Display
    {
        QString font; // the application font, as QFont::toString() writes it
        QString style; // the widget style's name
        bool rightToLeft = false;
        // The text area of the "Edit Text" dialog's editor.
        QSize editorArea;
        // The largest a canvas view may be (the screen's), and the largest
        // zoom it shows a canvas at.
        QSize view;
        double largestZoom = 1;
    };

    // A text as it reaches a canvas.
    struct Text
    {
        // The item's element as a project holds it; empty for a new text.
        QString element;
        // The text the item then takes, in the stored form (RichTextForm);
        // empty where the element's own is tried.
        QString html;
    };
    // The text of the item element describes, taking html.
    static Text textOf(const QDomElement &element, const QString &html = QString());

    Display display;
    // Where the relative names of the texts' pictures start: the canvas's
    // folder.
    QString folder;
    // The texts of one project, opened together: their resources share the
    // project's allowances.
    bool oneProject = false;
    QList<Text> texts;
};

QDataStream &operator<<(QDataStream &stream, const TextTrialRequest &request);
QDataStream &operator>>(QDataStream &stream, TextTrialRequest &request);
