#pragma once

#include <QDomDocument>
#include <QString>

class Canvas;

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

// Writes canvas as a project to path, replacing the file only once the new
// one is complete. On failure (false, after an error box) the previous file
// is untouched and the canvas still counts as modified if it did before.
bool saveCollageFile(const QString &path, Canvas *canvas);

// The project as one document, as saveCollageFile() writes it (UTF-8, each
// level indented by two blanks): the declaration, then "Collage" holding the
// canvas's element. Making it clears the canvas's modified flag.
QDomDocument collageDocument(Canvas *canvas);
