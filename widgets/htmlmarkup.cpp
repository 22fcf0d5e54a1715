#include "htmlmarkup.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <vector>

namespace {

// What the parser's rules for placing an element depend on.
enum class Kind {
    Other,
    Paragraph,
    ListItem,
    DefinitionTerm,
    DefinitionData,
    DefinitionList,
    Table,
    TableSection,
    Row,
    Cell,
    HeaderCell,
    Caption,
    Empty
};

struct Element
{
    QString tag;
    Kind kind = Kind::Other;
    bool block = false;
    int tables = 0; // tables open at and around it
    // Of a table: the tables placed right in it, its sections or its rows
    // so far.
    int strays = 0;
};

Element elementNamed(const QString &tag)
{
    struct Known
    {
        const char *tag;
        Kind kind;
    };
    static const Known known[] = { { "p", Kind::Paragraph }, { "li", Kind::ListItem }, { "dt", Kind::DefinitionTerm },
        { "dd", Kind::DefinitionData }, { "dl", Kind::DefinitionList }, { "table", Kind::Table },
        { "thead", Kind::TableSection }, { "tbody", Kind::TableSection }, { "tfoot", Kind::TableSection },
        { "tr", Kind::Row }, { "td", Kind::Cell }, { "th", Kind::HeaderCell }, { "caption", Kind::Caption },
        { "br", Kind::Empty }, { "hr", Kind::Empty }, { "img", Kind::Empty }, { "meta", Kind::Empty } };
    // The elements the parser lays out as blocks; a paragraph inside a
    // paragraph's inline elements moves up beside it.
    static const char *const blocks[] = { "blockquote", "body", "caption", "center", "dd", "div", "dl", "dt", "h1",
        "h2", "h3", "h4", "h5", "h6", "hr", "li", "ol", "p", "pre", "qt", "td", "th", "ul" };
    Element element { tag };
    for (const Known &entry : known)
        if (tag == QLatin1String(entry.tag))
            element.kind = entry.kind;
    element.block = std::any_of(
        std::begin(blocks), std::end(blocks), [&tag](const char *block) { return tag == QLatin1String(block); });
    return element;
}

// Where an element may stand; one that may not stand below its parent moves
// up to the nearest ancestor where it may.
bool allowedIn(Kind kind, Kind parent)
{
    switch (kind) {
    case Kind::DefinitionData:
    case Kind::DefinitionTerm:
        return parent == Kind::DefinitionList;
    case Kind::Row:
        return parent == Kind::Table || parent == Kind::TableSection;
    case Kind::Cell:
    case Kind::HeaderCell:
        return parent == Kind::Row;
    case Kind::TableSection:
    case Kind::Caption:
        return parent == Kind::Table;
    default:
        return true;
    }
}

class Reader
{
public:
    explicit Reader(QStringView html)
        : m_text(html)
    {
    }

    HtmlMarkup read()
    {
        while (m_pos < m_text.size()) {
            if (m_text[m_pos++] == QLatin1Char('<'))
                tag();
        }
        return m_result;
    }

private:
    bool at(char c) const { return m_pos < m_text.size() && m_text[m_pos] == QLatin1Char(c); }

    void eatSpace()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    void skipPast(char c)
    {
        while (m_pos < m_text.size() && m_text[m_pos++] != QLatin1Char(c)) { }
    }

    // A character reference in a name or value, m_pos just past its "&":
    // up to nine characters before a ";", no blanks. One the parser cannot
    // resolve stands for the "&" alone, and reading goes on after it. Only
    // numeric ones are resolved here: the names of the others hold letters
    // and digits only and none stands for a letter, so leaving them as they
    // are written ends every name and value where the parser ends it.
    QString reference()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos++];
            if (c.isSpace() || m_pos - start > 9)
                break;
            if (c != QLatin1Char(';'))
                continue;
            QStringView name = m_text.sliced(start, m_pos - 1 - start);
            if (name.size() < 2 || name.front() != QLatin1Char('#'))
                break;
            name = name.sliced(1);
            int base = 10;
            if (name.front().toLower() == QLatin1Char('x')) {
                name = name.sliced(1);
                base = 16;
            }
            bool ok = false;
            const uint code = name.toUInt(&ok, base);
            if (!ok)
                break;
            return QChar::requiresSurrogates(code) ? QString { QChar::highSurrogate(code), QChar::lowSurrogate(code) }
                                                   : QString(QChar(char16_t(code)));
        }
        m_pos = start;
        return QStringLiteral("&");
    }

    // A name or value: quoted, or up to a blank, "<", "=", ">" or "/>".
    QString word()
    {
        QString word;
        if (at('"') || at('\'')) {
            const QChar quote = m_text[m_pos++];
            while (m_pos < m_text.size()) {
                const QChar c = m_text[m_pos++];
                if (c == quote)
                    break;
                word += c == QLatin1Char('&') ? reference() : QString(c);
            }
            return word;
        }
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (c == QLatin1Char('>')
                || (c == QLatin1Char('/') && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == QLatin1Char('>'))
                || c == QLatin1Char('<') || c == QLatin1Char('=') || c.isSpace())
                break;
            ++m_pos;
            word += c == QLatin1Char('&') ? reference() : QString(c);
        }
        return word;
    }

    void attributes()
    {
        while (m_pos < m_text.size()) {
            eatSpace();
            if (at('>') || at('/') || word().isEmpty())
                return;
            eatSpace();
            if (at('=')) {
                ++m_pos;
                eatSpace();
                word();
            }
        }
    }

    void tag()
    {
        eatSpace();
        if (at('!')) {
            // A comment runs to "-->"; any other declaration to ">".
            ++m_pos;
            if (m_text.sliced(m_pos).startsWith(QLatin1String("--"))) {
                const qsizetype end = m_text.indexOf(QLatin1String("-->"), m_pos + 2);
                m_pos = end < 0 ? m_text.size() : end + 3;
            } else {
                skipPast('>');
            }
            return;
        }
        if (at('/')) {
            ++m_pos;
            const QString name = word().toLower().trimmed();
            skipPast('>');
            endTag(name);
            return;
        }
        Element element = elementNamed(word().toLower());
        if (m_pos < m_text.size() && m_text[m_pos].isSpace())
            attributes();
        bool closed = false;
        while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char('>'))
            closed = m_text[m_pos++] == QLatin1Char('/') || closed;
        ++m_pos;
        // An element without a name is never a parent: what follows it goes
        // to the element around it.
        if (element.tag.isEmpty())
            return;
        closeAbove(placement(element));
        if (!closed && element.kind != Kind::Empty)
            push(std::move(element));
    }

    // The index in m_open of the element's parent (-1: the document),
    // adding the table and row that a cell or row outside them needs.
    qsizetype placement(const Element &element)
    {
        qsizetype parent = qsizetype(m_open.size()) - 1;
        const auto above = [this](qsizetype from, Kind kind) {
            while (from >= 0 && m_open[from].kind != kind)
                --from;
            return from;
        };
        if (element.kind == Kind::Cell && above(parent, Kind::Row) < 0) {
            closeAbove(parent);
            push(elementNamed(QStringLiteral("table")));
            push(elementNamed(QStringLiteral("tr")));
            parent += 2;
        }
        if (element.kind == Kind::Row && above(parent, Kind::Table) < 0) {
            closeAbove(parent);
            push(elementNamed(QStringLiteral("table")));
            parent += 1;
        }
        if (element.kind == Kind::Paragraph) {
            qsizetype block = parent;
            while (block >= 0 && !m_open[block].block)
                --block;
            if (block >= 0 && m_open[block].kind == Kind::Paragraph)
                parent = block;
        }
        if (parent >= 0 && m_open[parent].kind == element.kind
            && (element.kind == Kind::Paragraph || element.kind == Kind::ListItem))
            --parent;
        while (parent >= 0 && !allowedIn(element.kind, m_open[parent].kind))
            --parent;
        return parent;
    }

    void push(Element element)
    {
        element.tables = (m_open.empty() ? 0 : m_open.back().tables) + (element.kind == Kind::Table ? 1 : 0);
        if (element.kind == Kind::Table && !m_open.empty()) {
            const Kind parent = m_open.back().kind;
            if (parent == Kind::Table || parent == Kind::TableSection || parent == Kind::Row) {
                // The parser lays a table right in a table, a section or a
                // row in the last cell laid out, each such table in the one
                // before it: one deeper than the table around it for the
                // first, and so on.
                const auto table = std::find_if(
                    m_open.rbegin(), m_open.rend(), [](const Element &open) { return open.kind == Kind::Table; });
                if (table != m_open.rend())
                    element.tables = table->tables + 1 + table->strays++;
            }
        }
        m_result.tableDepth = std::max(m_result.tableDepth, element.tables);
        ++m_openNamed[element.tag];
        m_open.push_back(std::move(element));
    }

    // Closes the elements inside the one at parent.
    void closeAbove(qsizetype parent)
    {
        while (qsizetype(m_open.size()) > parent + 1) {
            --m_openNamed[m_open.back().tag];
            m_open.pop_back();
        }
    }

    void endTag(const QString &name)
    {
        // One that closes nothing is passed over without a search.
        if (name.isEmpty() || m_openNamed.value(name) == 0)
            return;
        while (m_open.back().tag != name)
            closeAbove(qsizetype(m_open.size()) - 2);
        closeAbove(qsizetype(m_open.size()) - 2);
    }

    const QStringView m_text;
    qsizetype m_pos = 0;
    // The elements open, outermost first, as the parser nests them, and how
    // many are open of each name.
    std::vector<Element> m_open;
    QHash<QString, int> m_openNamed;
    HtmlMarkup m_result;
};

} // namespace

HtmlMarkup HtmlMarkup::read(QStringView html)
{
    return Reader(html).read();
}
