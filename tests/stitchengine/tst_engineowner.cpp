#include "testmain.h"

#include "availablememory.h"
#include "iqpanoramaengine.h"
#include "panoengine.h"
#include "photofile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

// The panorama's engine owner seen from the engine's side: what it leaves in
// the engine record when it stops before, or instead of, handing over photos.

namespace {

using zt::test::writePhoto;

// A small real JPEG whose frame header declares `declared`: its header tells
// that size while its scan holds a few hundred bytes.
QString writeDeclaredJpeg(const QTemporaryDir &dir, const QString &name, const QSize &declared)
{
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(qRgb(90, 140, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !photo.save(&buffer, "JPEG"))
        return {};
    // Baseline frame header: FF C0, length, precision, then height and width.
    const qsizetype frame = bytes.indexOf(QByteArray::fromHex("ffc0"));
    if (frame < 0)
        return {};
    bytes[frame + 5] = char(declared.height() >> 8);
    bytes[frame + 6] = char(declared.height() & 0xff);
    bytes[frame + 7] = char(declared.width() >> 8);
    bytes[frame + 8] = char(declared.width() & 0xff);
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// Limits the process's address space to its current size plus `headroom`
// while it lives, as a container's memory limit would: the memory check
// then tells the same small figure on every machine.
class AddressSpaceHeadroom
{
public:
    explicit AddressSpaceHeadroom(qint64 headroom)
    {
        const qint64 size = zt::processStatusBytes("VmSize");
        m_set = size > 0 && getrlimit(RLIMIT_AS, &m_before) == 0;
        rlimit lowered = m_before;
        lowered.rlim_cur = rlim_t(size + headroom);
        m_set = m_set && setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    ~AddressSpaceHeadroom()
    {
        if (m_set)
            setrlimit(RLIMIT_AS, &m_before);
    }
    bool isSet() const { return m_set; }

private:
    rlimit m_before {};
    bool m_set = false;
};

constexpr qint64 headroomBytes = qint64(1) << 30;

} // namespace

class TestEngineOwner : public QObject
{
    Q_OBJECT

private slots:
    void unreadablePhoto();
    void photoChecksBeforeTheEngine_data();
    void photoChecksBeforeTheEngine();
    void sizeOption_data();
    void sizeOption();
    void photosBeyondMemory_data();
    void photosBeyondMemory();
    void photosWithinMemoryAreRead();
};

void TestEngineOwner::unreadablePhoto()
{
    QTemporaryDir dir;
    const QString good = writePhoto(dir, QStringLiteral("good.png"), 300, 200);
    QFile broken(dir.filePath(QStringLiteral("broken.jpg")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a photo at all");
    broken.close();
    const QString cut = zt::test::writeTruncatedJpeg(dir, QStringLiteral("cut.jpg"));
    const QStringList folderBefore = QDir(dir.path()).entryList(QDir::Files);

    IQPanoramaEngine owner(PanoLayoutRow, 0);
    QStringList arranged;
    RECT crop {};
    int code = 0;
    const QStringList paths { good, broken.fileName(), cut };
    QVERIFY(owner.loadAndStitch(paths, arranged, crop, code).isNull());
    QCOMPARE(code, int(PanoBadInput));
    // Stopped at the first unreadable photo, before any engine call.
    QCOMPARE(owner.handle()->grid.count, 0);
    QCOMPARE(owner.lastProgress(), 100u);
    QVERIFY(arranged.isEmpty());

    IQPanoramaEngine truncated(PanoLayoutRow, 0);
    QVERIFY(truncated.loadAndStitch({ good, paths[2] }, arranged, crop, code).isNull());
    QCOMPARE(code, int(PanoBadInput));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), folderBefore);
}

void TestEngineOwner::photoChecksBeforeTheEngine_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("second");
    QTest::addColumn<int>("code");
    QTest::newRow("too small") << QSize(250, 159) << QSize(250, 159) << -7;
    QTest::newRow("different sizes") << QSize(200, 200) << QSize(241, 200) << -8;
}

void TestEngineOwner::photoChecksBeforeTheEngine()
{
    QFETCH(QSize, first);
    QFETCH(QSize, second);
    QFETCH(int, code);
    QTemporaryDir dir;
    const QStringList paths { writePhoto(dir, QStringLiteral("a.png"), first.width(), first.height()),
        writePhoto(dir, QStringLiteral("b.png"), second.width(), second.height()) };
    IQPanoramaEngine owner(PanoLayoutRow, 0);
    QStringList arranged;
    RECT crop {};
    int errorCode = 0;
    QVERIFY(owner.loadAndStitch(paths, arranged, crop, errorCode).isNull());
    QCOMPARE(errorCode, code);
    QCOMPARE(owner.handle()->grid.count, 0);
}

void TestEngineOwner::sizeOption_data()
{
    QTest::addColumn<QByteArray>("photo");
    QTest::addColumn<int>("sizeOption");
    QTest::addColumn<QSize>("size");
    const QByteArray upright = zt::test::jpegBytes(zt::test::photoPicture(308, 410));
    QTest::newRow("original") << upright << 0 << QSize(308, 410);
    QTest::newRow("half") << upright << 1 << QSize(154, 205);
    QTest::newRow("quarter") << upright << 2 << QSize(77, 102);
    // Stored 308 x 231 and turned upright: halved first, then turned.
    QTest::newRow("half, turned") << zt::test::orientedJpeg(zt::test::photoPicture(231, 308), 6) << 1
                                  << QSize(115, 154);
}

void TestEngineOwner::sizeOption()
{
    QFETCH(QByteArray, photo);
    QFETCH(int, sizeOption);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString path = zt::test::writeFile(dir, QStringLiteral("photo.jpg"), photo);
    IQPanoramaEngine owner(PanoLayoutRow, sizeOption);
    std::vector<PanoImageSize> sizes;
    QCOMPARE(owner.readPhotos({ path }, sizes), 0);
    QCOMPARE(owner.photoSize(path), size);
    QCOMPARE(sizes.front().width, size.width());
    QCOMPARE(sizes.front().height, size.height());
    // The engine itself works at its finest level: the option was applied once.
    QCOMPARE(owner.handle()->levelOption, 0);
}

void TestEngineOwner::photosBeyondMemory_data()
{
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<int>("sizeOption");
    QTest::addColumn<bool>("oneFits");
    QTest::newRow("20,000 x 20,000") << QSize(20000, 20000) << 0 << false;
    QTest::newRow("6,000 x 6,000, each fits alone") << QSize(6000, 6000) << 0 << true;
    QTest::newRow("12,000 x 12,000 at half size") << QSize(12000, 12000) << 1 << true;
}

// Six photos whose headers declare more than the memory holds together are
// refused before any is decoded, and the work folder stays empty.
void TestEngineOwner::photosBeyondMemory()
{
    QFETCH(QSize, declared);
    QFETCH(int, sizeOption);
    QFETCH(bool, oneFits);
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 6; ++i) {
        paths << writeDeclaredJpeg(dir, QStringLiteral("photo%1.jpg").arg(i), declared);
        QVERIFY(!paths.last().isEmpty());
    }
    const QSize read(declared.width() >> sizeOption, declared.height() >> sizeOption);
    QCOMPARE(IQPanoramaEngine::stitchBytes({ read }) < headroomBytes / 2, oneFits);

    IQPanoramaEngine owner(PanoLayoutRow, sizeOption);
    QVERIFY(owner.handle());
    QList<IQPanoramaStep> steps;
    owner.setProgressObserver([&steps](IQPanoramaStep step, unsigned) { steps << step; });
    QStringList arranged;
    RECT crop {};
    int code = 0;
    QImage result;
    {
        AddressSpaceHeadroom limit(headroomBytes);
        QVERIFY(limit.isSet());
        result = owner.loadAndStitch(paths, arranged, crop, code);
    }
    QVERIFY(result.isNull());
    QCOMPARE(code, -1001);
    for (const QString &path : std::as_const(paths))
        QVERIFY2(owner.photoSize(path).isEmpty(), qPrintable(path + QStringLiteral(" was decoded")));
    QVERIFY(!steps.contains(IQPanoramaStep::Levels));
    QCOMPARE(owner.handle()->grid.count, 0);
    QCOMPARE(owner.lastProgress(), 100u);
    QDir work(owner.handle()->workFolder);
    QVERIFY(work.exists());
    QCOMPARE(work.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
}

// Under the same limit, photos of a common size are read as usual.
void TestEngineOwner::photosWithinMemoryAreRead()
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 1; i <= 3; ++i)
        paths << zt::test::writeJpeg(dir, QStringLiteral("weir_%1.jpg").arg(i), 1333, 750, quint32(i));
    IQPanoramaEngine owner(PanoLayoutRow, 0);
    std::vector<PanoImageSize> sizes;
    int code = 0;
    {
        AddressSpaceHeadroom limit(headroomBytes);
        QVERIFY(limit.isSet());
        code = owner.readPhotos(paths, sizes);
    }
    QCOMPARE(code, 0);
    QCOMPARE(int(sizes.size()), 3);
    QCOMPARE(owner.photoSize(paths[2]), QSize(1333, 750));
}

ZT_TEST_MAIN(TestEngineOwner)
#include "tst_engineowner.moc"
