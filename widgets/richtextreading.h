#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <queue>
#include <vector>

// One reading of a stored rich text, from which every count of what it costs
// is taken. Qt's rich-text parser is lenient: it skips blanks after "<",
// ends names only at a few characters, ignores an end tag that matches
// nothing, moves some elements up and adds the tables and rows a stray cell
// needs. A check that reads more strictly or more loosely than it can be led
// around, one spelling at a time. So this reading follows one strict form,
// the form the editor writes (Qt's toHtml(), of this Qt and of Qt 5), and
// calls a text unclear at the first spelling outside it; an unclear text is
// not read on, and whoever stores it refuses it.
//
// The form: text with character references (a bare "&" included); comments
// ("<!--" to "-->"); a document type ("<!DOCTYPE" to ">", holding no "<");
// start tags of a name of letters and digits, then attributes, each after a
// blank: a name of letters, digits, "-", "_" or ":", and perhaps "=" and a
// value, quoted with either quote and holding anything but that quote, or
// unquoted and holding none of blanks, quotes, "<", "=", ">", "`" and "/";
// then blanks, perhaps "/" (the element holds nothing, as "br", "hr", "img"
// and "meta" never do), and ">". An end tag closes, as the parser does, the
// innermost open element of its name and every element open inside it (Qt
// writes one that closes a list item around a table), and one naming no
// open element is skipped, as the parser skips it (Qt writes the end tags
// of the table that closed). A "style" element holds only its sheet.
// Elements stand where the parser leaves them: a cell in a row, a row in a
// table or its section, a section in a table, a caption in a table before
// its rows and sections, a table anywhere but right in a table, a section or
// a row, a definition's term and data in its list, no paragraph in a
// paragraph, no list item right in a list item. (A caption after the rows
// and a table right in a row the parser nests in the table's last cell,
// deeper with each, and the editor writes neither.) A span of a cell is a
// number of digits the parser reads (at most 2147483647).
class RichTextReading
{
public:
    // What the parser's placing of an element depends on.
    enum class Kind : quint8;

    // The text of a style element: from after its start tag to its end tag.
    struct StyleSheet
    {
        qsizetype begin = 0;
        qsizetype end = 0;
    };

    // Reads the text given in pieces cut anywhere, as a stream reader hands
    // them over; finish() after the last.
    void feed(QStringView html);
    // The text ends here: a tag, comment or reference it cuts short is
    // settled (a tag or comment is unclear, a reference is text).
    void finish();

    static RichTextReading read(QStringView html);

    // Outside the form somewhere so far; nothing after that is read.
    bool unclear() const { return m_state == Unclear; }
    // Holds an end tag that names no open element, or one that closes
    // elements open inside its own: the parser reads both one way, but Qt's
    // writer puts them only where it wrote what it will not read back.
    bool strayEndTags() const { return m_strayEndTags; }
    // Characters a user sees; everything else (tags, comments, style sheets,
    // the spelling of a reference beyond its character, and the line break
    // Qt's writer puts between tags: a lone line feed, or a carriage return
    // and a line feed) is markup. Every other white space is a character:
    // the parser keeps a no-break space, and every stored text's head keeps
    // blanks as they are written. The parser drops such a line break only
    // in a text that declares itself Qt's own, wherever the declaration
    // stands: a "meta" element named "qrichtext" with, after the name, the
    // content "1", as Qt's writer puts in every head. Elsewhere it may make
    // a space or a paragraph of it, so there the break is a character.
    qint64 characters() const;
    qint64 markup() const;
    // The first words a user sees in the text, as far as it is read, to
    // name the text by: at most FirstWords words and FirstWordsLength
    // characters, blanks and the breaks between blocks made one space, with
    // an ellipsis where the text goes on. Empty for a text that shows none.
    static constexpr int FirstWords = 6;
    static constexpr int FirstWordsLength = 40;
    QString firstWords() const;
    // Elements, those holding nothing included, and the characters the
    // parser makes a paragraph of as it does of an element: a paragraph
    // separator, the marks of a frame's start and end, and in a text that
    // does not declare itself Qt's own a line break (in preformatted text).
    qint64 elements() const;
    // List items, and the most in one list: the parser adds each item to
    // the innermost list open around it, and the work of each addition grows
    // with the items of its list. An item outside every list is in none, and
    // costs what a paragraph costs.
    // A character the parser makes a paragraph of (as elements() counts
    // them) inside lists counts two items in each of them.
    qint64 listItems() const { return m_qtRichText ? m_listItems : m_listItems + m_listLineFeeds; }
    qint64 largestList() const { return m_qtRichText ? m_largestList : m_largestLooseList; }
    // The longest "style" attribute's value, as written: the parser reads it
    // as a style sheet of its own.
    qint64 longestStyle() const { return m_longestStyle; }
    // Pictures ("img" elements), and anchors (an "id" attribute of any
    // element, a "name" of a link): the parser's work on each grows with
    // those before it (for pictures, those in the same paragraph).
    qint64 pictures() const { return m_pictures; }
    qint64 anchors() const { return m_anchors; }
    // What adding the pictures costs the parser: it lays out the paragraph
    // a picture joins as far as it is read, so each picture weighs the
    // characters before it in its paragraph, and ElementWeight for each
    // element there (a change of format costs the layout more than a
    // character). Where the parser starts a paragraph is counted only where
    // it always does: at the start of a block other than a list, and at a
    // paragraph separator.
    static constexpr qint64 ElementWeight = 8;
    qint64 pictureWeight() const { return m_pictureWeight; }
    // Declarations in "style" attributes, as their colons (and references,
    // which may spell one): the parser reads each attribute as a style
    // sheet, and a declaration is the costly part of one.
    qint64 styleDeclarations() const { return m_styleDeclarations; }
    // The deepest any element nests, counting the element itself.
    int nesting() const { return m_deepest; }
    // The deepest tables nest inside each other, as laid out: a table that
    // holds no cell is not, and what a caption holds stands beside its
    // table.
    int tableNesting() const { return m_deepestTables; }
    // The cells the layout of the text's tables makes: of each table, its
    // rows times its columns as spans widen them.
    qint64 tableCells() const;
    const QList<StyleSheet> &styleSheets() const { return m_styleSheets; }

private:
    enum State {
        Text,
        Reference,
        Open, // after "<"
        Bang, // after "<!"
        CommentDash, // after "<!-"
        Comment,
        DocumentType, // after "<!D", spelling "OCTYPE"
        Declaration, // after "<!DOCTYPE", to ">"
        StartName,
        Gap, // in a start tag, after its name or an attribute's value
        AttributeName,
        AfterAttributeName,
        BeforeValue,
        QuotedValue,
        AfterValue, // a quoted one
        UnquotedValue,
        SelfClosed, // after "/" in a start tag
        EndOpen, // after "</"
        EndName,
        EndGap,
        Sheet,
        SheetEnd, // after "<" in a style element, spelling "/style"
        SheetEndGap,
        Unclear,
    };

    struct Element
    {
        QString name;
        Kind kind;
        bool inParagraph = false; // the nearest block around or at it is a paragraph
        int tables = 0; // tables what it holds stands in
    };

    // A table open: its rows, the columns of its widest row, the row being
    // read, and the cells above that still reach into rows below.
    struct Table
    {
        bool bodyStarted = false; // a row or section is open or was
        qint64 rows = 0;
        qint64 columns = 0;
        qint64 rowColumns = 0;
        qint64 spannedColumns = 0; // of the spans from rows above
        // (the row a span ends before, its columns), soonest end on top
        std::priority_queue<std::pair<qint64, qint64>, std::vector<std::pair<qint64, qint64>>, std::greater<>> spans;
        qint64 cells() const;
    };

    // A run of white space between a tag and what follows it that may still
    // be the line break Qt's writer puts there.
    enum class LineBreak : quint8 {
        None,
        CarriageReturn,
        Whole, // a line feed, or a carriage return and a line feed
    };

    void step(QChar c);
    void text(QChar c);
    // A character a user sees, and what a reference spells when the parser
    // shows it as written.
    void show(QChar c);
    void showSpelled();
    void startBlock();
    // A line feed or carriage return the parser shows, and a character it
    // makes a paragraph of: what each does to blocks and lists.
    void lineFeed();
    void paragraphCharacter();
    void settleLineBreak();
    void unclearHere() { m_state = Unclear; }
    void startTag(bool closed);
    void startListItem();
    void endTag();
    void closeInnermost();
    void valueCharacter(QChar c);
    // False when the attribute reads two ways (the text is then unclear).
    bool takeAttribute(bool valued);
    static void startRow(Table &table);
    void startCell(Table &table) const;

    State m_state = Text;
    qsizetype m_position = 0; // of the character being read
    int m_spelled = 0; // of the keyword being matched
    QChar m_quote;

    QString m_name; // of the tag read, lower case
    QString m_attribute; // of the attribute read, lower case
    qint64 m_valueLength = 0;
    // The value of a meta element's name or content, as far as kept.
    bool m_keepValue = false;
    QString m_value;
    // The value read, as far as a span needs it.
    qint64 m_spanValue = 0;
    int m_spanDigits = 0;
    bool m_spanWellFormed = true;
    // Of the cell whose tag is read.
    qint64 m_colSpan = 1;
    qint64 m_rowSpan = 1;

    std::vector<Element> m_open;
    bool m_strayEndTags = false;
    // How many elements of each name are open: an end tag finds its own at
    // once, however deep the text nests.
    QHash<QString, qsizetype> m_openNames;
    std::vector<Table> m_tables;
    // A character that breaks a block where lists are open charges every
    // one of them two items. What breaks add is kept once for all, two a
    // break, and each list keeps what had been added before it opened: the
    // reading stays linear however many lists are open.
    struct List
    {
        qint64 items = 0; // its own
        qint64 itemBreaksBefore = 0;
        qint64 lineFeedBreaksBefore = 0;
        // Of this list and those open around it, the most items less the
        // breaks before each opened, without and with line feeds.
        qint64 mostItems = 0;
        qint64 mostLoose = 0;
    };
    std::vector<List> m_lists; // each list open, innermost last
    // The block a list's last item began stays that item after the list's
    // end, until a block starts: what breaks it adds to the closed list.
    // Lists closed one after the other keep the largest counts of each.
    std::optional<List> m_closedList;
    bool breaksLists() const { return !m_lists.empty() || m_closedList; }
    qint64 m_itemBreaks = 0;
    qint64 m_lineFeedBreaks = 0; // where the text is not Qt's own
    void openList();
    void closeList();
    void breakListBlock(bool lineFeed);
    // The innermost list's items changed, or breaks were added: the longest
    // list is the innermost open or the one closed around the block.
    void noteListLengths();
    qint64 m_closedTableCells = 0;
    QList<StyleSheet> m_styleSheets;

    qint64 m_elements = 0;
    qint64 m_listItems = 0;
    qint64 m_largestList = 0;
    qint64 m_listLineFeeds = 0;
    qint64 m_largestLooseList = 0; // with its line feeds
    qint64 m_longestStyle = 0;
    qint64 m_pictures = 0;
    qint64 m_anchors = 0;
    qint64 m_pictureWeight = 0;
    // Characters (lone line breaks between tags included) and elements
    // read before the paragraph being read.
    qint64 m_blockCharacters = 0;
    qint64 m_blockElements = 0;
    bool m_styleValue = false; // the value read is a "style" attribute's
    qint64 m_styleDeclarations = 0;
    int m_deepest = 0;
    int m_deepestTables = 0;
    qint64 m_characters = 0;
    qint64 m_markup = 0;
    // Qt's declaration of its own rich text: its name read in the tag being
    // read, and its content.
    bool m_richTextNamed = false;
    bool m_qtRichText = false;
    qint64 m_lineBreaks = 0; // lone line breaks between tags
    qint64 m_lineFeeds = 0; // carriage returns and line feeds in all
    qint64 m_paragraphCharacters = 0;
    bool m_afterTag = false; // nothing but a line break since the end of a tag
    LineBreak m_lineBreak = LineBreak::None;
    int m_lineBreakLength = 0; // of a whole one
    int m_referenceLength = 0;
    QChar m_reference[8]; // its name so far
    // What firstWords() tells, kept as far as it needs.
    QString m_opening; // words seen, one space between them
    int m_openingWords = 0;
    bool m_openingBlank = false; // a blank seen after the last word kept
    bool m_openingCut = false; // the text shows more than m_opening
    bool m_openingCutInWord = false; // and the last word kept goes on
};
