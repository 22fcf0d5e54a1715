/*
 * Pins down the building blocks of an image pyramid and the detail filter that works on several
 * levels. Halving, expanding and 16-bit smoothing are checked value by value against kernel sums
 * written out in the test, borders included, because edge pixels use shorter kernels than inner
 * ones. The detail filter is then run on whole pictures, where the tests look at properties: exact
 * copies, less noise, and no write outside the picture. Qt Test runs the private slots one by one
 * and feeds each slot that has a "_data" partner one row at a time; the tests share no state.
 */
#include "testmain.h"

#include "filmpyramid.h"
#include "testpicture.h"

class TestFilmPyramid : public QObject
{
    Q_OBJECT

private slots:
    void halveBorders();
    void expandBorders();
    void smoothKeepsBorder();
    void levelCount_data();
    void levelCount();
    void detailIdentityLevels_data();
    void detailIdentityLevels();
    void detailSmoothsNoise();
    void detailOnTinyPictures_data();
    void detailOnTinyPictures();
};

void TestFilmPyramid::halveBorders()
{
    // A 5 x 4 plane: the last column has no right neighbour (odd width), the
    // last row of centres (row 2) still has row 3 below it.
    const uchar s[4][5]
        = { { 10, 20, 30, 40, 50 }, { 60, 70, 80, 90, 100 }, { 15, 25, 35, 45, 55 }, { 5, 250, 3, 7, 9 } };
    // Five columns halve to three and four rows to two, so odd sizes round up. Output (x, y) is
    // centred on source (2x, 2y): out[1][1] sits on the 35 and comes to 863 >> 4 = 53.
    uchar out[2][3] = {};
    FilmHalveImage(&s[0][0], 5, 5, 4, &out[0][0], 3);
    // Corner: the plain 2 x 2 average.
    QCOMPARE(int(out[0][0]), (10 + 20 + 60 + 70) >> 2);
    // Top edge: 1-2-1 along the row, 1-1 down.
    QCOMPARE(int(out[0][1]), (20 + 2 * 30 + 40 + 70 + 2 * 80 + 90) >> 3);
    // Top-right corner of an odd width: columns 3 and 4, rows 0 and 1.
    QCOMPARE(int(out[0][2]), (40 + 50 + 90 + 100) >> 2);
    // Left edge: 1-1 across, 1-2-1 down.
    QCOMPARE(int(out[1][0]), (60 + 70 + 2 * (15 + 25) + 5 + 250) >> 3);
    // Inside: the full 1-2-1 by 1-2-1 kernel.
    QCOMPARE(int(out[1][1]), (70 + 2 * 80 + 90 + 2 * (25 + 2 * 35 + 45) + 250 + 2 * 3 + 7) >> 4);
    // Right edge of an odd width: 1-1 across, 1-2-1 down.
    QCOMPARE(int(out[1][2]), (90 + 100 + 2 * (45 + 55) + 7 + 9) >> 3);

    uchar single = 0;
    const uchar one = 77;
    // A single pixel has no neighbour on any side and must come through unchanged; the 0 in the
    // output beforehand shows whether it was written.
    FilmHalveImage(&one, 1, 1, 1, &single, 1);
    QCOMPARE(int(single), 77);
}

void TestFilmPyramid::expandBorders()
{
    // 2 x 2 into 3 x 4: odd width drops the last odd column; the last source
    // row and column stand in for their missing neighbours.
    const uchar s[2][2] = { { 10, 20 }, { 30, 41 } };
    uchar out[4][3];
    // 0xEE is 238, which occurs nowhere in the expected values, so an entry that was never written
    // fails the comparison.
    std::memset(out, 0xEE, sizeof out);
    FilmExpandImage(&out[0][0], 3, 3, 4, &s[0][0], 2);
    // Even positions copy a source value, and odd ones average two or four. The middle of the last
    // row counts 30 three times: 131 >> 2 = 32. Repeating the whole source row 30, 41 would give
    // 142 >> 2 = 35 instead.
    const uchar expected[4][3] = {
        { 10, (10 + 20) >> 1, 20 },
        { (10 + 30) >> 1, (10 + 20 + 30 + 41) >> 2, (20 + 41) >> 1 },
        { 30, (30 + 41) >> 1, 41 },
        { 30, (30 + 41 + 30 + 30) >> 2, 41 },
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x)
            QCOMPARE(int(out[y][x]), int(expected[y][x]));
}

void TestFilmPyramid::smoothKeepsBorder()
{
    std::int16_t plane[4][5] = { { 1, 2, 3, 4, 5 }, { -8, 40, -40, 8, 6 }, { 16, -16, 100, 2, 7 }, { 9, 9, 9, 9, 9 } };
    // The smoothing works in place, so the expected values need a copy of the input.
    std::int16_t original[4][5];
    std::memcpy(original, plane, sizeof plane);
    FilmSmooth16(&plane[0][0], 5, 5, 4);
    // The row pass is shifted before the column pass uses it, and the shift rounds down: -18 >> 2
    // is -5. For (1, 1) the three row results are 2, 8 and 21, giving (2 + 16 + 21) >> 2 = 9.
    auto h = [&](int x, int y) { return (original[y][x - 1] + 2 * original[y][x] + original[y][x + 1]) >> 2; };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            if (y == 0 || y == 3 || x == 0 || x == 4)
                QCOMPARE(plane[y][x], original[y][x]);
            else
                QCOMPARE(int(plane[y][x]), (h(x, y - 1) + 2 * h(x, y) + h(x, y + 1)) >> 2);
        }
}

void TestFilmPyramid::levelCount_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("count");
    // Counts halvings while the result stays at or above the minimum: 100 goes to 50 and 25, and
    // 12 would fall below 16. A minimum of 0 acts like 1, so 4 stops after 2 and 1.
    QTest::newRow("8 down to 1") << 8 << 1 << 3;
    QTest::newRow("100 down to 16") << 100 << 16 << 2;
    QTest::newRow("nothing to halve") << 3 << 4 << 0;
    QTest::newRow("minimum below 1") << 4 << 0 << 2;
}

void TestFilmPyramid::levelCount()
{
    QFETCH(int, size);
    QFETCH(int, minimum);
    QFETCH(int, count);
    QCOMPARE(FilmLevelCount(size, minimum), count);
}

void TestFilmPyramid::detailIdentityLevels_data()
{
    QTest::addColumn<int>("levels");
    QTest::newRow("0 copies") << 0;
    QTest::newRow("1 blends identical pictures") << 1;
    QTest::newRow("negative copies") << -3;
}

void TestFilmPyramid::detailIdentityLevels()
{
    QFETCH(int, levels);
    const TestPicture source = TestPicture::pattern(37, 21, 6);
    TestPicture out(37, 21);
    // One stride argument serves both pictures, so the output must have the same row layout as the
    // source. Success is 1 here.
    QCOMPARE(FilmMultiScaleDetail(source.data(), 37, 21, source.stride, out.data(), levels, 50), 1);
    for (int y = 0; y < 21; ++y)
        QCOMPARE(std::memcmp(out.data() + y * out.stride, source.data() + y * source.stride, 37 * 3), 0);
    QVERIFY(out.bytes.front() == TestPicture::GuardByte && out.bytes.back() == TestPicture::GuardByte);
}

void TestFilmPyramid::detailSmoothsNoise()
{
    // A flat picture has no detail to smooth; a noisy one loses some of its
    // pixel-to-pixel variation, more at the corners than at the centre.
    const TestPicture flat = TestPicture::filled(40, 40, 90, 120, 150);
    TestPicture out(40, 40);
    FilmMultiScaleDetail(flat.data(), 40, 40, flat.stride, out.data(), 8, 50);
    QCOMPARE(out, flat);

    const TestPicture noisy = TestPicture::pattern(64, 64, 8);
    const TestPicture before = noisy;
    TestPicture smoothed(64, 64);
    QCOMPARE(FilmMultiScaleDetail(noisy.data(), 64, 64, noisy.stride, smoothed.data(), 8, 50), 1);
    QCOMPARE(noisy, before);
    // Sums the red steps between horizontal neighbours in a 16 x 16 window. Only 15 steps per row
    // are taken, so x + 1 stays inside the window.
    auto roughness = [](TestPicture &p, int x0, int y0) {
        long sum = 0;
        for (int y = y0; y < y0 + 16; ++y)
            for (int x = x0; x < x0 + 15; ++x)
                sum += std::abs(p.pixel(x + 1, y)[2] - p.pixel(x, y)[2]);
        return sum;
    };
    TestPicture source = noisy;
    QVERIFY(roughness(smoothed, 0, 0) < roughness(source, 0, 0));
    // Each window is divided by its own source roughness, so a window that was noisier to begin
    // with does not tip the comparison. The cast comes first because an integer division would
    // drop the fraction.
    const double cornerRatio = double(roughness(smoothed, 0, 0)) / roughness(source, 0, 0);
    const double centreRatio = double(roughness(smoothed, 32, 32)) / roughness(source, 32, 32);
    QVERIFY2(cornerRatio < centreRatio, qPrintable(QString("%1 %2").arg(cornerRatio).arg(centreRatio)));
}

void TestFilmPyramid::detailOnTinyPictures_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1 x 1") << 1 << 1;
    QTest::newRow("1 x 9") << 1 << 9;
    QTest::newRow("9 x 1") << 9 << 1;
    QTest::newRow("6 x 6") << 6 << 6;
    QTest::newRow("odd 13 x 7") << 13 << 7;
}

void TestFilmPyramid::detailOnTinyPictures()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const TestPicture source = TestPicture::pattern(width, height, 12);
    TestPicture out(width, height);
    // A hundred levels is far more than these sizes can be halved, so the filter has to cope with
    // running out of pixels.
    QCOMPARE(FilmMultiScaleDetail(source.data(), width, height, source.stride, out.data(), 100, 50), 1);
    QVERIFY(out.untouchedOutside());
}

ZT_TEST_GUILESS_MAIN(TestFilmPyramid)
#include "tst_filmpyramid.moc"
