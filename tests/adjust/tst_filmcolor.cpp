/*
 * Checks colour operations on tiny pictures: contrast with saturation, grey conversion, toning,
 * the built-in lookup table and the vignette. A test either sends one pixel through runOnPixel or
 * fills a TestPicture, lets the operation change it in place, and compares the bytes in B, G, R
 * order. Expected values are worked out by hand in the data rows or come from the same integer
 * formulas written again here, so shifts and truncation must agree to the last bit. Several tests
 * also ask untouchedOutside() whether the operation stayed within its pixels.
 */
#include "testmain.h"

#include "filmcolor.h"
#include "filmlut.h"
#include "testpicture.h"

#include <cmath>

class TestFilmColor : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs a slot with the one of the same name plus _data and runs it once per row, so the
    // two names have to change together.
    void contrast_data();
    void contrast();
    void saturation_data();
    void saturation();
    void saturationStatus_data();
    void saturationStatus();
    void contrastThenSaturation_data();
    void contrastThenSaturation();
    void grayscale();
    void toning_data();
    void toning();
    void builtinLutNodes();
    void builtinLutGreyPixels();
    void vignette_data();
    void vignette();
};

// (B, G, R) of one pixel after an operation.
static QList<int> runOnPixel(int b, int g, int r, const std::function<void(TestPicture &)> &step)
{
    TestPicture picture = TestPicture::filled(1, 1, b, g, r);
    // The step works in place, so the bytes are read back after it. A QCOMPARE that fails inside
    // the lambda returns from the lambda, not from the test, and the caller still goes on to
    // compare the returned bytes.
    step(picture);
    const unsigned char *p = picture.pixel(0, 0);
    return { p[0], p[1], p[2] };
}

void TestFilmColor::contrast_data()
{
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    // k = contrast / 200; below 128 values move down by (64 - |i - 64|) k,
    // from 128 up by (64 - |i - 192|) k.
    QTest::newRow("+100 at 64") << 100 << 64 << 32;
    QTest::newRow("+100 at 100") << 100 << 100 << 86;
    QTest::newRow("+100 at 192") << 100 << 192 << 224;
    QTest::newRow("+100 keeps 0") << 100 << 0 << 0;
    // The formula moves 127 by (64 - 63) x 0.5 = 0.5 to 126.5, and 127 is expected; 255 moves to
    // 255.5 and must stay 255. These rows pin the rounding at the top of each half.
    QTest::newRow("+100 keeps 127") << 100 << 127 << 127;
    QTest::newRow("+100 keeps 128") << 100 << 128 << 128;
    QTest::newRow("+100 keeps 255") << 100 << 255 << 255;
    QTest::newRow("+50 at 64") << 50 << 64 << 48;
    QTest::newRow("-100 at 64") << -100 << 64 << 96;
    QTest::newRow("-100 at 192") << -100 << 192 << 160;
}

void TestFilmColor::contrast()
{
    QFETCH(int, contrast);
    QFETCH(int, in);
    QFETCH(int, out);
    const QList<int> result = runOnPixel(in, in, in,
        [&](TestPicture &p) { QCOMPARE(FilmContrastSaturation(p.data(), 1, 1, p.stride, contrast, 0), 1); });
    QCOMPARE(result, (QList<int> { out, out, out }));
}

void TestFilmColor::saturation_data()
{
    QTest::addColumn<int>("saturation");
    QTest::addColumn<QList<int>>("in");
    QTest::addColumn<QList<int>>("out");
    // The largest channel stays, and the others move by their distance to it: v - (max - v) x
    // saturation / 100, held at 0. At +100, 100 becomes 100 - 100 = 0 and 50 would become -100. At
    // +50 they become 50 and -25, so the last is again held to 0.
    QTest::newRow("+100 pushes away from the largest")
        << 100 << QList<int> { 200, 100, 50 } << QList<int> { 200, 0, 0 };
    QTest::newRow("+50 halfway") << 50 << QList<int> { 200, 100, 50 } << QList<int> { 200, 50, 0 };
    QTest::newRow("-100 pulls to the largest") << -100 << QList<int> { 200, 100, 50 } << QList<int> { 200, 200, 200 };
    // Equal channels have no distance to the largest, so no saturation amount can move them.
    QTest::newRow("grey stays") << 100 << QList<int> { 90, 90, 90 } << QList<int> { 90, 90, 90 };
    QTest::newRow("grey stays when desaturating") << -60 << QList<int> { 7, 7, 7 } << QList<int> { 7, 7, 7 };
}

void TestFilmColor::saturation()
{
    QFETCH(int, saturation);
    QFETCH(QList<int>, in);
    QFETCH(QList<int>, out);
    const QList<int> result = runOnPixel(in[0], in[1], in[2],
        [&](TestPicture &p) { QCOMPARE(FilmContrastSaturation(p.data(), 1, 1, p.stride, 0, saturation), 1); });
    QCOMPARE(result, out);
}

void TestFilmColor::saturationStatus_data()
{
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("grey64"); // what a grey 64 pixel becomes
    QTest::newRow("nothing to do") << 0 << 0 << 1 << 64;
    // The contrast is applied before the saturation is found out of range: the status is 0, yet 64
    // has already become 32. A caller can't take 0 to mean that the picture is unchanged.
    QTest::newRow("150 refused after the contrast") << 100 << 150 << 0 << 32;
    QTest::newRow("-101 refused") << 0 << -101 << 0 << 64;
    QTest::newRow("100 accepted") << 0 << 100 << 1 << 64;
}

void TestFilmColor::saturationStatus()
{
    QFETCH(int, contrast);
    QFETCH(int, saturation);
    QFETCH(int, status);
    QFETCH(int, grey64);
    TestPicture picture = TestPicture::filled(3, 2, 64, 64, 64);
    QCOMPARE(FilmContrastSaturation(picture.data(), 3, 2, picture.stride, contrast, saturation), status);
    // Reads the last pixel of the 3 by 2 picture, which is reached only if the operation steps
    // through both columns and rows.
    QCOMPARE(int(picture.pixel(2, 1)[1]), grey64);
    QVERIFY(picture.untouchedOutside());
}

void TestFilmColor::contrastThenSaturation_data()
{
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("saturation");
    QTest::newRow("+25, +30") << 25 << 30;
    QTest::newRow("-100, -60") << -100 << -60;
    // Beyond +-200 the contrast table rises and falls and clips.
    QTest::newRow("+300, +40") << 300 << 40;
    // Here k is -2.25, so 64 goes up to 208 while 100 reaches only 163. The table can reverse the
    // order of two channels, so the largest channel has to be found after the contrast, not before
    // it.
    QTest::newRow("-450, -100") << -450 << -100;
}

void TestFilmColor::contrastThenSaturation()
{
    // One call folds the contrast table into the saturation's lookups where
    // it can; the result is that of the two steps one after another.
    QFETCH(int, contrast);
    QFETCH(int, saturation);
    const TestPicture source = TestPicture::pattern(67, 13, 9);
    TestPicture together = source, apart = source;
    QCOMPARE(FilmContrastSaturation(together.data(), 67, 13, together.stride, contrast, saturation), 1);
    FilmContrastSaturation(apart.data(), 67, 13, apart.stride, contrast, 0);
    FilmContrastSaturation(apart.data(), 67, 13, apart.stride, 0, saturation);
    // Without this check the comparison below would also pass if no call changed anything.
    QVERIFY(!(apart == source));
    QCOMPARE(together, apart);
}

void TestFilmColor::grayscale()
{
    TestPicture picture = TestPicture::pattern(7, 5, 3);
    TestPicture before = picture;
    QCOMPARE(FilmGrayscale(picture.data(), 7, 5, picture.stride), 1);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const unsigned char *in = before.pixel(x, y);
            // The weights add up to 1024, so the shift by 10 brings white back to exactly 255; the
            // fraction is dropped, not rounded.
            const int luma = (306 * in[2] + 601 * in[1] + 117 * in[0]) >> 10;
            const unsigned char *p = picture.pixel(x, y);
            QCOMPARE((QList<int> { p[0], p[1], p[2] }), (QList<int> { luma, luma, luma }));
        }
    QVERIFY(picture.untouchedOutside());
}

// Toning worked out from its formulas for one pixel.
static QList<int> tonedPixel(int b, int g, int r, int tr, int tg, int tb, int strength, bool preserve)
{
    // Takes R, G, B, unlike the enclosing function, which takes the pixel as B, G, R. The weights
    // of each chroma row add up to 0, so a grey has no chroma. Negative sums shift down towards
    // minus infinity, and the operation under test must do the same.
    auto ycc = [](int r, int g, int b) {
        return std::array<int, 3> { (306 * r + 601 * g + 117 * b) >> 10, (513 * b - 340 * g - 173 * r) >> 10,
            (512 * r - 429 * g - 83 * b) >> 10 };
    };
    // The way to luma and chroma and back is not an identity in these formulas: with weight 0 the
    // blue 30 of the first data row would come back as 8. Strength 0 therefore has to leave before
    // any conversion.
    if (strength == 0)
        return { b, g, r };
    // Turns percent into 1024ths: 50 gives 512 and 100 gives 1024. The strength is not held to a
    // range, so 250 gives 2560 and -40 gives -409, and the blends below then extrapolate.
    const int w = int(std::trunc(strength * 10.24 + 0.5));
    const auto t = ycc(tr, tg, tb);
    const auto c = ycc(r, g, b);
    // The toned chroma adds the tone's chroma scaled by the pixel's luma to the pixel's chroma
    // scaled by the tone's luma. For a grey pixel the second term is 0, so the tone's colour fades
    // with the pixel's brightness.
    const int cbStar = (t[1] * c[0] + t[0] * c[1]) >> 8;
    const int crStar = (t[2] * c[0] + t[0] * c[2]) >> 8;
    int cb = (c[1] * (1024 - w) + cbStar * w) >> 10;
    int cr = (c[2] * (1024 - w) + crStar * w) >> 10;
    int y = c[0];
    if (preserve) {
        // Bright pixels get back part of their own chroma. Up to luma 85 h is 0 and the tone acts
        // fully; the sepia row has luma 95, so h = 142 - 128 = 14 of 256; at luma 255 it is 254
        // and nearly all the original chroma returns.
        const int h = std::max(0, ((3 * y) >> 1) - 128);
        cb = (cb * (256 - h) + c[1] * h) >> 8;
        cr = (cr * (256 - h) + c[2] * h) >> 8;
    } else {
        // Without preserve the luma is scaled by the tone's as well. In the blue row the tone's
        // luma is 64 and the pixel's 95, so at full strength the result is (64 x 95) >> 8 = 23.
        y = (y * (1024 - w) + ((t[0] * y) >> 8) * w) >> 10;
    }
    auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    // Returned as B, G, R to match runOnPixel. Strong tones and extrapolated strengths can leave
    // the byte range, so each channel is clamped at the very end, after all the blending.
    return { clamp((1024 * y + 2164 * cb) >> 10), clamp((1024 * y - 352 * cb - 731 * cr) >> 10),
        clamp((1024 * y + 1437 * cr) >> 10) };
}

void TestFilmColor::toning_data()
{
    QTest::addColumn<QList<int>>("pixel"); // B, G, R
    QTest::addColumn<QList<int>>("tone"); // R, G, B
    QTest::addColumn<int>("strength");
    QTest::addColumn<bool>("preserve");
    QTest::newRow("strength 0 changes nothing") << QList<int> { 30, 120, 200 } << QList<int> { 255, 0, 0 } << 0 << true;
    QTest::newRow("sepia tone, preserved luma")
        << QList<int> { 60, 90, 120 } << QList<int> { 112, 66, 20 } << 50 << true;
    QTest::newRow("blue tone, toned luma") << QList<int> { 60, 90, 120 } << QList<int> { 20, 60, 200 } << 100 << false;
    QTest::newRow("dark pixel, full strength")
        << QList<int> { 10, 20, 30 } << QList<int> { 255, 128, 0 } << 100 << true;
    QTest::newRow("extrapolated strength") << QList<int> { 100, 100, 100 } << QList<int> { 255, 0, 0 } << 250 << false;
    QTest::newRow("negative strength") << QList<int> { 100, 150, 50 } << QList<int> { 0, 255, 0 } << -40 << true;
}

void TestFilmColor::toning()
{
    QFETCH(QList<int>, pixel);
    QFETCH(QList<int>, tone);
    QFETCH(int, strength);
    QFETCH(bool, preserve);
    const QList<int> result = runOnPixel(pixel[0], pixel[1], pixel[2], [&](TestPicture &p) {
        QCOMPARE(
            FilmColorTone(p.data(), 1, 1, p.stride, uchar(tone[0]), uchar(tone[1]), uchar(tone[2]), strength, preserve),
            1);
    });
    QCOMPARE(result, tonedPixel(pixel[0], pixel[1], pixel[2], tone[0], tone[1], tone[2], strength, preserve));
    // Checked against the input itself, so that this row doesn't depend on tonedPixel.
    if (strength == 0)
        QCOMPARE(result, pixel);
}

// The built-in look's fixed nodes: its grey axis and pure-colour corners.
static const int greyAxis[17][3] = {
    { 0, 0, 0 },
    { 5, 8, 12 },
    { 11, 17, 22 },
    { 15, 26, 34 },
    { 20, 42, 40 },
    { 32, 66, 59 },
    { 51, 98, 82 },
    { 65, 127, 97 },
    { 100, 150, 126 },
    { 144, 178, 154 },
    { 181, 200, 183 },
    { 211, 221, 205 },
    { 230, 236, 217 },
    { 242, 247, 232 },
    { 249, 252, 236 },
    { 252, 255, 246 },
    { 255, 255, 255 },
};

void TestFilmColor::builtinLutNodes()
{
    const FilmLut3d &lut = filmBuiltinLut();
    auto node = [&](int b, int g, int r) {
        const int i = FilmLut3d::index(b, g, r);
        return QList<int> { lut.plane[0][i], lut.plane[1][i], lut.plane[2][i] };
    };
    for (int k = 0; k < 17; ++k)
        QCOMPARE(node(k, k, k), (QList<int> { greyAxis[k][0], greyAxis[k][1], greyAxis[k][2] }));
    // A node is addressed as (b, g, r) and its planes hold B, G, R as well, so these three corners
    // are pure blue, green and red. Swapped axes or planes would show here, though hardly on the
    // grey axis.
    QCOMPARE(node(16, 0, 0), (QList<int> { 223, 37, 0 }));
    QCOMPARE(node(0, 16, 0), (QList<int> { 1, 217, 69 }));
    QCOMPARE(node(0, 0, 16), (QList<int> { 21, 70, 246 }));

    // A film look between the nodes: no channel falls as any input rises.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 17; ++r)
            for (int g = 0; g < 17; ++g)
                for (int b = 0; b < 17; ++b) {
                    const int v = lut.plane[c][FilmLut3d::index(b, g, r)];
                    // Comparing each node with its next neighbour along one axis is enough, since
                    // the order carries on along the whole line. The guards keep the index within
                    // the 17 nodes.
                    if (b < 16)
                        QVERIFY(lut.plane[c][FilmLut3d::index(b + 1, g, r)] >= v);
                    if (g < 16)
                        QVERIFY(lut.plane[c][FilmLut3d::index(b, g + 1, r)] >= v);
                    if (r < 16)
                        QVERIFY(lut.plane[c][FilmLut3d::index(b, g, r + 1)] >= v);
                }
}

void TestFilmColor::builtinLutGreyPixels()
{
    // A grey on a node's input value takes that node's value exactly.
    TestPicture picture(16, 1);
    // Nodes lie 16 input steps apart, so k stops at 15, input 240. Node 16 stands for input 256,
    // which a byte can't reach.
    for (int k = 0; k < 16; ++k)
        std::memset(picture.pixel(k, 0), 16 * k, 3);
    QCOMPARE(FilmApplyBuiltinLut(picture.data(), 16, 1, picture.stride), 1);
    for (int k = 0; k < 16; ++k) {
        const unsigned char *p = picture.pixel(k, 0);
        QCOMPARE((QList<int> { p[0], p[1], p[2] }), (QList<int> { greyAxis[k][0], greyAxis[k][1], greyAxis[k][2] }));
    }
    QVERIFY(picture.untouchedOutside());

    // Off the nodes: the trilinear formula over the eight surrounding nodes.
    const FilmLut3d &lut = filmBuiltinLut();
    const int samples[][3] = { { 255, 255, 255 }, { 136, 40, 250 }, { 3, 200, 77 } };
    for (const auto &s : samples) {
        const QList<int> result
            = runOnPixel(s[0], s[1], s[2], [](TestPicture &p) { FilmApplyBuiltinLut(p.data(), 1, 1, p.stride); });
        for (int c = 0; c < 3; ++c) {
            int sum = 0;
            for (int corner = 0; corner < 8; ++corner) {
                int weight = 1, node[3];
                for (int axis = 0; axis < 3; ++axis) {
                    const bool upper = corner & (1 << axis);
                    // The high four bits pick the cell and the low four the place inside it: 136
                    // lies in cell 8 at 8/16, and 255 in cell 15 at 15/16. Its upper neighbour is
                    // node 16, which is why an axis has 17 nodes.
                    const int f = s[axis] & 15;
                    node[axis] = (s[axis] >> 4) + (upper ? 1 : 0);
                    weight *= upper ? f : 16 - f;
                }
                sum += weight * lut.plane[c][FilmLut3d::index(node[0], node[1], node[2])];
            }
            // The eight weights add up to 16 x 16 x 16 = 4096, hence the shift by 12. The sum is
            // divided once at the end; rounding after each axis could give another byte.
            QCOMPARE(result[c], sum >> 12);
        }
    }
}

void TestFilmColor::vignette_data()
{
    QTest::addColumn<int>("amount");
    QTest::addRow("darken 100") << 100;
    QTest::addRow("darken 37") << 37;
    QTest::addRow("brighten -100 (held to 255)") << -100;
    QTest::addRow("brighten -400 (weights held)") << -400;
}

void TestFilmColor::vignette()
{
    QFETCH(int, amount);
    const int width = 9, height = 6;
    TestPicture picture = TestPicture::filled(width, height, 200, 120, 40);
    QCOMPARE(FilmVignette(picture.data(), width, height, picture.stride, amount), 1);
    // For 9 by 6 pixels the centre is (5, 3) and r2 is 25 + 9 = 34, so pixel (0, 0) lies exactly
    // at distance R.
    const int cx = (width + 1) >> 1, cy = (height + 1) >> 1;
    const double r2 = cx * cx + cy * cy; // 41: below 4096, so no shift
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            // The weight is in 1024ths. At amount 100 and distance R it is 1024 / 16 = 64, which
            // turns 200 into 12. At -400 the power reaches 4^8 there, so the weight has to be held
            // at 65535 before the channels are held at 255.
            const double weight = std::min(65535.0, std::trunc(std::pow(4.0, -0.02 * amount * d2 / r2) * 1024 + 0.5));
            const unsigned char *p = picture.pixel(x, y);
            const int expected[3] = { int(std::min(255.0, std::floor(200 * weight / 1024))),
                int(std::min(255.0, std::floor(120 * weight / 1024))),
                int(std::min(255.0, std::floor(40 * weight / 1024))) };
            QCOMPARE((QList<int> { p[0], p[1], p[2] }), (QList<int> { expected[0], expected[1], expected[2] }));
        }
    // The centre keeps its full brightness; amount 100 leaves 1/16 at distance R.
    QCOMPARE(int(picture.pixel(cx, cy)[0]), 200);
    QVERIFY(picture.untouchedOutside());
}

// The class is declared in a .cpp file, so its moc output has to be included after it for Q_OBJECT
// to link.
ZT_TEST_GUILESS_MAIN(TestFilmColor)
#include "tst_filmcolor.moc"
