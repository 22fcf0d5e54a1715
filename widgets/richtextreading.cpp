#include "richtextreading.h"

#include <algorithm>
#include <limits>

enum class RichTextReading::Kind : quint8 {
    Other,
    Block,
    Paragraph,
    ListItem,
    List,
    DefinitionPart, // a term or its data
    DefinitionList,
    Table,
    TableSection,
    Row,
    Cell,
    Caption,
    StyleSheet,
    Empty, // holds nothing, whether or not its tag says so
    Html,
    Head,
    Body,
};

namespace {

using Kind = RichTextReading::Kind;

// Longest name of a reference the parser resolves ("&#1114111;"); one with
// a longer name shows as it is written.
constexpr int longestReference = 8;
// Longest element name read; no element the parser knows comes near it.
constexpr int longestName = 32;
// An attribute name is kept as far as it tells a span from anything else.
constexpr int keptAttributeName = 8;
// A meta element's value is kept as far as it tells Qt's declaration of its
// own rich text from anything else.
constexpr int longestKeptValue = 10;
// A span is taken at most this wide: far past every bound, and a sum of
// spans stays far from overflowing.
constexpr qint64 widestSpan = 1000000000;
// The parser ignores a span beyond what an int holds.
constexpr qint64 largestSpanRead = std::numeric_limits<int>::max();
constexpr qint64 mostCells = std::numeric_limits<qint64>::max() / 4;

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
        || c == QLatin1Char('\f');
}

bool isLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAttributeNameCharacter(QChar c)
{
    return isLetter(c) || isDigit(c) || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':');
}

// A character the parser does not end an unquoted value at, and which reads
// the same to everyone.
bool isUnquotedValueCharacter(QChar c)
{
    return !isBlank(c) && c != QLatin1Char('"') && c != QLatin1Char('\'') && c != QLatin1Char('<')
        && c != QLatin1Char('=') && c != QLatin1Char('>') && c != QLatin1Char('`') && c != QLatin1Char('/');
}

// A character that shows no word: white space, and what stands for a
// structure or for nothing.
bool separatesWords(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Control || c.isNonCharacter()
        || c == QChar::ObjectReplacementCharacter;
}

bool isReferenceCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('#');
}

// The character the parser shows for the reference of this name (between
// "&" and ";"), -1 for one it shows as written. Of the named ones, only those
// the editor writes are taken: any other counts as written, never less than
// the parser shows.
qint64 referenceCode(QStringView name)
{
    static const std::pair<const char *, char16_t> named[]
        = { { "amp", u'&' }, { "lt", u'<' }, { "gt", u'>' }, { "quot", u'"' }, { "nbsp", u'\u00a0' } };
    for (const auto &[known, code] : named)
        if (name == QLatin1String(known))
            return code;
    if (name.size() < 2 || name.front() != QLatin1Char('#'))
        return -1;
    name = name.sliced(1);
    int base = 10;
    if (name.front() == QLatin1Char('x') || name.front() == QLatin1Char('X')) {
        name = name.sliced(1);
        base = 16;
    }
    bool ok = false;
    const uint code = name.toUInt(&ok, base);
    // Every digit a digit: the parser reads no sign or blank either.
    const bool digits = std::all_of(name.begin(), name.end(),
        [base](QChar c) { return isDigit(c) || (base == 16 && QStringLiteral("abcdefABCDEF").contains(c)); });
    return ok && digits ? qint64(code) : -1;
}

bool isLineFeed(char32_t code)
{
    return code == U'\n' || code == U'\r';
}

// A character the parser makes a paragraph of, as it does of an element.
bool isParagraphCharacter(char32_t code)
{
    return code == U'\u2029' || code == U'\ufdd0' || code == U'\ufdd1';
}

QChar lower(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + ('a' - 'A')) : c;
}

// c is the next character of the keyword, in either case.
bool spells(const char *keyword, int at, QChar c)
{
    return lower(c) == QLatin1Char(keyword[at]);
}

qint64 saturatingProduct(qint64 a, qint64 b)
{
    if (a == 0 || b == 0)
        return 0;
    return a > mostCells / b ? mostCells : a * b;
}

qint64 saturatingSum(qint64 a, qint64 b)
{
    return std::min(a + b, mostCells);
}

Kind kindOf(const QString &name)
{
    struct Known
    {
        const char *name;
        Kind kind;
    };
    // The elements the parser places by rules of their own, and those it
    // lays out as blocks (a paragraph among the inline elements of a
    // paragraph would move up beside it).
    static const Known known[] = { { "p", Kind::Paragraph }, { "li", Kind::ListItem }, { "dt", Kind::DefinitionPart },
        { "dd", Kind::DefinitionPart }, { "dl", Kind::DefinitionList }, { "table", Kind::Table },
        { "thead", Kind::TableSection }, { "tbody", Kind::TableSection }, { "tfoot", Kind::TableSection },
        { "tr", Kind::Row }, { "td", Kind::Cell }, { "th", Kind::Cell }, { "caption", Kind::Caption },
        { "style", Kind::StyleSheet }, { "br", Kind::Empty }, { "hr", Kind::Empty }, { "img", Kind::Empty },
        { "meta", Kind::Empty }, { "html", Kind::Html }, { "head", Kind::Head }, { "body", Kind::Body },
        { "blockquote", Kind::Block }, { "center", Kind::Block }, { "div", Kind::Block }, { "h1", Kind::Block },
        { "h2", Kind::Block }, { "h3", Kind::Block }, { "h4", Kind::Block }, { "h5", Kind::Block },
        { "h6", Kind::Block }, { "ol", Kind::List }, { "pre", Kind::Block }, { "qt", Kind::Block },
        { "ul", Kind::List } };
    for (const Known &entry : known)
        if (name == QLatin1String(entry.name))
            return entry.kind;
    return Kind::Other;
}

bool isBlock(Kind kind)
{
    switch (kind) {
    case Kind::Block:
    case Kind::Paragraph:
    case Kind::ListItem:
    case Kind::List:
    case Kind::DefinitionPart:
    case Kind::DefinitionList:
    case Kind::Cell:
    case Kind::Caption:
    case Kind::Body:
        return true;
    default:
        return false;
    }
}

// Whether an element of this kind stands where the parser leaves it, below
// parent (null: the document itself); tableBodyStarted tells whether the
// innermost table open holds a row or section yet.
template <typename Element> bool standsIn(Kind kind, const Element *parent, bool tableBodyStarted)
{
    const Kind around = parent ? parent->kind : Kind::Other;
    // The parser moves what stands right in a table, a section or a row
    // into a cell of the table, not always its own.
    const bool betweenCells = around == Kind::Table || around == Kind::TableSection || around == Kind::Row;
    switch (kind) {
    case Kind::Cell:
        return around == Kind::Row;
    case Kind::Row:
        return around == Kind::Table || around == Kind::TableSection;
    case Kind::TableSection:
        return around == Kind::Table;
    case Kind::Caption:
        return around == Kind::Table && !tableBodyStarted;
    case Kind::Table:
        return !betweenCells;
    case Kind::DefinitionPart:
        return around == Kind::DefinitionList;
    case Kind::Paragraph:
        return (!parent || !parent->inParagraph) && !betweenCells;
    case Kind::ListItem:
        return around != Kind::ListItem && !betweenCells;
    case Kind::Html:
        return !parent;
    case Kind::Head:
        return around == Kind::Html;
    case Kind::Body:
        return !parent || around == Kind::Html;
    default:
        return !betweenCells;
    }
}

// The tables an element of this kind stands in, below one standing in
// around: what a caption holds, the parser places before its table.
int tablesIn(Kind kind, int around)
{
    switch (kind) {
    case Kind::Table:
        return around + 1;
    case Kind::Caption:
        return around - 1;
    default:
        return around;
    }
}

} // namespace

qint64 RichTextReading::Table::cells() const
{
    return saturatingProduct(rows, columns);
}

RichTextReading RichTextReading::read(QStringView html)
{
    RichTextReading reading;
    reading.feed(html);
    reading.finish();
    return reading;
}

void RichTextReading::feed(QStringView html)
{
    for (const QChar c : html) {
        if (m_state == Unclear)
            return;
        step(c);
        ++m_position;
    }
}

void RichTextReading::finish()
{
    switch (m_state) {
    case Text:
        // A line break no tag follows is text.
        settleLineBreak();
        break;
    case Reference: // text, as characters() counts it
        showSpelled();
        break;
    case Unclear:
        break;
    default:
        // A tag, a comment or a style sheet the text cuts short.
        unclearHere();
        break;
    }
}

qint64 RichTextReading::characters() const
{
    const qint64 characters = m_qtRichText ? m_characters : m_characters + m_lineBreaks;
    return m_state == Reference ? characters + m_referenceLength : characters;
}

qint64 RichTextReading::elements() const
{
    return m_elements + m_paragraphCharacters + (m_qtRichText ? 0 : m_lineFeeds);
}

qint64 RichTextReading::markup() const
{
    return m_qtRichText ? m_markup + m_lineBreaks : m_markup;
}

QString RichTextReading::firstWords() const
{
    QString words = m_opening;
    // A word cut short is left out, unless it is the only one.
    if (m_openingCutInWord) {
        if (const qsizetype space = words.lastIndexOf(QLatin1Char(' ')); space > 0)
            words.truncate(space);
    }
    if (!words.isEmpty() && words.back().isHighSurrogate())
        words.chop(1);
    return m_openingCut ? words + QChar(0x2026) : words;
}

void RichTextReading::show(QChar c)
{
    if (m_openingCut)
        return;
    if (separatesWords(c)) {
        m_openingBlank = !m_opening.isEmpty();
        return;
    }
    const bool newWord = m_opening.isEmpty() || m_openingBlank;
    const qsizetype room = FirstWordsLength - m_opening.size() - (m_opening.isEmpty() ? 0 : m_openingBlank ? 1 : 0);
    if (room < 1 || (newWord && m_openingWords == FirstWords)) {
        m_openingCut = true;
        m_openingCutInWord = !newWord;
        return;
    }
    if (m_openingBlank)
        m_opening += QLatin1Char(' ');
    m_openingBlank = false;
    m_openingWords += newWord ? 1 : 0;
    m_opening += c;
}

void RichTextReading::showSpelled()
{
    show(QLatin1Char('&'));
    for (int i = 0; i < m_referenceLength; ++i)
        show(m_reference[i]);
}

qint64 RichTextReading::tableCells() const
{
    qint64 cells = m_closedTableCells;
    for (const Table &table : m_tables)
        cells = saturatingSum(cells, table.cells());
    return cells;
}

void RichTextReading::settleLineBreak()
{
    if (m_lineBreak != LineBreak::None)
        show(QLatin1Char('\n'));
    m_characters += m_lineBreak == LineBreak::None ? 0 : m_lineBreak == LineBreak::Whole ? m_lineBreakLength : 1;
    m_lineBreak = LineBreak::None;
    m_afterTag = false;
}

void RichTextReading::text(QChar c)
{
    if (isLineFeed(c.unicode()))
        lineFeed();
    if (c == QLatin1Char('<')) {
        // A line break alone between two tags is the writer's.
        if (m_lineBreak == LineBreak::Whole)
            m_lineBreaks += m_lineBreakLength;
        else
            settleLineBreak();
        m_lineBreak = LineBreak::None;
        ++m_markup;
        m_state = Open;
        return;
    }
    if (m_afterTag && c == QLatin1Char('\n') && m_lineBreak != LineBreak::Whole) {
        m_lineBreakLength = m_lineBreak == LineBreak::CarriageReturn ? 2 : 1;
        m_lineBreak = LineBreak::Whole;
        return;
    }
    if (m_afterTag && c == QLatin1Char('\r') && m_lineBreak == LineBreak::None) {
        m_lineBreak = LineBreak::CarriageReturn;
        return;
    }
    settleLineBreak();
    ++m_characters;
    if (isParagraphCharacter(c.unicode()))
        paragraphCharacter();
    if (c == QLatin1Char('&')) {
        // Shown once it is known what the reference shows.
        m_state = Reference;
        m_referenceLength = 0;
    } else {
        show(c);
    }
}

void RichTextReading::step(QChar c)
{
    switch (m_state) {
    case Text:
        text(c);
        return;
    case Reference:
        // The "&" counted as a character; the rest of a reference the
        // parser resolves is markup, of any other text.
        if (c == QLatin1Char(';') && m_referenceLength > 0) {
            const qint64 code = referenceCode(QStringView(m_reference, m_referenceLength));
            const int units = code < 0 ? 0 : QChar::requiresSurrogates(uint(code)) ? 2 : 1;
            // What the character does to blocks, it does written as a
            // reference too.
            if (isLineFeed(char32_t(code)))
                lineFeed();
            else if (isParagraphCharacter(char32_t(code)))
                paragraphCharacter();
            if (units > 0) {
                m_characters += units - 1;
                m_markup += m_referenceLength + 1 - (units - 1);
                if (code <= QChar::LastValidCodePoint) {
                    for (const QChar shown : QChar::fromUcs4(char32_t(code)))
                        show(shown);
                }
            } else {
                m_characters += m_referenceLength + 1;
                showSpelled();
                show(QLatin1Char(';'));
            }
            m_state = Text;
        } else if (isReferenceCharacter(c) && m_referenceLength < longestReference) {
            m_reference[m_referenceLength++] = c;
        } else {
            // Not a reference after all: what followed "&" is text.
            m_characters += m_referenceLength;
            showSpelled();
            m_state = Text;
            text(c);
        }
        return;
    case Sheet:
        ++m_markup;
        if (c == QLatin1Char('<')) {
            m_styleSheets.last().end = m_position;
            m_state = SheetEnd;
            m_spelled = 0;
        }
        return;
    case Unclear:
        return;
    default:
        break;
    }

    // Inside a tag, a comment or a declaration: all markup.
    ++m_markup;
    switch (m_state) {
    case Open:
        if (c == QLatin1Char('!')) {
            m_state = Bang;
        } else if (c == QLatin1Char('/')) {
            m_state = EndOpen;
        } else if (isLetter(c)) {
            m_name = lower(c);
            m_colSpan = 1;
            m_rowSpan = 1;
            m_richTextNamed = false;
            m_state = StartName;
        } else {
            unclearHere();
        }
        break;
    case Bang:
        if (c == QLatin1Char('-')) {
            m_state = CommentDash;
        } else if (spells("doctype", 0, c)) {
            m_spelled = 1;
            m_state = DocumentType;
        } else {
            unclearHere();
        }
        break;
    case CommentDash:
        if (c == QLatin1Char('-')) {
            m_spelled = 0;
            m_state = Comment;
        } else {
            unclearHere();
        }
        break;
    case Comment:
        // Ends at the first "-->" after its opening "<!--".
        if (c == QLatin1Char('>') && m_spelled >= 2)
            m_state = Text;
        m_spelled = c == QLatin1Char('-') ? m_spelled + 1 : 0;
        break;
    case DocumentType:
        if (!spells("doctype", m_spelled, c))
            unclearHere();
        else if (++m_spelled == 7)
            m_state = Declaration;
        break;
    case Declaration:
        if (c == QLatin1Char('>'))
            m_state = Text;
        else if (c == QLatin1Char('<'))
            unclearHere();
        break;
    case StartName:
        if ((isLetter(c) || isDigit(c)) && m_name.size() < longestName) {
            m_name += lower(c);
        } else if (c == QLatin1Char('>')) {
            startTag(false);
        } else if (isBlank(c)) {
            m_state = Gap;
        } else if (c == QLatin1Char('/')) {
            m_state = SelfClosed;
        } else {
            unclearHere();
        }
        break;
    case AfterValue:
        // A quoted value is followed by a blank or the tag's end.
        if (isBlank(c))
            m_state = Gap;
        else if (c == QLatin1Char('>'))
            startTag(false);
        else if (c == QLatin1Char('/'))
            m_state = SelfClosed;
        else
            unclearHere();
        break;
    case Gap:
        if (isBlank(c)) {
        } else if (c == QLatin1Char('>')) {
            startTag(false);
        } else if (c == QLatin1Char('/')) {
            m_state = SelfClosed;
        } else if (isAttributeNameCharacter(c)) {
            m_attribute = lower(c);
            m_state = AttributeName;
        } else {
            unclearHere();
        }
        break;
    case AttributeName:
    case AfterAttributeName:
        if (m_state == AttributeName && isAttributeNameCharacter(c)) {
            if (m_attribute.size() < keptAttributeName)
                m_attribute += lower(c);
            else
                m_attribute = QStringLiteral("-");
        } else if (isBlank(c)) {
            m_state = AfterAttributeName;
        } else if (c == QLatin1Char('=')) {
            m_valueLength = 0;
            m_value.clear();
            m_styleValue = m_attribute == QLatin1String("style");
            m_keepValue = m_name == QLatin1String("meta")
                && (m_attribute == QLatin1String("name") || m_attribute == QLatin1String("content"));
            m_spanValue = 0;
            m_spanDigits = 0;
            m_spanWellFormed = true;
            m_state = BeforeValue;
        } else if (c == QLatin1Char('>')) {
            // An attribute without a value.
            if (takeAttribute(false))
                startTag(false);
        } else if (c == QLatin1Char('/')) {
            if (takeAttribute(false))
                m_state = SelfClosed;
        } else if (m_state == AfterAttributeName && isAttributeNameCharacter(c)) {
            if (takeAttribute(false)) {
                m_attribute = lower(c);
                m_state = AttributeName;
            }
        } else {
            unclearHere();
        }
        break;
    case BeforeValue:
        if (isBlank(c)) {
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            m_quote = c;
            m_state = QuotedValue;
        } else if (isUnquotedValueCharacter(c)) {
            valueCharacter(c);
            m_state = UnquotedValue;
        } else {
            unclearHere();
        }
        break;
    case QuotedValue:
        if (c != m_quote) {
            valueCharacter(c);
        } else if (takeAttribute(true)) {
            m_state = AfterValue;
        }
        break;
    case UnquotedValue:
        if (isUnquotedValueCharacter(c)) {
            valueCharacter(c);
        } else if (isBlank(c)) {
            if (takeAttribute(true))
                m_state = Gap;
        } else if (c == QLatin1Char('>')) {
            if (takeAttribute(true))
                startTag(false);
        } else {
            unclearHere();
        }
        break;
    case SelfClosed:
        if (c == QLatin1Char('>'))
            startTag(true);
        else
            unclearHere();
        break;
    case EndOpen:
        if (isLetter(c)) {
            m_name = lower(c);
            m_state = EndName;
        } else {
            unclearHere();
        }
        break;
    case EndName:
    case EndGap:
        if (m_state == EndName && (isLetter(c) || isDigit(c)) && m_name.size() < longestName)
            m_name += lower(c);
        else if (isBlank(c))
            m_state = EndGap;
        else if (c == QLatin1Char('>'))
            endTag();
        else
            unclearHere();
        break;
    case SheetEnd:
        // Only the style element's end tag ends its sheet.
        if (!spells("/style", m_spelled, c))
            unclearHere();
        else if (++m_spelled == 6)
            m_state = SheetEndGap;
        break;
    case SheetEndGap:
        if (c == QLatin1Char('>')) {
            m_name = QStringLiteral("style");
            endTag();
        } else if (!isBlank(c)) {
            unclearHere();
        }
        break;
    default:
        break;
    }
    // What follows a tag, a comment or a declaration may be the writer's
    // line break.
    m_afterTag = m_state == Text;
}

void RichTextReading::lineFeed()
{
    ++m_lineFeeds;
    if (breaksLists())
        breakListBlock(true);
}

void RichTextReading::paragraphCharacter()
{
    ++m_paragraphCharacters;
    if (breaksLists())
        breakListBlock(false);
    startBlock();
}

void RichTextReading::startBlock()
{
    m_blockCharacters = m_characters + m_lineBreaks;
    m_blockElements = m_elements;
}

void RichTextReading::valueCharacter(QChar c)
{
    ++m_valueLength;
    if (m_styleValue && (c == QLatin1Char(':') || c == QLatin1Char('&')))
        ++m_styleDeclarations;
    if (m_keepValue && m_value.size() < longestKeptValue)
        m_value += c;
    // Of the rest only a span's value is read: digits, nothing else.
    if (isDigit(c)) {
        m_spanValue = std::min(m_spanValue * 10 + (c.unicode() - '0'), largestSpanRead + 1);
        ++m_spanDigits;
    } else {
        m_spanWellFormed = false;
    }
}

bool RichTextReading::takeAttribute(bool valued)
{
    if (m_attribute == QLatin1String("id") || (m_attribute == QLatin1String("name") && m_name == QLatin1String("a")))
        ++m_anchors;
    if (valued && m_attribute == QLatin1String("style"))
        m_longestStyle = std::max(m_longestStyle, m_valueLength);
    if (valued && m_keepValue) {
        // As the parser reads the declaration: in one meta element, a name,
        // then a content; the values as they are written.
        if (m_attribute == QLatin1String("name"))
            m_richTextNamed = m_richTextNamed || m_value == QLatin1String("qrichtext");
        else
            m_qtRichText = m_qtRichText || (m_richTextNamed && m_value == QLatin1String("1"));
    }
    if (kindOf(m_name) != Kind::Cell)
        return true;
    const bool column = m_attribute == QLatin1String("colspan");
    if (!column && m_attribute != QLatin1String("rowspan"))
        return true;
    if (!valued || m_spanDigits == 0 || !m_spanWellFormed || m_spanValue > largestSpanRead) {
        unclearHere();
        return false;
    }
    (column ? m_colSpan : m_rowSpan) = std::clamp<qint64>(m_spanValue, 1, widestSpan);
    return true;
}

void RichTextReading::startTag(bool closed)
{
    const Kind kind = kindOf(m_name);
    const Element *parent = m_open.empty() ? nullptr : &m_open.back();
    if (!standsIn(kind, parent, !m_tables.empty() && m_tables.back().bodyStarted)) {
        unclearHere();
        return;
    }
    if (m_name == QLatin1String("img")) {
        ++m_pictures;
        m_pictureWeight = saturatingSum(m_pictureWeight,
            saturatingSum(m_characters + m_lineBreaks - m_blockCharacters,
                saturatingProduct(ElementWeight, m_elements - m_blockElements)));
    }
    ++m_elements;
    if (isBlock(kind) || m_name == QLatin1String("br") || m_name == QLatin1String("hr"))
        show(QLatin1Char(' '));
    // The parser starts a paragraph at every block but a list, wherever it
    // stands; after a block's end it may go on in the paragraph before.
    if (isBlock(kind) && kind != Kind::List && kind != Kind::DefinitionList) {
        startBlock();
        m_closedList.reset();
    }
    m_state = Text;
    if (kind == Kind::Row || kind == Kind::TableSection)
        m_tables.back().bodyStarted = true;
    if (kind == Kind::Row) {
        startRow(m_tables.back());
    } else if (kind == Kind::ListItem) {
        startListItem();
    } else if (kind == Kind::Cell) {
        startCell(m_tables.back());
        // The parser lays out a table once it holds a cell.
        m_deepestTables = std::max(m_deepestTables, parent->tables);
    }
    if (closed || kind == Kind::Empty) {
        m_deepest = std::max(m_deepest, int(m_open.size()) + 1);
        return;
    }
    const bool block = isBlock(kind);
    Element element { m_name, kind, block ? kind == Kind::Paragraph : parent && parent->inParagraph,
        tablesIn(kind, parent ? parent->tables : 0) };
    ++m_openNames[m_name];
    m_open.push_back(std::move(element));
    m_deepest = std::max(m_deepest, int(m_open.size()));
    if (kind == Kind::Table)
        m_tables.emplace_back();
    else if (kind == Kind::List)
        openList();
    if (kind == Kind::StyleSheet) {
        m_styleSheets.append(StyleSheet { m_position + 1, m_position + 1 });
        m_state = Sheet;
    }
}

void RichTextReading::endTag()
{
    m_state = Text;
    if (m_openNames.value(m_name) == 0) {
        m_strayEndTags = true;
        return;
    }
    while (m_open.back().name != m_name) {
        m_strayEndTags = true;
        closeInnermost();
    }
    closeInnermost();
}

void RichTextReading::closeInnermost()
{
    if (isBlock(m_open.back().kind))
        show(QLatin1Char(' '));
    if (m_open.back().kind == Kind::Table) {
        m_closedTableCells = saturatingSum(m_closedTableCells, m_tables.back().cells());
        m_tables.pop_back();
    } else if (m_open.back().kind == Kind::List) {
        closeList();
    }
    if (--m_openNames[m_open.back().name] == 0)
        m_openNames.remove(m_open.back().name);
    m_open.pop_back();
}

void RichTextReading::openList()
{
    List list { 0, m_itemBreaks, m_lineFeedBreaks, -m_itemBreaks, -m_itemBreaks - m_lineFeedBreaks };
    if (!m_lists.empty()) {
        list.mostItems = std::max(list.mostItems, m_lists.back().mostItems);
        list.mostLoose = std::max(list.mostLoose, m_lists.back().mostLoose);
    }
    m_lists.push_back(list);
}

void RichTextReading::closeList()
{
    List closed = m_lists.back();
    m_lists.pop_back();
    if (m_closedList) {
        closed.mostItems = std::max(closed.mostItems, m_closedList->mostItems);
        closed.mostLoose = std::max(closed.mostLoose, m_closedList->mostLoose);
    }
    m_closedList = closed;
}

void RichTextReading::breakListBlock(bool lineFeed)
{
    // The block split and the one split off may each be an item, of a list
    // the parser picks by where the block stands: every list open, and the
    // one closed around the block, is charged both.
    (lineFeed ? m_listLineFeeds : m_listItems) += 2;
    (lineFeed ? m_lineFeedBreaks : m_itemBreaks) += 2;
    noteListLengths();
}

void RichTextReading::noteListLengths()
{
    const auto note = [this](const List &list) {
        m_largestList = std::max(m_largestList, list.mostItems + m_itemBreaks);
        m_largestLooseList = std::max(m_largestLooseList, list.mostLoose + m_itemBreaks + m_lineFeedBreaks);
    };
    if (!m_lists.empty())
        note(m_lists.back());
    if (m_closedList)
        note(*m_closedList);
}

void RichTextReading::startListItem()
{
    if (m_lists.empty())
        return;
    ++m_listItems;
    List &list = m_lists.back();
    ++list.items;
    const qint64 items = list.items - list.itemBreaksBefore;
    list.mostItems = std::max(list.mostItems, items);
    list.mostLoose = std::max(list.mostLoose, items - list.lineFeedBreaksBefore);
    noteListLengths();
}

void RichTextReading::startRow(Table &table)
{
    const qint64 row = table.rows++;
    // The spans from rows above that end before this one free their columns.
    while (!table.spans.empty() && table.spans.top().first <= row) {
        table.spannedColumns -= table.spans.top().second;
        table.spans.pop();
    }
    table.rowColumns = table.spannedColumns;
    table.columns = std::max(table.columns, table.rowColumns);
}

void RichTextReading::startCell(Table &table) const
{
    table.rowColumns = saturatingSum(table.rowColumns, m_colSpan);
    table.columns = std::max(table.columns, table.rowColumns);
    if (m_rowSpan > 1) {
        // It reaches into the rows below this one.
        table.spans.emplace(table.rows - 1 + m_rowSpan, m_colSpan);
        table.spannedColumns = saturatingSum(table.spannedColumns, m_colSpan);
    }
}
