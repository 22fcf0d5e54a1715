#include "testmain.h"

#include "settings.h"
#include "translations.h"

#include <QLocale>

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chosenLanguage_data();
    void chosenLanguage();
    void everyCatalogueIsEmbedded();

private:
    static QString rightsSentence()
    {
        return QCoreApplication::translate("Identity", "Copyright \u00a9 %1 %2. All rights reserved.");
    }
    static QString qtCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }
};

void TestTranslations::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
}

void TestTranslations::chosenLanguage_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QLocale::Language>("system");
    QTest::addColumn<bool>("applicationTranslated");
    QTest::addColumn<QString>("cancel");

    QTest::newRow("follow a French system") << 0 << QLocale::French << true << "Annuler";
    QTest::newRow("English chosen on a German system") << 75 << QLocale::German << false << "Cancel";
    QTest::newRow("German chosen") << 94 << QLocale::English << true << "Abbrechen";
    QTest::newRow("Swedish keeps Qt's texts English") << 275 << QLocale::English << true << "Cancel";
    QTest::newRow("unknown value falls back to English") << 4242 << QLocale::French << false << "Cancel";
}

void TestTranslations::chosenLanguage()
{
    QFETCH(int, stored);
    QFETCH(QLocale::Language, system);
    QFETCH(bool, applicationTranslated);
    QFETCH(QString, cancel);

    QLocale::setDefault(QLocale(system));
    Settings::instance()->setLanguage(stored);
    installTranslations();

    QCOMPARE(rightsSentence() != QStringLiteral("Copyright \u00a9 %1 %2. All rights reserved."), applicationTranslated);
    QCOMPARE(qtCancel(), cancel);
}

void TestTranslations::everyCatalogueIsEmbedded()
{
    const QStringList suffixes { QStringLiteral("ae"), QStringLiteral("cn"), QStringLiteral("da"), QStringLiteral("du"),
        QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("gr"), QStringLiteral("it"),
        QStringLiteral("jp"), QStringLiteral("no"), QStringLiteral("pr"), QStringLiteral("ru"), QStringLiteral("sp"),
        QStringLiteral("sw"), QStringLiteral("tk") };
    for (const QString &suffix : suffixes)
        QVERIFY2(QFile::exists(QStringLiteral(":/qm/language_%1.qm").arg(suffix)), qPrintable(suffix));
    const QStringList qtSuffixes { QStringLiteral("ar"), QStringLiteral("zh_TW"), QStringLiteral("da"),
        QStringLiteral("nl"), QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("it"),
        QStringLiteral("ja"), QStringLiteral("pt_PT"), QStringLiteral("ru"), QStringLiteral("es"),
        QStringLiteral("tr") };
    for (const QString &suffix : qtSuffixes)
        QVERIFY2(QFile::exists(QStringLiteral(":/qt/qtbase_%1.qm").arg(suffix)), qPrintable(suffix));
}

ZT_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
