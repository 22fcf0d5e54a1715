/*
 * Exercises the Settings singleton by setting values and comparing what its getters return with
 * what is stored in the ini file. Qt Test calls init before each test function and each data row.
 * It drops the instance and deletes the file, so every case starts as on a first run and the next
 * Settings::instance() call builds the state anew. The temporary folder m_dir is shared by the
 * whole run, so its files outlive a single test.
 */
#include "testmain.h"

#include "filenametests.h"
#include "settings.h"

#include <QStandardPaths>

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void defaults();
    void foldersWriteThroughToTheirSections_data();
    void foldersWriteThroughToTheirSections();
    void deletedFolderFallsBack();
    void languageWrittenAtOnce();
    void recentListOrderAndCap();
    void recentListPersistsExistingProjects();
    void pendingFilesKeepOrder();
    void corruptFileGivesDefaults();
    void iniSettingsBesideExecutable();

private:
    QString settingsFile() const;
    static QString readIni(const QString &file, const QString &key);
    QTemporaryDir m_dir;
};

void TestSettings::initTestCase()
{
    // The application name is part of AppDataLocation, so it has to be set before settingsFile()
    // is first called; initTestCase runs ahead of the first init.
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    // defaults() calls last() on this list, which is not allowed on an empty one.
    QVERIFY(!QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).isEmpty());
}

void TestSettings::init()
{
    // The instance goes before the file: anything it might still write while closing is then
    // deleted too, instead of bringing the file back for the next test.
    Settings::destroyInstance();
    QFile::remove(settingsFile());
}

QString TestSettings::settingsFile() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1String("/CollageSettings.ini");
}

// Values come back as text, so a stored number compares as "96". A missing key gives an empty
// string, which pendingFilesKeepOrder relies on.
QString TestSettings::readIni(const QString &file, const QString &key)
{
    // An independent reader: what another process would see on disk right now.
    return QSettings(file, QSettings::IniFormat).value(key).toString();
}

void TestSettings::defaults()
{
    Settings *settings = Settings::instance();
    QCOMPARE(Settings::instance(), settings);
    // The default is the last of the standard picture locations, which matters on systems that
    // report several.
    const QString pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).last();
    QCOMPARE(Settings::defaultDirectory(), pictures);
    QCOMPARE(settings->lastBackgroundDir(), pictures);
    QCOMPARE(settings->collageSaveProjectDir(), pictures);
    QCOMPARE(settings->language(), 0);
    QVERIFY(settings->recentUrls().isEmpty());
    QVERIFY(settings->pendingFiles().isEmpty());
}

using Getter = QString (Settings::*)() const;
using Setter = void (Settings::*)(const QString &);
// Test data columns pass through Qt's meta-type system, so the member pointer types are declared
// to it here, at global scope and ahead of their use in addColumn.
Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(Setter)

void TestSettings::foldersWriteThroughToTheirSections_data()
{
    // Each key has the form section/name; the test takes the section header it looks for from the
    // part before the slash.
    QTest::addColumn<QString>("key");
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<Setter>("setter");
    QTest::newRow("background") << "app/lastBackgroundDir" << &Settings::lastBackgroundDir
                                << &Settings::setLastBackgroundDir;
    QTest::newRow("mask") << "app/lastMaskDir" << &Settings::lastMaskDir << &Settings::setLastMaskDir;
    QTest::newRow("canvas") << "app/lastCanvasDir" << &Settings::lastCanvasDir << &Settings::setLastCanvasDir;
    QTest::newRow("panorama") << "panorama/loadPicturesDir" << &Settings::panoramaLoadPicturesDir
                              << &Settings::setPanoramaLoadPicturesDir;
    QTest::newRow("tarmeno") << "tarmeno/loadPicturesDir" << &Settings::tarmenoLoadPicturesDir
                             << &Settings::setTarmenoLoadPicturesDir;
    QTest::newRow("collage pictures") << "collage/loadPicturesDir" << &Settings::collageLoadPicturesDir
                                      << &Settings::setCollageLoadPicturesDir;
    QTest::newRow("collage open") << "collage/loadProjectDir" << &Settings::collageLoadProjectDir
                                  << &Settings::setCollageLoadProjectDir;
    QTest::newRow("collage save") << "collage/saveProjectDir" << &Settings::collageSaveProjectDir
                                  << &Settings::setCollageSaveProjectDir;
}

void TestSettings::foldersWriteThroughToTheirSections()
{
    QFETCH(QString, key);
    QFETCH(Getter, getter);
    QFETCH(Setter, setter);
    Settings *settings = Settings::instance();
    // The folder must really exist: the getters may answer with the default directory for a
    // missing one, as deletedFolderFallsBack shows.
    const QString folder = m_dir.path();
    (settings->*setter)(folder);
    QCOMPARE((settings->*getter)(), folder);
    // Written to the file at once, under its own section.
    QCOMPARE(readIni(settingsFile(), key), folder);
    // For example, "panorama/loadPicturesDir" gives "panorama", and the raw text must then contain
    // "[panorama]".
    const QString section = key.section(QLatin1Char('/'), 0, 0);
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains(QLatin1Char('[') + section + QLatin1Char(']')), qPrintable(text));
}

void TestSettings::deletedFolderFallsBack()
{
    Settings *settings = Settings::instance();
    QTemporaryDir doomed;
    settings->setTarmenoLoadPicturesDir(doomed.path());
    QCOMPARE(settings->tarmenoLoadPicturesDir(), doomed.path());
    // Only the folder on disk changes here, not the setting, so the fallback has to be decided
    // when the value is read.
    doomed.remove();
    QCOMPARE(settings->tarmenoLoadPicturesDir(), Settings::defaultDirectory());
    // An empty path must also give the default directory.
    settings->setTarmenoLoadPicturesDir(QString());
    QCOMPARE(settings->tarmenoLoadPicturesDir(), Settings::defaultDirectory());
}

void TestSettings::languageWrittenAtOnce()
{
    Settings::instance()->setLanguage(96);
    QCOMPARE(Settings::instance()->language(), 96);
    // The leading slash is ignored: the key "language" in the group "app".
    QCOMPARE(readIni(settingsFile(), QStringLiteral("app/language")), QStringLiteral("96"));
}

void TestSettings::recentListOrderAndCap()
{
    Settings *settings = Settings::instance();
    QList<QUrl> added;
    // Nine entries against a cap of eight. added is kept newest first, p8 to p0, so its first
    // eight are p8 to p1 and the oldest, p0, must have dropped out. None of these files exists, so
    // a live list must not filter out missing projects.
    for (int i = 0; i < 9; ++i) {
        const QUrl url = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("p%1.rvx2").arg(i)));
        settings->addRecentUrl(url);
        added.prepend(url);
    }
    QCOMPARE(settings->recentUrls(), added.mid(0, 8));

    // Index 5 is p3, which is already listed. Adding it again moves it to the front without a
    // duplicate: p3, p8, p7, p6, p5, p4, p2, p1.
    settings->addRecentUrl(added.at(5));
    QList<QUrl> expected = added.mid(0, 8);
    expected.move(5, 0);
    QCOMPARE(settings->recentUrls(), expected);

    // Removal leaves seven entries; p0, pushed out earlier, does not return to fill the gap.
    settings->removeRecentUrl(added.at(5));
    QCOMPARE(settings->recentUrls().size(), 7);
    QVERIFY(!settings->recentUrls().contains(added.at(5)));
}

void TestSettings::recentListPersistsExistingProjects()
{
    const QString kept = m_dir.filePath(QStringLiteral("kept.rvx2"));
    // An empty file is enough, since only the project's existence counts. gone.rvx2 is never
    // created.
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Settings::instance()->addRecentUrl(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("gone.rvx2"))));
    Settings::instance()->addRecentUrl(QUrl::fromLocalFile(kept));
    // Forces the next instance() call to load the list from the file, which is where missing
    // projects are filtered out.
    Settings::destroyInstance();

    // Reopened: the project that no longer exists is dropped.
    QCOMPARE(Settings::instance()->recentUrls(), QList<QUrl> { QUrl::fromLocalFile(kept) });
}

void TestSettings::pendingFilesKeepOrder()
{
    Settings::instance()->addPendingFile(QStringLiteral("/a.jpg"));
    Settings::instance()->addPendingFile(QStringLiteral("/b.rvx2"));
    QCOMPARE(
        Settings::instance()->pendingFiles(), (QStringList { QStringLiteral("/a.jpg"), QStringLiteral("/b.rvx2") }));
    // Memory only: not written to the file.
    QVERIFY(!QFile::exists(settingsFile()) || !readIni(settingsFile(), QStringLiteral("pendingFiles")).size());
}

void TestSettings::corruptFileGivesDefaults()
{
    Settings::destroyInstance();
    // Opening a file for writing creates the file but not its parent folders, which may not exist
    // yet.
    QDir().mkpath(QFileInfo(settingsFile()).path());
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    const char garbage[] = "\x00\xff\xfe[app\nlanguage=\x01\x02garbage\n[[[\n=\n";
    // The length comes from sizeof less the closing terminator, because the data starts with a
    // zero byte and a string length would be 0.
    file.write(garbage, sizeof garbage - 1);
    file.close();

    // The first instance() call after the garbage is written, so this one has to cope with the
    // damaged file.
    Settings *settings = Settings::instance();
    QCOMPARE(settings->language(), 0);
    QCOMPARE(settings->lastMaskDir(), Settings::defaultDirectory());
    // And the store still writes.
    settings->setLanguage(85);
    QCOMPARE(readIni(settingsFile(), QStringLiteral("app/language")), QStringLiteral("85"));
}

void TestSettings::iniSettingsBesideExecutable()
{
    // A second store, separate from CollageSettings.ini: it lies in the program's folder, and
    // repeated calls must return the same object.
    QSettings *ini = Settings::iniSettings();
    QCOMPARE(Settings::iniSettings(), ini);
    QCOMPARE(QFileInfo(ini->fileName()).absolutePath(), QCoreApplication::applicationDirPath());
    QCOMPARE(QFileInfo(ini->fileName()).fileName(), QStringLiteral("Settings.ini"));
    // Only the scheme and the end of the address are pinned, so the host can change without
    // breaking the test.
    QVERIFY(Settings::updateFeedUrl().startsWith(QLatin1String("https://")));
    QVERIFY(Settings::updateFeedUrl().endsWith(QLatin1String("/update/update.json")));
}

ZT_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
