/*
 * Tests and filters text one code point at a time against the characters XML 1.0 allows. The
 * public filters share filtered() and differ only in what takes a forbidden character's place;
 * allowed() is the one test behind both the check and the filters.
 */
#include "xmlcharacters.h"

namespace XmlCharacters {

namespace {

bool isControl(char32_t c)
{
    return c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
}

// Calls take(code point, from, length) for every code point of text, a
// lone surrogate being one of its own (which XML forbids).
template <typename Take> void forEachCodePoint(QStringView text, Take take)
{
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        // A proper pair is handed on whole with length 2, so its halves are not tested as lone
        // surrogates.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            take(QChar::surrogateToUcs4(c, text[i + 1]), i, 2);
            i += 2;
        } else {
            take(char32_t(c.unicode()), i, 1);
            ++i;
        }
    }
}

// What becomes of a forbidden character.
enum class Forbidden {
    Dropped,
    ControlsAsBlanks, // the others dropped
    Replaced,
};

QString filtered(QStringView text, Forbidden forbidden)
{
    if (!holdsForbidden(text))
        return text.toString();
    QString result;
    // Enough in every mode: a forbidden code point is a single UTF-16 unit and leaves at most one
    // unit behind.
    result.reserve(text.size());
    // A form feed between "a" and "b" gives "ab" with Dropped, "a b" with ControlsAsBlanks, and
    // U+FFFD between the letters with Replaced.
    forEachCodePoint(text, [&](char32_t c, qsizetype from, qsizetype length) {
        if (allowed(c))
            result += text.sliced(from, length);
        else if (forbidden == Forbidden::Replaced)
            result += QChar(QChar::ReplacementCharacter);
        else if (forbidden == Forbidden::ControlsAsBlanks && isControl(c))
            result += QLatin1Char(' ');
    });
    return result;
}

} // namespace

bool allowed(char32_t c)
{
    if (c < 0x20)
        return !isControl(c);
    if (c <= 0xd7ff)
        return true;
    if (c < 0xe000)
        return false; // a surrogate on its own
    if (c <= 0xfffd)
        return true;
    // U+FFFE and U+FFFF get this far and fail the lower bound.
    return c >= 0x10000 && c <= 0x10ffff;
}

bool holdsForbidden(QStringView text)
{
    bool forbidden = false;
    forEachCodePoint(text, [&forbidden](char32_t c, qsizetype, qsizetype) { forbidden = forbidden || !allowed(c); });
    return forbidden;
}

QString withoutForbidden(QStringView text)
{
    return filtered(text, Forbidden::Dropped);
}

QString cleaned(QStringView text)
{
    return filtered(text, Forbidden::ControlsAsBlanks);
}

QString withReplacements(QStringView text)
{
    return filtered(text, Forbidden::Replaced);
}

} // namespace XmlCharacters
