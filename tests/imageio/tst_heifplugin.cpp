/*
 * Tests the HEIF plugin and its handler, partly by direct calls to QHeifPlugin and QHeifHandler
 * and partly through QImageReader and QImageWriter as an application would use them. Most inputs
 * are encoded in memory by the fixtures; tests that need sample files invoke ZT_REQUIRE_SAMPLES
 * first. A slot ending in _data supplies the rows for the slot of the same name, which runs once
 * per row. Expected log messages are announced with ignoreMessage before the call that emits them,
 * and because QtTest fails a test whose announced message never arrives, those lines also pin down
 * when the handler finds its file already loaded.
 */
#include "testmain.h"

#include "imagefixtures.h"
#include "photofile.h"
#include "qheifhandler.h"
#include "qheifplugin.h"
#include "staticimageplugins.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QtTest>

namespace {

// A real file made by other software (see ZT_REQUIRE_SAMPLES).
QByteArray sample(const QString &name)
{
    QFile file(zt::test::testDataPath(QStringLiteral("heif/") + name));
    // A file that cannot be opened looks like an empty one, so the tests check for emptiness
    // before they draw conclusions from a refusal.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ordinary HEIC photo of 451 x 461, made here.
const QByteArray &photoHeic()
{
    // Encoded once on first use and then shared between tests; whoever wants to alter the bytes
    // must work on a copy, as brandDecidesFormat does.
    static const QByteArray bytes = fixtures::makeHeif({ zt::test::photoPicture(451, 461) });
    return bytes;
}

// A file the decoder must refuse without crashing or reading past its end.
void failsCleanly(QByteArray bytes)
{
    // The buffer works on the by-value parameter, which outlives it. A failing check below returns
    // from this helper only, not from the test, so callers leave nothing to do after it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QHeifHandler handler;
    handler.setDevice(&buffer);
    QImage image;
    const bool ok = handler.read(&image);
    // A decoder may rescue a picture from a damaged file, but its result and the image must agree:
    // no success with a null image, and no failure that leaves a picture behind.
    QVERIFY(ok ? !image.isNull() : image.isNull());
    // Inputs this short cannot hold a whole picture, so failure is demanded, with no images
    // counted and no size reported. Longer ones may go either way.
    if (bytes.size() < 1000) {
        QVERIFY(!ok);
        QCOMPARE(handler.imageCount(), 0);
        QVERIFY(!handler.option(QImageIOHandler::Size).isValid());
    }
}

// Keeps its data in memory yet claims it cannot seek, like a pipe, so that options() can see what
// the handler offers for a stream.
class SequentialBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;
    bool isSequential() const override { return true; }
};

// Accepts only the first `room` bytes written to it, like a full disk.
class FullDevice : public QIODevice
{
public:
    explicit FullDevice(qint64 room)
        : room(room)
    {
        // Opened here because QIODevice refuses writes to a device that is not open.
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // Returns a short count rather than -1 once space runs out: with room for 100, a write of 60
    // takes 60, the next of 60 takes 40 and later ones take 0. This is what leads the handler to
    // report that not all data was written.
    qint64 writeData(const char *, qint64 length) override
    {
        const qint64 taken = qMin(length, room);
        room -= taken;
        return taken;
    }

private:
    // Bytes still accepted; shrinks with each write until it reaches 0.
    qint64 room;
};

// Sets the qualities one after another on a single handler, so a test can see whether a later
// value displaces an earlier one. An empty list leaves the handler's own default in force, and a
// failed write gives an empty array.
QByteArray encode(const QImage &image, const QList<QVariant> &qualities)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QHeifHandler handler;
    handler.setDevice(&buffer);
    for (const QVariant &quality : qualities)
        handler.setOption(QImageIOHandler::Quality, quality);
    return handler.write(image) ? buffer.data() : QByteArray();
}

// Fine detail in all three channels, so that a change of quality shows in the encoded bytes. The
// mask wraps the gradients into 0 to 255: at x = 7, red is 259 & 255 = 3.
QImage texturedPicture()
{
    QImage picture(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 37) & 255, (y * 53) & 255, (x * y) & 255));
    return picture;
}

} // namespace

// QtTest calls the private slots by itself, so a new test has to be declared here to run, and its
// rows belong in a slot with the same name plus _data.
class TestHeifPlugin : public QObject
{
    Q_OBJECT

private slots:
    void capabilities_data();
    void capabilities();
    void brandDecidesFormat_data();
    void brandDecidesFormat();
    void readsWhateverTheName();
    void readsExampleAtItsSize();
    void avifIsNotRead();
    void portraitComesUpright();
    void embeddedThumbnail_data();
    void embeddedThumbnail();
    void multiImageNavigation();
    void corruptFilesFailCleanly_data();
    void corruptFilesFailCleanly();
    void corruptSamplesFailCleanly_data();
    void corruptSamplesFailCleanly();
    void options();
    void qualityOutOfRangeIsIgnored_data();
    void qualityOutOfRangeIsIgnored();
    void writeRoundTrip();
    void writeFailures();
};

// Without a device the name alone decides, and it must match in lower case. With one, reading
// needs both HEIF content and a name that is empty or known, so "png" is refused even over HEIC
// bytes; writing needs a known name and a device open for writing.
void TestHeifPlugin::capabilities_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("openMode"); // 0: no device
    QTest::addColumn<bool>("canRead");
    QTest::addColumn<bool>("canWrite");

    const QByteArray heic = photoHeic();
    // If encoding failed, the rows with HEIC content would fail for a reason that has nothing to
    // do with the plugin.
    QVERIFY(!heic.isEmpty());
    const int ro = QIODevice::ReadOnly;
    QTest::newRow("heic, no device") << QByteArray("heic") << QByteArray() << 0 << true << true;
    QTest::newRow("heifs, no device") << QByteArray("heifs") << QByteArray() << 0 << true << true;
    QTest::newRow("upper case, no device") << QByteArray("HEIC") << QByteArray() << 0 << false << false;
    QTest::newRow("no name, no device") << QByteArray() << QByteArray() << 0 << false << false;
    QTest::newRow("other name") << QByteArray("png") << heic << ro << false << false;
    QTest::newRow("no name, heic content") << QByteArray() << heic << ro << true << false;
    QTest::newRow("heif name, heic content") << QByteArray("heif") << heic << ro << true << false;
    // The brand fills bytes 8 to 11, so eleven bytes cut off its last letter and leave nothing to
    // recognise.
    QTest::newRow("eleven bytes") << QByteArray() << heic.left(11) << ro << false << false;
    QTest::newRow("writable device") << QByteArray("heic") << QByteArray() << int(QIODevice::WriteOnly) << false
                                     << true;
}

void TestHeifPlugin::capabilities()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, content);
    QFETCH(int, openMode);
    QFETCH(bool, canRead);
    QFETCH(bool, canWrite);

    QHeifPlugin plugin;
    QBuffer buffer;
    buffer.setData(content);
    if (openMode)
        buffer.open(QIODevice::OpenMode(openMode));
    const auto caps = plugin.capabilities(openMode ? &buffer : nullptr, format);
    QCOMPARE(caps.testFlag(QImageIOPlugin::CanRead), canRead);
    QCOMPARE(caps.testFlag(QImageIOPlugin::CanWrite), canWrite);
    // Qt may ask several plugins about the same device, and one that moved the position would
    // spoil the data for the next.
    QCOMPARE(buffer.pos(), 0); // content tests only peek
}

// The last two rows show that a valid file type box is not enough: the brand inside it has to be
// one the handler knows.
void TestHeifPlugin::brandDecidesFormat_data()
{
    QTest::addColumn<QByteArray>("brand");
    QTest::addColumn<QByteArray>("format"); // empty: refused
    QTest::newRow("heic") << QByteArray("heic") << QByteArray("heic");
    QTest::newRow("heix") << QByteArray("heix") << QByteArray("heic");
    QTest::newRow("mif1") << QByteArray("mif1") << QByteArray("heif");
    QTest::newRow("msf1") << QByteArray("msf1") << QByteArray("heifs");
    QTest::newRow("hevc") << QByteArray("hevc") << QByteArray("heics");
    QTest::newRow("hevx") << QByteArray("hevx") << QByteArray("heics");
    QTest::newRow("avif") << QByteArray("avif") << QByteArray();
    QTest::newRow("mp42") << QByteArray("mp42") << QByteArray();
}

void TestHeifPlugin::brandDecidesFormat()
{
    QFETCH(QByteArray, brand);
    QFETCH(QByteArray, format);

    QByteArray bytes = photoHeic();
    // The file opens with a 4-byte box size and the letters "ftyp", so the major brand starts at
    // byte 8. Writing to this copy detaches it and leaves the shared photo as it was.
    bytes.replace(8, 4, brand);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QHeifHandler handler;
    handler.setDevice(&buffer);
    QCOMPARE(handler.canRead(), !format.isEmpty());
    QCOMPARE(handler.format(), format);
    QCOMPARE(buffer.pos(), 0);
}

void TestHeifPlugin::readsWhateverTheName()
{
    QTemporaryDir dir;
    // No extension, so the reader has to find the format from the content.
    const QString path = dir.filePath(QStringLiteral("holiday-photo"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(photoHeic());
    // Closing flushes the bytes to disk before the reader opens the path for itself.
    file.close();

    QImageReader reader(path);
    reader.setAutoTransform(true);
    QCOMPARE(reader.format(), QByteArray("heic"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(451, 461));
}

void TestHeifPlugin::readsExampleAtItsSize()
{
    ZT_REQUIRE_SAMPLES();
    QImageReader reader(zt::test::testDataPath(QStringLiteral("heif/example.heic")));
    reader.setAutoTransform(true);
    // Asked before read(), so this checks the size the handler announces; the comparison after
    // decoding checks that the picture keeps to it.
    QCOMPARE(reader.size(), QSize(1280, 854));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(1280, 854));
    QCOMPARE(image.format(), QImage::Format_RGBA8888);
}

void TestHeifPlugin::portraitComesUpright()
{
    // A landscape picture stored with "turn right to view": red left half on top.
    const QByteArray heic = fixtures::makeHeif({ fixtures::splitPicture(64, 32) }, 0, heif_orientation_rotate_90_cw);
    QVERIFY(!heic.isEmpty());
    QBuffer buffer;
    buffer.setData(heic);
    QImageReader reader(&buffer, "heic");
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // The quarter turn swaps the sides of the 64 x 32 picture.
    QCOMPARE(image.size(), QSize(32, 64));
    // The seam lies at row 32. This area covers rows 4 to 27 and the next one rows 36 to 59, which
    // keeps both clear of the blur that lossy coding leaves at the seam.
    QVERIFY(fixtures::channelMean(image, QRect(0, 4, 32, 24), 0) > 200);
    QVERIFY(fixtures::channelMean(image, QRect(0, 36, 32, 24), 2) > 200);
    // Little red in the lower half proves that the halves are really apart, not that both channels
    // are high everywhere.
    QVERIFY(fixtures::channelMean(image, QRect(0, 36, 32, 24), 0) < 60);
}

void TestHeifPlugin::embeddedThumbnail_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("thumbnailPicture"); // shrunk to fit 64 x 64
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<bool>("fromThumbnail");

    // The image is 256 x 192, red on the left; its thumbnail green on the left.
    // Stored turned right, both show their left half on top.
    const int normal = heif_orientation_normal;
    const int turned = heif_orientation_rotate_90_cw;
    const QSize sameShape(256, 192);
    // A 256 x 192 thumbnail picture shrinks to 64 x 48, so requests up to that size can be served
    // from it; for turned images the limit becomes 48 x 64.
    QTest::newRow("small request") << normal << sameShape << QSize(48, 36) << true;
    QTest::newRow("request the thumbnail's size") << normal << sameShape << QSize(64, 48) << true;
    QTest::newRow("small request, turned") << turned << sameShape << QSize(36, 48) << true;
    QTest::newRow("large request") << normal << sameShape << QSize(128, 96) << false;
    QTest::newRow("large request, turned") << turned << sameShape << QSize(96, 128) << false;
    // The height of 40 would fit within 48 but the width of 80 exceeds 64, so one side too large
    // is enough to require the full image.
    QTest::newRow("one side beyond the thumbnail") << normal << sameShape << QSize(80, 40) << false;
    // This thumbnail is stored at 64 x 64. The request would fit inside it, but a square does not
    // have the 4:3 shape of the image, so it must be passed over.
    QTest::newRow("thumbnail of another shape") << normal << QSize(256, 256) << QSize(48, 36) << false;
}

void TestHeifPlugin::embeddedThumbnail()
{
    QFETCH(int, orientation);
    QFETCH(QSize, thumbnailPicture);
    QFETCH(QSize, requested);
    QFETCH(bool, fromThumbnail);

    QImage thumbnail = fixtures::splitPicture(thumbnailPicture.width(), thumbnailPicture.height());
    // Repaints the red half green. The right half stays blue in both pictures, so the colour on
    // the left alone tells which one was decoded.
    for (int y = 0; y < thumbnail.height(); ++y)
        for (int x = 0; x < thumbnail.width() / 2; ++x)
            thumbnail.setPixel(x, y, qRgb(0, 255, 0));
    const QByteArray heic
        = fixtures::makeHeif({ fixtures::splitPicture(256, 192) }, 0, heif_orientation(orientation), thumbnail, 64);
    QVERIFY(!heic.isEmpty());

    QBuffer buffer;
    buffer.setData(heic);
    QImageReader reader(&buffer, "heic");
    reader.setAutoTransform(true);
    const bool turnedRight = orientation == heif_orientation_rotate_90_cw;
    // The size is that of the full image as viewed, whether or not a thumbnail is present.
    QCOMPARE(reader.size(), turnedRight ? QSize(192, 256) : QSize(256, 192));
    // Must precede read(), and is given in viewing orientation: the turned rows ask for portrait
    // sizes.
    reader.setScaledSize(requested);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), requested);

    // The left half of the stored picture, away from the seam.
    const int w = image.width();
    const int h = image.height();
    // Leaves out two pixels at the outer edge and on either side of the seam. For an unturned 48 x
    // 36 result the seam is at column 24, first covers columns 2 to 21 and second columns 26 to
    // 45.
    const QRect first = turnedRight ? QRect(0, 2, w, h / 2 - 4) : QRect(2, 0, w / 2 - 4, h);
    const QRect second = turnedRight ? QRect(0, h / 2 + 2, w, h / 2 - 4) : QRect(w / 2 + 2, 0, w / 2 - 4, h);
    const int shown = fromThumbnail ? 1 : 0; // green or red
    QVERIFY(fixtures::channelMean(image, first, shown) > 180);
    // 1 - shown picks the other of red and green, which rules out the wrong source and a blend of
    // the two.
    QVERIFY(fixtures::channelMean(image, first, 1 - shown) < 80);
    QVERIFY(fixtures::channelMean(image, second, 2) > 180);
}

// Walks one handler through a file of three images, so the steps depend on each other's order. The
// pictures differ in both shape and colour, and the primary one sits in the middle, so a handler
// that simply took the first or the last would be caught.
void TestHeifPlugin::multiImageNavigation()
{
    QImage wide(64, 32, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QImage square(48, 48, QImage::Format_RGB32);
    square.fill(Qt::green);
    QImage tall(32, 64, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    const QByteArray heic = fixtures::makeHeif({ wide, square, tall }, 1);
    QVERIFY(!heic.isEmpty());

    QBuffer buffer;
    buffer.setData(heic);
    buffer.open(QIODevice::ReadOnly);
    QHeifHandler handler;
    handler.setDevice(&buffer);

    // Nothing has been loaded yet, and asking for the number does not load it: the answer is -1
    // with a message.
    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::currentImageNumber() error");
    QCOMPARE(handler.currentImageNumber(), -1);

    QImage image;
    QVERIFY(handler.read(&image));
    QCOMPARE(image.size(), square.size()); // the primary image, not the first
    QCOMPARE(handler.currentImageNumber(), 1);

    // The read above loaded the file without this message; from here on, calls that need the
    // context find it in place and say so. One announcement covers one message, so their number
    // matters.
    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::loadContext() fcontext already loaded");
    QCOMPARE(handler.imageCount(), 3);

    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::loadContext() fcontext already loaded");
    QImage again;
    // Reading does not advance to the next image; without a jump the same picture comes back.
    QVERIFY(handler.read(&again));
    QCOMPARE(again, image);

    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::loadContext() fcontext already loaded");
    QVERIFY(handler.jumpToImage(0));
    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::loadContext() fcontext already loaded");
    QVERIFY(handler.read(&image));
    QCOMPARE(image.size(), wide.size());
    QVERIFY(qRed(image.pixel(10, 10)) > 200 && qBlue(image.pixel(10, 10)) < 60);

    // jumpToNextImage loads twice: once itself, once through jumpToImage.
    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::loadContext() fcontext already loaded");
    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::loadContext() fcontext already loaded");
    // Moves from image 0 to 1, and the second call from 1 to 2.
    QVERIFY(handler.jumpToNextImage());
    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::loadContext() fcontext already loaded");
    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::loadContext() fcontext already loaded");
    QVERIFY(handler.jumpToNextImage());
    QCOMPARE(handler.currentImageNumber(), 2);
    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::loadContext() fcontext already loaded");
    QVERIFY(handler.read(&image));
    QCOMPARE(image.size(), tall.size());

    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::loadContext() fcontext already loaded");
    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::jumpToImage() error 3");
    // Valid indexes are 0 to 2. Neither this refusal nor the one for -1 may disturb the current
    // image, which is checked at the end.
    QVERIFY(!handler.jumpToImage(3));
    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::loadContext() fcontext already loaded");
    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::jumpToImage() error -1");
    QVERIFY(!handler.jumpToImage(-1));
    QCOMPARE(handler.currentImageNumber(), 2);
}

void TestHeifPlugin::avifIsNotRead()
{
    ZT_REQUIRE_SAMPLES();
    QBuffer buffer;
    buffer.setData(sample(QStringLiteral("example.avif")));
    // An empty buffer would be refused as well, and the test would then pass without having seen
    // any AVIF data.
    QVERIFY(buffer.size() > 0);
    buffer.open(QIODevice::ReadOnly);
    const auto caps = QHeifPlugin().capabilities(&buffer, QByteArray());
    QVERIFY(!caps.testFlag(QImageIOPlugin::CanRead));
    QVERIFY(!caps.testFlag(QImageIOPlugin::CanWrite));
    QCOMPARE(buffer.pos(), 0);
}

void TestHeifPlugin::corruptFilesFailCleanly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    // The first 64 bytes still include the brand, so the failure has to come from what follows it.
    // This row and the empty one fall under the 1000-byte limit in failsCleanly and must therefore
    // fail outright.
    QTest::newRow("header only") << photoHeic().left(64);
    QTest::newRow("half a file") << photoHeic().left(photoHeic().size() / 2);
}

void TestHeifPlugin::corruptFilesFailCleanly()
{
    QFETCH(QByteArray, bytes);
    failsCleanly(bytes);
}

// Files that once crashed or hung decoders.
void TestHeifPlugin::corruptSamplesFailCleanly_data()
{
    ZT_REQUIRE_SAMPLES();
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("undersized segment") << sample("corrupt/j2k-siz-segment-undersized.heic");
    QTest::newRow("missing references") << sample("corrupt/region-mask-missing-refs.heic");
}

void TestHeifPlugin::corruptSamplesFailCleanly()
{
    QFETCH(QByteArray, bytes);
    // Catches a sample that could not be opened, which failsCleanly would otherwise accept as a
    // proper failure.
    QVERIFY(!bytes.isEmpty());
    failsCleanly(bytes);
}

// Uses one handler with no device, then a stream, then a seekable buffer, to show that support for
// Size and Quality depends on the device at hand while Animation is supported throughout.
void TestHeifPlugin::options()
{
    QHeifHandler handler;
    QVERIFY(!handler.supportsOption(QImageIOHandler::Size));
    QVERIFY(handler.supportsOption(QImageIOHandler::Animation));

    SequentialBuffer stream;
    stream.setData(photoHeic());
    stream.open(QIODevice::ReadOnly);
    handler.setDevice(&stream);
    QVERIFY(!handler.supportsOption(QImageIOHandler::Size));
    QVERIFY(!handler.supportsOption(QImageIOHandler::Quality));
    QVERIFY(handler.supportsOption(QImageIOHandler::Animation));

    QBuffer file;
    file.setData(photoHeic());
    file.open(QIODevice::ReadOnly);
    handler.setDevice(&file);
    QVERIFY(handler.supportsOption(QImageIOHandler::Size));
    QVERIFY(handler.supportsOption(QImageIOHandler::Quality));
    QVERIFY(handler.supportsOption(QImageIOHandler::ScaledSize));
    handler.setOption(QImageIOHandler::ScaledSize, QSize(120, 80));
    QCOMPARE(handler.option(QImageIOHandler::ScaledSize).toSize(), QSize(120, 80));
    // The requested 120 x 80 must not leak into Size, which goes on reporting the dimensions of
    // the stored picture.
    QCOMPARE(handler.option(QImageIOHandler::Size).toSize(), QSize(451, 461));
    // The Size query above has loaded the file, so the next query finds the context in place.
    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::loadContext() fcontext already loaded");
    QVERIFY(!handler.option(QImageIOHandler::Animation).isValid());
    handler.setOption(QImageIOHandler::Quality, 80);
    QTest::ignoreMessage(QtDebugMsg, "QHeifHandler::loadContext() fcontext already loaded");
    // Quality can be set but not read back: even after setting 80 the answer is an invalid
    // variant.
    QVERIFY(!handler.option(QImageIOHandler::Quality).isValid());
    QCOMPARE(handler.loopCount(), -1);
    QCOMPARE(handler.nextImageDelay(), 100);
}

// One step past either end of 0 to 100, and a text that is not a number.
void TestHeifPlugin::qualityOutOfRangeIsIgnored_data()
{
    QTest::addColumn<QVariant>("rejected");
    QTest::newRow("101") << QVariant(101);
    QTest::newRow("-1") << QVariant(-1);
    QTest::newRow("text") << QVariant(QStringLiteral("fine"));
}

void TestHeifPlugin::qualityOutOfRangeIsIgnored()
{
    QFETCH(QVariant, rejected);
    const QImage picture = texturedPicture();
    // Quality 5 is far enough from the default to give other bytes. If the rejected value were
    // taken over, or reset the quality, the second result would no longer equal this one.
    const QByteArray low = encode(picture, { 5 });
    const QByteArray lowThenRejected = encode(picture, { 5, rejected });
    const QByteArray standard = encode(picture, {});
    QVERIFY(!low.isEmpty());
    QCOMPARE(lowThenRejected, low);
    QVERIFY(standard != low); // quality does reach the encoder
}

void TestHeifPlugin::writeRoundTrip()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file extension to derive it from.
    QImageWriter writer(&buffer, "heic");
    writer.setQuality(90);
    QVERIFY2(writer.write(fixtures::splitPicture(64, 48)), qPrintable(writer.errorString()));
    // Reading needs another open mode, and opening again also starts from the beginning of the
    // data.
    buffer.close();
    QCOMPARE(buffer.data().mid(4, 4), QByteArray("ftyp"));

    buffer.open(QIODevice::ReadOnly);
    // No format is given, so the written file has to be recognised by its content.
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(64, 48));
    // The seam is at column 32; the areas cover columns 4 to 27 and 36 to 59 and leave out the
    // pixels next to it.
    QVERIFY(fixtures::channelMean(image, QRect(4, 4, 24, 40), 0) > 230);
    QVERIFY(fixtures::channelMean(image, QRect(36, 4, 24, 40), 2) > 230);
    QVERIFY(fixtures::channelMean(image, QRect(36, 4, 24, 40), 0) < 30);
}

void TestHeifPlugin::writeFailures()
{
    // The handler has no device at this point, which is the first failure to check; the later ones
    // reuse the same handler with devices attached.
    QHeifHandler handler;
    QTest::ignoreMessage(QtWarningMsg, "QHeifHandler::write() device null before write");
    QVERIFY(!handler.write(texturedPicture()));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    handler.setDevice(&buffer);
    QTest::ignoreMessage(QtWarningMsg, "QHeifHandler::write() source image is null");
    QVERIFY(!handler.write(QImage()));

    // The device is open for writing only, yet the message expected is the one about the null
    // pointer.
    QTest::ignoreMessage(QtWarningMsg, "QHeifHandler::read() QImage to read into is null");
    QVERIFY(!handler.read(nullptr));

    // 100 bytes are too few for the encoded picture, so the device runs full partway through the
    // write.
    FullDevice full(100);
    handler.setDevice(&full);
    QTest::ignoreMessage(QtWarningMsg, "QHeifHandler::write() failed to write image: not all data written");
    QVERIFY(!handler.write(texturedPicture()));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file
// rather than in a header.
ZT_TEST_MAIN(TestHeifPlugin)
#include "tst_heifplugin.moc"
