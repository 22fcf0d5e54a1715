#pragma once

#include "richtextbounds.h"

#include <QtGlobal>

#include <algorithm>

// What one canvas, and so one project, may hold. The project reader admits
// nothing beyond these, and the canvas stops the user where an item or a
// text would take it past them, so that every project the application
// writes opens again in full. Each text on its own is bound by
// RichTextBounds.
namespace ProjectBounds {

// Items, the background picture included: several times the largest
// collages made by hand, and as many as open in a few seconds.
constexpr int MaximumItems = 1000;
// Characters a user sees in all texts together (RichTextBounds counts
// them): five texts as long as one may be, or a caption of some 500
// characters on every item.
constexpr qint64 MaximumTextCharacters = 500000;
// What Qt's import and layout of all texts together cost beyond their
// characters, counted as RichTextBounds counts one text: the cells of their
// tables, the items of their lists, their elements, pictures and anchors. A
// project at all of these at once, and at the bound of characters, opens in
// some three seconds (bench_textbounds measures it): one text at the bound
// of one for cells and list items, two for the others.
constexpr qint64 MaximumTextTableCells = 16000;
constexpr qint64 MaximumTextListItems = 6000;
constexpr qint64 MaximumTextElements = 80000;
constexpr qint64 MaximumTextPictures = 1024;
constexpr qint64 MaximumTextAnchors = 2048;
// File names a picture keeps: where it was first added from and where it
// was found since. A picture found again after its folder moved appends
// the path it was found through; the oldest of those make way, the first
// stays.
constexpr int MaximumFileNames = 32;
// Effect records of a picture: its nine slots, with room for records a
// later version may add.
constexpr int MaximumEffects = 64;
// The file as a whole. Beside the markup and characters of texts, an item
// takes 16 KB at most: a picture left out (MaximumKeptPictureBytes), or a
// text's own elements (1 KB) and the base of its markup (MarkupBase). The
// markup all texts may hold beyond their bases (MarkupPerCharacter a
// character and MarkupPerElement an element of all texts, some 36 M
// characters, which Qt writes in ASCII but for the names of fonts) XML
// escapes at three more bytes a tag, two tags an element; a character takes
// ten bytes at most (Qt writes a quote as "&quot;", which XML escapes
// again).
constexpr qint64 MaximumFileBytes = qint64(64) << 20;
// A picture an opening left out, as written back (KeptPicture): beside its
// file names a picture's element takes 6 KB at most (64 effect records of
// some 80 bytes, 700 bytes for the rest), which leaves room for 32 names of
// some 300 bytes each; however many pictures are left out, they take a
// quarter of the file at most.
constexpr qint64 MaximumKeptPictureBytes = 16 * 1024;
static_assert(MaximumItems * MaximumKeptPictureBytes <= MaximumFileBytes / 4);
static_assert(MaximumItems * std::max(RichTextBounds::MarkupBase + 1024, MaximumKeptPictureBytes)
        + (RichTextBounds::MarkupPerCharacter + 10) * MaximumTextCharacters
        + (RichTextBounds::MarkupPerElement + 3 * 2) * MaximumTextElements
    <= MaximumFileBytes);

// What texts hold together, and the first of the bounds above it passes.
struct TextTotals
{
    enum Excess {
        Within,
        Characters,
        TableCells,
        ListItems,
        Elements,
        Pictures,
        Anchors,
    };

    qint64 characters = 0;
    qint64 tableCells = 0;
    qint64 listItems = 0;
    qint64 elements = 0;
    qint64 pictures = 0;
    qint64 anchors = 0;

    void add(const RichTextBounds::Size &size)
    {
        characters += size.characters;
        tableCells += size.tableCells;
        listItems += size.listItems;
        elements += size.elements;
        pictures += size.pictures;
        anchors += size.anchors;
    }
    TextTotals plus(const RichTextBounds::Size &size) const
    {
        TextTotals totals = *this;
        totals.add(size);
        return totals;
    }
    // What the bound that excess names counts, of these totals.
    qint64 count(Excess what) const
    {
        switch (what) {
        case Within:
            break;
        case Characters:
            return characters;
        case TableCells:
            return tableCells;
        case ListItems:
            return listItems;
        case Elements:
            return elements;
        case Pictures:
            return pictures;
        case Anchors:
            return anchors;
        }
        return 0;
    }
    static qint64 bound(Excess what)
    {
        switch (what) {
        case Within:
            break;
        case Characters:
            return MaximumTextCharacters;
        case TableCells:
            return MaximumTextTableCells;
        case ListItems:
            return MaximumTextListItems;
        case Elements:
            return MaximumTextElements;
        case Pictures:
            return MaximumTextPictures;
        case Anchors:
            return MaximumTextAnchors;
        }
        return 0;
    }
    Excess excess() const
    {
        for (const Excess what : { Characters, TableCells, ListItems, Elements, Pictures, Anchors })
            if (count(what) > bound(what))
                return what;
        return Within;
    }
};

} // namespace ProjectBounds
