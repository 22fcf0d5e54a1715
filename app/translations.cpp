#include "translations.h"

#include "languages.h"
#include "settings.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QTranslator>

namespace {

void loadAndInstall(QTranslator *translator, const QString &path)
{
    if (translator->load(path))
        QCoreApplication::installTranslator(translator);
}

} // namespace

void installTranslations()
{
    // Created once, never removed: they live until the process ends.
    static QTranslator *const applicationTranslator = new QTranslator(qApp);
    static QTranslator *const qtTranslator = new QTranslator(qApp);
    static QTranslator *const updaterTranslator = new QTranslator(qApp);

    if (QTextCodec *codec = QTextCodec::codecForName("System"))
        QTextCodec::setCodecForLocale(codec);
    if (QTextCodec *codec = QTextCodec::codecForName("GBK"))
        QTextCodec::setCodecForLocale(codec);

    const int stored = Settings::instance()->language();
    const auto language = stored != 0 ? QLocale::Language(stored) : Languages::systemLanguage();
    const InterfaceLanguage &entry = Languages::interfaceLanguage(language);

    loadAndInstall(applicationTranslator, QLatin1String(":/qm/language") + QLatin1String(entry.applicationSuffix));
    loadAndInstall(qtTranslator, QLatin1String(":/qt/qtbase") + QLatin1String(entry.qtSuffix));
    loadAndInstall(updaterTranslator, QLatin1String(":/update/update") + QLatin1String(entry.updaterSuffix));
}
