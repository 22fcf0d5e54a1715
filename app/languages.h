#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// The sixteen interface languages: their native names and the suffixes of the
// three translation catalogues (application texts, updater texts, Qt's texts).
struct InterfaceLanguage
{
    QLocale::Language language;
    const char *nativeName; // UTF-8
    const char *applicationSuffix;
    const char *updaterSuffix;
    const char *qtSuffix;
};

namespace Languages {

// The sixteen languages in ascending order of their QLocale::Language value.
QList<QLocale::Language> supportedLanguages();

// The table entry of a language; English for a language outside the table.
const InterfaceLanguage &interfaceLanguage(QLocale::Language language);

QString nativeLanguageName(QLocale::Language language);

// The language of the system locale.
QLocale::Language systemLanguage();

} // namespace Languages
