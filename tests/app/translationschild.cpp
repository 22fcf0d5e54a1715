// Starts as the application does up to its translations, under the system
// locale the environment names (LC_ALL), with "/app/language" set to its
// argument, and prints what the interface then reads:
//   translations LANGUAGE
// prints "translated: yes|no" (the application's own texts), "cancel:" (Qt's
// Cancel), "system:" (the system's language, as a number), "locale:" (the
// default locale's name), "bound:" (a list's bound as a text refusing one
// item too many tells it) and "spin:" (a spin box's 42, then what typing
// "12" in it reads).
#include "languages.h"
#include "richtextbounds.h"
#include "settings.h"
#include "testenvironment.h"
#include "translations.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>

#include <cstdio>

namespace {

void say(const char *key, const QString &value)
{
    std::printf("%s: %s\n", key, value.toUtf8().constData());
}

} // namespace

int main(int argc, char **argv)
{
    zt::test::IsolatedEnvironment environment;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    Settings::instance()->setLanguage(QCoreApplication::arguments().value(1).toInt());
    installTranslations();

    const QString rights = QStringLiteral("Copyright \u00a9 %1 %2. All rights reserved.");
    say("translated", QCoreApplication::translate("Identity", qPrintable(rights)) != rights ? "yes" : "no");
    say("cancel", QCoreApplication::translate("QPlatformTheme", "Cancel"));
    say("system", QString::number(int(Languages::systemLanguage())));
    say("locale", QLocale().name());
    RichTextBounds::Size size;
    size.largestList = RichTextBounds::MaximumListLength + 1;
    say("bound", RichTextBounds::refusal(size));
    QSpinBox spin;
    spin.setRange(0, 1000);
    spin.setValue(42);
    const QString shown = spin.text();
    spin.findChild<QLineEdit *>()->setText(QStringLiteral("12"));
    spin.interpretText();
    say("spin", shown + QLatin1Char(' ') + QString::number(spin.value()));
    return 0;
}
