#include "textenvelope.h"

#include "abstractscene.h"
#include "richtextbounds.h"
#include "richtextreading.h"
#include "xmlvalues.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QSet>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr double pointsPerInch = 72;
// The margins Qt gives a "p" above and below where it declares none, the
// largest it gives a heading above, and a quotation either side.
constexpr double defaultParagraphMargin = 12;
constexpr double largestHeadingMargin = 18;
constexpr double quotationMargin = 40;

// The factor of the item's default font that a "font" element's size or a
// heading gives, by Qt's adjustment of it (the size less 3, or the signed
// change): past either end it stays at the last.
double adjustmentFactor(int adjustment)
{
    static const double factors[] = { 0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4 };
    return factors[std::clamp(adjustment, -2, 4) + 2];
}

// The adjustment of each heading, h1 to h6, as Qt sets it.
constexpr int headingAdjustments[] = { 3, 2, 1, 0, -1, 0 };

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

// Whether the element starts a paragraph of its own wherever text stands
// before it, as Qt's parser always does.
bool startsParagraph(QStringView name)
{
    static const char *const names[]
        = { "p", "li", "h1", "h2", "h3", "h4", "h5", "h6", "div", "blockquote", "center", "hr" };
    return std::any_of(
        std::begin(names), std::end(names), [name](const char *known) { return name == QLatin1String(known); });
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

// Digits, perhaps with a fraction: the one spelling of a number every
// reader takes alike.
std::optional<double> plainNumber(QStringView text, bool fraction)
{
    if (text.isEmpty() || text.size() > 12 || !text.front().isDigit())
        return std::nullopt;
    bool point = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('.') && fraction && !point)
            point = true;
        else if (c.unicode() < '0' || c.unicode() > '9')
            return std::nullopt;
    }
    if (text.back() == QLatin1Char('.'))
        return std::nullopt;
    return text.toDouble();
}

// A size in points or pixels, as a declaration gives it.
struct Size
{
    double value = 0;
    bool pixels = false; // else points
    bool operator==(const Size &other) const = default;
};

double devicePixels(const Size &size, const TextEnvelope::Item &item)
{
    return (size.pixels ? size.value : size.value * item.logicalDpi / pointsPerInch) * item.pixelRatio;
}

// "12pt", "16px" or "0", non-negative, in pixels at 96 dots per inch;
// nothing for any other spelling.
std::optional<double> margin(QStringView value)
{
    if (value == QLatin1String("0"))
        return 0;
    if (value.endsWith(QLatin1String("pt"))) {
        const std::optional<double> number = plainNumber(value.chopped(2), true);
        return number ? std::optional<double>(*number * 96 / pointsPerInch) : std::nullopt;
    }
    if (value.endsWith(QLatin1String("px")))
        return plainNumber(value.chopped(2), true);
    return std::nullopt;
}

// A font size Qt reads one way only: points with or without a fraction,
// whole pixels (Qt drops a fraction of pixels, and the declaration with it).
std::optional<Size> fontSize(QStringView value)
{
    if (value.endsWith(QLatin1String("pt"))) {
        const std::optional<double> number = plainNumber(value.chopped(2), true);
        if (number && *number > 0)
            return Size { *number, false };
    } else if (value.endsWith(QLatin1String("px"))) {
        const std::optional<double> number = plainNumber(value.chopped(2), false);
        if (number && *number > 0)
            return Size { *number, true };
    }
    return std::nullopt;
}

// A "font" element's size as Qt adjusts it: a digit, or a signed one.
std::optional<int> fontElementAdjustment(QStringView value)
{
    if (value.size() == 1 && value[0].isDigit() && value[0].unicode() < 128)
        return value[0].unicode() - '0' - 3;
    if (value.size() == 2 && (value[0] == QLatin1Char('+') || value[0] == QLatin1Char('-')) && value[1].isDigit()
        && value[1].unicode() < 128) {
        const int change = value[1].unicode() - '0';
        return value[0] == QLatin1Char('+') ? change : -change;
    }
    return std::nullopt;
}

// Scripts whose characters shape one glyph each, whose advance and ink
// alone the line's shaping keeps: a character of any other (or an emoji,
// which joins others into one glyph) is not measured.
bool measuredAlone(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    if (category < QChar::Number_DecimalDigit
        || (category >= QChar::Separator_Space && category <= QChar::Other_NotAssigned))
        return false;
    if ((c >= 0x3040 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff) || (c >= 0xac00 && c <= 0xd7a3))
        return true;
    if (c >= 0x2000)
        return false;
    switch (QChar::script(c)) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Armenian:
    case QChar::Script_Hebrew:
    case QChar::Script_Georgian:
        return true;
    default:
        return false;
    }
}

bool isMarkOrFormat(QChar::Category category)
{
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing || category == QChar::Other_Format;
}

// A character Qt's document gives a meaning of its own (a frame, an object,
// a paragraph), or that a text never holds.
bool reserved(char32_t c)
{
    if (c == U'\t' || c == U'\n' || c == U'\r')
        return false;
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Surrogate || c == 0xfffc || c == 0xfffe
        || c == 0xffff || (c >= 0xfdd0 && c <= 0xfdef) || c == 0x2028 || c == 0x2029;
}

// The characters of a reference the envelope reads as Qt does; none for any
// other. Qt keeps any reference it does not know as it is written, and
// reads some it knows in ways of its own (a line break becomes a blank).
std::optional<char32_t> referenced(QStringView name)
{
    static const std::pair<const char *, char32_t> named[] = { { "amp", U'&' }, { "lt", U'<' }, { "gt", U'>' },
        { "quot", U'"' }, { "apos", U'\'' }, { "nbsp", U'\u00a0' } };
    for (const auto &[known, code] : named)
        if (name == QLatin1String(known))
            return code;
    if (!name.startsWith(QLatin1Char('#')) || name.size() > 7)
        return std::nullopt;
    const bool hexadecimal = name.startsWith(QLatin1String("#x")) || name.startsWith(QLatin1String("#X"));
    const QStringView digits = name.sliced(hexadecimal ? 2 : 1);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [hexadecimal](QChar c) {
            return c.unicode() < 128 && (c.isDigit() || (hexadecimal && QChar::isLetter(c.unicode())));
        }))
        return std::nullopt;
    bool ok = false;
    const uint code = digits.toUInt(&ok, hexadecimal ? 16 : 10);
    if (!ok || code < 0x20 || code > 0x10ffff || (code >= 0x7f && code < 0xa0) || reserved(char32_t(code))
        || (QChar::isSpace(code) && code != 0x20 && code != 0xa0))
        return std::nullopt;
    return char32_t(code);
}

// What the fonts of a run may be, as the elements open around it declare.
struct Fonts
{
    std::optional<Size> size; // declared, innermost
    std::optional<int> adjustment; // of a "font" element or heading, innermost
};

// A run of characters between tags: how it is sized, where it stands, and
// its characters that the envelope measures.
struct Run
{
    Fonts fonts;
    qsizetype paragraph = 0; // of those Qt surely makes
    qsizetype line = 0; // of those Qt may make
    qint64 glyphs = 0; // characters that may draw a glyph
    std::u32string measured;
    // Its other characters that draw, and its blanks: what the line may be
    // as wide as.
    std::u32string others;
    std::u32string blanks;
    // Spaces between two of its characters in one text node: inside one
    // fragment, whose advance the item measures.
    qint64 spaces = 0;
};

// A line Qt may make (a paragraph of its own): whether it holds anything,
// or its element makes a paragraph of it however empty.
struct Line
{
    bool content = false;
    bool made = false;
};

// What the paragraph an element starts surely adds to its height: the
// margins of a "p" around its text.
struct Paragraph
{
    double margins = 0;
    bool glyphs = false;
};

struct Scan
{
    QString refusal;
    std::vector<Run> runs;
    QList<Size> sizes; // declared
    QList<int> adjustments;
    QSet<QString> families;
    std::vector<Paragraph> paragraphs { Paragraph() };
    std::vector<Line> lines { Line() };
    int lightestWeight = 400;
    int heaviestWeight = 700;
    // The largest margins a paragraph may have, Qt's defaults (a
    // paragraph's, a heading's, a quotation's) or declared.
    double largestTopMargin = defaultParagraphMargin;
    double largestBottomMargin = defaultParagraphMargin;
    double largestSideMargins = 0;
    qint64 longestRun = 0;
    qint64 declarations = 0;
    // Characters that shape with others, or run right to left.
    qint64 complexCharacters = 0;
};

class Scanner
{
public:
    explicit Scanner(QStringView html)
        : m_html(html)
    {
        m_fonts.emplace_back();
    }

    Scan scan()
    {
        qsizetype i = 0;
        const qsizetype size = m_html.size();
        while (i < size && m_scan.refusal.isEmpty()) {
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
                    return refuse("an unended comment");
                i = end + 3;
            } else if (rest.startsWith(QLatin1String("<!"))) {
                const qsizetype end = m_html.indexOf(QLatin1Char('>'), i);
                if (end < 0)
                    return refuse("an unended declaration");
                i = end + 1;
            } else if (rest.startsWith(QLatin1String("</"))) {
                const qsizetype end = m_html.indexOf(QLatin1Char('>'), i);
                if (end < 0)
                    return refuse("an unended end tag");
                endTag(m_html.sliced(i + 2, end - i - 2).trimmed().toString().toLower());
                i = end + 1;
            } else {
                i = startTag(i);
            }
        }
        m_scan.longestRun = std::max(m_scan.longestRun, m_run);
        return std::move(m_scan);
    }

private:
    Scan refuse(const char *why)
    {
        fail(why);
        return std::move(m_scan);
    }

    bool fail(const char *why)
    {
        if (m_scan.refusal.isEmpty())
            m_scan.refusal = QLatin1String(why);
        return false;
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
            fail("an element it does not know");
            return size;
        }
        Fonts fonts = m_fonts.back();
        if (kind == Kind::Heading) {
            noteAdjustment(fonts, headingAdjustments[name.at(1).unicode() - '1']);
            m_scan.largestTopMargin = std::max(m_scan.largestTopMargin, largestHeadingMargin);
        } else if (name == QLatin1String("blockquote")) {
            // Quotations inside each other add up their margins.
            const auto depth = 1 + std::count_if(m_open.cbegin(), m_open.cend(), [](const Open &open) {
                return open.name == QLatin1String("blockquote");
            });
            m_scan.largestSideMargins = std::max(m_scan.largestSideMargins, 2 * quotationMargin * double(depth));
        }
        bool closed = false;
        QSet<QString> attributes;
        m_marginTop.reset();
        m_marginBottom.reset();
        for (;;) {
            while (at < size && isBlank(m_html[at].unicode()))
                ++at;
            if (at >= size) {
                fail("an unended tag");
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
                        fail("an unended value");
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
                fail("an attribute it does not know");
                return size;
            }
            if (attributes.contains(attribute)) {
                fail("an attribute given twice");
                return size;
            }
            attributes.insert(attribute);
            if (!takeAttribute(name, attribute, value, fonts))
                return size;
        }
        if (kind == Kind::Block || kind == Kind::Heading || kind == Kind::Empty)
            endRun();
        if (kind == Kind::Block || kind == Kind::Heading || name == QLatin1String("hr")) {
            nextLine(name != QLatin1String("p") && name != QLatin1String("html") && name != QLatin1String("body"));
            m_marginsHold = false;
        }
        if (name == QLatin1String("br") && m_inHead == 0)
            m_scan.lines.back().content = true;
        if (startsParagraph(name)) {
            ++m_paragraph;
            // A paragraph's margins are its block's where its text follows
            // its start tag with no other block between: Qt's default, or
            // what it declares in pixels (a length in points Qt reads as
            // none).
            Paragraph paragraph;
            if (name == QLatin1String("p")) {
                paragraph.margins
                    = m_marginTop.value_or(defaultParagraphMargin) + m_marginBottom.value_or(defaultParagraphMargin);
                m_marginsHold = true;
            }
            m_scan.paragraphs.push_back(paragraph);
        }
        if (kind != Kind::Empty && !closed) {
            m_open.push_back({ name, kind });
            m_fonts.push_back(fonts);
            if (kind == Kind::StyleSheet) {
                m_inSheet = true;
                m_sheet.clear();
            }
            if (kind == Kind::Head)
                ++m_inHead;
        }
        return at + 1;
    }

    // The values it interprets hold no reference (Qt reads one there, this
    // envelope does not) and no escape.
    bool takeAttribute(const QString &element, const QString &attribute, QStringView value, Fonts &fonts)
    {
        const bool interpreted = attribute == QLatin1String("style") || attribute == QLatin1String("size")
            || attribute == QLatin1String("face");
        if (interpreted && (value.contains(QLatin1Char('&')) || value.contains(QLatin1Char('\\'))))
            return fail("a reference or escape in a value it reads");
        if (attribute == QLatin1String("style"))
            return declarations(value, fonts);
        if (element == QLatin1String("font") && attribute == QLatin1String("size")) {
            const std::optional<int> adjustment = fontElementAdjustment(value.trimmed());
            if (!adjustment)
                return fail("a font element's size it does not read");
            noteAdjustment(fonts, *adjustment);
        } else if (element == QLatin1String("font") && attribute == QLatin1String("face")) {
            noteFamilies(value);
        }
        return true;
    }

    void noteAdjustment(Fonts &fonts, int adjustment)
    {
        fonts.adjustment = adjustment;
        m_scan.adjustments.append(adjustment);
    }

    void endTag(const QString &name)
    {
        auto open = std::find_if(
            m_open.rbegin(), m_open.rend(), [&name](const Open &element) { return element.name == name; });
        if (open == m_open.rend())
            return; // closes nothing, as the parser reads it
        const auto closing = std::distance(m_open.begin(), open.base()) - 1;
        for (auto i = qsizetype(m_open.size()) - 1; i >= closing; --i) {
            const Kind kind = m_open[size_t(i)].kind;
            if (kind == Kind::StyleSheet)
                endSheet();
            if (kind == Kind::Head)
                --m_inHead;
            if (kind == Kind::Block || kind == Kind::Heading) {
                endRun();
                nextLine(false);
                m_marginsHold = false;
            }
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
                fail("a style sheet of its own");
        }
    }

    bool declarations(QStringView style, Fonts &fonts)
    {
        bool sized = false;
        for (const QStringView entry : style.split(QLatin1Char(';'))) {
            if (entry.trimmed().isEmpty())
                continue;
            ++m_scan.declarations;
            const qsizetype colon = entry.indexOf(QLatin1Char(':'));
            if (colon < 0)
                return fail("a declaration it does not read");
            const QString property = entry.first(colon).trimmed().toString().toLower();
            const QStringView value = entry.sliced(colon + 1).trimmed();
            if (property == QLatin1String("font-size")) {
                // Qt takes the last; one is read one way only.
                if (sized)
                    return fail("two font sizes in one style");
                sized = true;
            }
            if (!declaration(property, value, fonts))
                return fail("a declaration it does not read");
        }
        return true;
    }

    bool declaration(const QString &property, QStringView value, Fonts &fonts)
    {
        static const char *const free[] = { "text-decoration", "color", "background-color", "-qt-paragraph-type",
            "-qt-list-number-prefix", "-qt-list-number-suffix", "text-align", "vertical-align" };
        for (const char *name : free)
            if (property == QLatin1String(name))
                return true;
        if (property == QLatin1String("font-family")) {
            noteFamilies(value);
            return true;
        }
        if (property == QLatin1String("font-size")) {
            const std::optional<Size> size = fontSize(value);
            if (!size)
                return false;
            fonts.size = *size;
            m_scan.sizes.append(*size);
            return true;
        }
        if (property == QLatin1String("font-style"))
            return value == QLatin1String("normal") || value == QLatin1String("italic")
                || value == QLatin1String("oblique");
        // Small capitals draw other glyphs than the characters' own.
        if (property == QLatin1String("font-variant"))
            return value == QLatin1String("normal");
        if (property == QLatin1String("font-weight")) {
            int weight = 0;
            if (value == QLatin1String("normal"))
                weight = 400;
            else if (value == QLatin1String("bold"))
                weight = 700;
            else if (const std::optional<double> number = plainNumber(value, false);
                     number && *number >= 100 && *number <= 900 && std::fmod(*number, 100) == 0)
                weight = int(*number);
            if (weight == 0)
                return false;
            m_scan.lightestWeight = std::min(m_scan.lightestWeight, weight);
            m_scan.heaviestWeight = std::max(m_scan.heaviestWeight, weight);
            return true;
        }
        if (property == QLatin1String("white-space"))
            return value == QLatin1String("pre-wrap") || value == QLatin1String("normal");
        if (property.startsWith(QLatin1String("margin-")) || property == QLatin1String("text-indent")) {
            const std::optional<double> length = margin(value);
            if (!length || *length > TextEnvelope::MaximumMargin)
                return false;
            const double pixels = value.endsWith(QLatin1String("px")) ? std::floor(*length) : 0;
            if (property == QLatin1String("margin-top")) {
                m_marginTop = pixels;
                m_scan.largestTopMargin = std::max(m_scan.largestTopMargin, std::ceil(*length));
            } else if (property == QLatin1String("margin-bottom")) {
                m_marginBottom = pixels;
                m_scan.largestBottomMargin = std::max(m_scan.largestBottomMargin, std::ceil(*length));
            } else if (property != QLatin1String("text-indent")) {
                m_scan.largestSideMargins = std::max(m_scan.largestSideMargins, 2 * std::ceil(*length));
            }
            return true;
        }
        if (property == QLatin1String("-qt-block-indent") || property == QLatin1String("-qt-list-indent")) {
            const std::optional<double> indent = plainNumber(value, false);
            return indent && *indent <= TextEnvelope::MaximumIndent;
        }
        return false;
    }

    void noteFamilies(QStringView value)
    {
        for (QStringView family : value.split(QLatin1Char(','))) {
            family = family.trimmed();
            if (family.size() >= 2 && (family.front() == QLatin1Char('\'') || family.front() == QLatin1Char('"')))
                family = family.sliced(1, family.size() - 2);
            m_scan.families.insert(family.toString());
        }
    }

    void endRun()
    {
        m_scan.longestRun = std::max(m_scan.longestRun, std::exchange(m_run, 0));
        m_marks = 0;
    }

    Run &currentRun()
    {
        std::vector<Run> &runs = m_scan.runs;
        if (runs.empty() || runs.back().paragraph != m_paragraph || runs.back().line != m_line
            || runs.back().fonts.size != m_fonts.back().size
            || runs.back().fonts.adjustment != m_fonts.back().adjustment) {
            Run run;
            run.fonts = m_fonts.back();
            run.paragraph = m_paragraph;
            run.line = m_line;
            runs.push_back(std::move(run));
        }
        return runs.back();
    }

    void text(QStringView run)
    {
        if (m_inSheet) {
            m_sheet += run;
            return;
        }
        // The line break Qt's writer puts between tags is no text.
        if (run == QLatin1String("\n") || run == QLatin1String("\r\n"))
            return;
        m_glyphBefore = false;
        m_spacePending = false;
        for (qsizetype i = 0; i < run.size() && m_scan.refusal.isEmpty();) {
            char32_t c = run[i].unicode();
            qsizetype length = 1;
            if (c == U'&') {
                const qsizetype end = run.indexOf(QLatin1Char(';'), i);
                const std::optional<char32_t> code
                    = end < 0 ? std::nullopt : referenced(run.sliced(i + 1, end - i - 1));
                if (!code) {
                    fail("a reference it does not read as Qt does");
                    return;
                }
                c = *code;
                length = end + 1 - i;
            } else if (run[i].isHighSurrogate() && i + 1 < run.size() && run[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(run[i], run[i + 1]);
                length = 2;
            }
            i += length;
            character(c);
        }
    }

    void character(char32_t c)
    {
        if (reserved(c)) {
            fail("a character of its own meaning to Qt");
            return;
        }
        if (isBlank(c) || QChar::isSpace(c)) {
            endRun();
            // Qt may start a paragraph at a line break, or drop it.
            if (c == U'\n' || c == U'\r' || c == U'\f') {
                nextLine(false);
                m_glyphBefore = false;
                return;
            }
            if ((c == U' ' || c == 0xa0) && m_glyphBefore)
                m_spacePending = true;
            if (m_inHead == 0) {
                currentRun().blanks.push_back(c);
                m_scan.lines.back().content = true;
            }
            return;
        }
        if (m_inHead > 0) {
            fail("text in the head");
            return;
        }
        ++m_run;
        m_scan.lines.back().content = true;
        Run &run = currentRun();
        ++run.glyphs;
        if (std::exchange(m_spacePending, false))
            ++run.spaces;
        m_glyphBefore = true;
        Paragraph &paragraph = m_scan.paragraphs.back();
        if (!paragraph.glyphs && !m_marginsHold)
            paragraph.margins = 0;
        paragraph.glyphs = true;
        if (isMarkOrFormat(QChar::category(c))) {
            if (++m_marks > TextEnvelope::MaximumMarkRun)
                fail("a long run of marks");
            run.others.push_back(c);
            ++m_scan.complexCharacters;
            return;
        }
        m_marks = 0;
        const bool alone = measuredAlone(c);
        (alone ? run.measured : run.others).push_back(c);
        const QChar::Direction direction = QChar::direction(c);
        if (!alone || direction == QChar::DirR || direction == QChar::DirAL)
            ++m_scan.complexCharacters;
    }

    void nextLine(bool made)
    {
        ++m_line;
        m_scan.lines.push_back({ false, made });
    }

    QStringView m_html;
    Scan m_scan;
    std::vector<Open> m_open;
    std::vector<Fonts> m_fonts; // one more than the elements open
    qint64 m_run = 0;
    int m_marks = 0;
    qsizetype m_paragraph = 0;
    qsizetype m_line = 0;
    // Of the start tag read.
    std::optional<double> m_marginTop;
    std::optional<double> m_marginBottom;
    // No block has started or ended since the paragraph's start.
    bool m_marginsHold = false;
    // Of the text node read.
    bool m_glyphBefore = false;
    bool m_spacePending = false;
    int m_inHead = 0;
    bool m_inSheet = false;
    QString m_sheet;
};

// A character's advance and ink, measured alone.
struct Glyph
{
    double advance = 0;
    double top = 0;
    double bottom = 0;
};

QFont fontOf(const QString &family, const Size &size, int weight, bool italic)
{
    QFont font;
    font.setFamilies({ family });
    if (size.pixels)
        font.setPixelSize(std::max(1, int(size.value)));
    else
        font.setPointSizeF(size.value);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    return font;
}

// The advance and ink of characters measured alone, the least and the most
// of a set of fonts (families at a size in weights, upright and italic):
// kept for the thread's life, as fonts are, each set and character once.
class GlyphMeasures
{
public:
    int fontSet(const QStringList &families, const Size &size, const QList<int> &weights)
    {
        QString key = QString::number(size.value) + (size.pixels ? QLatin1String("px") : QLatin1String("pt"));
        for (const int weight : weights)
            key += QLatin1Char('/') + QString::number(weight);
        for (const QString &family : families)
            key += QLatin1Char('/') + family;
        if (const auto found = m_setIds.constFind(key); found != m_setIds.constEnd())
            return *found;
        QList<QFont> fonts;
        for (const QString &family : families)
            for (const int weight : weights)
                for (const bool italic : { false, true })
                    fonts.append(fontOf(family, size, weight, italic));
        m_sets.push_back(fonts);
        return m_setIds.insert(key, int(m_sets.size() - 1)).value();
    }

    Glyph least(int set, char32_t c) { return bounds(set, c).first; }
    Glyph most(int set, char32_t c) { return bounds(set, c).second; }

    // Lets go of what is kept past a bound: between texts, while no set is
    // in use.
    void trim()
    {
        if (m_sets.size() < mostSets && m_bounds.size() < mostGlyphs)
            return;
        m_setIds.clear();
        m_sets.clear();
        m_bounds.clear();
    }

private:
    static constexpr size_t mostSets = 4096;
    static constexpr qsizetype mostGlyphs = 1 << 18;

    const std::pair<Glyph, Glyph> &bounds(int set, char32_t c)
    {
        const quint64 key = quint64(uint(set)) << 32 | c;
        if (const auto found = m_bounds.constFind(key); found != m_bounds.constEnd())
            return *found;
        Glyph least { std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
            std::numeric_limits<double>::max() };
        Glyph most;
        const char32_t one[] = { c };
        const QString text = QString::fromUcs4(one, 1);
        for (const QFont &font : m_sets[size_t(set)]) {
            const QFontMetricsF metrics(font);
            const QRectF ink = metrics.boundingRect(text);
            const double advance = metrics.horizontalAdvance(text);
            least = { std::min(least.advance, advance), std::max(least.top, ink.top()),
                std::min(least.bottom, ink.bottom()) };
            most = { std::max(most.advance, advance), std::min(most.top, ink.top()),
                std::max(most.bottom, ink.bottom()) };
        }
        return *m_bounds.insert(key, { least, most });
    }

    QHash<QString, int> m_setIds;
    std::vector<QList<QFont>> m_sets;
    QHash<quint64, std::pair<Glyph, Glyph>> m_bounds;
};

GlyphMeasures &glyphMeasures()
{
    static thread_local GlyphMeasures measures;
    return measures;
}

// The advance a tab may take: to the next of Qt's default tab stops.
constexpr double tabAdvance = 80;

// What the item's text rectangle is at the least and at the most.
// At the least: the widest line Qt may make, by the advances of its
// characters and the spaces between them; the paragraphs it surely makes
// stacked, each as high as its characters' lines (the item measures a
// fragment from its font's ascent to its descent, and its ink beyond) and
// the margins it surely has.
// At the most: the widest paragraph it surely makes, every character at the
// largest advance it may have (one not measured alone twice that), every
// blank counted; every line it may make that holds anything, or whose
// element makes a paragraph of it, as high as its characters' lines at
// their largest, or the largest font's, with the largest margins declared.
struct TextRects
{
    QSizeF least;
    QSizeF most;
};

TextRects textRects(const Scan &scan, const QList<Size> &least, const QList<Size> &most, const QStringList &families,
    double largestLine)
{
    static const int margin = int(QTextDocument().documentMargin());
    glyphMeasures().trim();
    std::vector<double> lineWidths(scan.lines.size(), 0.0);
    std::vector<double> paragraphWidths(scan.paragraphs.size(), 0.0);
    std::vector<std::pair<double, double>> paragraphLines(scan.paragraphs.size(), { 0.0, 0.0 }); // top, bottom
    std::vector<std::pair<double, double>> lineBoxes(scan.lines.size(), { 0.0, 0.0 });
    std::vector<bool> glyphLines(scan.lines.size(), false);
    for (size_t i = 0; i < scan.runs.size(); ++i) {
        const Run &run = scan.runs[i];
        const int small = glyphMeasures().fontSet(families, least.at(qsizetype(i)), { scan.lightestWeight });
        const int large
            = glyphMeasures().fontSet(families, most.at(qsizetype(i)), { scan.lightestWeight, scan.heaviestWeight });
        double &width = lineWidths[size_t(run.line)];
        auto &[top, bottom] = paragraphLines[size_t(run.paragraph)];
        for (const char32_t c : run.measured) {
            const Glyph glyph = glyphMeasures().least(small, c);
            width += std::max(0.0, glyph.advance);
            top = std::min(top, glyph.top);
            bottom = std::max(bottom, glyph.bottom);
        }
        if (run.spaces > 0)
            width += double(run.spaces) * std::max(0.0, glyphMeasures().least(small, U' ').advance);

        double &widest = paragraphWidths[size_t(run.paragraph)];
        auto &[highest, lowest] = lineBoxes[size_t(run.line)];
        for (const std::u32string *characters : { &run.measured, &run.others }) {
            for (const char32_t c : *characters) {
                const Glyph glyph = glyphMeasures().most(large, c);
                widest += glyph.advance * (characters == &run.measured ? 1 : 2);
                highest = std::min(highest, glyph.top);
                lowest = std::max(lowest, glyph.bottom);
                glyphLines[size_t(run.line)] = true;
            }
        }
        for (const char32_t c : run.blanks)
            widest += c == U'\t' ? tabAdvance : glyphMeasures().most(large, c).advance;
    }

    TextRects rects;
    double width = 0;
    for (const double line : lineWidths)
        width = std::max(width, line);
    double height = 0;
    double margins = 0;
    for (size_t i = 0; i < paragraphLines.size(); ++i) {
        height += paragraphLines[i].second - paragraphLines[i].first;
        if (scan.paragraphs[i].glyphs)
            margins += scan.paragraphs[i].margins;
    }
    rects.least = QSizeF(
        width * TextEnvelope::InkSafety + 2 * margin + 10, height * TextEnvelope::InkSafety + margins + 2 * margin);

    double widest = 0;
    for (const double paragraph : paragraphWidths)
        widest = std::max(widest, paragraph);
    double highest = 0;
    for (size_t i = 0; i < scan.lines.size(); ++i) {
        if (!scan.lines[i].content && !scan.lines[i].made)
            continue;
        const double line = glyphLines[i] ? lineBoxes[i].second - lineBoxes[i].first : largestLine;
        highest += line / TextEnvelope::InkSafety + scan.largestTopMargin + scan.largestBottomMargin;
    }
    rects.most
        = QSizeF(widest / TextEnvelope::InkSafety + scan.largestSideMargins + 2 * margin + 10, highest + 2 * margin);
    return rects;
}

TextEnvelope::Measure refused(TextEnvelope::Measure measure, const QString &why)
{
    measure.admitted = false;
    measure.refusal = why;
    return measure;
}

const QScreen *primaryScreen()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

} // namespace

double TextEnvelope::screenLogicalDpi()
{
    const QScreen *screen = primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96;
}

double TextEnvelope::screenPixelRatio()
{
    const QScreen *screen = primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}

TextEnvelope::Item TextEnvelope::itemOf(const QDomElement &element)
{
    Item item;
    // The item lays its text out at a new text's default font, and takes
    // the one its element gives after; one of a size it does not take
    // leaves the application font's.
    const QDomElement font = element.firstChildElement(QStringLiteral("default-font"));
    if (!font.isNull()) {
        item.laidOutPointSize = item.pointSize;
        const int size = XmlValues::readInt(font.attribute(QStringLiteral("font-size")));
        item.pointSize = size > 0 && size <= 400 ? size : QFont().pointSizeF();
        item.family = font.attribute(QStringLiteral("font-family"));
    }
    const QDomElement transformation = element.firstChildElement(QStringLiteral("transformation"));
    item.tilted = XmlValues::readCoordinate(transformation.attribute(QStringLiteral("xRot"))) != 0
        || XmlValues::readCoordinate(transformation.attribute(QStringLiteral("yRot"))) != 0;
    const QDomElement shape = element.firstChildElement(QStringLiteral("shape"));
    if (XmlValues::readInt(shape.attribute(QStringLiteral("enabled"))) != 0
        && !shape.firstChildElement(QStringLiteral("control-points")).isNull()) {
        // A curved text's body follows its curve, not its text.
        item.stretch = QSizeF(1, 1);
        item.curved = true;
        return item;
    }
    const QDomElement rect = element.firstChildElement(QStringLiteral("rect"));
    item.body = QSizeF(std::abs(XmlValues::readCoordinate(rect.firstChildElement(QStringLiteral("w")).text())),
        std::abs(XmlValues::readCoordinate(rect.firstChildElement(QStringLiteral("h")).text())));
    return item;
}

TextEnvelope::Measure TextEnvelope::measure(QStringView html, const RichTextReading &reading, const Item &item)
{
    Measure found;
    found.characters = reading.characters();
    found.elements = reading.elements();
    found.markup = reading.markup();
    // Counted first: the markup of a long text is not read again.
    if (reading.unclear() || reading.strayEndTags())
        return refused(found, QStringLiteral("a spelling the reading does not take"));
    // Markup within what the characters alone allow a stored text.
    if (found.characters > MaximumCharacters || found.elements > MaximumElements
        || found.markup > RichTextBounds::markupAllowance(found.characters, 0))
        return refused(found, QStringLiteral("more characters, elements or markup than it bounds"));
    if (reading.pictures() > 0 || reading.tableCells() > 0)
        return refused(found, QStringLiteral("a picture or a table"));
    if (item.tilted)
        return refused(found, QStringLiteral("a tilted item"));
    if (!(item.pixelRatio > 0 && item.logicalDpi > 0 && item.pointSize > 0))
        return refused(found, QStringLiteral("a screen or font of no size"));

    const Scan scan = Scanner(html).scan();
    if (!scan.refusal.isEmpty())
        return refused(found, scan.refusal);
    if (scan.declarations > MaximumDeclarationsPerElement * (found.elements + 1))
        return refused(found, QStringLiteral("more declarations than it bounds"));
    if (scan.longestRun > MaximumUnbrokenRun)
        return refused(found, QStringLiteral("a longer run without a blank than it bounds"));

    // The default fonts the item may lay the text out at and its editor
    // show it at.
    QList<Size> defaults { { item.pointSize, false } };
    if (item.laidOutPointSize > 0 && item.laidOutPointSize != item.pointSize)
        defaults.append({ item.laidOutPointSize, false });
    // Every size the text declares, and the default sizes with each
    // adjustment it declares (an adjustment sizes a run whatever size is
    // declared around it).
    QList<Size> sizes = defaults;
    for (const Size &size : scan.sizes)
        if (!sizes.contains(size))
            sizes.append(size);
    for (const int adjustment : scan.adjustments)
        for (const Size &size : defaults)
            if (const Size adjusted { size.value * adjustmentFactor(adjustment), false }; !sizes.contains(adjusted))
                sizes.append(adjusted);
    if (sizes.size() > MaximumSizes)
        return refused(found, QStringLiteral("more font sizes than it bounds"));
    for (const Size &size : std::as_const(sizes))
        found.largestFont = std::max(found.largestFont, devicePixels(size, item));
    // The editor shows every size the text declares as it is.
    if (!(found.largestFont < GlyphCachePixels))
        return refused(found, QStringLiteral("a font past the glyph cache"));

    QStringList families(scan.families.cbegin(), scan.families.cend());
    families << (item.family.isEmpty() ? QFont().family() : item.family) << QFont().family();
    families.removeDuplicates();
    if (scan.families.size() > MaximumFamilies)
        return refused(found, QStringLiteral("more font families than it bounds"));

    // A glyph is as large as the largest size declared anywhere: the item
    // is stretched as a whole.
    qint64 glyphs = 0;
    for (const Run &run : scan.runs)
        glyphs += run.glyphs;
    double across = 1;
    double down = 1;
    if (item.stretch) {
        across = item.stretch->width();
        down = item.stretch->height();
        if (!(across > 0 && down > 0 && std::isfinite(across) && std::isfinite(down)))
            return refused(found, QStringLiteral("a stretch of no size"));
        found.unevenStretch = std::max(across / down, down / across);
    } else if (!item.body.isEmpty() && glyphs > 0) {
        if (!(item.body.width() * item.body.height() <= MaximumBodyArea))
            return refused(found, QStringLiteral("a body larger than it bounds"));
        // Each run at the least and the largest size it may have.
        QList<Size> least;
        QList<Size> most;
        const auto pixelsLess
            = [&item](const Size &a, const Size &b) { return devicePixels(a, item) < devicePixels(b, item); };
        for (const Run &run : scan.runs) {
            QList<Size> candidates;
            if (run.fonts.adjustment)
                for (const Size &size : defaults)
                    candidates.append({ size.value * adjustmentFactor(*run.fonts.adjustment), false });
            if (run.fonts.size)
                candidates.append(*run.fonts.size);
            else
                candidates << defaults;
            least.append(*std::min_element(candidates.cbegin(), candidates.cend(), pixelsLess));
            most.append(*std::max_element(candidates.cbegin(), candidates.cend(), pixelsLess));
        }
        const Size largest = *std::max_element(sizes.cbegin(), sizes.cend(), pixelsLess);
        double largestLine = 0;
        for (const QString &family : std::as_const(families))
            largestLine
                = std::max(largestLine, QFontMetricsF(fontOf(family, largest, scan.heaviestWeight, false)).height());
        const TextRects rects = textRects(scan, least, most, families, largestLine);
        across = item.body.width() / rects.least.width();
        down = item.body.height() / rects.least.height();
        // How unevenly it may stretch: one way at the most, the other at
        // the least.
        found.unevenStretch = std::max(
            across * rects.most.height() / item.body.height(), down * rects.most.width() / item.body.width());
    }
    found.stretch = QSizeF(across, down);
    const double stretch = std::max(across, down);
    found.largestGlyph = glyphs > 0 ? found.largestFont * stretch : 0;
    if (!(found.largestGlyph < GlyphCachePixels))
        return refused(found,
            QStringLiteral("glyphs stretched past the glyph cache: %1 px stretched %2 x %3")
                .arg(found.largestFont)
                .arg(across)
                .arg(down));
    // A view zoomed in draws glyphs stretched unevenly past the glyph cache
    // as outlines, each that shows: squeezed, a great many show.
    if (found.largestGlyph * AbstractScene::MaximumViewScale >= GlyphCachePixels
        && found.unevenStretch > MaximumUnevenStretch)
        return refused(found,
            QStringLiteral("glyphs stretched up to %1 times more one way than the other").arg(found.unevenStretch));
    found.glyphArea = double(glyphs) * std::pow(found.largestGlyph / GlyphCachePixels, 2);
    found.curved = item.curved;
    found.glyphs = glyphs;
    found.complexCharacters = scan.complexCharacters;
    found.admitted = true;
    return found;
}

bool TextEnvelope::admits(QStringView html, const RichTextReading &reading, const Item &item)
{
    return measure(html, reading, item).admitted;
}

bool TextEnvelope::admitsPaste(const QString &format, QStringView data, const Item &item)
{
    if (format == QLatin1String("text/plain"))
        return data.size() <= MaximumCharacters && data.count(QLatin1Char('\n')) < MaximumElements;
    if (format != QLatin1String("text/html") && format != QLatin1String("application/x-qrichtext"))
        return false;
    return admits(data, RichTextReading::read(data), item);
}

double TextEnvelope::costBound(const Measure &measure)
{
    if (!measure.admitted)
        return std::numeric_limits<double>::infinity();
    return 0.025 + 0.00007 * double(measure.characters) + 0.0008 * double(measure.complexCharacters)
        + 0.0013 * double(measure.elements) + 0.000004 * double(measure.markup)
        + (measure.curved ? 0.0105 * double(measure.glyphs) : 0);
}

double TextEnvelope::costBound(QStringView html, const RichTextReading &reading, const Item &item)
{
    return costBound(measure(html, reading, item));
}
