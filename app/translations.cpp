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

    // Numbers are written as the interface reads them (%L1, every
    // QLocale()): in the chosen language's own locale, or the system's
    // itself where the interface follows the system or speaks its
    // language, so its territory's conventions stay (en_GB, de_CH). Set
    // before any widget takes the default locale as its own.
    const QLocale system = QLocale::system();
    QLocale::setDefault(stored == 0 || entry.language == system.language() ? system : QLocale(entry.language));

    loadAndInstall(applicationTranslator, QLatin1String(":/qm/language") + QLatin1String(entry.applicationSuffix));
    loadAndInstall(qtTranslator, QLatin1String(":/qt/qtbase") + QLatin1String(entry.qtSuffix));
    loadAndInstall(updaterTranslator, QLatin1String(":/update/update") + QLatin1String(entry.updaterSuffix));
}
