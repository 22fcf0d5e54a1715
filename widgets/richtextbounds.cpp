#include "richtextbounds.h"

#include <algorithm>

namespace {

// Longest entity spelling taken as one ("&thetasym;", "&#x10FFFF;"); a longer
// run after "&" is text.
constexpr int longestEntity = 10;

// Longest element name kept; a longer one is never matched by an end tag.
constexpr int longestName = 64;

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('#');
}

bool isTagNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':');
}

// Elements that hold nothing, so never nest.
bool holdsNothing(const QString &name)
{
    static const QStringList empty { QStringLiteral("area"), QStringLiteral("base"), QStringLiteral("br"),
        QStringLiteral("col"), QStringLiteral("embed"), QStringLiteral("hr"), QStringLiteral("img"),
        QStringLiteral("input"), QStringLiteral("link"), QStringLiteral("meta"), QStringLiteral("param"),
        QStringLiteral("source"), QStringLiteral("track"), QStringLiteral("wbr") };
    return empty.contains(name);
}

} // namespace

void RichTextBounds::Counter::feed(QStringView html)
{
    for (const QChar c : html) {
        switch (m_state) {
        case Text:
            if (c == QLatin1Char('<')) {
                settleBlanks();
                ++m_markup;
                m_runHasText = false;
                m_state = Tag;
                m_quote = QChar();
                m_tagKind = StartTag;
                m_tagName.clear();
                m_tagNameDone = false;
            } else if (c.isSpace()) {
                ++m_blanks;
                m_blanksBreakLine = m_blanksBreakLine || c == QLatin1Char('\n') || c == QLatin1Char('\r');
            } else {
                m_runHasText = true;
                settleBlanks();
                ++m_characters;
                if (c == QLatin1Char('&')) {
                    m_state = Entity;
                    m_entityLength = 0;
                }
            }
            break;
        case Entity:
            // The "&" counted as the character; its name and ";" are markup.
            if (c == QLatin1Char(';') && m_entityLength > 0) {
                m_markup += m_entityLength + 1;
                m_state = Text;
            } else if (isNameCharacter(c) && m_entityLength < longestEntity) {
                ++m_entityLength;
            } else {
                // Not an entity after all: what followed "&" is text.
                m_characters += m_entityLength;
                m_state = Text;
                feed(QStringView(&c, 1));
            }
            break;
        case Tag:
            ++m_markup;
            if (!m_quote.isNull()) {
                if (c == m_quote)
                    m_quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                m_quote = c;
            } else if (c == QLatin1Char('>')) {
                endTag();
            } else if (!m_tagNameDone) {
                tagNameCharacter(c);
            }
            break;
        case StyleSheet:
            // A style element's text, up to the next tag, is a style sheet.
            if (c == QLatin1Char('<')) {
                m_state = Text;
                feed(QStringView(&c, 1));
            } else {
                ++m_markup;
            }
            break;
        }
    }
}

void RichTextBounds::Counter::settleBlanks()
{
    if (m_runHasText || !m_blanksBreakLine)
        m_characters += m_blanks;
    else
        m_markup += m_blanks;
    m_blanks = 0;
    m_blanksBreakLine = false;
}

void RichTextBounds::Counter::tagNameCharacter(QChar c)
{
    if (m_tagName.isEmpty()) {
        if (c.isSpace())
            return;
        if (c == QLatin1Char('/') && m_tagKind == StartTag) {
            m_tagKind = EndTag;
            return;
        }
        if (c == QLatin1Char('!') || c == QLatin1Char('?'))
            m_tagKind = OtherTag;
    }
    if (!isTagNameCharacter(c)) {
        m_tagNameDone = true;
        return;
    }
    if (m_tagName.size() > longestName) {
        m_tagNameDone = true;
        return;
    }
    m_tagName += c.toLower();
}

void RichTextBounds::Counter::endTag()
{
    m_state = Text;
    // A name too long to keep is never closed.
    const bool named = !m_tagName.isEmpty() && m_tagName.size() <= longestName;
    if (m_tagKind == EndTag) {
        // Past the bound the names are not kept: nothing closes there.
        if (m_openBeyond > 0 || !named)
            return;
        if (const qsizetype at = m_open.lastIndexOf(m_tagName); at >= 0)
            m_open.resize(at);
        return;
    }
    if (m_tagKind == OtherTag || holdsNothing(m_tagName))
        return;
    if (m_open.size() <= MaximumNesting)
        m_open.append(named ? m_tagName : QString());
    else
        ++m_openBeyond;
    m_deepest = std::max(m_deepest, int(m_open.size()) + m_openBeyond);
    if (m_tagName == QLatin1String("style"))
        m_state = StyleSheet;
}

RichTextBounds::Size RichTextBounds::Counter::size() const
{
    // White space at the very end is settled as at a tag; an entity cut
    // short is text.
    Counter end = *this;
    end.settleBlanks();
    Size size { end.m_characters, end.m_markup, m_deepest };
    if (m_state == Entity)
        size.characters += m_entityLength;
    return size;
}

RichTextBounds::Size RichTextBounds::measure(QStringView html)
{
    Counter counter;
    counter.feed(html);
    return counter.size();
}

QString RichTextBounds::refusal(const Size &size)
{
    if (size.characters > MaximumCharacters)
        return tr("A text holds at most %L1 characters; this one would hold %L2.")
            .arg(MaximumCharacters)
            .arg(size.characters);
    if (size.nesting > MaximumNesting)
        return tr("This text nests its formatting more than %L1 levels deep.").arg(MaximumNesting);
    if (size.markup > markupAllowance(size.characters))
        return tr("This text carries more formatting than its %L1 characters allow. Paste it in smaller parts or with "
                  "fewer changes of format.")
            .arg(size.characters);
    return QString();
}
