/*
 * Checks that a stored interface language picks the right texts and number format, by running
 * child programs and reading what they report. Each data row gives a stored language value;
 * startedUnder passes it to a child under a forced system locale and turns the child's "key:
 * value" lines into a map, which the test slots compare with the row. An empty map means that the
 * child failed, so both of those tests check for it before anything else. The catalogue test needs
 * no child, as it looks for files in the resources compiled into the test program.
 */
#include "testmain.h"

#include "richtextbounds.h"

#include <QLocale>
#include <QProcess>

namespace {

// What a child (translationschild, numberschild) reports, by key, started
// with arguments under the system locale named.
QMap<QString, QString> startedUnder(const QString &program, const QString &systemLocale, const QStringList &arguments)
{
    // The locale is set only in a copy of the environment handed to the child, so one row's locale
    // can't leak into the test process or the next row.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), systemLocale);
    environment.insert(QStringLiteral("LANG"), systemLocale);
    // LANGUAGE lists preferred interface languages and can take precedence over the locale
    // variables, so a value inherited from the machine running the tests could override the locale
    // set above.
    environment.remove(QStringLiteral("LANGUAGE"));
    child.setProcessEnvironment(environment);
    // The child's error output goes straight to the test's own, which keeps it visible and out of
    // the lines parsed below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    QMap<QString, QString> values;
    // A child that doesn't start, runs past 60 seconds or exits with a code other than 0 gives an
    // empty map, which callers treat as "did not report".
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return values;
    for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // Only the first ": " splits the line, so a value may contain another one. For "locale:
        // fr_FR" the colon is at 6, the key is "locale" and the value starts at 8.
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        // Lines without a separator give -1 and lines with an empty key give 0; both are skipped,
        // as is the empty piece after the final newline.
        if (colon > 0)
            values.insert(line.left(colon), line.mid(colon + 2));
    }
    return values;
}

} // namespace

// Qt Test runs each private slot as a test and calls it once for each row that the slot of the
// same name ending in _data has added.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void chosenLanguage_data();
    void chosenLanguage();
    void numbersShownInTheLanguage_data();
    void numbersShownInTheLanguage();
    void everyCatalogueIsEmbedded();
};

void TestTranslations::chosenLanguage_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("system");
    QTest::addColumn<bool>("applicationTranslated");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("locale"); // the default locale, numbers written in it

    // Stored value 0 means that no language was chosen, so the texts and the number format both
    // come from the system.
    QTest::newRow("follow a French system") << 0 << "fr_FR.UTF-8" << true << "Annuler"
                                            << "fr_FR";
    QTest::newRow("English chosen on a German system") << 75 << "de_DE.UTF-8" << false << "Cancel"
                                                       << "en_US";
    QTest::newRow("German chosen on an English system") << 94 << "en_US.UTF-8" << true << "Abbrechen"
                                                        << "de_DE";
    QTest::newRow("Arabic chosen on an English system") << 14 << "en_US.UTF-8" << true << "\u0623\u0644\u063a\u0650"
                                                        << "ar_EG";
    // The system already speaks the chosen language here, so its own region is kept: en_GB rather
    // than the en_US expected on the German system above.
    QTest::newRow("English chosen on a British system") << 75 << "en_GB.UTF-8" << false << "Cancel"
                                                        << "en_GB";
    QTest::newRow("German chosen on a Swiss German system") << 94 << "de_CH.UTF-8" << true << "Abbrechen"
                                                            << "de_CH";
    // The application's own texts are translated, but Qt's button text stays English: the Qt
    // catalogues listed in everyCatalogueIsEmbedded include none for sv.
    QTest::newRow("Swedish keeps Qt's texts English") << 275 << "en_US.UTF-8" << true << "Cancel"
                                                      << "sv_SE";
    // An unknown number must not be mistaken for "follow the system", so the French locale has no
    // effect on the result.
    QTest::newRow("unknown value falls back to English") << 4242 << "fr_FR.UTF-8" << false << "Cancel"
                                                         << "en_US";
}

// The language chosen (or the system's) installs its catalogues and writes
// numbers as its readers read them: in the system's own locale where the
// system speaks it, else in the language's; typed digits read as before.
void TestTranslations::chosenLanguage()
{
    QFETCH(int, stored);
    QFETCH(QString, system);
    QFETCH(bool, applicationTranslated);
    QFETCH(QString, cancel);
    QFETCH(QString, locale);

    const QMap<QString, QString> values
        = startedUnder(QStringLiteral(TRANSLATIONS_CHILD), system, { QString::number(stored) });
    // A missing key reads as an empty string, which would pass for "not translated" below, so a
    // silent child has to be caught first.
    QVERIFY2(!values.isEmpty(), "the child did not report");
    QCOMPARE(values.value(QStringLiteral("translated")) == QLatin1String("yes"), applicationTranslated);
    QCOMPARE(values.value(QStringLiteral("cancel")), cancel);
    // Shows that the forced locale really reached the child; without this, a row could pass or
    // fail because of the machine's own language.
    QCOMPARE(values.value(QStringLiteral("system")), QString::number(int(QLocale(system).language())));
    QCOMPARE(values.value(QStringLiteral("locale")), locale);

    const QLocale numbers(locale);
    const QString bound = values.value(QStringLiteral("bound"));
    // The message has to show both the limit and the first number beyond it, each with the digits
    // and separators of the expected locale.
    for (const qint64 number : { RichTextBounds::MaximumListLength, RichTextBounds::MaximumListLength + 1 })
        QVERIFY2(bound.contains(numbers.toString(number)),
            qPrintable(QStringLiteral("%1 lacks %2").arg(bound, numbers.toString(number))));
    // The first part is 42 as the locale writes it, the second always a plain 12. For ar_EG the 42
    // is in Arabic digits while the 12 is not.
    QCOMPARE(values.value(QStringLiteral("spin")), numbers.toString(42) + QStringLiteral(" 12"));
}

void TestTranslations::numbersShownInTheLanguage_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("place"); // what numberschild shows
    QTest::addColumn<QString>("shown");

    // Arabic writes its own digits, U+066C between thousands, U+066B before
    // decimals; German a point between thousands, a comma before decimals.
    const int arabic = QLocale::Arabic;
    const int german = QLocale::German;
    QTest::newRow("canvas size, Arabic") << arabic << "canvas size"
                                         << "\u0661\u066c\u0666\u0668\u0660 \u00d7 \u0669\u0666\u0660 بكسل";
    QTest::newRow("canvas size, German") << german << "canvas size"
                                         << "1.680 x 960 Pix";
    // Opacity, shadow radius, frame opacity and margin, then the size box.
    QTest::newRow("text panel, Arabic")
        << arabic << "text panel"
        << "\u0662\u0665\u0665 \u0661\u0660 \u0662\u0665\u0665 \u0660 \u0661\u0660\u066b\u0665";
    QTest::newRow("text panel, German") << german << "text panel"
                                        << "255 10 255 0 10,5";
    QTest::newRow("too many items, Arabic")
        << arabic << "items"
        << "تعذّر تحليل ملف الكولاج FILE. الخطأ: أكثر من \u0661\u066c\u0660\u0660\u0660 عنصر";
    QTest::newRow("too many items, German")
        << german << "items"
        << "Die Collage-Datei FILE kann nicht gelesen werden. Der Fehler war: mehr als 1.000 Elemente";
    // The mosaic and panorama rows share these two sentences, so both places must show 1000 of
    // 1200 files in the same words and digits.
    const QString arabicSelected
        = QStringLiteral("تم تحديد \u0661\u066c\u0660\u0660\u0660 من \u0661\u066c\u0662\u0660\u0660 ملف.");
    const QString germanSelected = QStringLiteral("1.000 von 1.200 Datei(en) ausgewählt.");
    QTest::newRow("mosaic photos, Arabic") << arabic << "mosaic files" << arabicSelected;
    QTest::newRow("mosaic photos, German") << german << "mosaic files" << germanSelected;
    QTest::newRow("panorama photos, Arabic") << arabic << "panorama files" << arabicSelected;
    QTest::newRow("panorama photos, German") << german << "panorama files" << germanSelected;
    // Arabic's percent sign is followed by an Arabic letter mark.
    QTest::newRow("zoom, Arabic") << arabic << "zoom"
                                  << "\u0663\u066c\u0662\u0660\u0660\u066a\u061c";
    QTest::newRow("zoom, German") << german << "zoom"
                                  << "3.200%";
}

// Numbers in labels, panels and messages are written in the interface
// language's digits, with its separators, chosen on an English system.
void TestTranslations::numbersShownInTheLanguage()
{
    QFETCH(int, stored);
    QFETCH(QString, place);
    QFETCH(QString, shown);

    // With an English system, Arabic digits or German separators can only come from the stored
    // language.
    const QMap<QString, QString> values = startedUnder(
        QStringLiteral(NUMBERS_CHILD), QStringLiteral("en_US.UTF-8"), { QString::number(stored), place });
    QVERIFY2(!values.isEmpty(), "the child did not report");
    QCOMPARE(values.value(QStringLiteral("shown")), shown);
}

void TestTranslations::everyCatalogueIsEmbedded()
{
    // The application's catalogues use suffixes of their own, which differ from the locale codes
    // in Qt's file names, so the two sets are listed separately.
    const QStringList suffixes { QStringLiteral("ae"), QStringLiteral("cn"), QStringLiteral("da"), QStringLiteral("du"),
        QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("gr"), QStringLiteral("it"),
        QStringLiteral("jp"), QStringLiteral("no"), QStringLiteral("pr"), QStringLiteral("ru"), QStringLiteral("sp"),
        QStringLiteral("sw"), QStringLiteral("tk") };
    for (const QString &suffix : suffixes)
        QVERIFY2(QFile::exists(QStringLiteral(":/qm/language_%1.qm").arg(suffix)), qPrintable(suffix));
    // This list is shorter than the one above: some application languages have no Qt catalogue
    // here, and Qt's own texts then stay untranslated, as the Swedish row shows.
    const QStringList qtSuffixes { QStringLiteral("ar"), QStringLiteral("zh_TW"), QStringLiteral("da"),
        QStringLiteral("nl"), QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("it"),
        QStringLiteral("ja"), QStringLiteral("pt_PT"), QStringLiteral("ru"), QStringLiteral("es"),
        QStringLiteral("tr") };
    for (const QString &suffix : qtSuffixes)
        QVERIFY2(QFile::exists(QStringLiteral(":/qt/qtbase_%1.qm").arg(suffix)), qPrintable(suffix));
}

// The moc output is included after this line because the Q_OBJECT class is defined in a source
// file and not in a header.
ZT_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
