/*
 * Maps a QLocale language to its native name and catalogue suffixes through one constant table.
 * Lookups are a linear search that ends in the English entry, so callers get a valid reference for
 * unlisted languages too. The list of supported languages is read from the same table and cannot
 * drift away from it.
 */
#include "languages.h"

#include <array>

namespace Languages {

namespace {

// Sorted by QLocale::Language value; the language menu lists them in this order.
constexpr std::array<InterfaceLanguage, 16> table { {
    { QLocale::Arabic, "\u0627\u0644\u0639\u0631\u0628\u064a\u0629", "_ae", "_ae", "_ar" },
    { QLocale::Chinese, "\u4e2d\u6587", "_cn", "_cn", "_zh_TW" },
    { QLocale::Danish, "Dansk", "_da", "_da", "_da" },
    { QLocale::Dutch, "Nederlands", "_du", "_du", "_nl" },
    { QLocale::English, "English", "_en", "_en", "_en" },
    { QLocale::French, "Fran\u00e7ais", "_fr", "_fr", "_fr" },
    { QLocale::German, "Deutsch", "_de", "_de", "_de" },
    { QLocale::Greek, "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac", "_gr", "_gr", "_en" },
    { QLocale::Italian, "Italiano", "_it", "_it", "_it" },
    { QLocale::Japanese, "\u65e5\u672c\u8a9e", "_jp", "_jp", "_ja" },
    { QLocale::NorwegianBokmal, "Norsk", "_no", "_no", "_en" },
    { QLocale::Portuguese, "Portugu\u00eas", "_pr", "_pr", "_pt_PT" },
    { QLocale::Russian, "\u0420\u0443\u0441\u0441\u043a\u0438\u0439", "_ru", "_ru", "_ru" },
    { QLocale::Spanish, "Espa\u00f1ol", "_sp", "_sp", "_es" },
    { QLocale::Swedish, "Svenska", "_sw", "_sw", "_en" },
    { QLocale::Turkish, "T\u00fcrk\u00e7e", "_tk", "_tk", "_tr" },
} };

// Bound by position: a row inserted above English must raise this index, or unlisted languages
// fall back to the wrong row.
constexpr const InterfaceLanguage &english = table[4];

} // namespace

QList<QLocale::Language> supportedLanguages()
{
    QList<QLocale::Language> languages;
    languages.reserve(int(table.size()));
    for (const InterfaceLanguage &entry : table)
        languages.append(entry.language);
    return languages;
}

// The reference points into the constant table, so it stays valid while the program runs and
// callers need not copy the entry.
const InterfaceLanguage &interfaceLanguage(QLocale::Language language)
{
    for (const InterfaceLanguage &entry : table) {
        if (entry.language == language)
            return entry;
    }
    return english;
}

QString nativeLanguageName(QLocale::Language language)
{
    // An unlisted language yields "English" here, not an empty string.
    return QString::fromUtf8(interfaceLanguage(language).nativeName);
}

QLocale::Language systemLanguage()
{
    // The system's own: the default locale follows the interface language
    // once the translations are installed.
    return QLocale::system().language();
}

} // namespace Languages
