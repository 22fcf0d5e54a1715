#include "testmain.h"

#include "imagefilereader.h"
#include "loadimagethread.h"
#include "saveimagethread.h"
#include "staticimageplugins.h"

#include "imagefixtures.h"
#include "photofile.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QImageReader>
#include <QImageWriter>
#include <QPointer>
#include <QRandomGenerator>

#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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
    const QImage x
        = a.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage y
        = b.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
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

enum class Special { Fifo, Directory, Socket, Empty, Noise, Oversized };

// Bytes this process has read through read() calls so far, from the kernel's
// own count; -1 where the system does not keep one.
qint64 bytesReadByProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // A file of the proc file system reports no size: read it whole.
    const QList<QByteArray> lines = io.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

bool makeSpecialFile(Special kind, const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case Special::Fifo:
        return ::mkfifo(native.constData(), 0600) == 0;
    case Special::Directory:
        return QDir().mkdir(path);
    case Special::Socket: {
        // A listening Unix socket; the descriptor stays open until the process ends.
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (size_t(native.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        return fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::listen(fd, 1) == 0;
    }
    case Special::Empty: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    }
    case Special::Noise: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // 50 MiB in blocks of 1 MiB.
        std::vector<quint32> block(256 * 1024);
        const qint64 blockBytes = qint64(block.size() * sizeof(quint32));
        for (int i = 0; i < 50; ++i) {
            QRandomGenerator::global()->fillRange(block.data(), qsizetype(block.size()));
            if (file.write(reinterpret_cast<const char *>(block.data()), blockBytes) != blockBytes)
                return false;
        }
        return true;
    }
    case Special::Oversized: {
        // A camera file's header in a file one byte beyond the allocation
        // limit; the rest is a hole the file system does not store.
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(fixtures::makeDng({})) > 0
            && file.resize(qint64(ImageReaderAllocationLimitMB) * 1024 * 1024 + 1);
    }
    }
    return false;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray jpegBytes(const QImage &picture, bool progressive)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(90);
    if (!writer.write(picture))
        qFatal("cannot encode a JPEG: %s", qPrintable(writer.errorString()));
    return buffer.data();
}

} // namespace

Q_DECLARE_METATYPE(Special)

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
    void nonPictureFilesFailAtOnce_data();
    void nonPictureFilesFailAtOnce();
    void jpegWithoutEndMarker_data();
    void jpegWithoutEndMarker();
    void rawSuffixOnlyForTheRawDecoder_data();
    void rawSuffixOnlyForTheRawDecoder();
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
    QString m_sample; // a 290 x 442 JPEG photo
};

void TestImageThreads::initTestCase()
{
    installImageReaderAllocationLimit();
    QVERIFY(m_dir.isValid());
    m_sample = zt::test::writeJpeg(m_dir, QStringLiteral("sample.jpg"), 290, 442);
    QVERIFY(!m_sample.isEmpty());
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
        results.append({ index, path, image, !finished });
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
    connect(thread, &SaveImageThread::saved, this, [&](const QString &file, bool succeed) {
        results.append({ file, succeed });
    });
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
    const QString sample = m_sample;
    const QString weir = zt::test::writeJpeg(m_dir, QStringLiteral("weir.jpg"), 1333, 750, 2);
    const QList<Loaded> results = runLoad({ missing, sample, missing, weir });

    QCOMPARE(results.size(), 4);
    const QStringList paths { missing, sample, missing, weir };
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
    // Real cameras' files: what a fixture writes is checked elsewhere.
    ZT_REQUIRE_SAMPLES();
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

    const QByteArray whole = readFile(m_sample);
    QTest::newRow("truncated JPEG") << "truncated.jpg" << whole.left(whole.size() / 2) << true;
    QTest::newRow("beyond the allocation limit") << "huge.jpg" << jpegClaimingSize(QSize(30000, 20000)) << false;
    QTest::newRow("text named jpg") << "text.jpg" << QByteArray("not a picture at all\n") << true;
    QTest::newRow("JPEG cut inside its headers") << "headers.jpg" << jpegClaimingSize(QSize(64, 48)).left(120) << true;
}

void TestImageThreads::badFilesGiveNullImages()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(bool, thumbnailFails);
    const QString bad = write(name, data);
    const QList<Loaded> results = runLoad({ bad, m_sample });
    QCOMPARE(results.size(), 2);
    QVERIFY(results[0].image.isNull());
    QVERIFY2(!results[1].image.isNull(), "the load goes on after a bad file");
    QCOMPARE(readImageThumbnail(bad, QSize(120, 120)).isNull(), thumbnailFails);
}

void TestImageThreads::nonPictureFilesFailAtOnce_data()
{
    QTest::addColumn<Special>("kind");
    QTest::addColumn<QString>("name");

    // Opening a pipe waits for a writer that never comes; a socket cannot be
    // opened; a directory has no picture. Each must fail at once, like an
    // unreadable file. 50 MiB of noise is refused from its first bytes,
    // whether its name claims a camera RAW or a format Qt probes for; a camera
    // file larger than any picture the process may allocate from its size.
    QTest::newRow("named pipe") << Special::Fifo << "pipe.jpg";
    QTest::newRow("directory") << Special::Directory << "folder.png";
    QTest::newRow("socket") << Special::Socket << "x.heic";
    QTest::newRow("empty file") << Special::Empty << "empty.jpg";
    QTest::newRow("noise named nef") << Special::Noise << "noise.nef";
    QTest::newRow("noise named png") << Special::Noise << "noise.png";
    QTest::newRow("camera file beyond the limit") << Special::Oversized << "huge.dng";
}

void TestImageThreads::nonPictureFilesFailAtOnce()
{
    QFETCH(Special, kind);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(makeSpecialFile(kind, path));

    const qint64 before = bytesReadByProcess();
    QVERIFY(readImageFile(path).isNull());
    QVERIFY(readImageThumbnail(path, QSize(120, 120)).isNull());
    const QList<Loaded> results = runLoad({ path });
    QCOMPARE(results.size(), 1);
    QVERIFY(results[0].image.isNull());
    const qint64 after = bytesReadByProcess();

    if (kind != Special::Noise && kind != Special::Oversized)
        return;
    if (before < 0)
        QSKIP("the system keeps no count of the bytes read");
    // Three reads, each seeing no more than the headers the decoders peek at
    // (Qt reads ahead in blocks of 16 KiB).
    const qint64 read = after - before;
    QVERIFY2(read < 1024 * 1024, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
}

void TestImageThreads::jpegWithoutEndMarker_data()
{
    QTest::addColumn<QByteArray>("whole");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable"); // and then identical to the whole file

    // Some writers leave out the two-byte end marker; the picture is all
    // there. Scan data cut off is another matter: a decoder fills it with grey.
    const QByteArray baseline = readFile(m_sample);
    QVERIFY(baseline.endsWith("\xFF\xD9"));
    const QByteArray progressive = jpegBytes(QImage::fromData(baseline), true);
    QVERIFY(progressive.endsWith("\xFF\xD9"));
    const qsizetype lastScan = progressive.lastIndexOf("\xFF\xDA");
    const qsizetype firstScan = progressive.indexOf("\xFF\xDA");
    const qsizetype secondScan = progressive.indexOf("\xFF\xDA", firstScan + 2);
    QVERIFY(firstScan > 0 && secondScan > firstScan && lastScan > secondScan);

    QTest::newRow("baseline, whole") << baseline << baseline << true;
    QTest::newRow("baseline, no end marker") << baseline << baseline.chopped(2) << true;
    QTest::newRow("baseline, cut in its scan") << baseline << baseline.left(baseline.size() * 3 / 4) << false;
    QTest::newRow("progressive, no end marker") << progressive << progressive.chopped(2) << true;
    QTest::newRow("progressive, last scan missing") << progressive << progressive.left(lastScan) << false;
    QTest::newRow("progressive, cut in its first scan")
        << progressive << progressive.left((firstScan + secondScan) / 2) << false;
}

void TestImageThreads::jpegWithoutEndMarker()
{
    QFETCH(QByteArray, whole);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);

    const QString path = write(QStringLiteral("%1.jpg").arg(QTest::currentDataTag()), bytes);
    const QImage image = readImageFile(path);
    QCOMPARE(!image.isNull(), readable);
    if (readable)
        QCOMPARE(image, readImageFile(write(QStringLiteral("whole.jpg"), whole)));
    QCOMPARE(readImageThumbnail(path, QSize(120, 120)).isNull(), !readable);
}

void TestImageThreads::rawSuffixOnlyForTheRawDecoder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("otherFormat"); // a reader that would find a picture in it

    // A camera file is a TIFF container: its first directory holds a small
    // preview, a sub-directory the sensor data. With the pointer to that
    // sub-directory damaged LibRaw refuses the file, while a TIFF reader still
    // finds the preview.
    fixtures::DngSpec spec;
    spec.preview = fixtures::splitPicture(160, 120);
    QByteArray damaged = fixtures::makeDng(spec);
    const QByteArray subDirectories("\x4A\x01\x04\x00", 4); // tag 330, type LONG
    const qsizetype entry = damaged.indexOf(subDirectories);
    QVERIFY(entry > 0);
    damaged[entry + 2] = char(damaged[entry + 2] ^ 1);

    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QVERIFY(fixtures::splitPicture(40, 30).save(&png, "PNG"));

    QTest::newRow("damaged camera file") << "damaged.dng" << damaged << QByteArray("tiff");
    QTest::newRow("picture of another format") << "renamed.nef" << png.data() << QByteArray("png");
}

void TestImageThreads::rawSuffixOnlyForTheRawDecoder()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, otherFormat);

    const QString path = write(name, bytes);
    QImageReader other(path, otherFormat);
    QVERIFY2(!other.read().isNull(), qPrintable(other.errorString()));

    QVERIFY(readImageFile(path).isNull());
    QVERIFY(readImageThumbnail(path, QSize(120, 120)).isNull());
}

void TestImageThreads::largeImageWithinLimitLoads()
{
    // 6000 x 6000 x 4 bytes exceeds Qt's default reader limit, not ours.
    const QString path = write("large.jpg", jpegClaimingSize(QSize(6000, 6000)));
    const QList<Loaded> results = runLoad({ path });
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].image.size(), QSize(6000, 6000));
}

void TestImageThreads::pluginFormats_data()
{
    ZT_REQUIRE_SAMPLES();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size"); // of the whole image; empty when it cannot be read
    QTest::addColumn<QSize>("thumbnail"); // in a 120 x 120 box; empty when none can be made

    QTest::newRow("HEIC") << "heif/example.heic" << QSize(1280, 854) << QSize(120, 80);
    QTest::newRow("corrupt HEIC, undersized segment")
        << "heif/corrupt/j2k-siz-segment-undersized.heic" << QSize() << QSize();
    QTest::newRow("corrupt HEIC, missing references")
        << "heif/corrupt/region-mask-missing-refs.heic" << QSize() << QSize();
    // The RAW samples lost their sensor data: the whole image fails cleanly,
    // while the RAF still has the embedded preview a thumbnail is made from.
    // LibRaw reports its size as nearly square; the 4:3 preview keeps its shape.
    QTest::newRow("RAF") << "raw/FujiFilm.raf" << QSize() << QSize(120, 90);
    QTest::newRow("NEF") << "raw/Nikon.nef" << QSize() << QSize();
    QTest::newRow("CR3") << "raw/CanonRaw.cr3" << QSize() << QSize();
}

void TestImageThreads::pluginFormats()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QSize, thumbnail);
    const QString path = zt::test::testDataPath(name);
    const QList<Loaded> results = runLoad({ path, path });
    QCOMPARE(results.size(), 2);
    for (const Loaded &result : results) {
        if (size.isEmpty())
            QVERIFY(result.image.isNull());
        else
            QCOMPARE(result.image.size(), size);
    }
    QCOMPARE(readImageThumbnail(path, QSize(120, 120)).size(), thumbnail.isEmpty() ? QSize(0, 0) : thumbnail);
}

void TestImageThreads::save_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("existing"); // content there before; null for none
    QTest::addColumn<QSize>("imageSize"); // empty for a null image
    QTest::addColumn<bool>("succeed");
    QTest::addColumn<QByteArray>("format"); // what the written file reads as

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
    const QStringList expected = (succeed || !existing.isNull()) ? QStringList { name } : QStringList {};
    QCOMPARE(left, expected);
}

ZT_TEST_MAIN(TestImageThreads)
#include "tst_imagethreads.moc"
