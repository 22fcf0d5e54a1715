#include "textenvelope.h"

#include "richtextreading.h"
#include "xmlvalues.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double pixelsPerPoint = 96.0 / 72.0;
// The least area a character that advances the pen takes of its line, in
// squares of its font's size: a narrow letter's advance by its ink's height.
constexpr double leastCharacterArea = 0.3;
// How much more an item may stretch its glyphs one way than the other.
constexpr double mostUnevenStretch = 16;
// The factor a heading or a font element's size gives its font, at most.
constexpr double largestRelativeFont = 2.5;
constexpr double largestFontElement = 64;

// The style sheets Qt writes into every text (this version's, and the
// first rule alone, the previous version's).
const char *const qtSheetRules[] = {
    "p, li { white-space: pre-wrap; }",
    "hr { height: 1px; border-width: 0; }",
    "li.unchecked::marker { content: \"\\2610\"; }",
    "li.checked::marker { content: \"\\2612\"; }",
};

enum class Kind { Inline, Block, Heading, FontElement, Empty, Head, StyleSheet, Unknown };

Kind kindOf(QStringView name)
{
    static const std::pair<const char *, Kind> known[] = { { "html", Kind::Block }, { "head", Kind::Head },
        { "body", Kind::Block }, { "meta", Kind::Empty }, { "style", Kind::StyleSheet }, { "p", Kind::Block },
        { "div", Kind::Block }, { "blockquote", Kind::Block }, { "center", Kind::Block }, { "ul", Kind::Block },
        { "ol", Kind::Block }, { "li", Kind::Block }, { "h1", Kind::Heading }, { "h2", Kind::Heading },
        { "h3", Kind::Heading }, { "h4", Kind::Heading }, { "h5", Kind::Heading }, { "h6", Kind::Heading },
        { "br", Kind::Empty }, { "hr", Kind::Empty }, { "span", Kind::Inline }, { "b", Kind::Inline },
        { "strong", Kind::Inline }, { "i", Kind::Inline }, { "em", Kind::Inline }, { "u", Kind::Inline },
        { "s", Kind::Inline }, { "strike", Kind::Inline }, { "del", Kind::Inline }, { "sub", Kind::Inline },
        { "sup", Kind::Inline }, { "a", Kind::Inline }, { "font", Kind::FontElement } };
    for (const auto &[elementName, kind] : known)
        if (name == QLatin1String(elementName))
            return kind;
    return Kind::Unknown;
}

bool attributeKnown(QStringView element, QStringView attribute)
{
    static const char *const anywhere[] = { "style", "dir", "align", "class" };
    for (const char *name : anywhere)
        if (attribute == QLatin1String(name))
            return true;
    static const std::pair<const char *, const char *> own[] = { { "meta", "name" }, { "meta", "content" },
        { "meta", "charset" }, { "style", "type" }, { "a", "href" }, { "a", "name" }, { "font", "face" },
        { "font", "size" }, { "font", "color" }, { "ol", "type" }, { "ul", "type" }, { "ol", "start" } };
    for (const auto &[elementName, name] : own)
        if (element == QLatin1String(elementName) && attribute == QLatin1String(name))
            return true;
    return false;
}

bool isBlank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f';
}

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() && c.unicode() < 128;
}

// "12pt", "16px" or "0" as pixels; nothing for any other unit.
std::optional<double> pixels(QStringView value)
{
    value = value.trimmed();
    double factor = 1;
    if (value.endsWith(QLatin1String("pt"))) {
        factor = pixelsPerPoint;
        value.chop(2);
    } else if (value.endsWith(QLatin1String("px"))) {
        value.chop(2);
    } else if (value != QLatin1String("0")) {
        return std::nullopt;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number * factor;
}

std::optional<int> whole(QStringView value)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

class Scanner
{
public:
    Scanner(QStringView html, double defaultPixels)
        : m_html(html)
    {
        m_fonts.push_back(defaultPixels);
        m_measure.largestFont = 0;
        noteSize(defaultPixels);
    }

    TextEnvelope::Measure scan(const QString &defaultFamily)
    {
        m_families.insert(defaultFamily);
        qsizetype i = 0;
        const qsizetype size = m_html.size();
        while (i < size && m_measure.known) {
            if (m_html[i] != QLatin1Char('<')) {
                qsizetype end = m_html.indexOf(QLatin1Char('<'), i);
                if (end < 0)
                    end = size;
                text(m_html.sliced(i, end - i));
                i = end;
                continue;
            }
            const QStringView rest = m_html.sliced(i);
            if (rest.startsWith(QLatin1String("<!--"))) {
                const qsizetype end = m_html.indexOf(QLatin1String("-->"), i + 4);
                if (end < 0)
                    return unknown();
                i = end + 3;
            } else if (rest.startsWith(QLatin1String("<!"))) {
                const qsizetype end = m_html.indexOf(QLatin1Char('>'), i);
                if (end < 0)
                    return unknown();
                i = end + 1;
            } else if (rest.startsWith(QLatin1String("</"))) {
                const qsizetype end = m_html.indexOf(QLatin1Char('>'), i);
                if (end < 0)
                    return unknown();
                endTag(m_html.sliced(i + 2, end - i - 2).trimmed().toString().toLower());
                i = end + 1;
            } else {
                i = startTag(i);
            }
        }
        m_measure.families = int(m_families.size());
        m_measure.sizes = int(m_sizes.size());
        return m_measure;
    }

private:
    TextEnvelope::Measure unknown()
    {
        m_measure.known = false;
        return m_measure;
    }

    struct Open
    {
        QString name;
        Kind kind;
    };

    // Reads the start tag at i; returns where it ends.
    qsizetype startTag(qsizetype i)
    {
        const qsizetype size = m_html.size();
        qsizetype at = i + 1;
        while (at < size && isNameCharacter(m_html[at]))
            ++at;
        const QString name = m_html.sliced(i + 1, at - i - 1).toString().toLower();
        const Kind kind = kindOf(name);
        if (name.isEmpty() || kind == Kind::Unknown || m_inSheet) {
            m_measure.known = false;
            return size;
        }
        double font = m_fonts.back();
        if (kind == Kind::Heading)
            font *= largestRelativeFont;
        bool closed = false;
        for (;;) {
            while (at < size && isBlank(m_html[at].unicode()))
                ++at;
            if (at >= size) {
                m_measure.known = false;
                return size;
            }
            if (m_html[at] == QLatin1Char('>'))
                break;
            if (m_html[at] == QLatin1Char('/')) {
                closed = true;
                ++at;
                continue;
            }
            const qsizetype nameStart = at;
            while (at < size && (isNameCharacter(m_html[at]) || m_html[at] == QLatin1Char('-')))
                ++at;
            const QString attribute = m_html.sliced(nameStart, at - nameStart).toString().toLower();
            QStringView value;
            if (at < size && m_html[at] == QLatin1Char('=')) {
                ++at;
                if (at < size && (m_html[at] == QLatin1Char('"') || m_html[at] == QLatin1Char('\''))) {
                    const qsizetype end = m_html.indexOf(m_html[at], at + 1);
                    if (end < 0) {
                        m_measure.known = false;
                        return size;
                    }
                    value = m_html.sliced(at + 1, end - at - 1);
                    at = end + 1;
                } else {
                    const qsizetype from = at;
                    while (at < size && !isBlank(m_html[at].unicode()) && m_html[at] != QLatin1Char('>'))
                        ++at;
                    value = m_html.sliced(from, at - from);
                }
            }
            if (attribute.isEmpty() || !attributeKnown(name, attribute)) {
                m_measure.known = false;
                return size;
            }
            if (attribute == QLatin1String("style") && !declarations(value, font))
                return size;
            if (name == QLatin1String("font") && attribute == QLatin1String("size"))
                font = std::max(font, largestFontElement);
            if (name == QLatin1String("font") && attribute == QLatin1String("face"))
                noteFamilies(value);
        }
        if (kind == Kind::Block || kind == Kind::Heading || kind == Kind::Empty)
            m_measure.longestRun = std::max(m_measure.longestRun, std::exchange(m_run, 0));
        if (kind != Kind::Empty && !closed) {
            m_open.push_back({ name, kind });
            m_fonts.push_back(font);
            noteSize(font);
            if (kind == Kind::StyleSheet) {
                m_inSheet = true;
                m_sheet.clear();
            }
        }
        return at + 1;
    }

    void endTag(const QString &name)
    {
        auto open = std::find_if(
            m_open.rbegin(), m_open.rend(), [&name](const Open &element) { return element.name == name; });
        if (open == m_open.rend())
            return; // closes nothing, as the parser reads it
        const auto closing = std::distance(m_open.begin(), open.base()) - 1;
        for (auto i = qsizetype(m_open.size()) - 1; i >= closing; --i) {
            if (m_open[size_t(i)].kind == Kind::StyleSheet)
                endSheet();
            if (m_open[size_t(i)].kind != Kind::Inline && m_open[size_t(i)].kind != Kind::FontElement)
                m_measure.longestRun = std::max(m_measure.longestRun, std::exchange(m_run, 0));
        }
        m_open.resize(size_t(closing));
        m_fonts.resize(size_t(closing) + 1);
    }

    void endSheet()
    {
        m_inSheet = false;
        for (const QString &line : m_sheet.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString rule = line.trimmed();
            if (!rule.isEmpty()
                && std::none_of(std::begin(qtSheetRules), std::end(qtSheetRules),
                    [&rule](const char *known) { return rule == QLatin1String(known); }))
                m_measure.known = false;
        }
    }

    bool declarations(QStringView style, double &font)
    {
        for (const QStringView entry : style.split(QLatin1Char(';'))) {
            if (entry.trimmed().isEmpty())
                continue;
            const qsizetype colon = entry.indexOf(QLatin1Char(':'));
            if (colon < 0)
                return fail();
            const QString property = entry.first(colon).trimmed().toString().toLower();
            const QStringView value = entry.sliced(colon + 1).trimmed();
            if (!declaration(property, value, font))
                return fail();
        }
        return true;
    }

    bool declaration(const QString &property, QStringView value, double &font)
    {
        static const char *const free[] = { "font-weight", "font-style", "font-variant", "text-decoration", "color",
            "background-color", "-qt-paragraph-type", "-qt-list-number-prefix", "-qt-list-number-suffix", "text-align",
            "vertical-align" };
        for (const char *name : free)
            if (property == QLatin1String(name))
                return true;
        if (property == QLatin1String("font-family")) {
            noteFamilies(value);
            return true;
        }
        if (property == QLatin1String("font-size")) {
            const std::optional<double> size = pixels(value);
            if (!size || *size <= 0)
                return false;
            font = *size;
            return true;
        }
        if (property == QLatin1String("white-space"))
            return value == QLatin1String("pre-wrap") || value == QLatin1String("normal");
        if (property.startsWith(QLatin1String("margin-")) || property == QLatin1String("text-indent")) {
            const std::optional<double> margin = pixels(value);
            if (!margin || std::abs(*margin) > TextEnvelope::MaximumMargin)
                return false;
            m_measure.largestMargin = std::max(m_measure.largestMargin, std::abs(*margin));
            return true;
        }
        if (property == QLatin1String("-qt-block-indent") || property == QLatin1String("-qt-list-indent")) {
            const std::optional<int> indent = whole(value);
            if (!indent || *indent < 0 || *indent > TextEnvelope::MaximumIndent)
                return false;
            m_measure.largestIndent = std::max(m_measure.largestIndent, *indent);
            return true;
        }
        return false;
    }

    bool fail()
    {
        m_measure.known = false;
        return false;
    }

    void noteFamilies(QStringView value)
    {
        for (QStringView family : value.split(QLatin1Char(','))) {
            family = family.trimmed();
            if (family.size() >= 2 && (family.front() == QLatin1Char('\'') || family.front() == QLatin1Char('"')))
                family = family.sliced(1, family.size() - 2);
            m_families.insert(family.toString());
        }
    }

    void noteSize(double font) { m_sizes.insert(qRound64(font * 100)); }

    void text(QStringView run)
    {
        if (m_inSheet) {
            m_sheet += run;
            return;
        }
        // The line break Qt's writer puts between tags is no text.
        if (run == QLatin1String("\n") || run == QLatin1String("\r\n"))
            return;
        const double font = m_fonts.back();
        for (qsizetype i = 0; i < run.size();) {
            char32_t c = run[i].unicode();
            qsizetype length = 1;
            if (c == U'&') {
                const qsizetype end = run.indexOf(QLatin1Char(';'), i);
                if (end < 0) {
                    // A bare "&" is the character itself.
                } else {
                    c = referenced(run.sliced(i + 1, end - i - 1));
                    length = end + 1 - i;
                }
            } else if (run[i].isHighSurrogate() && i + 1 < run.size() && run[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(run[i], run[i + 1]);
                length = 2;
            }
            i += length;
            character(c, font);
        }
    }

    // The character a reference names; a name not known here counts as a
    // character that takes no room.
    static char32_t referenced(QStringView name)
    {
        static const std::pair<const char *, char32_t> named[]
            = { { "amp", U'&' }, { "lt", U'<' }, { "gt", U'>' }, { "quot", U'"' }, { "nbsp", U'\u00a0' } };
        for (const auto &[known, code] : named)
            if (name == QLatin1String(known))
                return code;
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x")) || name.startsWith(QLatin1String("#X"))
                ? name.sliced(2).toUInt(&ok, 16)
                : name.sliced(1).toUInt(&ok, 10);
            if (ok && code <= 0x10ffff)
                return char32_t(code);
        }
        return U'\u200b';
    }

    void character(char32_t c, double font)
    {
        if (isBlank(c)) {
            m_measure.longestRun = std::max(m_measure.longestRun, std::exchange(m_run, 0));
            return;
        }
        ++m_run;
        const QChar::Category category = QChar::category(c);
        const bool advances = category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining
            && category != QChar::Mark_Enclosing && category != QChar::Other_Format && category != QChar::Other_Control
            && category != QChar::Other_NotAssigned && category != QChar::Other_Surrogate;
        if (!advances)
            return;
        ++m_measure.spacingCharacters;
        m_measure.spacingArea += font * font;
        m_measure.largestFont = std::max(m_measure.largestFont, font);
    }

    QStringView m_html;
    TextEnvelope::Measure m_measure;
    std::vector<Open> m_open;
    std::vector<double> m_fonts; // one more than the elements open
    QSet<QString> m_families;
    QSet<qint64> m_sizes;
    qint64 m_run = 0;
    bool m_inSheet = false;
    QString m_sheet;
};

} // namespace

TextEnvelope::Item TextEnvelope::itemOf(const QDomElement &element)
{
    Item item;
    // A size the item does not take leaves a smaller default font.
    const int size = XmlValues::readInt(
        element.firstChildElement(QStringLiteral("default-font")).attribute(QStringLiteral("font-size")));
    if (size > 0 && size <= 400)
        item.pointSize = size;
    const QDomElement shape = element.firstChildElement(QStringLiteral("shape"));
    if (XmlValues::readInt(shape.attribute(QStringLiteral("enabled"))) != 0
        && !shape.firstChildElement(QStringLiteral("control-points")).isNull()) {
        // A curved text's body follows its curve, not its text.
        item.stretch = QSizeF(1, 1);
        return item;
    }
    const QDomElement rect = element.firstChildElement(QStringLiteral("rect"));
    item.body = QSizeF(std::abs(XmlValues::readCoordinate(rect.firstChildElement(QStringLiteral("w")).text())),
        std::abs(XmlValues::readCoordinate(rect.firstChildElement(QStringLiteral("h")).text())));
    return item;
}

TextEnvelope::Measure TextEnvelope::measure(QStringView html, double defaultPointSize)
{
    return Scanner(html, defaultPointSize * pixelsPerPoint).scan(QString());
}

bool TextEnvelope::admits(QStringView html, const RichTextReading &reading, const Item &item)
{
    // Counted first: the markup of a long text is not read again.
    if (reading.unclear() || reading.characters() > MaximumCharacters || reading.elements() > MaximumElements)
        return false;
    return admits(measure(html, item.pointSize), reading, item);
}

double TextEnvelope::costBound(QStringView, const RichTextReading &reading, const Item &)
{
    return 0.05 + double(reading.characters()) * 0.0004 + double(reading.elements()) * 0.002;
}

bool TextEnvelope::admitsPaste(const QString &format, QStringView data, const Item &item)
{
    if (format == QLatin1String("text/plain"))
        return data.size() <= MaximumCharacters && data.count(QLatin1Char('\n')) < MaximumElements;
    if (format != QLatin1String("text/html") && format != QLatin1String("application/x-qrichtext"))
        return false;
    return admits(data, RichTextReading::read(data), item);
}

bool TextEnvelope::admits(const Measure &found, const RichTextReading &reading, const Item &item)
{
    if (!found.known || reading.unclear() || reading.characters() > MaximumCharacters
        || reading.elements() > MaximumElements || reading.pictures() > 0 || reading.tableCells() > 0)
        return false;
    if (found.families > MaximumFamilies || found.sizes > MaximumSizes || found.largestMargin > MaximumMargin
        || found.largestIndent > MaximumIndent || found.longestRun > MaximumUnbrokenRun)
        return false;
    // Most of the characters advance the pen: the area the text takes
    // bounds how far the item stretches its glyphs.
    if (found.spacingCharacters * 2 < reading.characters())
        return false;
    double stretch = 1;
    if (item.stretch) {
        const double across = item.stretch->width();
        const double down = item.stretch->height();
        if (!(across > 0 && down > 0) || std::max(across, down) > mostUnevenStretch * std::min(across, down))
            return false;
        stretch = std::sqrt(across * down);
    } else if (!item.body.isEmpty()) {
        const double area = item.body.width() * item.body.height();
        if (!(area <= MaximumBodyArea))
            return false;
        if (found.spacingArea > 0)
            stretch = std::max(1.0, std::sqrt(area / (leastCharacterArea * found.spacingArea)));
    }
    return found.largestFont * stretch <= MaximumGlyphPixels || found.spacingCharacters == 0;
}
