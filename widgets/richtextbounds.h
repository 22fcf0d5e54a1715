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
// the document's head) is allowed in proportion to them, loosely enough for
// a text formatted anew every few characters, and bounds what a crafted
// text can hide outside its characters.
class RichTextBounds
{
    Q_DECLARE_TR_FUNCTIONS(RichTextBounds)

public:
    // Characters a user sees in one text: a long pasted document (some
    // forty pages), laid out and drawn in well under a second.
    static constexpr qint64 MaximumCharacters = 100000;
    // Markup allowed beside n characters: MarkupBase + MarkupPerCharacter * n.
    // The base holds a document's head and body styles with any font name;
    // Qt writes a run of its own formatting in about 60 to 180 characters of
    // markup, so 32 a character allows a new run every few characters.
    static constexpr qint64 MarkupBase = 8192;
    static constexpr qint64 MarkupPerCharacter = 32;
    // How deep elements may nest: the rich-text parser's work on each
    // element grows with the elements open around it (16,000 nested
    // elements take seconds). What the application stores nests a few
    // levels, and three more a table inside a table.
    static constexpr int MaximumNesting = 128;

    // The cells of a text's tables, each table's rows times its columns as
    // spans widen them: what laying the text out costs (16,000 take some
    // 0.6 s, however they are spanned) and what a crafted span of a cell
    // multiplies (a single cell spanning 100,000 columns takes a second).
    // A pasted table beyond it is refused at the paste.
    static constexpr qint64 MaximumTableCells = 16000;

    // What Qt's import of the text costs beyond its characters, each set
    // so that a text at the bound imports and lays out in well under a
    // second (bench_textbounds measures them):
    // - the items of one list: adding an item to a list takes longer the
    //   more items the list holds (4,000 take some 0.3 s, 8,000 two
    //   seconds), and a list in an ordinary text holds a few hundred;
    // - the items of all lists of a text;
    // - elements of any kind (spans, paragraphs, cells, pictures...): a
    //   text formatted anew every few words at the character bound holds
    //   some 30,000;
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

    static qint64 markupAllowance(qint64 characters) { return MarkupBase + MarkupPerCharacter * characters; }
    // Within the bounds of one text.
    static bool fits(const Size &size)
    {
        return !size.unclear && size.characters <= MaximumCharacters && size.markup <= markupAllowance(size.characters)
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
