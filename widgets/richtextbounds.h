#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringView>
#include <QtGlobal>

class RichTextReading;

// What one rich text of a canvas may hold, counted the same way wherever a
// text is made (a paste, the editor) and wherever one is read back from a
// project, so that every text the application lets a user make opens again.
//
// A text costs the characters a user sees in it, not the HTML it is stored
// as: an untouched new text is its own couple of dozen characters, although
// its HTML runs to some 600. The markup beside the characters (tags, styles,
// the document's head) is allowed in proportion to them and to the elements
// they stand in, loosely enough for whatever the editor writes, and bounds
// what a crafted text can hide outside its characters and elements.
//
// These bounds foresee no layout: what laying out and drawing a text costs,
// the trial of the text measures (TextTrial). They keep what one reading of
// a text (RichTextReading, linear in its length) and Qt's import of it in
// this process cost within bounds, and what the text takes in memory.
class RichTextBounds
{
    Q_DECLARE_TR_FUNCTIONS(RichTextBounds)

public:
    // Characters a user sees in one text: a long pasted document (some
    // forty pages).
    static constexpr qint64 MaximumCharacters = 100000;
    // Markup allowed beside n characters standing in e elements:
    //   MarkupBase + MarkupPerCharacter * n + MarkupPerElement * e.
    // The base holds a document's head and body styles with any font name.
    // Qt writes about 45 characters of markup for a run of its own format (a
    // span), 66 an element of a table of short cells (a cell, its paragraph
    // and a share of its row), 125 for a paragraph or a list item and the
    // line break after it, and for a paragraph or a run formatted in every
    // way the editor knows some 150 beyond what its characters allow: so a
    // text of one-character lines, of cells or items of a word, or formatted
    // anew at every character, stays well within, however few characters it
    // holds.
    // Markup costs the reading and Qt's import time linear in it, and
    // memory: a text at the bounds of characters and elements holds at most
    // MaximumMarkup, some 13.5 M characters (27 MB), which the reading takes
    // a tenth of a second over and Qt imports in under half a second
    // (bench_textbounds); all texts of a project together hold at most some
    // 45 M, which ProjectBounds::MaximumFileBytes holds.
    static constexpr qint64 MarkupBase = 8192;
    static constexpr qint64 MarkupPerCharacter = 32;
    static constexpr qint64 MarkupPerElement = 256;
    // How deep elements may nest: the rich-text parser's work on each
    // element grows with the elements open around it (16,000 nested
    // elements take seconds). What the application stores nests a few
    // levels, and three more a table inside a table.
    static constexpr int MaximumNesting = 128;

    // The cells of a text's tables, each table's rows times its columns as
    // spans widen them: Qt's import builds every one of them, and a crafted
    // span of a cell multiplies them (a single cell spanning 100,000 columns
    // takes a second). A pasted table beyond it is refused at the paste. A
    // table of 400 rows of 40 short cells, as the editor writes it, is at
    // the bound.
    static constexpr qint64 MaximumTableCells = 16000;

    // What Qt's import of the text costs beyond its characters, each set
    // so that a text at the bound imports in well under a second
    // (bench_textbounds measures them):
    // - the items of one list: adding an item to a list takes longer the
    //   more items the list holds (4,000 take some 0.3 s, 8,000 two
    //   seconds), and a list in an ordinary text holds a few hundred (a
    //   list of 4,000 one-word items is at the bound);
    // - the items of all lists of a text;
    // - elements of any kind (spans, paragraphs, cells, pictures...): a
    //   text formatted anew every three characters at the character bound
    //   holds some 33,000, a table of 16,000 short cells some 32,400;
    // - the longest "style" attribute, which the parser reads as a style
    //   sheet: the editor writes a few hundred characters at most;
    // - pictures and anchors (the parser's work on each grows with those
    //   before it: 8,000 pictures in one paragraph take minutes, 8,000
    //   anchors two seconds), of which a text holds a few;
    // - style sheets ("style" elements, empty ones too): the parser matches
    //   every element against every sheet (8,000 empty sheets beside 8,000
    //   elements take seconds), and Qt writes one into every text.
    static constexpr qint64 MaximumListLength = 4000;
    static constexpr qint64 MaximumListItems = 6000;
    static constexpr qint64 MaximumElements = 40000;
    static constexpr qint64 MaximumStyleLength = 16384;
    static constexpr qint64 MaximumPictures = 512;
    static constexpr qint64 MaximumAnchors = 1024;
    static constexpr qint64 MaximumStyleSheets = 8;
    // - declarations of "style" attributes: Qt writes six for a paragraph
    //   and one to six for a run of its own format, some 130,000 for a
    //   text at the character bound formatted every three characters.
    // Pictures far into long paragraphs (RichTextReading::pictureWeight)
    // cost what their paragraphs' layout costs, which the trial of a text
    // measures (TextTrial): they are bound by no count.
    static constexpr qint64 MaximumStyleDeclarations = 250000;

    // Counted by one reading of the text (RichTextReading); a text outside
    // the form that reading follows is unclear, and kept nowhere.
    struct Size
    {
        qint64 characters = 0;
        qint64 markup = 0;
        int nesting = 0; // deepest nesting of elements
        int tableNesting = 0; // deepest nesting of tables
        qint64 tableCells = 0;
        bool unclear = false;
        qint64 elements = 0;
        qint64 listItems = 0;
        qint64 largestList = 0; // items of the longest list
        qint64 longestStyle = 0; // characters of the longest "style" attribute
        qint64 pictures = 0;
        qint64 anchors = 0;
        qint64 styleSheets = 0;
        qint64 pictureWeight = 0;
        qint64 styleDeclarations = 0;
    };

    static Size measure(QStringView html);
    static Size sizeOf(const RichTextReading &reading);

    static constexpr qint64 markupAllowance(qint64 characters, qint64 elements)
    {
        return MarkupBase + MarkupPerCharacter * characters + MarkupPerElement * elements;
    }
    static qint64 markupAllowance(const Size &size) { return markupAllowance(size.characters, size.elements); }
    // The most markup a text within the bounds may hold.
    static constexpr qint64 MaximumMarkup
        = MarkupBase + MarkupPerCharacter * MaximumCharacters + MarkupPerElement * MaximumElements;
    // Within the bounds of one text.
    static bool fits(const Size &size)
    {
        return !size.unclear && size.characters <= MaximumCharacters && size.markup <= markupAllowance(size)
            && size.nesting <= MaximumNesting && size.tableCells <= MaximumTableCells
            && size.largestList <= MaximumListLength && size.listItems <= MaximumListItems
            && size.elements <= MaximumElements && size.longestStyle <= MaximumStyleLength
            && size.pictures <= MaximumPictures && size.anchors <= MaximumAnchors
            && size.styleSheets <= MaximumStyleSheets && size.styleDeclarations <= MaximumStyleDeclarations;
    }
    // Why a text of this size cannot be kept, for the user; empty when it
    // fits.
    static QString refusal(const Size &size);
};
