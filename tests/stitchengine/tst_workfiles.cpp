/*
 * Checks how numbered work files are reserved, written, read back and removed, working on real
 * files in temporary folders and under the cache location. The store tests take a number from
 * NewIndex(), save or plant a file at FilePath() for it, and then load it again. The engine tests
 * check that PanoEngine creates its work folder, hands it to its cache and deletes only what
 * belongs there. Numbers come from a counter shared by the whole process, so the order of the
 * tests matters.
 */
#include "testmain.h"

#include "enginefixture.h"
#include "image.h"
#include "mask.h"
#include "panoengine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Creates the file or truncates an existing one, so it can also overwrite a saved work file with
// damaged bytes. With no bytes given, write() returns 0, which equals size(), and the result is
// still true.
bool touch(const QString &path, const QByteArray &bytes = QByteArray())
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that can't be opened gives an empty array, just like an empty file, so callers compare
// the size or the leading bytes.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the slots in declaration order on one object. After the first test the counter has
// moved on, so later ones use whatever number NewIndex() returns rather than a fixed one.
class TestWorkFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Runs first: the process-wide counter starts at 0 with the process.
    void numbersStartAtZeroAndSkipTakenNames();
    void newIndexFailsAtOnce();
    void imageFiles();
    void maskFiles();
    void corruptMaskFiles_data();
    void corruptMaskFiles();
    void differenceMaps();
    void workFolderUnderCacheLocation();
    void unwritableCacheLocation();
    void removeOnlyTheNamedFile();
    void removalDoesNotFollowLinks();

private:
    // Replaced in init(); destroying the old object deletes its folder along with any files a test
    // left there.
    std::unique_ptr<QTemporaryDir> m_dir;
    PanoCacheStore m_store;
};

// Qt Test calls this before each test function and each data row, so file names used by one test
// can't collide with those of another.
void TestWorkFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_store.folder = m_dir->path();
}

void TestWorkFiles::numbersStartAtZeroAndSkipTakenNames()
{
    QCOMPARE(m_store.NewIndex(), 0);
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("Panorama0")))); // reserved by an empty file
    QCOMPARE(m_store.FilePath(0), m_dir->path() + QStringLiteral("/Panorama0"));

    // Files an earlier run left behind are skipped.
    QVERIFY(touch(m_dir->filePath(QStringLiteral("Panorama1"))));
    QVERIFY(touch(m_dir->filePath(QStringLiteral("Panorama2"))));
    QCOMPARE(m_store.NewIndex(), 3);

    // A number is never handed out twice, even in another folder.
    QTemporaryDir other;
    PanoCacheStore second;
    second.folder = other.path();
    // The new folder is empty, yet the result is 4 and not 0, since the counter already stands
    // past 3. The next call on m_store then gives 5, although Panorama4 was never taken in that
    // folder.
    QCOMPARE(second.NewIndex(), 4);
    QCOMPARE(m_store.NewIndex(), 5);
}

void TestWorkFiles::newIndexFailsAtOnce()
{
    // Kept to show below that failed calls use up no numbers.
    const std::int64_t counter = PanoState().workFileCounter;

    // The work folder replaced by a plain file: creation fails for a reason
    // other than a taken name (also for root, unlike a read-only folder).
    const QString plain = m_dir->filePath(QStringLiteral("Panorama"));
    QVERIFY(touch(plain));
    PanoCacheStore store;
    store.folder = plain;
    // ignoreMessage() also fails the test if the warning never arrives, so the reason for the
    // failure is checked too.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot create work file .*: Not a directory"));
    QCOMPARE(store.NewIndex(), -1);
    store.folder = m_dir->filePath(QStringLiteral("missing"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot create work file .*: No such file"));
    QCOMPARE(store.NewIndex(), -1);
    store.folder.clear(); // never "/Panorama0"
    QCOMPARE(store.NewIndex(), -1);
    QCOMPARE(PanoState().workFileCounter, counter);

    CImage image(2, 2, 24);
    store.folder = plain;
    QVERIFY(!store.SaveImage(0, image));
    QVERIFY(!store.SaveMask(0, CMask(2, 2)));
    // A null pointer with a 0 by 0 size is no error in itself, as differenceMaps() saves an empty
    // map this way; the failure comes from the folder.
    QVERIFY(!store.SaveDiffMap(0, nullptr, 0, 0));
}

void TestWorkFiles::imageFiles()
{
    EngineFixture fixture;
    CImage image(5, 4, 24);
    QCOMPARE(image.Fill(0x102030), 0);
    const int n = m_store.NewIndex();
    QVERIFY(m_store.SaveImage(n, image));
    // "BM" is the signature that opens a BMP file.
    QCOMPARE(readFile(m_store.FilePath(n)).left(2), QByteArray("BM"));
    CImage loaded;
    QVERIFY(m_store.LoadImage(n, loaded));
    QVERIFY(CImage::Identical(&image, &loaded));
    QVERIFY(!m_store.LoadImage(-1, loaded));
    QVERIFY(!m_store.SaveImage(-1, image));
    QVERIFY(!m_store.LoadImage(n + 1000, loaded));
}

void TestWorkFiles::maskFiles()
{
    CMask mask(33, 5);
    mask.SetBit(4, 32, true);
    mask.SetBit(0, 3, true);
    // Called after the last SetBit(), since the rectangle is expected to come back from the file
    // with the bits.
    mask.BoundingRect();
    const int n = m_store.NewIndex();
    QVERIFY(m_store.SaveMask(n, mask));
    // The header is seven 4-byte integers, 28 bytes. A row of 33 one-bit pixels needs two 32-bit
    // words, so the stride is 8 and five rows take 40 bytes.
    QCOMPARE(readFile(m_store.FilePath(n)).size(), 28 + 8 * 5);

    CMask loaded(3, 3);
    QVERIFY(m_store.LoadMask(n, loaded));
    QCOMPARE(loaded.Width(), 33);
    QCOMPARE(loaded.Height(), 5);
    QCOMPARE(loaded.Stride(), 8);
    QVERIFY(loaded.GetBit(4, 32));
    QVERIFY(loaded.GetBit(0, 3));
    QVERIFY(!loaded.GetBit(0, 4));
    const RECT rect = loaded.Rect();
    // SetBit() takes the row first, so the set pixels are at x 32, y 4 and x 3, y 0. Right and
    // bottom are inclusive: 32 and 4, not 33 and 5.
    QCOMPARE((QList<int> { rect.left, rect.top, rect.right, rect.bottom }), (QList<int> { 3, 0, 32, 4 }));

    // The mask still holds the 33 by 5 data here; a failed load must clear it rather than leave
    // the old contents.
    QVERIFY(!m_store.LoadMask(n + 1000, loaded));
    QVERIFY(loaded.IsEmpty());
    QCOMPARE(loaded.Width(), 0);
}

void TestWorkFiles::corruptMaskFiles_data()
{
    QTest::addColumn<QList<int>>("header"); // width, height, stride, rect
    QTest::addColumn<int>("bitBytes");
    QTest::newRow("width 0") << QList<int> { 0, 4, 4, 0, 0, 0, 0 } << 16;
    QTest::newRow("negative height") << QList<int> { 8, -4, 4, 0, 0, 0, 0 } << 16;
    // 32 bytes do match 4 rows of 8, so only the stride is at fault: 8 pixels need 4 bytes per
    // row.
    QTest::newRow("wrong stride") << QList<int> { 8, 4, 8, 0, 0, 0, 0 } << 32;
    QTest::newRow("bits cut short") << QList<int> { 8, 4, 4, 0, 0, 0, 0 } << 15;
    // The stride suits the width (2000000000 / 8 = 250000000), but stride times height is 5 *
    // 10^17, far beyond 32 bits, while only 16 bytes follow the header.
    QTest::newRow("huge size in a short file") << QList<int> { 2000000000, 2000000000, 250000000, 0, 0, 0, 0 } << 16;
}

void TestWorkFiles::corruptMaskFiles()
{
    QFETCH(QList<int>, header);
    QFETCH(int, bitBytes);
    QByteArray file;
    for (int value : header)
        file.append(reinterpret_cast<const char *>(&value), 4);
    file.append(QByteArray(bitBytes, char(0xff)));
    const int n = m_store.NewIndex();
    QVERIFY(touch(m_store.FilePath(n), file));
    CMask mask(4, 4);
    QVERIFY(!m_store.LoadMask(n, mask));
    QVERIFY(mask.IsEmpty());
}

void TestWorkFiles::differenceMaps()
{
    const std::vector<std::uint16_t> values { 1, 2, 3, 65535, 0, 40000 };
    const int n = m_store.NewIndex();
    QVERIFY(m_store.SaveDiffMap(n, values.data(), 3, 2));
    // Two 4-byte sizes, then six 2-byte values.
    QCOMPARE(readFile(m_store.FilePath(n)).size(), 8 + 12);
    std::vector<std::uint16_t> loaded;
    int width = 0, height = 0;
    QVERIFY(m_store.LoadDiffMap(n, loaded, width, height));
    QCOMPARE(width, 3);
    QCOMPARE(height, 2);
    QVERIFY(loaded == values);

    // A header promising more values than the file holds, and a negative size.
    QByteArray file = readFile(m_store.FilePath(n));
    // Drops one value, leaving five where the 3 by 2 header calls for six.
    file.chop(2);
    QVERIFY(touch(m_store.FilePath(n), file));
    QVERIFY(!m_store.LoadDiffMap(n, loaded, width, height));
    QVERIFY(loaded.empty());
    // The product of the two sizes is +1, so it doesn't reveal that they are negative.
    const std::int32_t negative[2] = { -1, -1 };
    QVERIFY(touch(m_store.FilePath(n), QByteArray(reinterpret_cast<const char *>(negative), 8)));
    QVERIFY(!m_store.LoadDiffMap(n, loaded, width, height));
    QVERIFY(!m_store.LoadDiffMap(n + 1000, loaded, width, height));

    // A map without values is valid even with a null pointer, and its height of 7 must survive the
    // round trip.
    QVERIFY(m_store.SaveDiffMap(n, nullptr, 0, 7));
    QVERIFY(m_store.LoadDiffMap(n, loaded, width, height));
    QCOMPARE(height, 7);
    QVERIFY(loaded.empty());
}

void TestWorkFiles::workFolderUnderCacheLocation()
{
    PanoEngine engine;
    QVERIFY(engine.MakeWorkFolder());
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/Panorama";
    QCOMPARE(engine.workFolder, expected);
    QCOMPARE(engine.cache.folder, expected);
    QVERIFY(QFileInfo(expected).isDir());
    QVERIFY(engine.MakeWorkFolder()); // an existing folder is kept

    const int n = engine.cache.NewIndex();
    QVERIFY(n >= 0);
    QVERIFY(QFileInfo::exists(expected + "/Panorama" + QString::number(n)));
    engine.RemoveWorkFolder();
    QVERIFY(!QFileInfo::exists(expected));
}

void TestWorkFiles::unwritableCacheLocation()
{
    // The cache home is a plain file: nothing can be made under it.
    const QByteArray saved = qgetenv("XDG_CACHE_HOME");
    const QString blocker = m_dir->filePath(QStringLiteral("cache-is-a-file"));
    QVERIFY(touch(blocker));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(blocker));
    PanoEngine engine;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot make the work folder"));
    const bool made = engine.MakeWorkFolder();
    // Restored before the checks, because a failing QVERIFY returns from the function at once and
    // would leave the changed variable to later tests.
    qputenv("XDG_CACHE_HOME", saved);
    QVERIFY(!made);
    QVERIFY(engine.workFolder.startsWith(blocker)); // the path it tried
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot create work file"));
    QCOMPARE(engine.cache.NewIndex(), -1);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/Panorama")));
}

void TestWorkFiles::removeOnlyTheNamedFile()
{
    PanoEngine engine;
    engine.cache.folder = m_dir->path();
    // 7 begins "70" and ends "17", so matching by prefix or suffix would delete too much. The bare
    // "Panorama" must also outlive the call with -1, the number that stands for no file.
    for (const char *name : { "Panorama7", "Panorama70", "Panorama17", "Panorama" })
        QVERIFY(touch(m_dir->filePath(QString::fromLatin1(name))));
    engine.RemoveCacheFile(7);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files, QDir::Name),
        (QStringList { "Panorama", "Panorama17", "Panorama70" }));
    engine.RemoveCacheFile(-1);

    // An entry's numbers: files removed, numbers reset to -1.
    engine.grid.entries.emplace_back(QStringLiteral("a.jpg"));
    PanoImageEntry &entry = engine.grid.entries.back();
    entry.maskFile = 17;
    entry.wrapMaskFile = 70;
    engine.RemoveEntryCacheFiles(entry);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), (QStringList { "Panorama" }));
    for (const std::int32_t *number : entry.WorkFiles())
        QCOMPARE(*number, -1);
}

void TestWorkFiles::removalDoesNotFollowLinks()
{
    const QString outside = m_dir->filePath(QStringLiteral("photos"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(touch(outside + "/keep.jpg"));

    // A link inside the work folder.
    PanoEngine engine;
    QVERIFY(engine.MakeWorkFolder());
    // The link is named like a work file, so removal meets it among the folder's own entries; the
    // link has to go while its target stays.
    QVERIFY(QFile::link(outside, engine.workFolder + "/Panorama3"));
    engine.RemoveWorkFolder();
    QVERIFY(!QFileInfo::exists(engine.workFolder));
    QVERIFY(QFileInfo::exists(outside + "/keep.jpg"));

    // The work folder itself a link.
    QVERIFY(QFile::link(outside, engine.workFolder));
    engine.RemoveWorkFolder();
    // isSymLink() looks at the link itself, whereas exists() would follow it to the target.
    QVERIFY(!QFileInfo(engine.workFolder).isSymLink());
    QVERIFY(QFileInfo::exists(outside + "/keep.jpg"));
}

ZT_TEST_GUILESS_MAIN(TestWorkFiles)
#include "tst_workfiles.moc"
