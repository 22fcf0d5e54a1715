#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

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
// table or its section, a section or caption in a table, a definition's term
// and data in its list, no paragraph in a paragraph, no list item right in a
// list item. A span of a cell is a number of digits the parser reads (at
// most 2147483647).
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
    // the spelling of a reference beyond its character, white space that
    // breaks a line and stands alone between tags) is markup.
    qint64 characters() const;
    qint64 markup() const;
    // Elements, those holding nothing included.
    qint64 elements() const { return m_elements; }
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
        qint64 rows = 0;
        qint64 columns = 0;
        qint64 rowColumns = 0;
        qint64 spannedColumns = 0; // of the spans from rows above
        // (the row a span ends before, its columns), soonest end on top
        std::priority_queue<std::pair<qint64, qint64>, std::vector<std::pair<qint64, qint64>>, std::greater<>> spans;
        qint64 cells() const;
    };

    void step(QChar c);
    void text(QChar c);
    void settleBlanks();
    void unclearHere() { m_state = Unclear; }
    void startTag(bool closed);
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
    qint64 m_closedTableCells = 0;
    QList<StyleSheet> m_styleSheets;

    qint64 m_elements = 0;
    int m_deepest = 0;
    int m_deepestTables = 0;
    qint64 m_characters = 0;
    qint64 m_markup = 0;
    qint64 m_blanks = 0; // white space not yet known to be text or markup
    bool m_runHasText = false; // since the last tag
    bool m_blanksBreakLine = false;
    int m_referenceLength = 0;
    QChar m_reference[8]; // its name so far
};
