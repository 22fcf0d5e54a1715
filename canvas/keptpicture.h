#pragma once

#include <QDomDocument>
#include <QDomElement>

class PictureContent;
class QDir;

// A picture of a project that its reading left out (no file it names could
// be read, or memory could not hold its photo), kept so that saving the
// project writes it back instead of losing it. What is kept is the element
// the picture, read from the project but without its photo, writes of
// itself: every child the readers read, as they read it (an older project's
// "path" becomes a "fileUrl", its "shadowColor" the colour of "shadow"),
// and nothing else. A reading admits pictures holding children of any name
// and size, which the project's check counts toward its bounds; kept whole,
// they would be written back with the canvas's own elements beside them and
// the writer's indentation, past what the check admits. File names are the
// one part of unbounded length: those that would take the element past
// ProjectBounds::MaximumKeptPictureBytes as written are dropped.
class KeptPicture
{
public:
    KeptPicture() = default;
    // picture has been read from baseDir's project and has no photo.
    KeptPicture(PictureContent &picture, const QDir &baseDir);

    bool isNull() const { return m_element.isNull(); }
    // Appends the element to content, with the z value and, for the
    // canvas's background, the mark.
    void writeTo(QDomElement &content, double z, bool background) const;

private:
    QDomDocument m_document;
    QDomElement m_element;
};
