/*
 * Checks the panorama engine's wrapper and its geometry helpers at their boundaries: accepted
 * photo sizes, the bytes handed to the engine, DIBs turned into pictures, seam outlines, and the
 * codes that failures and cancelling give. Photos are made in temporary folders, so expected bytes
 * can be worked out from a known picture. The decoding tests follow a fixed order: an owner is
 * created, readPhotos takes the paths in, and only then does the static decodeImageCallback lend
 * out a photo's block. Process-wide settings that a test changes, such as the cache variable and
 * the image allocation limit, are put back before its checks, because a failed check leaves the
 * function at once.
 */
#include "testmain.h"

#include "dibheader.h"
#include "iconfile.h"
#include "imagefilereader.h"
#include "iqpanoramaengine.h"
#include "panoramastate.h"
#include "photofile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>

namespace {

using zt::test::writePhoto;

// Borrows the header from the start of the block, so the reference is good only while the block's
// owner lives. A null handle is not caught here: callers first check that the callback returned 0.
const BITMAPINFOHEADER &headerOf(PanoDibHandle dib)
{
    return *static_cast<const BITMAPINFOHEADER *>(dib);
}

// Encodes in memory. JPEG at quality 90 is lossy, so tests must compare against a decode of these
// bytes and not against the picture passed in. A failed write ends the process, since the data
// functions that call this have no use for an empty result.
QByteArray encoded(const QImage &picture, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(90);
    if (!writer.write(picture))
        qFatal("cannot encode: %s", qPrintable(writer.errorString()));
    return bytes;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table whose rows the slot of the same name without the ending is run with, once per row.
class TestPanoramaEngine : public QObject
{
    Q_OBJECT

private slots:
    void checkStitchInputs_data();
    void checkStitchInputs();
    void decodeImageCallback();
    void photoAsTheEngineTakesIt_data();
    void photoAsTheEngineTakesIt();
    void dibToQImage();
    void dibToQImageGivingBackRows();
    void pictureRect();
    void outlineOnPicture();
    void triangles_data();
    void triangles();
    void noWorkFolder();
    void cancelWhileReading();
    void undeclaredPictures_data();
    void undeclaredPictures();
};

void TestPanoramaEngine::checkStitchInputs_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("code");
    // 250 x 159 is 39,750, just under the floor of 40,000 pixels per photo. The two sizes are
    // equal, so the refusal can only come from the pixel count.
    QTest::newRow("39,750 pixels") << QList<QSize> { { 250, 159 }, { 250, 159 } } << false << -7;
    // Exactly 40,000 passes: the floor is inclusive.
    QTest::newRow("40,000 pixels") << QList<QSize> { { 200, 200 }, { 200, 200 } } << true << 0;
    QTest::newRow("41 / 200 apart") << QList<QSize> { { 200, 200 }, { 241, 200 } } << false << -8;
    // The quotient in single precision lies just above the 0.2 it is compared with.
    QTest::newRow("40 / 200 apart") << QList<QSize> { { 200, 200 }, { 240, 200 } } << false << -8;
    QTest::newRow("39 / 200 apart") << QList<QSize> { { 200, 200 }, { 239, 200 } } << true << 0;
    // The widths agree and the heights differ by 50 / 200 = 0.25, so a check of widths alone would
    // let this pair through.
    QTest::newRow("heights apart") << QList<QSize> { { 300, 200 }, { 300, 250 } } << false << -8;
    // One camera's landscape and portrait frames.
    QTest::newRow("landscape and portrait") << QList<QSize> { { 1536, 2048 }, { 2048, 1536 } } << true << 0;
    // Compared as they stand, 150 and 300 are far more than 0.2 apart; the pair passes only if the
    // sides are matched across the quarter turn. At 45,000 pixels each photo is also above the
    // floor.
    QTest::newRow("small portrait beside landscape") << QList<QSize> { { 150, 300 }, { 300, 150 } } << true << 0;
}

void TestPanoramaEngine::checkStitchInputs()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(bool, accepted);
    QFETCH(int, code);
    std::vector<PanoImageSize> list;
    for (const QSize &s : sizes)
        list.push_back(PanoImageSize { s.width(), s.height() });
    int errorCode = 0;
    QCOMPARE(IQPanoramaEngine::checkStitchInputs(list.data(), int(list.size()), &errorCode), accepted);
    QCOMPARE(errorCode, code);

    // A null list or a count of zero is refused without a code. The variable is cleared first
    // because a refused row has just left -7 or -8 in it.
    errorCode = 0;
    QVERIFY(!IQPanoramaEngine::checkStitchInputs(nullptr, 2, &errorCode));
    QVERIFY(!IQPanoramaEngine::checkStitchInputs(list.data(), 0, &errorCode));
    QCOMPARE(errorCode, 0);
}

void TestPanoramaEngine::decodeImageCallback()
{
    QTemporaryDir dir;
    // Five pixels make 15 bytes, so each stored row needs one byte of padding, and three rows are
    // enough to show the bottom-up order.
    const QString path = writePhoto(dir, QStringLiteral("five.png"), 5, 3);
    IQPanoramaEngine owner(PanoLayoutRow, 0);
    std::vector<PanoImageSize> sizes;
    QCOMPARE(owner.readPhotos({ path }, sizes), 0);

    PanoDibHandle dib = nullptr;
    QCOMPARE(IQPanoramaEngine::decodeImageCallback(&path, &dib, &owner), 0);
    // The owner's block, lent again at every request and freed with the owner.
    PanoDibHandle again = nullptr;
    QCOMPARE(IQPanoramaEngine::decodeImageCallback(&path, &again, &owner), 0);
    QCOMPARE(again, dib);
    const BITMAPINFOHEADER &h = headerOf(dib);
    QCOMPARE(h.biSize, 40u);
    QCOMPARE(h.biWidth, 5);
    QCOMPARE(h.biHeight, 3);
    QCOMPARE(h.biPlanes, 1);
    QCOMPARE(h.biBitCount, 24);
    QCOMPARE(h.biCompression, 0u);
    // 15 bytes of pixels padded to 16.
    QCOMPARE(h.biSizeImage, 48u);
    QCOMPARE(h.biXPelsPerMeter, 72);
    QCOMPARE(h.biClrUsed, 0u);
    const QImage photo(path);
    const auto *rows = static_cast<const std::uint8_t *>(dib) + 40;
    for (int stored = 0; stored < 3; ++stored) {
        for (int x = 0; x < 5; ++x) {
            // Stored row 0 is the bottom of the picture, y = 2. The pixel x = 2 of stored row 1
            // starts at byte 16 + 6 = 22 after the header and is compared with photo.pixel(2, 1).
            const QRgb expected = photo.pixel(x, 2 - stored);
            const std::uint8_t *p = rows + 16 * stored + 3 * x;
            QCOMPARE(
                QList<int>({ p[0], p[1], p[2] }), QList<int>({ qBlue(expected), qGreen(expected), qRed(expected) }));
        }
        QCOMPARE(int(rows[16 * stored + 15]), 0);
    }

    // This path was not given to readPhotos. The handle still holds the block from the calls
    // above, so the last check shows that a refusal clears it.
    const QString other = dir.filePath(QStringLiteral("never-read.png"));
    QCOMPARE(IQPanoramaEngine::decodeImageCallback(&other, &dib, &owner), int(PanoBadInput));
    QVERIFY(!dib);
}

void TestPanoramaEngine::photoAsTheEngineTakesIt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("sizeOption");
    // Odd sides, so that rows are padded and the chroma's last block is half.
    QImage busy(257, 131, QImage::Format_ARGB32);
    // The channels follow different formulas, so swapped channels or shifted rows show up: pixel
    // (10, 5) has red 85, green 155, blue 15 and alpha 15.
    for (int y = 0; y < busy.height(); ++y)
        for (int x = 0; x < busy.width(); ++x)
            busy.setPixel(x, y, qRgba((x * 7 + y * 3) & 0xff, (x * x + y * 11) & 0xff, (x ^ y) & 0xff, (x + y) & 0xff));
    const QImage opaque = busy.convertToFormat(QImage::Format_RGB32);
    const QByteArray jpeg = encoded(opaque, "jpeg");

    QTest::newRow("JPEG") << jpeg << "jpg" << 0;
    QTest::newRow("progressive JPEG") << encoded(opaque, "jpeg", true) << "jpg" << 0;
    QTest::newRow("JPEG at half size") << jpeg << "jpg" << 1;
    QTest::newRow("JPEG at a quarter size") << jpeg << "jpg" << 2;
    QTest::newRow("grey JPEG") << encoded(opaque.convertToFormat(QImage::Format_Grayscale8), "jpeg") << "jpg" << 0;
    QTest::newRow("PNG with alpha") << encoded(busy, "png") << "png" << 0;
    QTest::newRow("PNG with a palette") << encoded(opaque.convertToFormat(QImage::Format_Indexed8), "png") << "png"
                                        << 0;
    QTest::newRow("PNG at half size") << encoded(opaque, "png") << "png" << 1;
    // Stored turned a quarter clockwise, as a camera held upright writes it.
    QTest::newRow("JPEG stored turned") << zt::test::orientedJpeg(opaque, 6) << "jpg" << 0;
}

void TestPanoramaEngine::photoAsTheEngineTakesIt()
{
    // Whatever the reader decodes a photo to, the engine gets its blue,
    // green, red bottom-up: the reader's picture (at the size the option
    // asks for, upright) converted, with each row's padding zero.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    QFETCH(int, sizeOption);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.") + suffix);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closed before the path is read again, since written bytes may still be in the file object's
    // buffer.
    file.close();
    ImageFileReader expectedFile(path);
    // The reader reports the size as stored, before any turning. The option shifts both sides
    // right: 257 x 131 becomes 128 x 65 at option 1 and 64 x 32 at option 2.
    const QSize stored = expectedFile.reader().size();
    if (sizeOption)
        expectedFile.reader().setScaledSize(QSize(stored.width() >> sizeOption, stored.height() >> sizeOption));
    // This format keeps blue, green and red in the DIB's byte order, so whole rows can be compared
    // as memory.
    const QImage expected = expectedFile.read().convertToFormat(QImage::Format_BGR888);
    QVERIFY(!expected.isNull());

    IQPanoramaEngine owner(PanoLayoutRow, sizeOption);
    std::vector<PanoImageSize> sizes;
    QCOMPARE(owner.readPhotos({ path }, sizes), 0);
    PanoDibHandle dib = nullptr;
    QCOMPARE(IQPanoramaEngine::decodeImageCallback(&path, &dib, &owner), 0);
    const BITMAPINFOHEADER &h = headerOf(dib);
    QCOMPARE(QSize(h.biWidth, h.biHeight), expected.size());
    QCOMPARE(h.biBitCount, 24);
    const int width = expected.width(), height = expected.height();
    // Rounds up to a multiple of four: a width of 257 gives 771 bytes in a row of 772, and the
    // turned photo, 131 wide, gives 393 in 396. At 128 wide the 384 bytes need no padding.
    const int stride = (3 * width + 3) & ~3;
    const auto *rows = static_cast<const std::uint8_t *>(dib) + 40;
    for (int r = 0; r < height; ++r) {
        const std::uint8_t *row = rows + std::size_t(r) * stride;
        // Only the pixels are compared, because the padding of a QImage row has no defined
        // content. The DIB's own padding is checked byte by byte below.
        QVERIFY2(std::memcmp(row, expected.constScanLine(height - 1 - r), 3 * std::size_t(width)) == 0,
            qPrintable(QStringLiteral("stored row %1").arg(r)));
        for (int pad = 3 * width; pad < stride; ++pad)
            QCOMPARE(int(row[pad]), 0);
    }
}

void TestPanoramaEngine::dibToQImage()
{
    // A 3 x 2 DIB: stored row 0 (the bottom row shown) blue, green, red;
    // stored row 1 (the top row) grey levels 10, 20, 30.
    QByteArray block(40 + 2 * 12, '\0');
    BITMAPINFOHEADER header = Rgb24DibHeader(3, 2);
    header.biSizeImage = 0; // uncompressed DIBs may leave it unset
    std::memcpy(block.data(), &header, 40);
    const std::uint8_t rows[2][9] = { { 255, 0, 0, 0, 255, 0, 0, 0, 255 }, { 10, 10, 10, 20, 20, 20, 30, 30, 30 } };
    std::memcpy(block.data() + 40, rows[0], 9);
    // Three pixels take 9 bytes, padded to 12, so the second stored row starts at 40 + 12 = 52.
    std::memcpy(block.data() + 52, rows[1], 9);
    const QImage picture = IQPanoramaEngine::dibToQImage(block.data());
    QCOMPARE(picture.format(), QImage::Format_ARGB32);
    QCOMPARE(picture.size(), QSize(3, 2));
    QCOMPARE(picture.pixel(0, 0), qRgba(10, 10, 10, 255));
    QCOMPARE(picture.pixel(2, 0), qRgba(30, 30, 30, 255));
    // The stored bytes 255, 0, 0 begin with blue, so the bottom left pixel is pure blue; the
    // alpha, which the DIB does not hold, comes out as 255.
    QCOMPARE(picture.pixel(0, 1), qRgba(0, 0, 255, 255));
    QCOMPARE(picture.pixel(1, 1), qRgba(0, 255, 0, 255));
    QCOMPARE(picture.pixel(2, 1), qRgba(255, 0, 0, 255));

    // The block has its own copy of the header, so the change must be copied in again. A depth of
    // 32 bits gives a null picture, as does a null handle.
    header.biBitCount = 32;
    std::memcpy(block.data(), &header, 40);
    QVERIFY(IQPanoramaEngine::dibToQImage(block.data()).isNull());
    QVERIFY(IQPanoramaEngine::dibToQImage(nullptr).isNull());
}

void TestPanoramaEngine::dibToQImageGivingBackRows()
{
    // Several megabytes, so that the rows go back in several steps while the
    // picture is made: it comes out as from a DIB that keeps its rows.
    const int width = 1001, height = 1700;
    const BITMAPINFOHEADER header = Rgb24DibHeader(width, height);
    // 1001 pixels make 3003 bytes, padded to 3004; with 1700 rows the block holds 5,106,800 bytes
    // of pixels.
    const std::size_t stride = (3 * std::size_t(width) + 3) & ~std::size_t(3);
    auto *block = static_cast<std::uint8_t *>(std::malloc(40 + stride * height));
    QVERIFY(block);
    std::memcpy(block, &header, 40);
    // The row number is added so that neighbouring rows differ by more than the running pattern,
    // and a row put in the wrong place is noticed.
    for (std::size_t i = 0; i < stride * height; ++i)
        block[40 + i] = std::uint8_t(i * 7 + i / stride);
    // The conversion that keeps the rows must come first: once the second one has given them back,
    // the block's pixels can no longer be relied on. The block itself stays the test's to free.
    const QImage expected = IQPanoramaEngine::dibToQImage(block);
    const QImage picture = IQPanoramaEngine::dibToQImage(block, true);
    std::free(block);
    QVERIFY(!expected.isNull());
    QCOMPARE(picture, expected);
}

void TestPanoramaEngine::pictureRect()
{
    // Stored rows 20 .. 79 of a picture 100 rows high are rows 20 .. 79 from
    // the top as well; right and bottom are exclusive.
    QCOMPARE(panoPictureRect(RECT { 10, 20, 110, 80 }, 100), QRect(10, 20, 100, 60));
    // QRect's two-point form takes inclusive corners, so the exclusive right 50 and bottom 100
    // become 49 and 99.
    QCOMPARE(panoPictureRect(RECT { 0, 0, 50, 100 }, 100), QRect(QPoint(0, 0), QPoint(49, 99)));
    // Shows the flip, which the symmetrical cases above cannot: the top is 100 - 30 = 70, and
    // stored rows 0 .. 29 become rows 70 .. 99.
    QCOMPARE(panoPictureRect(RECT { 5, 0, 15, 30 }, 100), QRect(QPoint(5, 70), QPoint(14, 99)));
}

void TestPanoramaEngine::outlineOnPicture()
{
    PanoPairFrame frame;
    frame.rect = QRect(100, 50, 20, 10); // rows 50 .. 59, stored rows counted from row 59
    frame.finetunable = true;
    PanoPairOutline outline;
    QVERIFY(!panoOutlineOnPicture(nullptr, frame, &outline));
    // The first number is the length of the list, itself included, and the second the stored row
    // to start from. A length of 1 has no starting row and is refused; { 2, 5 } has one but no
    // values, which gives an empty outline and success.
    const std::uint16_t one[] = { 1 };
    QVERIFY(!panoOutlineOnPicture(one, frame, &outline));
    const std::uint16_t two[] = { 2, 5 };
    QVERIFY(panoOutlineOnPicture(two, frame, &outline));
    QVERIFY(outline.points.isEmpty());
    QVERIFY(outline.finetunable);

    // Side by side: rows 3, 2, 1, 0 of the overlap (stored), one without a point.
    const std::uint16_t seam[] = { 6, 3, 7, 0xFFFF, 9, 8 };
    QVERIFY(panoOutlineOnPicture(seam, frame, &outline));
    // Length 6, start at row 3: value 7 gives (100 + 7, 59 - 3) = (107, 56). 0xFFFF skips row 2, 9
    // gives (109, 58) for row 1 and 8 gives (108, 59) for row 0.
    QCOMPARE(outline.points, (QList<QPoint> { { 107, 56 }, { 109, 58 }, { 108, 59 } }));
    // One above the other: the rows along the seam are the overlap's columns.
    frame.vertical = true;
    QVERIFY(panoOutlineOnPicture(seam, frame, &outline));
    // The two roles change places: row 3 with value 7 gives (100 + 3, 59 - 7) = (103, 52). The
    // values still count upwards from the bottom row.
    QCOMPARE(outline.points, (QList<QPoint> { { 103, 52 }, { 101, 50 }, { 100, 51 } }));
    QVERIFY(outline.vertical);
}

void TestPanoramaEngine::triangles_data()
{
    QTest::addColumn<QList<QPoint>>("first");
    QTest::addColumn<QList<QPoint>>("second");
    QTest::addColumn<bool>("degenerate");
    QTest::addColumn<bool>("differ");
    QTest::newRow("nearly in line") << QList<QPoint> { { 0, 0 }, { 10, 0 }, { 20, 1 } }
                                    << QList<QPoint> { { 0, 0 }, { 10, 0 }, { 20, 1 } } << true << false;
    // The second triangle is the first moved by (5, 5). It does not count as different, so the
    // position alone plays no part.
    QTest::newRow("right angle") << QList<QPoint> { { 0, 0 }, { 10, 0 }, { 0, 10 } }
                                 << QList<QPoint> { { 5, 5 }, { 15, 5 }, { 5, 15 } } << false << false;
    // The side from the first to the second point grows from 100 to 301. The longest side grows by
    // only about 176, so it is the 201 that decides.
    QTest::newRow("a side 201 longer") << QList<QPoint> { { 0, 0 }, { 100, 0 }, { 0, 100 } }
                                       << QList<QPoint> { { 0, 0 }, { 301, 0 }, { 0, 100 } } << false << true;
    // A difference of exactly 200 is still accepted, here with the first triangle as the larger
    // one.
    QTest::newRow("a side 200 longer") << QList<QPoint> { { 0, 0 }, { 100, 0 }, { 0, 300 } }
                                       << QList<QPoint> { { 0, 0 }, { 100, 0 }, { 0, 100 } } << false << false;
}

void TestPanoramaEngine::triangles()
{
    QFETCH(QList<QPoint>, first);
    QFETCH(QList<QPoint>, second);
    QFETCH(bool, degenerate);
    QFETCH(bool, differ);
    const PanoTrianglePoints a { first[0], first[1], first[2] };
    const PanoTrianglePoints b { second[0], second[1], second[2] };
    QCOMPARE(isDegenerateTriangle(a), degenerate);
    QCOMPARE(trianglesDiffer(a, b), differ);
}

void TestPanoramaEngine::noWorkFolder()
{
    // No cache location to make the work folder in: no engine, and -4 before
    // any photo is read (an unreadable one would give -3).
    QTemporaryDir dir;
    // A plain file stands where the cache folder should be, so no folder can be made beneath it.
    QFile blocker(dir.filePath(QStringLiteral("cache")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", blocker.fileName().toLocal8Bit());
    // Announced before the engine is created, since the warning comes from the constructor; the
    // test fails if it does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("work folder")));
    IQPanoramaEngine owner(PanoLayoutRow, 0);
    qputenv("XDG_CACHE_HOME", cache);
    QVERIFY(!owner.handle());
    QStringList arranged;
    RECT crop {};
    int code = 0;
    QVERIFY(owner.loadAndStitch({ dir.filePath(QStringLiteral("missing.jpg")) }, arranged, crop, code).isNull());
    QCOMPARE(code, int(PanoFailure));
}

void TestPanoramaEngine::cancelWhileReading()
{
    QTemporaryDir dir;
    const QStringList paths { writePhoto(dir, QStringLiteral("a.png"), 300, 200),
        writePhoto(dir, QStringLiteral("b.png"), 300, 200), writePhoto(dir, QStringLiteral("c.png"), 300, 200) };
    IQPanoramaEngine owner(PanoLayoutRow, 0);
    QList<unsigned> reports;
    // Runs inside loadAndStitch, while the variables it refers to are alive. A failed QCOMPARE
    // here leaves only the lambda, not the test.
    owner.setProgressObserver([&](IQPanoramaStep step, unsigned percent) {
        QCOMPARE(step, IQPanoramaStep::Reading);
        reports << percent;
        if (percent == 33)
            owner.cancel();
    });
    QStringList arranged;
    RECT crop {};
    int code = 0;
    QVERIFY(owner.loadAndStitch(paths, arranged, crop, code).isNull());
    QCOMPARE(code, int(PanoCancelled));
    // 33 is one photo of three read. Cancelling there skips the report for the second, yet the
    // closing 100 still comes, so whoever watches the progress sees an end.
    QCOMPARE(reports, (QList<unsigned> { 0, 33, 100 }));
    QCOMPARE(owner.lastProgress(), 100u);
    QVERIFY(owner.photoSize(paths[1]).isEmpty());
}

void TestPanoramaEngine::undeclaredPictures_data()
{
    QTest::addColumn<QSize>("stated"); // in the icon's directory
    QTest::addColumn<QSize>("held"); // the PNG inside it
    QTest::addColumn<int>("allocationLimitMB"); // 0: none
    QTest::addColumn<int>("code");

    QTest::newRow("an icon as large as it says") << QSize(200, 200) << QSize(200, 200) << 64 << int(PanoOk);
    QTest::newRow("an icon larger than it says") << QSize(1, 1) << QSize(300, 200) << 64 << int(PanoBadInput);
    // The largest picture a decode may make then has no bound.
    QTest::newRow("an icon without an allocation limit")
        << QSize(200, 200) << QSize(200, 200) << 0 << int(PanoImageNoMemory);
}

// A format whose header may name a smaller picture than the file holds (an
// icon's directory) is weighed as the largest picture the readers' limit
// lets a decode make, and a picture read larger than its header said is
// refused before the engine gets it.
void TestPanoramaEngine::undeclaredPictures()
{
    QFETCH(QSize, stated);
    QFETCH(QSize, held);
    QFETCH(int, allocationLimitMB);
    QFETCH(int, code);

    QTemporaryDir dir;
    QImage picture(held, QImage::Format_ARGB32);
    picture.fill(QColor(20, 120, 200, 255));
    const QString path = dir.filePath(QStringLiteral("photo.ico"));
    QFile file(path);
    const QByteArray bytes = zt::test::iconHolding(encoded(picture, "png"), stated.width(), stated.height());
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    // The limit holds for the whole process. It is put back right after the read, before any check
    // can leave the function and carry it into later tests.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(allocationLimitMB);
    IQPanoramaEngine owner(PanoLayoutRow, 0);
    std::vector<PanoImageSize> sizes;
    const int read = owner.readPhotos({ path }, sizes);
    QImageReader::setAllocationLimit(limit);

    QCOMPARE(read, code);
    // An accepted photo is recorded at the size decoded, and a refused one leaves no size behind,
    // so the path is then unknown to the owner.
    QCOMPARE(owner.photoSize(path), code == PanoOk ? held : QSize());
}

// The class is declared in a source file, so its moc output is included after it; without that its
// meta-object would be undefined and the program would not link.
ZT_TEST_MAIN(TestPanoramaEngine)
#include "tst_panoramaengine.moc"
