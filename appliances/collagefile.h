#pragma once

#include "canvas.h"

#include <QDomDocument>
#include <QList>
#include <QString>

// The ".rvx2" collage project: an XML document whose root "Collage" (format 2
// and the application version) holds the canvas's own "canvas" element.
// Errors are shown to the user here, in message boxes without parent.

// The project open dialog, starting in the last folder a project was opened
// from; the chosen file, or a null string when cancelled.
QString getOpenCollageFileName();

// The project save dialog, starting in the last folder a project was saved
// to; the chosen name with ".rvx2" appended unless it already ends so (in
// any case), or a null string when cancelled.
QString getSaveCollageFileName();

// Reads the project at path into canvas. The file is checked (ProjectXmlCheck)
// and parsed whole before the canvas is touched, so a file that cannot be
// read, is refused or cannot be parsed leaves the canvas as it was (false,
// after an error box). Pictures of the project that are not found, or that
// memory could not hold, are named in a warning (those beyond what the
// screen holds in its details) and kept for the next save; the rest loads
// (true).
bool loadCollageFile(const QString &path, Canvas *canvas, bool addToRecent);

// A text of a project that an open left out (Canvas::readXml keeps it for
// the next save): its first words, as the user is to see them, and why it
// was left out, in the user's words.
struct LeftOutText
{
    QString firstWords;
    QString reason;
};

// The "Loading error" box of an open that left out pictures or texts, or
// showed pictures without their effects: each group under its heading, one
// line each, the texts as their first words in quotes and why, and last
// what saving now does with them. The box grows with its text, so only the
// lines that fit in half the screen's height are listed there (half leaves
// room for the title, the buttons and lines that wrap); the others go to
// the box's details, which scroll. Nothing is shown when both are empty.
void showLeftOut(const QList<Canvas::LostPicture> &lost, const QList<LeftOutText> &texts);

// Writes canvas as a project to path, replacing the file only once the new
// one is complete. On failure (false, after an error box) the previous file
// is untouched and the canvas still counts as modified if it did before.
bool saveCollageFile(const QString &path, Canvas *canvas);

// The project as one document, as saveCollageFile() writes it (UTF-8, each
// level indented by two blanks): the declaration, then "Collage" holding the
// canvas's element. Making it clears the canvas's modified flag.
QDomDocument collageDocument(Canvas *canvas);
