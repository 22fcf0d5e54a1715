/*
 * Tests raw photo decoding at four levels: the plugin's capability answers, the image handler
 * driven directly over a device, the QImageReader route an application takes, and the
 * block-loading device stream by itself. Input is either a camera sample from the test data folder
 * or a small DNG built in memory, whose orientation, preview and size a test can set. Slots ending
 * in _data fill a table, and the slot of the same name fetches one row per run. Expected debug
 * messages show whether the preview or the sensor data was used, and counting devices show how
 * much was really read.
 */
#include "testmain.h"

#include "imagefixtures.h"
#include "qrawplugin.h"
#include "rawdevicestream.h"
#include "rawiohandler.h"
#include "staticimageplugins.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Gives an empty array when the file can't be opened, so a caller that expects decoding to fail
// must first check for content; otherwise a missing sample would look like a correct refusal.
QByteArray sample(const QString &name)
{
    QFile file(zt::test::testDataPath(QStringLiteral("raw/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A buffer that claims to be a stream, like a pipe or a socket.
class SequentialBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;
    // QBuffer itself answers false here. The content stays complete and valid, so a refusal can be
    // put down to the kind of device.
    bool isSequential() const override { return true; }
};

// A device that counts the bytes taken from it, below Qt's read-ahead buffer.
template <typename Device> class Counting : public Device
{
public:
    using Device::Device;
    // Running total over the device's life; it is not reset by seeking, so reading the same bytes
    // twice counts twice.
    qint64 bytesRead = 0;

protected:
    // QIODevice calls this to fetch data, so the total includes read-ahead that the caller never
    // asked for and leaves out reads served from Qt's own buffer.
    qint64 readData(char *data, qint64 maxSize) override
    {
        // The qualified call goes straight to the base device; an unqualified one would recurse
        // into this override.
        const qint64 read = Device::readData(data, maxSize);
        // A negative result signals an error, and adding it would lower the total.
        if (read > 0)
            bytesRead += read;
        return read;
    }
};
using CountingBuffer = Counting<QBuffer>;
using CountingFile = Counting<QFile>;

struct Decoded
{
    // Kept apart from the image so that a test can check both that reading failed and that no
    // picture was left behind.
    bool ok = false;
    QImage image;
};

// Decodes through a fresh handler, so no state carries over between calls. The buffer is declared
// before the handler and therefore outlives it. Without a size argument the scaled size option is
// never set.
Decoded decodeDng(const QByteArray &bytes, const QSize &scaledSize = QSize())
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    RawIOHandler handler;
    handler.setDevice(&buffer);
    // QSize() is -1 x -1 and counts as invalid, while 0 x 0 is valid and would still be passed on.
    if (scaledSize.isValid())
        handler.setOption(QImageIOHandler::ScaledSize, scaledSize);
    Decoded result;
    result.ok = handler.read(&result.image);
    return result;
}

} // namespace

// Qt Test runs the private slots in the order of declaration, calling each _data slot before its
// partner. The pairing is by name alone, so renaming one slot of a pair detaches the test from its
// table.
class TestRawPlugin : public QObject
{
    Q_OBJECT

private slots:
    void capabilities_data();
    void capabilities();
    void identifiesCameraFiles_data();
    void identifiesCameraFiles();
    void previewAtRequestedSize_data();
    void previewAtRequestedSize();
    void headerOnlyFilesFailToDevelop_data();
    void headerOnlyFilesFailToDevelop();
    void developsAtDefaultSizeAndOrientation_data();
    void developsAtDefaultSizeAndOrientation();
    void previewTurnedBeforeScaling_data();
    void previewTurnedBeforeScaling();
    void oversizedSixteenBitPreviewIsRefused();
    void secondReadOnOneHandler();
    void readsTheFileOnce_data();
    void readsTheFileOnce();
    void deviceStreamReadsOnDemand();
    void sequentialDeviceIsNeverRead();
    void unreadableContent();
};

// A given name settles the answer; content is consulted when the name is empty. Names match in
// lower case, and tif and tiff are turned down although many camera formats are built on TIFF.
void TestRawPlugin::capabilities_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("content"); // empty: no device
    QTest::addColumn<bool>("canRead");

    const QByteArray dng = fixtures::makeDng({});
    QTest::newRow("nef by name") << QByteArray("nef") << QByteArray() << true;
    QTest::newRow("x3f by name") << QByteArray("x3f") << QByteArray() << true;
    QTest::newRow("upper-case name") << QByteArray("CR2") << QByteArray() << false;
    QTest::newRow("tif is left to Qt") << QByteArray("tif") << QByteArray() << false;
    QTest::newRow("tiff is left to Qt") << QByteArray("tiff") << QByteArray() << false;
    QTest::newRow("other name") << QByteArray("png") << QByteArray() << false;
    QTest::newRow("no name, no device") << QByteArray() << QByteArray() << false;
    QTest::newRow("no name, camera content") << QByteArray() << dng << true;
    // The content alone would be accepted, as the row before shows, but the jpg name outranks it.
    QTest::newRow("no name, other name with camera content") << QByteArray("jpg") << dng << false;
    QTest::newRow("no name, text content") << QByteArray() << QByteArray(4096, 'x') << false;
}

void TestRawPlugin::capabilities()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, content);
    QFETCH(bool, canRead);

    QRawPlugin plugin;
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    // Empty content stands for a missing device, so the plugin gets a null pointer here and not an
    // empty buffer.
    const auto caps = plugin.capabilities(content.isEmpty() ? nullptr : &buffer, format);
    QCOMPARE(caps.testFlag(QImageIOPlugin::CanRead), canRead);
    QVERIFY(!caps.testFlag(QImageIOPlugin::CanWrite));
}

void TestRawPlugin::identifiesCameraFiles_data()
{
    ZT_REQUIRE_SAMPLES();
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cameraHeader"); // what canRead tells from the first bytes
    QTest::addColumn<bool>("opens"); // whether LibRaw opens the whole file
    QTest::newRow("cr3") << "CanonRaw.cr3" << true << true;
    QTest::newRow("crw") << "CanonRaw.crw" << true << true;
    QTest::newRow("dng") << "DNG.dng" << true << true;
    QTest::newRow("raf") << "FujiFilm.raf" << true << true;
    QTest::newRow("mrw") << "Minolta.mrw" << true << true;
    QTest::newRow("nef") << "Nikon.nef" << true << true;
    QTest::newRow("rw2") << "Panasonic.rw2" << true << true;
    // The cut-down CR2 lost what this LibRaw needs to recognise it.
    QTest::newRow("cr2") << "CanonRaw.cr2" << true << false;
    // The test puts raw/ in front of the name, so the path climbs out of that folder again to
    // reach the JPEG.
    QTest::newRow("not a camera file") << "../jpeg/sample.jpg" << false << false;
}

// Checks two separate stages: canRead judges by the header, while the Size option needs LibRaw to
// open the file. The CR2 row passes the first and fails the second.
void TestRawPlugin::identifiesCameraFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, cameraHeader);
    QFETCH(bool, opens);

    QFile file(zt::test::testDataPath(QStringLiteral("raw/") + name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Position 5 is neither the start nor the end, so the later position check fails if canRead
    // rewinds the device or leaves it where its own reading stopped.
    QVERIFY(file.seek(5));
    RawIOHandler handler;
    handler.setDevice(&file);
    QCOMPARE(handler.canRead(), cameraHeader);
    QCOMPARE(file.pos(), 5);
    // All camera makes share the one format name, which stays empty when the header isn't
    // recognised.
    QCOMPARE(handler.format(), cameraHeader ? QByteArray("raw") : QByteArray());
    const QSize size = handler.option(QImageIOHandler::Size).toSize();
    // The bound lies far above the RAF's 160x120 preview, so reporting the preview's size in place
    // of the sensor's would fail.
    if (opens)
        QVERIFY2(size.width() > 1000 && size.height() > 1000,
            qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    else
        QCOMPARE(size, QSize(-1, -1));
}

void TestRawPlugin::previewAtRequestedSize_data()
{
    ZT_REQUIRE_SAMPLES();
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    // The width limits the scale: 120 / 160 is 0.75, and 0.75 of 120 rows is 90.
    QTest::newRow("square cell keeps the preview's shape") << QSize(120, 120) << QSize(120, 90);
    QTest::newRow("smaller than the preview") << QSize(40, 30) << QSize(40, 30);
    // A strict 4:3 fit into 47 rows would be about 62.7 wide. A request this close to the
    // preview's shape is met exactly instead of losing a column.
    QTest::newRow("a pixel off the preview's shape") << QSize(63, 47) << QSize(63, 47);
    // The height of 400 exceeds the preview's 120, but the width of 159 is below 160, which is
    // enough to use the preview. 159 * 120 / 160 is 119.25, hence 119 rows.
    QTest::newRow("one side larger") << QSize(159, 400) << QSize(159, 119);
}

void TestRawPlugin::previewAtRequestedSize()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);

    // The RAF carries a 160x120 JPEG preview, while LibRaw reports its
    // developed size as nearly square. Any request smaller in one direction is
    // served from the preview, fitted into the request with the preview's 4:3.
    QImageReader reader(zt::test::testDataPath(QStringLiteral("raw/FujiFilm.raf")));
    reader.setScaledSize(requested);
    // Qt Test fails the test if an ignored message never arrives, so this line also proves that
    // the preview was used.
    QTest::ignoreMessage(QtDebugMsg, "Using thumbnail");
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), expected);
}

void TestRawPlugin::headerOnlyFilesFailToDevelop_data()
{
    ZT_REQUIRE_SAMPLES();
    QTest::addColumn<QString>("name");
    // An invalid size leaves the option unset and asks for development at full size.
    QTest::addColumn<QSize>("requested");
    QTest::newRow("cr3") << "CanonRaw.cr3" << QSize();
    QTest::newRow("crw") << "CanonRaw.crw" << QSize();
    QTest::newRow("dng") << "DNG.dng" << QSize();
    QTest::newRow("raf") << "FujiFilm.raf" << QSize();
    QTest::newRow("mrw") << "Minolta.mrw" << QSize();
    QTest::newRow("nef") << "Nikon.nef" << QSize();
    QTest::newRow("rw2") << "Panasonic.rw2" << QSize();
    QTest::newRow("cr2") << "CanonRaw.cr2" << QSize();
    // The NEF's preview was cut with the sensor data.
    QTest::newRow("nef preview") << "Nikon.nef" << QSize(120, 80);
}

// The samples keep their headers but not their sensor data, so opening can succeed while reading
// must fail without handing out a partial picture.
void TestRawPlugin::headerOnlyFilesFailToDevelop()
{
    QFETCH(QString, name);
    QFETCH(QSize, requested);

    const QByteArray bytes = sample(name);
    // Without this check a missing sample would pass, since empty input can't be decoded either.
    QVERIFY(!bytes.isEmpty());
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    RawIOHandler handler;
    handler.setDevice(&buffer);
    if (requested.isValid())
        handler.setOption(QImageIOHandler::ScaledSize, requested);
    QImage image;
    QVERIFY(!handler.read(&image));
    QVERIFY(image.isNull());
    // Trying again on the same handler fails the same way.
    QVERIFY(!handler.read(&image));
    QVERIFY(image.isNull());
}

void TestRawPlugin::developsAtDefaultSizeAndOrientation_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<QString>("brightSide"); // where the sensor's bright top half ends up

    // The fixture's sensor is 128 x 96, bright in its top half.
    QTest::newRow("upright") << 1 << QSize() << QSize(128, 96) << "top";
    QTest::newRow("upside down") << 3 << QSize() << QSize(128, 96) << "bottom";
    QTest::newRow("turned right") << 6 << QSize() << QSize(96, 128) << "right";
    QTest::newRow("turned left") << 8 << QSize() << QSize(96, 128) << "left";
    // Developed pictures are stretched to the exact request, 128x96 to 256x100 here, whereas
    // previews are fitted with their shape kept.
    QTest::newRow("larger request") << 1 << QSize(256, 100) << QSize(256, 100) << "top";
    // 0 x 0 passes the isValid test below and does reach the handler, which has to treat it as no
    // request.
    QTest::newRow("empty request means full size") << 6 << QSize(0, 0) << QSize(96, 128) << "right";
}

// The fixture has no preview set, so even a request with a size goes through development. The
// bright half is then located to prove the direction of the turn, which the size alone can't tell:
// orientations 6 and 8 both give 96x128.
void TestRawPlugin::developsAtDefaultSizeAndOrientation()
{
    QFETCH(int, orientation);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    QFETCH(QString, brightSide);

    fixtures::DngSpec spec;
    spec.orientation = orientation;
    const QByteArray dng = fixtures::makeDng(spec);

    QBuffer buffer;
    buffer.setData(dng);
    buffer.open(QIODevice::ReadOnly);
    RawIOHandler handler;
    handler.setDevice(&buffer);
    // Orientations 5 to 8 swap width and height. The size is asked before reading, so it must
    // already allow for the turn.
    QCOMPARE(handler.option(QImageIOHandler::Size).toSize(), orientation >= 5 ? QSize(96, 128) : QSize(128, 96));
    if (requested.isValid())
        handler.setOption(QImageIOHandler::ScaledSize, requested);

    QImage image;
    QTest::ignoreMessage(QtDebugMsg, "Decoding raw data");
    QVERIFY(handler.read(&image));
    QCOMPARE(image.size(), expected);
    QCOMPARE(image.format(), QImage::Format_RGB32);

    // RGB32 has no alpha, but Qt expects the unused top byte to be 255, and a decoder that fills
    // the pixels itself could leave it at 0.
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(line[x]), 255);
    }

    // With a height of 96 the upper band covers rows 12 to 35 and the lower one rows 60 to 83,
    // which leaves 12 rows clear on each side of the seam at 48.
    const int w = image.width();
    const int h = image.height();
    // Compare quarter-size bands away from the edges and the middle seam.
    const QHash<QString, QPair<QRect, QRect>> bands {
        { "top", { QRect(0, h / 8, w, h / 4), QRect(0, h * 5 / 8, w, h / 4) } },
        { "bottom", { QRect(0, h * 5 / 8, w, h / 4), QRect(0, h / 8, w, h / 4) } },
        { "left", { QRect(w / 8, 0, w / 4, h), QRect(w * 5 / 8, 0, w / 4, h) } },
        { "right", { QRect(w * 5 / 8, 0, w / 4, h), QRect(w / 8, 0, w / 4, h) } },
    };
    const auto [bright, dark] = bands.value(brightSide);
    const double brightGreen = fixtures::channelMean(image, bright, 1);
    const double darkGreen = fixtures::channelMean(image, dark, 1);
    // The margin of 40 tolerates differences in tone mapping while still failing when the halves
    // are swapped or evenly grey.
    QVERIFY2(brightGreen > darkGreen + 40, qPrintable(QStringLiteral("%1 vs %2").arg(brightGreen).arg(darkGreen)));
}

// Each request has the shape of the turned preview, so it must be met exactly. Turned right,
// 160x120 becomes 120x160, and 0.4 of that is 48x64. Scaling first would fit 160x120 into 48x64 as
// 48x36, and the turn would then give 36x48.
void TestRawPlugin::previewTurnedBeforeScaling_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("previewSize");
    QTest::addColumn<int>("previewBits");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QString>("redSide"); // where the preview's red left half ends up

    // The fixture's sensor is 128 x 96; its previews here are larger than the request.
    QTest::newRow("upright") << 1 << QSize(160, 120) << 8 << QSize(64, 48) << "left";
    QTest::newRow("upside down") << 3 << QSize(160, 120) << 8 << QSize(64, 48) << "right";
    QTest::newRow("turned right") << 6 << QSize(160, 120) << 8 << QSize(48, 64) << "top";
    QTest::newRow("turned left") << 8 << QSize(160, 120) << 8 << QSize(48, 64) << "bottom";
    // 96x72 stays within the 128x96 sensor, as a 16-bit preview must to be accepted. Turned it is
    // 72x96, and half of that is 36x48.
    QTest::newRow("16-bit preview, turned right") << 6 << QSize(96, 72) << 16 << QSize(36, 48) << "top";
    QTest::newRow("16-bit preview, upside down") << 3 << QSize(96, 72) << 16 << QSize(48, 36) << "right";
}

void TestRawPlugin::previewTurnedBeforeScaling()
{
    QFETCH(int, orientation);
    QFETCH(QSize, previewSize);
    QFETCH(int, previewBits);
    QFETCH(QSize, requested);
    QFETCH(QString, redSide);

    fixtures::DngSpec spec;
    spec.orientation = orientation;
    spec.preview = fixtures::splitPicture(previewSize.width(), previewSize.height());
    spec.previewBits = previewBits;

    QTest::ignoreMessage(QtDebugMsg, "Using thumbnail");
    const Decoded result = decodeDng(fixtures::makeDng(spec), requested);
    QVERIFY(result.ok);
    const QImage &image = result.image;
    QCOMPARE(image.size(), requested);

    const int w = image.width();
    const int h = image.height();
    // Two pixels on either side of the middle are left out because scaling blends red and blue
    // there. At a width of 64 the halves cover columns 0 to 29 and 34 to 63.
    const QHash<QString, QPair<QRect, QRect>> halves {
        { "left", { QRect(0, 0, w / 2 - 2, h), QRect(w / 2 + 2, 0, w / 2 - 2, h) } },
        { "right", { QRect(w / 2 + 2, 0, w / 2 - 2, h), QRect(0, 0, w / 2 - 2, h) } },
        { "top", { QRect(0, 0, w, h / 2 - 2), QRect(0, h / 2 + 2, w, h / 2 - 2) } },
        { "bottom", { QRect(0, h / 2 + 2, w, h / 2 - 2), QRect(0, 0, w, h / 2 - 2) } },
    };
    const auto [red, blue] = halves.value(redSide);
    // LibRaw tone-maps 16-bit previews, so compare channels rather than values.
    QVERIFY(fixtures::channelMean(image, red, 0) > fixtures::channelMean(image, red, 2) + 100);
    // Checking the opposite half as well rules out a picture that is red all over.
    QVERIFY(fixtures::channelMean(image, blue, 2) > fixtures::channelMean(image, blue, 0) + 100);
}

void TestRawPlugin::oversizedSixteenBitPreviewIsRefused()
{
    // LibRaw's loader for such previews sizes its buffer from the sensor image;
    // a preview larger than the sensor would be written past its end.
    fixtures::DngSpec spec;
    spec.preview = fixtures::splitPicture(160, 120);
    spec.previewBits = 16;
    // The message is still expected: the refusal comes after the preview has been chosen, and the
    // handler doesn't fall back to developing the sensor data.
    QTest::ignoreMessage(QtDebugMsg, "Using thumbnail");
    const Decoded result = decodeDng(fixtures::makeDng(spec), QSize(64, 48));
    QVERIFY(!result.ok);
    QVERIFY(result.image.isNull());
}

// Reads four times through one handler without rewinding the device, so each read has to restore
// whatever state the one before it used up.
void TestRawPlugin::secondReadOnOneHandler()
{
    fixtures::DngSpec spec;
    spec.preview = fixtures::splitPicture(160, 120);
    QBuffer buffer;
    buffer.setData(fixtures::makeDng(spec));
    buffer.open(QIODevice::ReadOnly);
    RawIOHandler handler;
    handler.setDevice(&buffer);

    QImage first;
    QVERIFY(handler.read(&first));
    // The preview is 160x120, so this size shows that a read without a request develops the sensor
    // image.
    QCOMPARE(first.size(), QSize(128, 96));
    QImage second;
    QVERIFY(handler.read(&second));
    QCOMPARE(second, first);

    // From the preview, then developed again, through the one LibRaw object.
    handler.setOption(QImageIOHandler::ScaledSize, QSize(32, 24));
    QImage small;
    QVERIFY(handler.read(&small));
    QCOMPARE(small.size(), QSize(32, 24));
    // An invalid size withdraws the earlier request; otherwise the next read would again give
    // 32x24.
    handler.setOption(QImageIOHandler::ScaledSize, QSize());
    QImage third;
    QVERIFY(handler.read(&third));
    // Comparing with the first picture shows that the detour through the preview left no trace in
    // the developed result.
    QCOMPARE(third, first);
}

void TestRawPlugin::readsTheFileOnce_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<double>("share"); // of the file, at most
    // The preview is found and read without the sensor data after it.
    QTest::newRow("preview") << QSize(160, 120) << 0.5;
    QTest::newRow("developed") << QSize() << 1.0;
}

void TestRawPlugin::readsTheFileOnce()
{
    QFETCH(QSize, requested);
    QFETCH(double, share);

    fixtures::DngSpec spec;
    spec.width = 800;
    spec.height = 600;
    // At 320x240 the preview is twice the 160x120 request in each direction, so that request is
    // met exactly.
    spec.preview = fixtures::splitPicture(320, 240);
    const QByteArray dng = fixtures::makeDng(spec);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("camera.dng"));
    {
        // The inner scope closes the file, which flushes it to disk before it is opened again for
        // reading.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(dng) == dng.size());
    }

    // As the application reads a photo: Qt picks and confirms the decoder by
    // the suffix, the size is asked, then the picture is read.
    CountingFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The reader gets the device and not the path, since with a path it would open a file of its
    // own and nothing would be counted.
    QImageReader reader(&file);
    QCOMPARE(reader.format(), QByteArray("raw"));
    QCOMPARE(reader.size(), QSize(800, 600));
    if (requested.isValid())
        reader.setScaledSize(requested);
    QTest::ignoreMessage(QtDebugMsg, requested.isValid() ? "Using thumbnail" : "Decoding raw data");
    const QImage image = reader.read();
    QCOMPARE(image.size(), requested.isValid() ? requested : QSize(800, 600));
    // Each part of the file once, plus Qt's first block again for the header checks.
    QVERIFY2(file.bytesRead <= dng.size() * share + 16 * 1024,
        qPrintable(QStringLiteral("%1 of %2 bytes read").arg(file.bytesRead).arg(dng.size())));
}

// Follows one stream through a fixed sequence of reads. The device totals build on each other, so
// moving or adding a read changes the later expected values.
void TestRawPlugin::deviceStreamReadsOnDemand()
{
    // Four and a half blocks of 256 KiB.
    QByteArray content(4 * 262144 + 131072, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run. The 1179648 bytes make exactly 294912
    // words of 32 bits, so none stay uninitialised.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
    CountingBuffer device;
    device.setData(content);
    QVERIFY(device.open(QIODevice::ReadOnly));
    RawDeviceStream stream(&device, content.size());
    QCOMPARE(stream.size(), content.size());
    // Creating the stream and asking its size must not touch the device.
    QCOMPARE(device.bytesRead, 0);

    // A read across the first block boundary loads the first two blocks.
    QByteArray part(100, Qt::Uninitialized);
    // The read starts at 262094 and takes 50 bytes from each of the first two blocks, so 524288
    // bytes are loaded to deliver 100.
    stream.seek(262144 - 50, SEEK_SET);
    QCOMPARE(stream.read(part.data(), 1, 100), 100);
    QCOMPARE(part, content.mid(262144 - 50, 100));
    QCOMPARE(device.bytesRead, 2 * 262144);

    // Single bytes from the short last block, then again from a loaded one.
    stream.seek(content.size() - 2, SEEK_SET);
    // Going through uchar keeps byte values above 127 positive, so that none can be confused with
    // the -1 returned at the end.
    QCOMPARE(stream.get_char(), int(uchar(content.at(content.size() - 2))));
    QCOMPARE(stream.get_char(), int(uchar(content.at(content.size() - 1))));
    QCOMPARE(stream.get_char(), -1);
    // The last block starts at 1048576 and holds 131072 bytes. Only those are added, which makes
    // 655360, and the attempt past the end loads nothing.
    QCOMPARE(device.bytesRead, 2 * 262144 + 131072);
    // Offset 10 lies in the first block, which is still held, so the device total must not move.
    stream.seek(10, SEEK_SET);
    QCOMPARE(stream.get_char(), int(uchar(content.at(10))));
    QCOMPARE(device.bytesRead, 2 * 262144 + 131072);

    // The rest in one read; every byte came from the device once.
    QByteArray whole(content.size(), Qt::Uninitialized);
    // Blocks three and four are still missing. Their 524288 bytes raise the total from 655360 to
    // the full 1179648.
    stream.seek(0, SEEK_SET);
    QCOMPARE(stream.read(whole.data(), 1, size_t(whole.size())), int(whole.size()));
    QCOMPARE(whole, content);
    QCOMPARE(device.bytesRead, content.size());
    // Unlike the device total, this counts bytes handed to the caller, repeats included: 100, two
    // from the end, one from offset 10, then the whole content. The failed read at the end adds
    // nothing.
    QCOMPARE(stream.delivered, 100 + 2 + 1 + content.size());
}

void TestRawPlugin::sequentialDeviceIsNeverRead()
{
    SequentialBuffer buffer;
    // The content is a complete DNG, so the refusals below come from the device being sequential
    // and not from what it holds.
    buffer.setData(fixtures::makeDng({}));
    buffer.open(QIODevice::ReadOnly);
    RawIOHandler handler;
    handler.setDevice(&buffer);
    QVERIFY(!handler.canRead());
    QVERIFY(!RawIOHandler::probe(&buffer));
    QImage image;
    QVERIFY(!handler.read(&image));
    QCOMPARE(handler.option(QImageIOHandler::Size).toSize(), QSize(-1, -1));
    QCOMPARE(buffer.pos(), 0);
}

void TestRawPlugin::unreadableContent()
{
    QBuffer buffer;
    buffer.setData(QByteArray(10000, '\x5a'));
    buffer.open(QIODevice::ReadOnly);
    // A position other than 0 tells a restored device from one that was merely rewound.
    buffer.seek(7);
    RawIOHandler handler;
    handler.setDevice(&buffer);
    QVERIFY(!handler.canRead());
    QCOMPARE(buffer.pos(), 7); // a failed open puts the device back
    QCOMPARE(handler.option(QImageIOHandler::Size).toSize(), QSize(-1, -1));
    QCOMPARE(buffer.pos(), 7);
    // The pixel format is answered even though this content can't be opened, and it is the same
    // one that developed pictures have.
    QCOMPARE(handler.option(QImageIOHandler::ImageFormat).toInt(), int(QImage::Format_RGB32));
    QImage image;
    QVERIFY(!handler.read(&image));
    QVERIFY(!RawIOHandler::probe(nullptr));
}

// The class with Q_OBJECT is declared in a .cpp file, so moc's output has to be included here,
// after the class definition it refers to.
ZT_TEST_MAIN(TestRawPlugin)
#include "tst_rawplugin.moc"
