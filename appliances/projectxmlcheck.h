#pragma once

class QIODevice;

// What a collage project may hold before its document is built. The DOM
// parser expands internal entities without bound and takes time quadratic in
// the nesting depth, and every item costs the canvas a text document or a
// decoded picture and its own painting, so a small crafted file could
// exhaust memory or freeze the window. One streaming pass in front of the
// parser refuses such a file early:
// - a document type declaration that declares entities (the format never
//   writes one); the pass stops at that token, before any entity is used;
// - elements nested deeper than MaximumDepth (the format needs fewer than
//   ten levels);
// - more than MaximumItems items ("picture" and "text" elements, wherever
//   they stand), far above real collages (tens) yet few enough that the
//   largest accepted project opens in under 200 MB and under a second, with
//   room to spare on a slower machine.
// Anything else, malformed XML included, passes: the document parser reports
// it with its own message.
class ProjectXmlCheck
{
public:
    enum Fault {
        NoFault,
        EntityDeclarations,
        TooDeep,
        TooManyItems,
    };

    static constexpr int MaximumDepth = 256;
    static constexpr int MaximumItems = 1000;

    // Reads the device from its current position to the first fault or the
    // end; the caller rewinds it before parsing.
    static Fault check(QIODevice *device);
};
