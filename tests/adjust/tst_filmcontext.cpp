/*
 * Checks the operations that work through a FilmContext and a FilmImage: gamma, histograms with
 * automatic levels, contrast status codes and sharpening. One context is created before the first
 * test and shared by them all, so measured histograms and levelGain stay in it from one test to
 * the next. Levels need a fixed order: FilmHistograms measures a picture, FilmAutoLevels turns
 * that into a gain, and FilmApplyLevels uses it. Sharpening is compared with a slow reference
 * written out here.
 */
#include "testmain.h"

#include "filmcontext.h"
#include "testpicture.h"

#include <cmath>

class TestFilmContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void brightness_data();
    void brightness();
    void brightnessSixteenBit();
    void statusCodes();
    void autoLevels_data();
    void autoLevels();
    void levelsBrightenDarkPicture();
    void sharpen_data();
    void sharpen();
    void sharpenLeavesSmallPicturesAlone();

private:
    FilmContext *context = nullptr;
};

static FilmImage imageOf(TestPicture &picture)
{
    // The image holds a pointer obtained from the picture, not pixels of its own, so the picture
    // must outlive it. A const FilmImage still lets an operation change those pixels.
    return FilmImage { picture.width, picture.height, FilmFormatBgr8, picture.stride, picture.data() };
}

void TestFilmContext::initTestCase()
{
    // QTest runs this slot before the others and skips them if it fails, so the tests can use the
    // context without checking it.
    QCOMPARE(FilmCreateContext(&context), 0);
    QVERIFY(context);
}

void TestFilmContext::cleanupTestCase()
{
    QCOMPARE(FilmDestroyContext(context), 0);
}

void TestFilmContext::brightness_data()
{
    QTest::addColumn<int>("amount");
    // 0 and 255 are fixed points for all amounts; between them the values bend up for positive
    // amounts and down for negative ones.
    QTest::addColumn<QList<int>>("expected"); // for 0, 32, 64, 128, 192, 255
    QTest::newRow("+100") << 100 << QList<int> { 0, 52, 97, 177, 235, 255 };
    QTest::newRow("+50") << 50 << QList<int> { 0, 43, 83, 157, 221, 255 };
    QTest::newRow("-50") << -50 << QList<int> { 0, 23, 49, 102, 161, 255 };
    QTest::newRow("-100") << -100 << QList<int> { 0, 18, 41, 88, 141, 255 };
    QTest::newRow("0 changes nothing") << 0 << QList<int> { 0, 32, 64, 128, 192, 255 };
}

void TestFilmContext::brightness()
{
    QFETCH(int, amount);
    QFETCH(QList<int>, expected);
    const int inputs[6] = { 0, 32, 64, 128, 192, 255 };
    TestPicture picture(6, 1);
    for (int i = 0; i < 6; ++i)
        std::memset(picture.pixel(i, 0), inputs[i], 3);
    const FilmImage image = imageOf(picture);
    QCOMPARE(FilmApplyGamma(context, amount, &image), 0);
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 3; ++c)
            QCOMPARE(int(picture.pixel(i, 0)[c]), expected[i]);
    QVERIFY(picture.untouchedOutside());
}

void TestFilmContext::brightnessSixteenBit()
{
    // One row of 16-bit grey: black and white stay, mid-grey brightens.
    std::uint16_t row[3] = { 0, 30000, 65535 };
    // The stride is in bytes: three samples of two bytes make 6.
    const FilmImage image { 3, 1, FilmFormatGray16, 6, reinterpret_cast<uchar *>(row) };
    QCOMPARE(FilmApplyGamma(context, 100, &image), 0);
    QCOMPARE(row[0], std::uint16_t(0));
    QVERIFY(row[1] > 30000);
    QCOMPARE(row[2], std::uint16_t(65535));
}

void TestFilmContext::statusCodes()
{
    TestPicture picture = TestPicture::pattern(5, 5, 1);
    const TestPicture before = picture;
    FilmImage image = imageOf(picture);
    QCOMPARE(FilmApplyGamma(nullptr, 50, &image), -2);
    QCOMPARE(FilmHistograms(nullptr, &image), -2);
    QCOMPARE(FilmAutoLevels(nullptr), -2);
    QCOMPARE(FilmApplyLevels(nullptr, &image), -2);
    QCOMPARE(FilmApplyContrast(nullptr, 50, &image), -2);
    // Only the format changes; the size and the pixel pointer stay valid, so -2 can come only from
    // the format.
    image.format = 5;
    QCOMPARE(FilmApplyGamma(context, 50, &image), -2);
    QCOMPARE(FilmApplyContrast(context, 50, &image), -2);
    image.format = FilmFormatBgr16;
    // Histograms and levels refuse this format as well, which the comparison below backs up: after
    // all these refused calls the picture has to be untouched.
    QCOMPARE(FilmHistograms(context, &image), -2);
    QCOMPARE(FilmApplyLevels(context, &image), -2);
    QCOMPARE(picture, before);
    QCOMPARE(FilmCreateContext(nullptr), -2);
}

void TestFilmContext::autoLevels_data()
{
    QTest::addColumn<int>("grey"); // the picture's one value
    // All pixels share one bin, so the gain can be worked out by hand. The division is between
    // whole numbers: 255 / 31 gives 8, hence 8 x 0.9 for the dark grey. Where the level is 0 there
    // is nothing to divide by, and the expected gain is 1.
    QTest::addColumn<double>("gain");
    // Top bin above 2 %: level 254, g0 = 0.9 below 1, so its square root.
    QTest::newRow("white picture") << 255 << std::sqrt(0.9);
    QTest::newRow("black picture") << 0 << 1.0;
    // Grey 100 is linear 520, bin 32: level 31, g0 = (255 / 31) x 0.9.
    QTest::newRow("dark grey") << 100 << 8 * 0.9;
    // Grey 20 is linear 28, bin 1: level 0, gain 1.
    QTest::newRow("near black") << 20 << 1.0;
}

void TestFilmContext::autoLevels()
{
    QFETCH(int, grey);
    QFETCH(double, gain);
    TestPicture picture = TestPicture::filled(10, 10, grey, grey, grey);
    const FilmImage image = imageOf(picture);
    // Measuring comes first because FilmAutoLevels sees only the context; without it the gain
    // would follow from the picture of an earlier row.
    QCOMPARE(FilmHistograms(context, &image), 0);
    QCOMPARE(FilmAutoLevels(context), 0);
    QCOMPARE(context->levelGain, gain);
}

void TestFilmContext::levelsBrightenDarkPicture()
{
    // A dark picture measured and levelled: brighter, order kept, black stays.
    TestPicture picture(4, 1);
    const int values[4] = { 0, 40, 70, 100 };
    for (int i = 0; i < 4; ++i)
        std::memset(picture.pixel(i, 0), values[i], 3);
    const FilmImage image = imageOf(picture);
    FilmHistograms(context, &image);
    FilmAutoLevels(context);
    QVERIFY(context->levelGain > 1);
    QCOMPARE(FilmApplyLevels(context, &image), 0);
    QCOMPARE(int(picture.pixel(0, 0)[0]), 0);
    for (int i = 1; i < 4; ++i) {
        QVERIFY(picture.pixel(i, 0)[0] > values[i]);
        // Strictly greater, so the gain may not push two of these values into the same byte.
        QVERIFY(picture.pixel(i, 0)[0] > picture.pixel(i - 1, 0)[0]);
    }
}

// The sharpening formulas, one pixel at a time on a copy.
static TestPicture referenceSharpen(const TestPicture &in, int amount)
{
    TestPicture out = in;
    const int w = in.width, h = in.height;
    // The blur reaches two pixels to each side, so a picture needs at least 5 by 5 pixels to have
    // one that can be sharpened.
    if (w <= 4 || h <= 4)
        return out;
    auto luma = [&](int x, int y) {
        // The cast is there because pixel() isn't available on a const picture; the pixel is only
        // read.
        const unsigned char *p = const_cast<TestPicture &>(in).pixel(x, y);
        return (117 * p[0] + 601 * p[1] + 306 * p[2]) >> 10;
    };
    auto horizontal = [&](int x, int y) {
        // The weights 1, 4, 6, 4, 1 add up to 16, hence the shift by 4. It is done per row and
        // again after the column pass, and both roundings are part of the expected result.
        return (luma(x - 2, y) + 4 * luma(x - 1, y) + 6 * luma(x, y) + 4 * luma(x + 1, y) + luma(x + 2, y)) >> 4;
    };
    // Whole-number division: amount 100 gives threshold 0, 60 gives 2, 10 gives 4 and -40 gives 5.
    const int threshold = 4 - amount / 25;
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) {
            const int blurred = (horizontal(x, y - 2) + 4 * horizontal(x, y - 1) + 6 * horizontal(x, y)
                                    + 4 * horizontal(x, y + 1) + horizontal(x, y + 2))
                >> 4;
            const int diff = luma(x, y) - blurred;
            if (std::abs(diff) <= threshold)
                continue;
            // At amount 60 a difference of 10 adds 6000 >> 8 = 23; at -40 it adds -4000 >> 8 =
            // -16, which pulls the pixel towards the blur. The same step goes to all three
            // channels, so apart from clamping their differences stay.
            const int m = (diff * 10 * amount) >> 8;
            // Writes go to the copy while the luma is read from the input, so a pixel that is
            // already sharpened never feeds its neighbours.
            unsigned char *p = out.pixel(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = (unsigned char)std::clamp(p[c] + m, 0, 255);
        }
    return out;
}

void TestFilmContext::sharpen_data()
{
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("100, threshold 0") << 100 << 23 << 11;
    QTest::newRow("10, threshold 4") << 10 << 9 << 9;
    // At 5 by 5 only the centre pixel has its full surroundings, so it alone can change.
    QTest::newRow("60") << 60 << 5 << 5;
    QTest::newRow("negative softens") << -40 << 12 << 7;
}

void TestFilmContext::sharpen()
{
    QFETCH(int, amount);
    QFETCH(int, width);
    QFETCH(int, height);
    TestPicture picture = TestPicture::pattern(width, height, 11);
    const TestPicture expected = referenceSharpen(picture, amount);
    QVERIFY(!(expected == picture));
    QCOMPARE(FilmSharpen(picture.data(), width, height, picture.stride, amount), 0);
    QCOMPARE(picture, expected);
}

void TestFilmContext::sharpenLeavesSmallPicturesAlone()
{
    for (const QSize size : { QSize(4, 4), QSize(4, 30), QSize(30, 4), QSize(1, 1) }) {
        TestPicture picture = TestPicture::pattern(size.width(), size.height(), 5);
        const TestPicture before = picture;
        const FilmImage image = imageOf(picture);
        // Too small a picture is not an error: the status is 0 and the pixels stay.
        QCOMPARE(FilmSharpenImage(context, 100, &image), 0);
        QCOMPARE(picture, before);
    }
    // A low-contrast ripple (differences of at most 4) is below the
    // threshold of sharpness 10.
    TestPicture ripple(12, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            std::memset(ripple.pixel(x, y), 100 + ((x + y) % 2) * 4, 3);
    const TestPicture before = ripple;
    FilmSharpen(ripple.data(), 12, 12, ripple.stride, 10);
    QCOMPARE(ripple, before);
}

ZT_TEST_GUILESS_MAIN(TestFilmContext)
#include "tst_filmcontext.moc"
