#pragma once

#include <QString>
#include <QtGlobal>

class QIODevice;

// What a collage project may hold before its document is built. The DOM
// parser expands internal entities without bound and takes time quadratic in
// the nesting depth, and every element, item, file name, effect and
// character of rich text costs the canvas memory and work on the GUI thread,
// so a small crafted file could exhaust memory or freeze the window. One
// streaming pass in front of the parser, reading the file exactly as the
// parser does (no namespace processing), refuses such a file early:
// - a file larger than MaximumFileBytes, before anything is read (the
//   reader holds a whole text or attribute at once);
// - a start tag with more than MaximumElementAttributes attributes, found
//   in the raw bytes before the reader sees the tag (it compares each
//   attribute with all before it);
// - a document the reader finds malformed, at the first error (only a
//   document that ends too early is left to the parser, which says so in
//   its own words);
// - a document type declaration that declares entities (the format never
//   writes one); the pass stops at that token, before any entity is used;
// - elements nested deeper than MaximumDepth (the format needs fewer than
//   ten levels);
// - more than MaximumElements elements or MaximumAttributes attributes in
//   all (the parser makes an object of each), or more than MaximumItems
//   items ("picture" and "text" elements, wherever they stand);
// - a picture naming more than MaximumFiles files ("fileUrl" elements) or
//   holding more than MaximumEffects effect records ("effect" elements);
// - a text holding more than MaximumTextCharacters characters of rich text
//   ("html-text"), or all texts together more than
//   MaximumProjectTextCharacters;
// - a text whose tables nest deeper than the rich-text editor lets them
//   (SafeTextDocument::MaximumTableNesting): laying it out would take
//   longer with every level, and the text is never opened changed.
// The limits lie far above what real collages hold (tens of items, each
// picture with nine effect records and a few file names, pages of text) and
// low enough that the largest accepted project opens in well under a second.
class ProjectXmlCheck
{
public:
    enum Fault {
        NoFault,
        TooLarge,
        TooManyElementAttributes,
        ReaderError,
        EntityDeclarations,
        TooDeep,
        TooManyElements,
        TooManyAttributes,
        TooManyItems,
        TooManyFiles,
        TooManyEffects,
        TextTooLong,
        TooMuchText,
        TablesTooDeep,
    };

    static constexpr qint64 MaximumFileBytes = qint64(8) << 20;
    static constexpr int MaximumDepth = 256;
    static constexpr int MaximumElementAttributes = 32;
    static constexpr int MaximumElements = 50000;
    static constexpr int MaximumAttributes = 64000;
    static constexpr int MaximumItems = 1000;
    static constexpr int MaximumFiles = 32;
    static constexpr int MaximumEffects = 64;
    static constexpr int MaximumTextCharacters = 20000;
    static constexpr int MaximumProjectTextCharacters = 200000;

    // Reads the device from its current position to the first fault or the
    // end; the caller rewinds it before parsing. On ReaderError the reader's
    // message, which is the parser's too, goes to readerError when given.
    static Fault check(QIODevice *device, QString *readerError = nullptr);
};
