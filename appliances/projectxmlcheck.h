#pragma once

#include "projectbounds.h"
#include "richtextbounds.h"

#include <QString>
#include <QtGlobal>

class QIODevice;

// What a collage project may hold before its document is built. The DOM
// parser expands internal entities without bound and takes time quadratic in
// the nesting depth, and every element, item, file name, effect and
// character of rich text costs the canvas memory and work on the GUI thread,
// so a small crafted file could exhaust memory or freeze the window. One
// streaming pass in front of the parser, reading the characters the parser
// is then given exactly as the parser does (no namespace processing),
// refuses such a file early:
// - a file larger than MaximumFileBytes, before anything is read (the
//   reader holds a whole text or attribute at once);
// - a start tag with more than MaximumElementAttributes attributes, found
//   in the raw bytes before the reader sees the tag (it compares each
//   attribute with all before it), decoded as the reader decodes them: by
//   the byte order mark or the zero bytes around the first "<", then by the
//   encoding the XML declaration names, however long the declaration;
// - a file whose declared encoding does not read its own declaration as the
//   first decoding did (a byte order mark contradicting it, a UTF-8 file
//   declaring UTF-16), whose declaration names its encoding through a
//   reference, or a UTF-16 or UTF-32 file whose declaration naming an
//   encoding ends beyond the reader's first piece: the reader would switch
//   at a place that depends on how the file reaches it; and a file whose
//   declaration names an encoding the reader does not know;
// - a document the reader finds malformed, at the first error (only a
//   document that ends too early is left to the parser, which says so in
//   its own words);
// - a document type declaration that declares entities or attribute lists
//   (the format never writes one): entities are refused at the reader's
//   token for the declaration, before any is used, and in the raw text of
//   the internal subset, where a parameter entity could hold an attribute
//   list; attribute lists in the raw text only, since the reader takes
//   time quadratic in the attributes of one list while it reads the
//   declaration and gives each element all the defaults listed for it;
// - elements nested deeper than MaximumDepth (the format needs fewer than
//   ten levels);
// - more than MaximumElements elements or MaximumAttributes attributes in
//   all (the parser makes an object of each), or more than MaximumItems
//   items ("picture" and "text" elements, wherever they stand);
// - a picture naming more than MaximumFiles files ("fileUrl" elements) or
//   holding more than MaximumEffects effect records ("effect" elements);
// - a text ("html-text") outside the one form every stored text is in
//   (RichTextReading), which the rich-text parser could read otherwise than
//   this check does;
// - a text holding more than MaximumTextCharacters characters a user sees,
//   or more markup beside them and its elements, deeper nesting, more
//   table cells, a longer list, more list items, elements, pictures or
//   anchors, or a longer "style" attribute than RichTextBounds allows, or
//   all texts together more characters, table cells, list items, elements,
//   pictures or anchors than ProjectBounds allows;
// - a text whose tables nest deeper than the rich-text editor lets them
//   (SafeTextDocument::MaximumTableNesting): laying it out would take
//   longer with every level, and the text is never opened changed.
// The bounds on what a project holds are those the canvas keeps the user
// within (ProjectBounds, RichTextBounds), and the others lie beyond
// everything a project within those can hold, so that every project the
// application writes opens again in full; a crafted file cannot take more
// than the largest such project.
class ProjectXmlCheck
{
public:
    enum Fault {
        NoFault,
        TooLarge,
        TooManyElementAttributes,
        ReaderError,
        EntityDeclarations,
        AttributeListDeclarations,
        EncodingMismatch,
        UnknownEncoding,
        TooDeep,
        TooManyElements,
        TooManyAttributes,
        TooManyItems,
        TooManyFiles,
        TooManyEffects,
        TextTooLong,
        TooMuchMarkup,
        TooMuchText,
        TablesTooDeep,
        UnclearText,
        TextTooDeep,
        TooManyTableCells,
        ListTooLong,
        TooManyListItems,
        TooManyTextElements,
        StyleTooLong,
        TooManyPictures,
        TooManyAnchors,
        TooManyStyleSheets,
        TooManyStyleDeclarations,
        TooManyProjectTableCells,
        TooManyProjectListItems,
        TooManyProjectTextElements,
        TooManyProjectPictures,
        TooManyProjectAnchors,
    };

    static constexpr int MaximumItems = ProjectBounds::MaximumItems;
    static constexpr int MaximumFiles = ProjectBounds::MaximumFileNames;
    static constexpr int MaximumEffects = ProjectBounds::MaximumEffects;
    static constexpr qint64 MaximumTextCharacters = RichTextBounds::MaximumCharacters;
    static constexpr qint64 MaximumProjectTextCharacters = ProjectBounds::MaximumTextCharacters;

    // An item element writes some twenty elements and attributes of its own
    // (rectangle, position, frame, shadow, text font and curve) besides its
    // file names and effect records (three attributes each); the canvas
    // element some thirty. Each bound has twice that room.
    static constexpr int MaximumElements = MaximumItems * (48 + MaximumFiles + MaximumEffects) + 1024;
    static constexpr int MaximumAttributes = MaximumItems * (48 + 3 * MaximumEffects) + 1024;
    // The largest project within the bounds above.
    static constexpr qint64 MaximumFileBytes = ProjectBounds::MaximumFileBytes;
    static constexpr int MaximumDepth = 256;
    static constexpr int MaximumElementAttributes = 32;

    // Reads the device from its current position to the first fault or the
    // end. What the fault concerns goes to detail when given: on ReaderError
    // the reader's message, which is the parser's too, on UnknownEncoding
    // the name the declaration gives, on a fault of one text the first words
    // a user sees in it (RichTextReading::firstWords), by which the user can
    // find it. The check reads the file's characters
    // decoded as the XML reader decodes a file, without those XML 1.0
    // forbids (which an earlier version wrote raw, and no parser reads);
    // when text is given they go there, all of the file's, for the document
    // parser to read exactly what was checked. A reader on a QString takes
    // its characters as they are, whatever encoding the declaration names.
    static Fault check(QIODevice *device, QString *detail = nullptr, QString *text = nullptr);
    // Whether the fault is one of a single text, past a bound of one text
    // or outside the form texts are stored in.
    static bool concernsOneText(Fault fault);
};
