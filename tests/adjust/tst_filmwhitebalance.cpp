/*
 * Tests the film white balance code at two levels: corrections of whole pictures, and the colour
 * maths beneath them. The picture tests correct a copy in place and compare it with fixed bytes or
 * with a second request that must end in the same place. The maths tests call the conversion, grey
 * world and matrix functions directly and check their numbers. One colour context is made before
 * the first test and shared by the tests that correct pictures. Pixels are stored as blue, green,
 * red.
 */
#include "testmain.h"

#include "filmwhitebalance.h"
#include "testpicture.h"

#include <cmath>

class TestFilmWhiteBalance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void neutralIsIdentity();
    void daylightOnGrey();
    void givenValuesAreClamped_data();
    void givenValuesAreClamped();
    void refusesBadArguments();
    void robertsonRoundTrip_data();
    void robertsonRoundTrip();
    void beyondLastIsotherm();
    void grayWorldGains();
    void grayWorldEstimateStaysInRange();
    void highlightsStayNeutral();
    void singularMatrix();

private:
    // Owned by this object from initTestCase to cleanupTestCase. QtTest runs those two once around
    // all the tests, so the same context serves one request after another.
    ColorContext *context = nullptr;
};

// The returned image borrows the picture's buffer, so the picture must outlive it and anything
// written through the image changes the picture. The non-const reference also keeps a temporary
// from being passed in.
static FilmImage imageOf(TestPicture &picture)
{
    return FilmImage { picture.width, picture.height, FilmFormatBgr8, picture.stride, picture.data() };
}

// Works on its own copy, so the source can serve again as the reference. The status code is not
// passed on; refusesBadArguments calls the library directly to see it.
static TestPicture balanced(const TestPicture &source, ColorContext *context, int mode, int temperature, int tint)
{
    TestPicture picture = source;
    const FilmImage image = imageOf(picture);
    const WhiteBalanceRequest request { mode, temperature, tint };
    FilmApplyWhiteBalance(context, &request, &image);
    return picture;
}

void TestFilmWhiteBalance::initTestCase()
{
    QCOMPARE(FilmCreateColorContext(&context), 0);
    QVERIFY(context);
}

void TestFilmWhiteBalance::cleanupTestCase()
{
    QCOMPARE(FilmDestroyColorContext(context), 0);
}

void TestFilmWhiteBalance::neutralIsIdentity()
{
    // Every code passes through the linear table and back unchanged.
    TestPicture picture(256, 1);
    for (int i = 0; i < 256; ++i)
        std::memset(picture.pixel(i, 0), i, 3);
    // Index 2 is red, so this pixel becomes 7, 7, 250. It puts one strongly coloured pixel among
    // the greys, which alone would not show channels being mixed.
    picture.pixel(7, 0)[2] = 250;
    const TestPicture before = picture;
    // 5000 K with tint 10 is the neutral white, so a given request with these values has to equal
    // the neutral mode, which is passed zeros here.
    QCOMPARE(balanced(picture, context, WhiteBalanceGiven, 5000, 10), before);
    QCOMPARE(balanced(picture, context, WhiteBalanceNeutral, 0, 0), before);
    const TestPicture pattern = TestPicture::pattern(13, 7, 9);
    QCOMPARE(balanced(pattern, context, WhiteBalanceGiven, 5000, 10), pattern);
}

void TestFilmWhiteBalance::daylightOnGrey()
{
    const TestPicture grey = TestPicture::filled(3, 3, 128, 128, 128);
    TestPicture picture = balanced(grey, context, WhiteBalanceGiven, 6500, 10);
    const unsigned char *p = picture.pixel(1, 1);
    // In the order blue, green, red: a scene white of 6500 K, above the neutral 5000 K, makes grey
    // warmer. Red rises from 128 to 159 and green to 146, while blue drops by one.
    QCOMPARE((QList<int> { p[0], p[1], p[2] }), (QList<int> { 127, 146, 159 }));
    QVERIFY(picture.untouchedOutside());
    // The preset of the same white gives the same result.
    QCOMPARE(balanced(grey, context, WhiteBalancePreset6500, 0, 0), picture);
}

void TestFilmWhiteBalance::givenValuesAreClamped_data()
{
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("tint");
    QTest::addColumn<int>("sameAsTemperature");
    QTest::addColumn<int>("sameAsTint");
    // The first pair is the request and the second the values it must be held to. Together the
    // rows fix the limits at 2000 to 12000 K and a tint of -150 to 150.
    QTest::newRow("20000 K") << 20000 << 10 << 12000 << 10;
    QTest::newRow("500 K") << 500 << 10 << 2000 << 10;
    QTest::newRow("tint -400") << 6000 << -400 << 6000 << -150;
    QTest::newRow("tint 999") << 6000 << 999 << 6000 << 150;
}

void TestFilmWhiteBalance::givenValuesAreClamped()
{
    QFETCH(int, temperature);
    QFETCH(int, tint);
    QFETCH(int, sameAsTemperature);
    QFETCH(int, sameAsTint);
    const TestPicture pattern = TestPicture::pattern(17, 5, 4);
    const TestPicture clamped = balanced(pattern, context, WhiteBalanceGiven, sameAsTemperature, sameAsTint);
    // The limit itself must change the picture. Otherwise two requests that both did nothing would
    // compare equal and prove nothing about clamping.
    QVERIFY(!(clamped == pattern));
    QCOMPARE(balanced(pattern, context, WhiteBalanceGiven, temperature, tint), clamped);
}

void TestFilmWhiteBalance::refusesBadArguments()
{
    TestPicture picture = TestPicture::pattern(4, 4, 2);
    const TestPicture before = picture;
    const FilmImage image = imageOf(picture);
    const WhiteBalanceRequest request { WhiteBalanceGiven, 3000, 0 };
    QCOMPARE(FilmApplyWhiteBalance(nullptr, &request, &image), -2);
    const WhiteBalanceRequest unknown { 9, 3000, 0 };
    QCOMPARE(FilmApplyWhiteBalance(context, &unknown, &image), -2);
    // The image points at this picture's pixels, so a write by either refused call would show up
    // here.
    QCOMPARE(picture, before);
    QCOMPARE(FilmCreateColorContext(nullptr), -2);
}

void TestFilmWhiteBalance::robertsonRoundTrip_data()
{
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("tint");
    QTest::newRow("2850 K") << 2850 << 0;
    QTest::newRow("5000 K, tint 10") << 5000 << 10;
    QTest::newRow("6500 K, tint -40") << 6500 << -40;
    QTest::newRow("11000 K, tint 120") << 11000 << 120;
}

void TestFilmWhiteBalance::robertsonRoundTrip()
{
    QFETCH(int, temperature);
    QFETCH(int, tint);
    // Both directions use the same layout: temperature in element 0, tint in element 1.
    const double in[2] = { double(temperature), double(tint) };
    double xy[2], out[2];
    FilmChromaticityFromCct(xy, in);
    QCOMPARE(FilmCctFromChromaticity(out, xy), 1);
    // The two directions interpolate the same table; they agree closely.
    QVERIFY2(std::fabs(out[0] - temperature) < temperature * 0.01, qPrintable(QString::number(out[0])));
    QVERIFY2(std::fabs(out[1] - tint) < 3, qPrintable(QString::number(out[1])));
}

void TestFilmWhiteBalance::beyondLastIsotherm()
{
    // Far to the red of the last line: the temperature of row 30.
    const double xy[2] = { 0.62, 0.36 };
    double out[2];
    FilmCctFromChromaticity(out, xy);
    // Row 30 stands at 600 reciprocal megakelvin, so the result is 1000000 / 600, about 1667 K. It
    // is the end of the table, not an extrapolated value.
    QCOMPARE(out[0], 1.0e6 / 600.0);
}

void TestFilmWhiteBalance::grayWorldGains()
{
    std::uint16_t linear[256];
    FilmBuildLinearTable(linear);
    double gb = 0, gg = 0, gr = 0;

    // Smaller than one block: no measurement, no correction.
    TestPicture small = TestPicture::filled(127, 300, 30, 90, 200);
    // A width of 127 is one short of a block, and the height of 300 cannot make up for it. The
    // call still returns 0; the gains, which started at 0, must be set to 1.
    QCOMPARE(FilmGrayWorldMeans(&gb, &gg, &gr, small.data(), 127, 300, small.stride, linear), 0);
    QCOMPARE((QList<double> { gb, gg, gr }), (QList<double> { 1, 1, 1 }));

    // Two whole blocks of one colour (and a remainder that is ignored): the
    // gains bring each channel's mean up to the largest.
    TestPicture picture = TestPicture::filled(300, 130, 100, 128, 160);
    for (int y = 0; y < 130; ++y)
        for (int x = 256; x < 300; ++x)
            std::memset(picture.pixel(x, y), 0, 3);
    QCOMPARE(FilmGrayWorldMeans(&gb, &gg, &gr, picture.data(), 300, 130, picture.stride, linear), 0);
    // Red has the largest mean, so its gain is 1 and the others are red's linear value divided by
    // their own. The ratios are taken on linear values, not on the codes 100, 128 and 160.
    const double blue = linear[100], green = linear[128], red = linear[160];
    QCOMPARE(gb, red / blue);
    QCOMPARE(gg, red / green);
    QCOMPARE(gr, 1.0);
}

void TestFilmWhiteBalance::grayWorldEstimateStaysInRange()
{
    // A picture with a deep blue cast and one with a deep red one: the
    // estimate is held to 3800..8500 K with no negative tint, so mode 1 ends
    // where the given mode with those clamped values ends.
    std::uint16_t linear[256];
    FilmBuildLinearTable(linear);
    const QList<QList<int>> casts { { 230, 120, 40 }, { 20, 90, 240 } };
    for (const QList<int> &cast : casts) {
        // 256 x 128 is exactly two blocks, so the whole picture is measured.
        const TestPicture picture = TestPicture::filled(256, 128, cast[0], cast[1], cast[2]);
        double gb, gg, gr;
        FilmGrayWorldMeans(&gb, &gg, &gr, picture.data(), 256, 128, picture.stride, linear);
        int temperature = 0, tint = 0;
        // The gains go in as red, green, blue, the reverse of the order in which
        // FilmGrayWorldMeans returns them.
        FilmEstimateTemperatureTint(&temperature, &tint, gr, gg, gb);
        // The estimate comes in steps of 50 K. It is not yet limited here, so the test applies the
        // limits itself below.
        QCOMPARE(temperature % 50, 0);
        const int expectedT = std::clamp(temperature, 3800, 8500);
        const int expectedTint = std::max(tint, 0);
        QCOMPARE(balanced(picture, context, WhiteBalanceGrayWorld, 0, 0),
            balanced(picture, context, WhiteBalanceGiven, expectedT, expectedTint));
    }
}

void TestFilmWhiteBalance::highlightsStayNeutral()
{
    // White under a scene white keeps its largest channel at full scale.
    const TestPicture white = TestPicture::filled(2, 2, 255, 255, 255);
    for (int temperature : { 3000, 9000 }) {
        TestPicture picture = balanced(white, context, WhiteBalanceGiven, temperature, 10);
        FilmSetWhiteBalance(temperature, 10);
        // The caps belong to the white set last, so they are read after FilmSetWhiteBalance has
        // been given the same values as the picture.
        const double *caps = filmWhiteBalanceCaps();
        QCOMPARE(std::max({ caps[0], caps[1], caps[2] }), 1.0);
        const unsigned char *p = picture.pixel(0, 0);
        QCOMPARE(std::max({ p[0], p[1], p[2] }), (unsigned char)255);
    }
}

void TestFilmWhiteBalance::singularMatrix()
{
    FilmMat3 singular, out;
    // The second triple is twice the first, so the determinant is 0 and there is no inverse. The
    // nines put in out below must survive the failed call.
    FilmMat3Set(&singular, 1, 2, 3, 2, 4, 6, 0, 1, 1);
    FilmMat3Set(&out, 9, 9, 9, 9, 9, 9, 9, 9, 9);
    QCOMPARE(FilmMat3Invert(&out, &singular), 0);
    QCOMPARE(out.m[4], 9.0);
    FilmMat3 m, inverse, product;
    // The determinant is 2 x 12 + 1 x 1 = 25, well away from zero, so the inverse exists.
    FilmMat3Set(&m, 2, 0, 1, 1, 3, 0, 0, 1, 4);
    QCOMPARE(FilmMat3Invert(&inverse, &m), 1);
    FilmMat3Mul(&product, &m, &inverse);
    // In a 3 x 3 matrix stored as nine values the diagonal sits at 0, 4 and 8, the multiples of 4.
    for (int k = 0; k < 9; ++k)
        QVERIFY(std::fabs(product.m[k] - (k % 4 == 0 ? 1.0 : 0.0)) < 1e-12);
}

ZT_TEST_GUILESS_MAIN(TestFilmWhiteBalance)
#include "tst_filmwhitebalance.moc"
