/*
 * Checks fixed product facts, the table of interface languages and the rules by which file names
 * and addresses are accepted. The language tests compare values in memory, while the file tests
 * use real files that a helper puts into one temporary folder. That folder lasts as long as the
 * test object, so a file made by one test is still there for the next. The data-driven test also
 * moves the process into the folder and does not move it back.
 */
#include "testmain.h"

#include "filenametests.h"
#include "identity.h"
#include "languages.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

class TestIdentity : public QObject
{
    Q_OBJECT

private slots:
    void identityValues();
    void languageTable();
    void unsupportedLanguageFallsBackToEnglish();
    void commandLineFiles_data();
    void commandLineFiles();
    void commandLineNameNotInUtf8();
    void recentCollageUrls();
    void nameFilter();

private:
    // A name that a test expects to be missing, such as gone.rvx2 or x.rvx2, must not be passed to
    // touch by another test or row.
    QTemporaryDir m_dir;
    QString touch(const QString &name);
};

QString TestIdentity::touch(const QString &name)
{
    const QString path = m_dir.filePath(name);
    // The file is closed when this local object goes out of scope, so it is on disk by the time
    // the caller gets the path.
    QFile file(path);
    // QVERIFY returns without a value and so cannot be used in a function that returns a string;
    // qFatal ends the run instead.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(path));
    return path;
}

void TestIdentity::identityValues()
{
    QCOMPARE(Identity::applicationProductName(), QStringLiteral("Zenvoro Tarmeno"));
    QCOMPARE(Identity::updateChannel(), 1);
    QVERIFY(Identity::rightsNotice().contains(QString::number(QDate::currentDate().year())));
}

void TestIdentity::languageTable()
{
    struct Row
    {
        int value;
        const char *name;
        const char *app;
        const char *upd;
        const char *qt;
    };
    // Row i is compared with entry i of the supported list, so the order counts. The numbers are
    // QLocale::Language values, and a renumbered enumeration would fail here. The suffixes may
    // differ within a row: Dutch is 72 with _du for the application but _nl for Qt, and Greek
    // takes _en for Qt.
    const Row rows[] = {
        { 14, "العربية", "_ae", "_ae", "_ar" },
        { 58, "中文", "_cn", "_cn", "_zh_TW" },
        { 68, "Dansk", "_da", "_da", "_da" },
        { 72, "Nederlands", "_du", "_du", "_nl" },
        { 75, "English", "_en", "_en", "_en" },
        { 85, "Français", "_fr", "_fr", "_fr" },
        { 94, "Deutsch", "_de", "_de", "_de" },
        { 96, "Ελληνικά", "_gr", "_gr", "_en" },
        { 119, "Italiano", "_it", "_it", "_it" },
        { 120, "日本語", "_jp", "_jp", "_ja" },
        { 209, "Norsk", "_no", "_no", "_en" },
        { 231, "Português", "_pr", "_pr", "_pt_PT" },
        { 239, "Русский", "_ru", "_ru", "_ru" },
        { 270, "Español", "_sp", "_sp", "_es" },
        { 275, "Svenska", "_sw", "_sw", "_en" },
        { 298, "Türkçe", "_tk", "_tk", "_tr" },
    };
    const QList<QLocale::Language> languages = Languages::supportedLanguages();
    // A failed comparison leaves the test, so a shorter list never reaches the loop's fixed 16
    // steps.
    QCOMPARE(languages.size(), 16);
    for (int i = 0; i < 16; ++i) {
        const Row &row = rows[i];
        QCOMPARE(int(languages[i]), row.value);
        const InterfaceLanguage &entry = Languages::interfaceLanguage(languages[i]);
        QCOMPARE(Languages::nativeLanguageName(languages[i]), QString::fromUtf8(row.name));
        QCOMPARE(entry.applicationSuffix, row.app);
        QCOMPARE(entry.updaterSuffix, row.upd);
        QCOMPARE(entry.qtSuffix, row.qt);
    }
}

void TestIdentity::unsupportedLanguageFallsBackToEnglish()
{
    QCOMPARE(Languages::nativeLanguageName(QLocale::Korean), QStringLiteral("English"));
    // Korean above is a real language outside the table; 9999 is no enumerator at all. Both must
    // end at the English entry.
    const InterfaceLanguage &entry = Languages::interfaceLanguage(QLocale::Language(9999));
    QCOMPARE(entry.language, QLocale::English);
    QCOMPARE(entry.applicationSuffix, "_en");
    QCOMPARE(entry.qtSuffix, "_en");
}

void TestIdentity::commandLineFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("create");
    // A row that is refused must differ from an accepted one in a single respect: notes.txt exists
    // but has the wrong ending, while x.rvx2 has the right ending but does not exist.
    QTest::addColumn<bool>("accepted");

    QTest::newRow("existing photo.JPG") << "photo.JPG" << true << true;
    QTest::newRow("existing project.RVX2") << "project.RVX2" << true << true;
    QTest::newRow("existing notes.txt") << "notes.txt" << true << false;
    QTest::newRow("missing x.rvx2") << "x.rvx2" << false << false;
    QTest::newRow("missing photo.png") << "photo.png" << false << false;
    // A name without a dot is compared whole with the format names.
    QTest::newRow("existing file named png") << "png" << true << true;
    // The part after the last dot decides: zip here, although jpg stands before it.
    QTest::newRow("existing archive.jpg.zip") << "archive.jpg.zip" << true << false;
}

void TestIdentity::commandLineFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, create);
    QFETCH(bool, accepted);
    if (create)
        touch(name);
    // Relative to the current folder, as a command line gives them.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    QCOMPARE(FileNameTests::isAcceptedCommandLineFile(name), accepted);
}

void TestIdentity::commandLineNameNotInUtf8()
{
    // A photo whose name holds a byte that is not UTF-8, given as start-up
    // decodes its arguments: the name cannot be carried, so it is not taken.
    const QByteArray name = QFile::encodeName(m_dir.path()) + "/photo\xff.jpg";
    // Opened by its raw bytes, because a QString cannot hold the byte 0xff and QFile would create
    // a file of another name. O_EXCL makes the call fail if the name is already there.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);
    QVERIFY(!FileNameTests::isAcceptedCommandLineFile(QFile::decodeName(name)));
}

void TestIdentity::recentCollageUrls()
{
    const QString project = touch(QStringLiteral("recent.rvx2"));
    const QString photo = touch(QStringLiteral("recent.jpg"));
    QVERIFY(FileNameTests::isRecentCollageUrl(project));
    QVERIFY(FileNameTests::isRecentCollageUrl(QUrl::fromLocalFile(project).toString()));
    QVERIFY(!FileNameTests::isRecentCollageUrl(photo));
    // The photo exists, so only its ending can refuse it; this one has the right ending, so only
    // its absence can.
    QVERIFY(!FileNameTests::isRecentCollageUrl(m_dir.filePath(QStringLiteral("gone.rvx2"))));

    // Remote names are accepted by the command line without existing.
    QVERIFY(FileNameTests::isAcceptedCommandLineFile(QStringLiteral("HTTP://host/p.rvx2")));
    QVERIFY(FileNameTests::isAcceptedCommandLineFile(QStringLiteral("ftp://host/photo.jpeg")));
    QVERIFY(!FileNameTests::isAcceptedCommandLineFile(QStringLiteral("https://host/p.rvx2")));
    QVERIFY(!FileNameTests::isAcceptedCommandLineFile(QStringLiteral("ftp://host/notes.txt")));
    // Only the name is judged here, without regard to case: no such file exists.
    QVERIFY(FileNameTests::isCollageFile(QStringLiteral("nowhere/P.Rvx2")));
}

void TestIdentity::nameFilter()
{
    const QString filter = FileNameTests::supportedImageNameFilter();
    // The space belongs to the searched text: each pattern is followed by one, even at the end of
    // the filter.
    QVERIFY(filter.contains(QLatin1String("*.png *.PNG ")));
    QVERIFY(filter.contains(QLatin1String("*.jpg *.JPG ")));
    QVERIFY(filter.endsWith(QLatin1Char(' ')));
}

ZT_TEST_MAIN(TestIdentity)
#include "tst_identity.moc"
