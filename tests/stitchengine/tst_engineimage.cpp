/*
 * Checks CImage, a DIB with header, palette and padded rows in one block, against BMP files built
 * byte by byte, files written by QImage and pictures supplied by the fixture's decoder. The tests
 * take Lock before they touch header, bits or Row, and drop it afterwards. An image either owns
 * its block and frees it, or is attached to one that belongs to somebody else; the fixture's
 * counters of allocations, frees and releases show which. Rows are stored bottom-up with blue
 * first, and a Load that refuses a file leaves the previous picture in place.
 */
#include "testmain.h"

#include "enginefixture.h"
#include "image.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstring>

namespace {

// A BMP file as the engine writes it: file header, info header, palette, rows.
QByteArray bmpFile(int width, int height, int bitCount)
{
    // Depths above 8 bits have no palette here. The pixel offset is then 54, against 1078 for 8
    // bits and 62 for 1 bit.
    const int paletteEntries = bitCount == 8 ? 256 : bitCount == 1 ? 2 : 0;
    const int stride = int(CImage::StrideFor(width, bitCount));
    const int offset = 14 + 40 + 4 * paletteEntries;
    QByteArray file(offset + stride * height, '\0');
    auto *bytes = reinterpret_cast<std::uint8_t *>(file.data());
    bytes[0] = 'B';
    bytes[1] = 'M';
    const std::uint32_t size = std::uint32_t(file.size());
    // The two fields sit at offsets 2 and 10, which are not multiples of 4, so they are copied
    // bytewise instead of written through a pointer.
    std::memcpy(bytes + 2, &size, 4);
    std::memcpy(bytes + 10, &offset, 4);
    BITMAPINFOHEADER h {};
    h.biSize = 40;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = std::uint16_t(bitCount);
    h.biSizeImage = std::uint32_t(stride * height);
    h.biClrUsed = std::uint32_t(paletteEntries);
    std::memcpy(bytes + 14, &h, 40);
    // Three bytes of each entry are set; the fourth stays 0 from the buffer's initial fill.
    for (int i = 0; i < paletteEntries; ++i)
        std::memset(bytes + 54 + 4 * i, bitCount == 1 ? (i ? 255 : 0) : i, 3);
    // The pattern runs over the padding bytes too and differs between neighbouring rows.
    for (int y = 0; y < height; ++y)
        for (int i = 0; i < stride; ++i)
            bytes[offset + y * stride + i] = std::uint8_t(y * 31 + i * 7);
    return file;
}

// Changes the info header of a BMP file (which sits unaligned at byte 14).
void changeHeader(QByteArray &file, const std::function<void(BITMAPINFOHEADER &)> &change)
{
    // The file must hold at least 54 bytes, since the header is copied out and back without a
    // check.
    BITMAPINFOHEADER h;
    std::memcpy(&h, file.constData() + 14, sizeof h);
    change(h);
    std::memcpy(file.data() + 14, &h, sizeof h);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure. The file is closed when the object goes out of scope,
    // before the caller loads it.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, which the caller's size check then catches.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 24-bit image of photoValue pixels.
void makePhoto(CImage &image, int width, int height)
{
    // QCOMPARE returns from this helper when it fails, which needs a void function; the calling
    // test itself carries on.
    QCOMPARE(image.Create(width, height, 24), 0);
    QCOMPARE(image.Lock(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image.Row(y)[3 * x + c] = photoValue(x, y, c);
    image.Unlock();
}

QList<int> rowBytes(CImage &image, int y, int count)
{
    // Takes and drops the lock itself. count is in bytes, so a 24-bit row needs three per pixel,
    // and it must not exceed the stride.
    image.Lock();
    QList<int> values;
    for (int i = 0; i < count; ++i)
        values.append(image.Row(y)[i]);
    image.Unlock();
    return values;
}

} // namespace

class TestEngineImage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void createLayout_data();
    void createLayout();
    void saveLayout_data();
    void saveLayout();
    void saveLoadRoundTrip_data();
    void saveLoadRoundTrip();
    void qimageReadsOurBmp();
    void weReadQimageBmp_data();
    void weReadQimageBmp();
    void sizeFieldPromisingMore();
    void corruptFiles_data();
    void corruptFiles();
    void loadArgumentsAndJpeg();
    void attachAndDetach();
    void fillAndBytes();
    void resize_data();
    void resize();
    void planesAndChannels();
    void copyAndCompare();

private:
    // Shared by the tests and removed with its contents when the object goes. Later data rows
    // write over the file of an earlier one.
    QTemporaryDir m_dir;
};

void TestEngineImage::init()
{
    // Runs before each test, so a missing folder is reported as such and not as a failed save.
    QVERIFY(m_dir.isValid());
}

void TestEngineImage::createLayout_data()
{
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("stride");
    QTest::addColumn<int>("bitsOffset");
    // Strides round up to a multiple of 4 bytes: 5 pixels of 3 bytes make 15 and take 16, 33 bits
    // need 5 bytes and take 8. The pixels follow the 40-byte header and the palette, so 8 bits
    // give 40 + 4 * 256 = 1064.
    QTest::newRow("24-bit, 1 wide") << 24 << 1 << 4 << 40;
    QTest::newRow("24-bit, 5 wide") << 24 << 5 << 16 << 40;
    QTest::newRow("1-bit, 33 wide") << 1 << 33 << 8 << 48;
    QTest::newRow("8-bit, 3 wide") << 8 << 3 << 4 << 1064;
    QTest::newRow("32-bit, 3 wide") << 32 << 3 << 12 << 40;
}

void TestEngineImage::createLayout()
{
    QFETCH(int, bitCount);
    QFETCH(int, width);
    QFETCH(int, stride);
    QFETCH(int, bitsOffset);
    // Declared before the image, so it is still there when the image's destructor runs.
    EngineFixture fixture;
    CImage image;
    QCOMPARE(image.Create(width, 3, bitCount), 0);
    QCOMPARE(image.stride, stride);
    QVERIFY(!image.header); // Create leaves the image unlocked
    QCOMPARE(image.Lock(), 0);
    QCOMPARE(int(image.bits - reinterpret_cast<std::uint8_t *>(image.header)), bitsOffset);
    QCOMPARE(image.header->biSizeImage, std::uint32_t(3 * stride));
    QCOMPARE(image.header->biWidth, width);
    // Palette entries take four bytes and start right behind the header, so entry 200 begins at
    // byte 800.
    const auto *palette = reinterpret_cast<const std::uint8_t *>(image.header + 1);
    if (bitCount == 8) {
        QCOMPARE(image.header->biClrUsed, 256u);
        QCOMPARE(int(palette[4 * 200]), 200); // grey ramp
        QCOMPARE(int(palette[4 * 200 + 3]), 0);
    } else if (bitCount == 1) {
        QCOMPARE(int(palette[0]), 0); // black, then white
        QCOMPARE(int(palette[4]), 255);
    }
    // A new image is all zeros, padding included.
    for (int i = 0; i < 3 * stride; ++i)
        QCOMPARE(int(image.bits[i]), 0);
    image.Unlock();
    QCOMPARE(fixture.allocCalls, 1);
    image.Release();
    QCOMPARE(fixture.freeCalls, 1);
    QVERIFY(image.IsEmpty());
    // An empty image answers Lock with an error code, so callers can tell it from a locked one
    // without looking at header.
    QCOMPARE(image.Lock(), int(PanoImageNoMemory));

    QCOMPARE(image.Create(0, 3, 24), int(PanoImageBadArgument));
    QCOMPARE(image.Create(3, 3, 16), int(PanoImageBadFile));
    // Both refusals come before any allocation, so the count is still that of the first Create.
    QCOMPARE(fixture.allocCalls, 1);
}

void TestEngineImage::saveLayout_data()
{
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<int>("paletteBytes");
    QTest::newRow("8-bit") << 8 << 1024;
    QTest::newRow("24-bit") << 24 << 0;
    QTest::newRow("1-bit") << 1 << 8;
}

void TestEngineImage::saveLayout()
{
    QFETCH(int, bitCount);
    QFETCH(int, paletteBytes);
    EngineFixture fixture;
    // Width 7 makes each depth need padding: 1 byte of pixels in a row of 4, 7 in a row of 8, 21
    // in a row of 24.
    CImage image(7, 3, bitCount);
    const QString path = m_dir.filePath(QStringLiteral("save.png")); // the suffix does not matter
    QCOMPARE(image.Save(path), 0);
    const QByteArray file = readFile(path);
    const int offset = 54 + paletteBytes;
    // For 24 bits that is 54 + 3 * 24 = 126 bytes.
    QCOMPARE(file.size(), offset + 3 * image.stride);
    QCOMPARE(file.left(2), QByteArray("BM"));
    std::uint32_t size = 0, pixelOffset = 0;
    std::memcpy(&size, file.constData() + 2, 4);
    std::memcpy(&pixelOffset, file.constData() + 10, 4);
    QCOMPARE(int(size), file.size());
    QCOMPARE(int(pixelOffset), offset);

    CImage empty;
    // This path could be written a moment ago, so the refusal comes from the empty image.
    QCOMPARE(empty.Save(path), int(PanoImageNoMemory));
    QCOMPARE(image.Save(m_dir.filePath(QStringLiteral("missing/folder.bmp"))), int(PanoImageBadArgument));
}

void TestEngineImage::saveLoadRoundTrip_data()
{
    QTest::addColumn<int>("bitCount");
    QTest::newRow("1-bit") << 1;
    QTest::newRow("8-bit becomes 24-bit") << 8;
    QTest::newRow("24-bit") << 24;
    QTest::newRow("32-bit") << 32;
}

void TestEngineImage::saveLoadRoundTrip()
{
    QFETCH(int, bitCount);
    EngineFixture fixture;
    const int width = 13, height = 5;
    CImage image(width, height, bitCount);
    QCOMPARE(image.Lock(), 0);
    // Fills the padding as well, because the comparison below runs over whole strides.
    for (int i = 0; i < image.stride * height; ++i)
        image.bits[i] = std::uint8_t(i * 37 + 11);
    image.Unlock();
    const QString path = m_dir.filePath(QStringLiteral("round.bmp"));
    QCOMPARE(image.Save(path), 0);

    CImage loaded;
    QCOMPARE(loaded.Load(path), 0);
    QVERIFY(!loaded.IsAttached());
    QCOMPARE(loaded.Width(), width);
    QCOMPARE(loaded.Height(), height);
    QCOMPARE(image.Lock(), 0);
    QCOMPARE(loaded.Lock(), 0);
    // Load expands 8-bit pictures to 24 bits. The palette from Create is a grey ramp, so an index
    // equals its grey level and shows up in all three channels.
    if (bitCount == 8) {
        QCOMPARE(loaded.BitCount(), 24);
        QCOMPARE(loaded.stride, int(CImage::StrideFor(width, 24)));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    QCOMPARE(loaded.Row(y)[3 * x + c], image.Row(y)[x]);
    } else {
        QCOMPARE(std::memcmp(loaded.header, image.header, sizeof(BITMAPINFOHEADER)), 0);
        QCOMPARE(std::memcmp(loaded.bits, image.bits, std::size_t(image.stride) * height), 0);
    }
    // Holds for the expanded picture too, whose rows grow from 16 to 40 bytes.
    QCOMPARE(loaded.header->biSizeImage, std::uint32_t(loaded.stride * height));
    loaded.Unlock();
    image.Unlock();
}

void TestEngineImage::qimageReadsOurBmp()
{
    EngineFixture fixture;
    CImage image;
    makePhoto(image, 9, 4);
    const QString path = m_dir.filePath(QStringLiteral("ours.bmp"));
    QCOMPARE(image.Save(path), 0);
    // Reading with Qt catches a mistake that Save and Load might share and so hide from the round
    // trip.
    QImage read(path);
    QVERIFY(!read.isNull());
    QCOMPARE(read.size(), QSize(9, 4));
    // Stored row y is displayed row height - 1 - y.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            QCOMPARE(read.pixel(x, 3 - y), qRgb(photoValue(x, y, 2), photoValue(x, y, 1), photoValue(x, y, 0)));
}

void TestEngineImage::weReadQimageBmp_data()
{
    QTest::addColumn<bool>("grey");
    QTest::newRow("colour") << false;
    QTest::newRow("8-bit grey") << true;
}

void TestEngineImage::weReadQimageBmp()
{
    QFETCH(bool, grey);
    EngineFixture fixture;
    QImage picture(11, 6, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    // The factors keep the channels at 200 or below for 11 x 6 pixels, so no value wraps.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 11; ++x)
            picture.setPixel(x, y, grey ? qRgb(x * 20, x * 20, x * 20) : qRgb(x * 20, y * 40, (x + y) * 10));
    const QString path = m_dir.filePath(QStringLiteral("qt.bmp"));
    QVERIFY(picture.save(path, "BMP"));

    CImage image;
    QCOMPARE(image.Load(path), 0);
    QCOMPARE(image.BitCount(), 24);
    QCOMPARE(image.Lock(), 0);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 11; ++x) {
            const QRgb expected = picture.pixel(x, 5 - y);
            const std::uint8_t *pixel = image.Row(y) + 3 * x;
            QCOMPARE(qRgb(pixel[2], pixel[1], pixel[0]), expected);
        }
    }
    image.Unlock();
}

void TestEngineImage::sizeFieldPromisingMore()
{
    EngineFixture fixture;
    // With the 20 bytes added below the file has 54 + 24 + 20 = 98 bytes, and its size field says
    // so. The surplus is kept as pixel data: biSizeImage becomes 44 and the last extra byte is
    // number 43.
    QByteArray file = bmpFile(4, 2, 24); // 2 rows of 12 bytes
    file.append(QByteArray(20, char(0x5a)));
    const std::uint32_t promised = std::uint32_t(file.size());
    std::memcpy(file.data() + 2, &promised, 4);
    const QString path = m_dir.filePath(QStringLiteral("more.bmp"));
    QVERIFY(writeFile(path, file));
    CImage image;
    QCOMPARE(image.Load(path), 0);
    QCOMPARE(image.Lock(), 0);
    QCOMPARE(image.header->biSizeImage, 24u + 20u);
    QCOMPARE(int(image.bits[24 + 19]), 0x5a);
    image.Unlock();

    // The same promise in a file that ends early.
    file.chop(1);
    // Now 97 bytes stand against a promised 98.
    QVERIFY(writeFile(path, file));
    const PanoDibHandle before = image.Handle();
    QCOMPARE(image.Load(path), int(PanoImageBadFile));
    QCOMPARE(image.Handle(), before); // the previous picture stays
}

void TestEngineImage::corruptFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    // Each case built with this starts from a valid 16 x 8 file of 438 bytes and then spoils part
    // of it, so the refusal can be traced to that change.
    const auto with = [](const std::function<void(QByteArray &)> &change) {
        QByteArray file = bmpFile(16, 8, 24);
        change(file);
        return file;
    };
    // Captures with by reference, which works because both lambdas are used up within this
    // function.
    const auto header = [&with](const std::function<void(BITMAPINFOHEADER &)> &change) {
        return with([&change](QByteArray &f) { changeHeader(f, change); });
    };
    QTest::newRow("wrong signature") << with([](QByteArray &f) { f[0] = 'P'; });
    QTest::newRow("header size 12") << header([](BITMAPINFOHEADER &h) { h.biSize = 12; });
    QTest::newRow("header size 124") << header([](BITMAPINFOHEADER &h) { h.biSize = 124; });
    QTest::newRow("width 0") << header([](BITMAPINFOHEADER &h) { h.biWidth = 0; });
    // A negative height marks a DIB whose rows run top-down, which Load does not accept.
    QTest::newRow("negative height") << header([](BITMAPINFOHEADER &h) { h.biHeight = -8; });
    QTest::newRow("16 bits") << header([](BITMAPINFOHEADER &h) { h.biBitCount = 16; });
    QTest::newRow("two planes") << header([](BITMAPINFOHEADER &h) { h.biPlanes = 2; });
    QTest::newRow("compressed") << header([](BITMAPINFOHEADER &h) { h.biCompression = 1; });
    // Leaves 433 bytes while the size field still says 438.
    QTest::newRow("rows cut short") << with([](QByteArray &f) { f.chop(5); });
    // The two headers together take 54 bytes.
    QTest::newRow("cut inside the header") << with([](QByteArray &f) { f.truncate(30); });
    QTest::newRow("4 GB size field in a 2 KB file") << with([](QByteArray &f) {
        f.resize(2048);
        const std::uint32_t size = 0xfffffff0u;
        std::memcpy(f.data() + 2, &size, 4);
    });
    // Rows of 210,000 bytes times 70,000 come to 14.7 billion, beyond 32 bits.
    QTest::newRow("70,000 x 70,000 in a short file") << header([](BITMAPINFOHEADER &h) {
        h.biWidth = 70000;
        h.biHeight = 70000;
    });
    // Within the 32-bit rule: the file's real length refuses it before any allocation.
    QTest::newRow("30,000 x 30,000 in a short file") << header([](BITMAPINFOHEADER &h) {
        // Rows of 90,000 bytes make 2.7 billion in total, which still fits an unsigned 32-bit
        // size.
        h.biWidth = 30000;
        h.biHeight = 30000;
    });
    // Four bytes times 0x40000000 entries is exactly 2 to the power 32, which would be 0 in 32-bit
    // arithmetic.
    QTest::newRow("huge palette count") << header([](BITMAPINFOHEADER &h) { h.biClrUsed = 0x40000000; });
    // Rows of 5.8 GB times 1.9 billion: a signed 64-bit product wraps to a
    // negative size, which a check of the largest block lets through.
    QTest::newRow("54-byte file whose rows times height wrap")
        << QByteArray::fromBase64("Qk12AAIAAAAAADYAAAAoAAAAABAAdG1wZnMBABgAAAAAAAAAAAAAAAAAADw8PDw8PDw8PDw8");
    // Rows of 2^33 - 4 bytes times 2^31 - 1 fall just short of 2^64, so a signed 64-bit product
    // would turn negative here as well.
    QTest::newRow("largest width and height") << header([](BITMAPINFOHEADER &h) {
        h.biWidth = 0x7fffffff;
        h.biHeight = 0x7fffffff;
        h.biBitCount = 32;
    });
}

void TestEngineImage::corruptFiles()
{
    QFETCH(QByteArray, file);
    EngineFixture fixture;
    // Gives Load a picture it could lose, so that comparing the handle afterwards means something.
    CImage image(2, 2, 24);
    const PanoDibHandle before = image.Handle();
    const QString path = m_dir.filePath(QStringLiteral("corrupt.bmp"));
    QVERIFY(writeFile(path, file));
    QCOMPARE(image.Load(path), int(PanoImageBadFile));
    QCOMPARE(image.Handle(), before);
    QCOMPARE(fixture.allocCalls, 1); // only the image made above
}

void TestEngineImage::loadArgumentsAndJpeg()
{
    EngineFixture fixture;
    CImage image;
    QCOMPARE(image.Load(QString()), int(PanoImageBadArgument));
    QCOMPARE(image.Load(m_dir.filePath(QStringLiteral("missing.bmp"))), int(PanoImageBadArgument));

    fixture.failDecode(QStringLiteral("/photos/rejected.jpg"), 5);
    QCOMPARE(image.Load(QStringLiteral("/photos/rejected.jpg")), int(PanoImageBadArgument));
    // The upper-case suffix still leads to the decoder. The photo is attached, not copied, so the
    // image holds the decoder's own handle.
    fixture.addPhoto(QStringLiteral("/photos/photo.JPEG"), 6, 3);
    QCOMPARE(image.Load(QStringLiteral("/photos/photo.JPEG")), 0);
    QVERIFY(image.IsAttached());
    QVERIFY(fixture.holdsDecoded(image.Handle()));
    QCOMPARE(image.Width(), 6);
    // The rejected photo and this one reached the decoder; the empty path and missing.bmp did not.
    QCOMPARE(fixture.decodeCalls, 2);

    // A decoded picture that is not a usable DIB goes back to the caller.
    QByteArray broken = makePhotoDib(6, 3);
    // A DIB begins with its info header, without the 14 bytes of a BMP file header, so the cast
    // applies to the start of the data.
    reinterpret_cast<BITMAPINFOHEADER *>(broken.data())->biBitCount = 16;
    fixture.addRawDib(QStringLiteral("/photos/broken.jpg"), broken);
    CImage other;
    QCOMPARE(other.Load(QStringLiteral("/photos/broken.jpg")), int(PanoImageBadFile));
    QCOMPARE(fixture.releaseCalls, 1);
    // Nor is one whose rows times its height wrap past 64 bits.
    QByteArray wrapping = makePhotoDib(6, 3);
    auto *huge = reinterpret_cast<BITMAPINFOHEADER *>(wrapping.data());
    // At 24 bits a row takes about 5.84 billion bytes. Times 1.94 billion rows that is about
    // 1.13e19, above the signed 64-bit limit of about 9.22e18.
    huge->biWidth = 0x74001000;
    huge->biHeight = 0x73666d70;
    fixture.addRawDib(QStringLiteral("/photos/wrapping.jpg"), wrapping);
    CImage third;
    QCOMPARE(third.Load(QStringLiteral("/photos/wrapping.jpg")), int(PanoImageBadFile));
    // Up by one again: each refused DIB is given back once.
    QCOMPARE(fixture.releaseCalls, 2);
}

void TestEngineImage::attachAndDetach()
{
    EngineFixture fixture;
    CImage owner(5, 2, 24);
    QCOMPARE(owner.Lock(), 0);
    owner.header->biSizeImage = 0; // wrong: Attach rewrites it
    owner.Unlock();
    // Detach hands the block over to the test, which has to free it at the end.
    const PanoDibHandle dib = owner.Detach();
    QVERIFY(owner.IsEmpty());
    QCOMPARE(fixture.freeCalls, 0);

    {
        CImage attached;
        QCOMPARE(attached.Attach(nullptr), int(PanoImageBadArgument));
        QCOMPARE(attached.Attach(dib), 0);
        QVERIFY(attached.IsAttached());
        QCOMPARE(attached.stride, 16);
        // Two rows of 16 bytes replace the 0 written above. The value is read through the raw
        // handle, so attaching changes the DIB itself.
        QCOMPARE(static_cast<BITMAPINFOHEADER *>(dib)->biSizeImage, 32u);
    } // an attached DIB is forgotten, not freed
    QCOMPARE(fixture.freeCalls, 0);

    CImage attached(dib);
    // The constructor attaches this time. Detach returns the handle whether or not the image owned
    // the block.
    QCOMPARE(attached.Detach(), dib);
    CImage empty;
    QVERIFY(!empty.Detach());

    CImage owned;
    QCOMPARE(owned.Attach(dib), 0);
    // Detach runs before the temporary is destroyed, which then has nothing left to free.
    const PanoDibHandle other = CImage(3, 3, 24).Detach();
    QCOMPARE(owned.Attach(other), 0); // the attached one is forgotten
    QCOMPARE(fixture.freeCalls, 0);
    // Both blocks were detached from their owners, so the test frees them. owned still refers to
    // the second one, but as an attached image it forgets the block when it goes.
    PanoFree(dib);
    PanoFree(other);
}

void TestEngineImage::fillAndBytes()
{
    EngineFixture fixture;
    CImage image(5, 3, 24);
    // The highest of the three bytes goes to the first byte of a pixel. With blue stored first,
    // 0x0000FF is therefore red.
    QCOMPARE(image.Fill(0x0000FF), 0);
    QCOMPARE(rowBytes(image, 2, 15), (QList<int> { 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255 }));
    QCOMPARE(image.Fill(0x123456), 0);
    QCOMPARE(rowBytes(image, 0, 3), (QList<int> { 0x12, 0x34, 0x56 }));
    QCOMPARE(image.Lock(), 0);
    image.FillBytes(7);
    // Five pixels take bytes 0 to 14, and byte 15 pads the row to 16.
    QCOMPARE(int(image.Row(2)[15]), 7); // padding too
    image.Unlock();

    CImage grey(4, 4, 8);
    QCOMPARE(grey.Fill(0), int(PanoImageBadFile));
}

void TestEngineImage::resize_data()
{
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QList<int>>("source"); // bytes, one row after another
    QTest::addColumn<QSize>("to");
    QTest::addColumn<QList<int>>("expected");
    // Width 3 to 2: column 1 sits at 1.5, halfway between 20 and 31.
    QTest::newRow("row to width 2") << 8 << QSize(3, 1) << QList<int> { 10, 20, 31 } << QSize(2, 1)
                                    << QList<int> { 10, 25 };
    QTest::newRow("column to height 2") << 8 << QSize(1, 3) << QList<int> { 10, 20, 31 } << QSize(1, 2)
                                        << QList<int> { 10, 25 };
    // Width 2 to 4: 0, 0.5, 1, 1.5; the last column has no right neighbour.
    QTest::newRow("upscale") << 8 << QSize(2, 1) << QList<int> { 10, 20 } << QSize(4, 1)
                             << QList<int> { 10, 15, 20, 20 };
    // Channels are mixed separately with the same weights, and halves round down: (20 + 31) / 2
    // gives 25 and (210 + 221) / 2 gives 215.
    QTest::newRow("24-bit") << 24 << QSize(3, 1) << QList<int> { 10, 100, 200, 20, 110, 210, 31, 121, 221 }
                            << QSize(2, 1) << QList<int> { 10, 100, 200, 25, 115, 215 };
    // 2 x 2 to 1 x 1 keeps the top-left sample (weights 256 and 0).
    QTest::newRow("2 x 2 to 1 x 1") << 8 << QSize(2, 2) << QList<int> { 40, 80, 120, 160 } << QSize(1, 1)
                                    << QList<int> { 40 };
}

void TestEngineImage::resize()
{
    QFETCH(int, bitCount);
    QFETCH(QSize, from);
    QFETCH(QList<int>, source);
    QFETCH(QSize, to);
    QFETCH(QList<int>, expected);
    EngineFixture fixture;
    // Bytes per pixel, so 8 and 24 bits share the loops. The source and expected lists hold pixel
    // bytes without padding.
    const int channels = bitCount / 8;
    CImage image(from.width(), from.height(), bitCount);
    QCOMPARE(image.Lock(), 0);
    for (int y = 0; y < from.height(); ++y)
        for (int i = 0; i < from.width() * channels; ++i)
            image.Row(y)[i] = std::uint8_t(source[y * from.width() * channels + i]);
    image.Unlock();

    CImage out;
    QCOMPARE(image.ResizeTo(out, to.width(), to.height()), 0);
    QCOMPARE(out.BitCount(), bitCount);
    QList<int> values;
    for (int y = 0; y < to.height(); ++y)
        values += rowBytes(out, y, to.width() * channels);
    QCOMPARE(values, expected);

    // An image is refused as its own target. For a width of 0 the test asks for a nonzero code
    // without fixing which.
    QCOMPARE(image.ResizeTo(image, 1, 1), int(PanoImageBadArgument));
    QVERIFY(image.ResizeTo(out, 0, 1) != 0);
}

void TestEngineImage::planesAndChannels()
{
    EngineFixture fixture;
    // The planes are read top row first: red has 1, 2 above 3, 4. Stored row 0 therefore starts
    // with blue 11, green 7 and red 3.
    const std::uint8_t red[4] = { 1, 2, 3, 4 }, green[4] = { 5, 6, 7, 8 }, blue[4] = { 9, 10, 11, 12 };
    CImage image;
    QCOMPARE(image.FromPlanes(red, green, blue, 2, 2), 0);
    // Stored row 0 is the planes' bottom row.
    QCOMPARE(rowBytes(image, 0, 6), (QList<int> { 11, 7, 3, 12, 8, 4 }));
    QCOMPARE(rowBytes(image, 1, 6), (QList<int> { 9, 5, 1, 10, 6, 2 }));

    CImage b, g, r, merged;
    QCOMPARE(image.SplitChannels(b, g, r), 0);
    // The split images keep the stored order, so row 1 of r is the top row of the red plane.
    QCOMPARE(rowBytes(r, 1, 2), (QList<int> { 1, 2 }));
    QCOMPARE(rowBytes(b, 0, 2), (QList<int> { 11, 12 }));
    QCOMPARE(merged.MergeChannels(b, g, r), 0);
    QCOMPARE(rowBytes(merged, 0, 6), rowBytes(image, 0, 6));
    QCOMPARE(rowBytes(merged, 1, 6), rowBytes(image, 1, 6));
    // b has a single 8-bit channel, which leaves nothing to split.
    QCOMPARE(b.SplitChannels(r, g, merged), int(PanoImageBadFile));
}

void TestEngineImage::copyAndCompare()
{
    EngineFixture fixture;
    CImage a, b(4, 3, 24), c(4, 3, 8);
    makePhoto(a, 4, 3);
    // Identical already holds before CopyTo fills b, and fails once the bit depth differs.
    // IsSameSize leaves the depth out.
    QVERIFY(CImage::Identical(&a, &b));
    QVERIFY(!CImage::Identical(&a, &c));
    QVERIFY(a.IsSameSize(c));
    CImage empty;
    QVERIFY(!CImage::Identical(&empty, &a));
    // An empty image does not even match itself.
    QVERIFY(!empty.IsSameSize(empty));

    QCOMPARE(a.CopyTo(b), 0);
    QCOMPARE(rowBytes(b, 2, 12), rowBytes(a, 2, 12));
    // CopyTo does not convert: a target of another depth is refused.
    QCOMPARE(a.CopyTo(c), int(PanoImageBadArgument));

    const PanoDibHandle before = b.Handle();
    // A format that already matches keeps the block, so the handle taken above stays good. Asking
    // for width 5 then changes the image.
    QCOMPARE(b.EnsureFormat(4, 3, 24), 0);
    QCOMPARE(b.Handle(), before);
    QCOMPARE(b.EnsureFormat(5, 3, 24), 0);
    QCOMPARE(b.Width(), 5);
}

ZT_TEST_GUILESS_MAIN(TestEngineImage)
#include "tst_engineimage.moc"
