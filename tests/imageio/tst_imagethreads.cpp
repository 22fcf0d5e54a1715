#include "testmain.h"

#include "imagefilereader.h"
#include "loadimagethread.h"
#include "saveimagethread.h"
#include "staticimageplugins.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QImageReader>
#include <QPointer>

#include <functional>

namespace {

struct Loaded
{
    int index;
    QString path;
    QImage image;
    bool beforeFinished;
};

// Mean absolute difference per channel of two images brought to one small size.
double meanDifference(const QImage &a, const QImage &b)
{
    const QSize size(60, 80);
    const QImage x = a.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage y = b.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < size.height(); ++row) {
        for (int col = 0; col < size.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (size.width() * size.height() * 3);
}

// A small valid JPEG whose frame header claims another size: the decoder fills
// what the scan lacks, so the whole claimed size gets allocated.
QByteArray jpegClaimingSize(const QSize &claimed)
{
    QImage small(64, 48, QImage::Format_RGB32);
    small.fill(QColor(30, 120, 200));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "JPEG");
    const qsizetype frame = data.indexOf("\xFF\xC0");
    Q_ASSERT(frame > 0);
    data[frame + 5] = char(claimed.height() >> 8);
    data[frame + 6] = char(claimed.height() & 0xFF);
    data[frame + 7] = char(claimed.width() >> 8);
    data[frame + 8] = char(claimed.width() & 0xFF);
    return data;
}

} // namespace

class TestImageThreads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void loadReportsEveryFileInOrder();
    void loadEmptyList();
    void orientationsArriveUpright();
    void badFilesGiveNullImages_data();
    void badFilesGiveNullImages();
    void largeImageWithinLimitLoads();
    void pluginFormats_data();
    void pluginFormats();

    void save_data();
    void save();

private:
    // The callers' pattern without the dialog: results are handled with this
    // test as context, finished() ends the wait and deletes the thread.
    QList<Loaded> runLoad(const QStringList &files);
    QList<std::pair<QString, bool>> runSave(const QImage &image, const QString &path);
    QString write(const QString &name, const QByteArray &data);

    QTemporaryDir m_dir;
};

void TestImageThreads::initTestCase()
{
    installImageReaderAllocationLimit();
    QVERIFY(m_dir.isValid());
}

QString TestImageThreads::write(const QString &name, const QByteArray &data)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QList<Loaded> TestImageThreads::runLoad(const QStringList &files)
{
    QList<Loaded> results;
    bool finished = false;
    QEventLoop loop;
    auto *thread = new LoadImageThread(files);
    QPointer<LoadImageThread> guard(thread);
    connect(thread, &LoadImageThread::loaded, this, [&](int index, const QString &path, const QImage &image) {
        results.append({index, path, image, !finished});
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    thread->start(QThread::InheritPriority);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (guard)
        qWarning("the load thread outlived its finished signal");
    return results;
}

QList<std::pair<QString, bool>> TestImageThreads::runSave(const QImage &image, const QString &path)
{
    QList<std::pair<QString, bool>> results;
    QEventLoop loop;
    auto *thread = new SaveImageThread(image, path);
    connect(thread, &SaveImageThread::saved, this,
            [&](const QString &file, bool succeed) { results.append({file, succeed}); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start(QThread::InheritPriority);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return results;
}

void TestImageThreads::loadReportsEveryFileInOrder()
{
    const QString missing = m_dir.filePath("missing.jpg");
    const QString sample = zt::test::testDataPath("jpeg/sample.jpg");
    const QString weir = zt::test::testDataPath("panorama/weir_1.jpg");
    const QList<Loaded> results = runLoad({missing, sample, missing, weir});

    QCOMPARE(results.size(), 4);
    const QStringList paths{missing, sample, missing, weir};
    for (int i = 0; i < results.size(); ++i) {
        QCOMPARE(results[i].index, i);
        QCOMPARE(results[i].path, paths[i]);
        QVERIFY2(results[i].beforeFinished, "every result must be handled before finished");
    }
    QVERIFY(results[0].image.isNull());
    QCOMPARE(results[1].image.size(), QSize(290, 442));
    QVERIFY(results[2].image.isNull());
    QCOMPARE(results[3].image.size(), QSize(1333, 750));
}

void TestImageThreads::loadEmptyList()
{
    QVERIFY(runLoad({}).isEmpty());
}

void TestImageThreads::orientationsArriveUpright()
{
    QStringList files;
    for (int orientation = 1; orientation <= 8; ++orientation)
        files << zt::test::testDataPath(QStringLiteral("jpeg/orientation-%1.jpg").arg(orientation));
    const QList<Loaded> results = runLoad(files);
    QCOMPARE(results.size(), 8);

    // Orientation 6 asks for a quarter turn: stored landscape, shown portrait.
    QImageReader stored(files[5]);
    QVERIFY(stored.size().width() > stored.size().height());

    const QImage &reference = results[0].image;
    QVERIFY(!reference.isNull());
    // A wrongly turned or mirrored picture differs by far more than this.
    QVERIFY(meanDifference(reference, reference.mirrored(true, false)) > 20);
    for (const Loaded &result : results) {
        QVERIFY2(!result.image.isNull(), qPrintable(result.path));
        QVERIFY2(result.image.height() > result.image.width(), qPrintable(result.path));
        // The files differ in stored resolution (308 x 410 and 231 x 308), so
        // "alike" means the same portrait shape and the same picture.
        QCOMPARE(qRound(result.image.width() * 100.0 / result.image.height()), 75);
        const double difference = meanDifference(reference, result.image);
        QVERIFY2(difference < 8, qPrintable(QStringLiteral("%1 differs by %2").arg(result.path).arg(difference)));
    }
}

void TestImageThreads::badFilesGiveNullImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    // A thumbnail is decoded at a fraction of the size, so a file too large to
    // read whole can still give one within the limit.
    QTest::addColumn<bool>("thumbnailFails");

    QFile truncated(zt::test::testDataPath("jpeg/truncated.jpg"));
    QVERIFY(truncated.open(QIODevice::ReadOnly));
    QTest::newRow("truncated JPEG") << "truncated.jpg" << truncated.readAll() << true;
    QTest::newRow("beyond the allocation limit") << "huge.jpg" << jpegClaimingSize(QSize(30000, 20000)) << false;
    QTest::newRow("empty file") << "empty.jpg" << QByteArray() << true;
    QTest::newRow("text named jpg") << "text.jpg" << QByteArray("not a picture at all\n") << true;
    QTest::newRow("JPEG cut inside its headers") << "headers.jpg" << jpegClaimingSize(QSize(64, 48)).left(120) << true;
}

void TestImageThreads::badFilesGiveNullImages()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(bool, thumbnailFails);
    const QString bad = write(name, data);
    const QString good = zt::test::testDataPath("jpeg/sample.jpg");
    const QList<Loaded> results = runLoad({bad, good});
    QCOMPARE(results.size(), 2);
    QVERIFY(results[0].image.isNull());
    QVERIFY2(!results[1].image.isNull(), "the load goes on after a bad file");
    QCOMPARE(readImageThumbnail(bad, QSize(120, 120)).isNull(), thumbnailFails);
}

void TestImageThreads::largeImageWithinLimitLoads()
{
    // 6000 x 6000 x 4 bytes exceeds Qt's default reader limit, not ours.
    const QString path = write("large.jpg", jpegClaimingSize(QSize(6000, 6000)));
    const QList<Loaded> results = runLoad({path});
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].image.size(), QSize(6000, 6000));
}

void TestImageThreads::pluginFormats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");      // of the whole image; empty when it cannot be read
    QTest::addColumn<bool>("thumbnail"); // whether a thumbnail can be made

    QTest::newRow("HEIC") << "heif/example.heic" << QSize(1280, 854) << true;
    QTest::newRow("corrupt HEIC, undersized segment") << "heif/corrupt/j2k-siz-segment-undersized.heic" << QSize() << false;
    QTest::newRow("corrupt HEIC, missing references") << "heif/corrupt/region-mask-missing-refs.heic" << QSize() << false;
    // The RAW samples lost their sensor data: the whole image fails cleanly,
    // while the RAF still has the embedded preview a thumbnail is made from.
    QTest::newRow("RAF") << "raw/FujiFilm.raf" << QSize() << true;
    QTest::newRow("NEF") << "raw/Nikon.nef" << QSize() << false;
    QTest::newRow("CR3") << "raw/CanonRaw.cr3" << QSize() << false;
}

void TestImageThreads::pluginFormats()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, thumbnail);
    const QString path = zt::test::testDataPath(name);
    const QList<Loaded> results = runLoad({path, path});
    QCOMPARE(results.size(), 2);
    for (const Loaded &result : results) {
        if (size.isEmpty())
            QVERIFY(result.image.isNull());
        else
            QCOMPARE(result.image.size(), size);
    }
    QCOMPARE(!readImageThumbnail(path, QSize(120, 120)).isNull(), thumbnail);
}

void TestImageThreads::save_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("existing"); // content there before; null for none
    QTest::addColumn<QSize>("imageSize");     // empty for a null image
    QTest::addColumn<bool>("succeed");
    QTest::addColumn<QByteArray>("format");   // what the written file reads as

    QTest::newRow("png") << "out.png" << QByteArray() << QSize(40, 30) << true << QByteArray("png");
    QTest::newRow("jpg") << "out.jpg" << QByteArray() << QSize(40, 30) << true << QByteArray("jpeg");
    QTest::newRow("upper-case suffix") << "out.JPEG" << QByteArray() << QSize(40, 30) << true << QByteArray("jpeg");
    QTest::newRow("bmp over a file") << "old.bmp" << QByteArray("old") << QSize(40, 30) << true << QByteArray("bmp");
    QTest::newRow("no suffix") << "noSuffix" << QByteArray() << QSize(40, 30) << false << QByteArray();
    QTest::newRow("unknown suffix") << "out.xyz" << QByteArray() << QSize(40, 30) << false << QByteArray();
    QTest::newRow("missing folder") << "missing/out.png" << QByteArray() << QSize(40, 30) << false << QByteArray();
    QTest::newRow("null image over a file") << "keep.png" << QByteArray("old") << QSize() << false << QByteArray();
    // The JPEG encoder gives up on widths beyond 65500 only after it started writing.
    QTest::newRow("encoder fails over a file")
        << "keep.jpg" << QByteArray("old photo") << QSize(70000, 1) << false << QByteArray();
}

void TestImageThreads::save()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, existing);
    QFETCH(QSize, imageSize);
    QFETCH(bool, succeed);
    QFETCH(QByteArray, format);

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (!existing.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(existing);
    }
    QImage image;
    if (imageSize.isValid()) {
        image = QImage(imageSize, QImage::Format_RGB32);
        image.fill(QColor(10, 200, 60));
    }

    const auto results = runSave(image, path);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].first, path);
    QCOMPARE(results[0].second, succeed);

    if (succeed) {
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        const QImage back = reader.read();
        QCOMPARE(back.size(), imageSize);
        QCOMPARE(QColor(back.pixel(5, 5)).green() > 180, true);
    } else if (!existing.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), existing);
    } else {
        QVERIFY(!QFile::exists(path));
    }
    // Nothing half-written is left beside the target.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files);
    const QStringList expected = (succeed || !existing.isNull()) ? QStringList{name} : QStringList{};
    QCOMPARE(left, expected);
}

ZT_TEST_MAIN(TestImageThreads)
#include "tst_imagethreads.moc"
