#pragma once

#include "richtextbounds.h"

#include <QDomDocument>
#include <QDomElement>

#include <optional>

class PictureContent;
class QDir;

// An item of a project that its reading left out, kept so that saving the
// project writes it back instead of losing it: a picture that could not be
// shown, or a text the reading was told to leave out. Neither is shown; the
// background's mark is not part of what is kept (StackOrder holds it), and
// the z value written is the one the stacking order gives.
//
// A picture: no file it names could be read, or memory could not hold its
// photo. What is kept is the element the picture, read from the project but
// without its photo, writes of itself: every child the readers read, as
// they read it (an older project's "path" becomes a "fileUrl", its
// "shadowColor" the colour of "shadow"), and nothing else. A reading admits
// pictures holding children of any name and size, which the project's check
// counts toward its bounds; kept whole, they would be written back with the
// canvas's own elements beside them and the writer's indentation, past what
// the check admits. File names are the one part of unbounded length: those
// that would take the element past ProjectBounds::MaximumKeptPictureBytes
// as written are dropped.
//
// A text: never made into an item (its markup is neither imported nor laid
// out), it is the element as read, whole. What its "html-text" holds counts
// toward the project's totals of texts (ProjectBounds::TextTotals), so it is
// read once (RichTextReading), as the text item reads it.
class KeptItem
{
public:
    KeptItem() = default;
    // picture has been read from baseDir's project and has no photo.
    KeptItem(PictureContent &picture, const QDir &baseDir);
    // A "text" element as read: every attribute, child and character data
    // below it are copied.
    explicit KeptItem(const QDomElement &text);

    bool isNull() const { return m_element.isNull(); }
    // What the text holds, counted as a text item counts what it stores;
    // none for a picture.
    const std::optional<RichTextBounds::Size> &textSize() const { return m_textSize; }
    // Appends the element to content, with the z value and, for the
    // canvas's background, the mark.
    void writeTo(QDomElement &content, double z, bool background) const;

private:
    QDomDocument m_document;
    QDomElement m_element;
    std::optional<RichTextBounds::Size> m_textSize;
};
