/*
 * Puts every radial filter behind one function type, so that the same checks can run over all of
 * them as data rows. Each row holds a lambda that fixes the filter's own settings and leaves only
 * the picture open; the test slot fetches it, calls it and expects 1 back. The shared checks are
 * that neutral settings copy, flat colours survive, and nothing outside the output is written,
 * even for pictures one pixel wide. Two further tests look at the geometry of the circle warp and
 * the zoom blur directly.
 */
#include "testmain.h"

#include "filmradial.h"
#include "testpicture.h"

#include <functional>

using RadialFilter = std::function<int(const uchar *, int, int, int, uchar *)>;
// Lets QTest keep the function in a data column. The arguments are source, width, height, stride
// and destination; the one stride holds for both pictures.
Q_DECLARE_METATYPE(RadialFilter)

class TestFilmRadial : public QObject
{
    Q_OBJECT

private slots:
    void neutralSettingsCopy_data();
    void neutralSettingsCopy();
    void flatPicturesStayFlat_data();
    void flatPicturesStayFlat();
    void circleWarpBlackensOutside();
    void zoomBlurKeepsTheClearCentre();
    void staysInside_data();
    void staysInside();
};

// Fills the filter column with moderate settings. Every lambda is wrapped in RadialFilter because
// the row operator takes the type of its argument, and a bare lambda would not match the column's
// type.
static void addFilters()
{
    QTest::addColumn<RadialFilter>("filter");
    QTest::newRow("radial warp") << RadialFilter(
        [](const uchar *s, int w, int h, int st, uchar *d) { return FilmRadialWarp(s, w, h, st, d, -60, 30); });
    // The same function as the row above with both signs turned round, so that the two directions
    // of the warp are covered.
    QTest::newRow("pincushion") << RadialFilter(
        [](const uchar *s, int w, int h, int st, uchar *d) { return FilmRadialWarp(s, w, h, st, d, 70, -20); });
    QTest::newRow("circle warp") << RadialFilter(
        [](const uchar *s, int w, int h, int st, uchar *d) { return FilmCircleWarp(s, w, h, st, d, 60); });
    QTest::newRow("lens distort") << RadialFilter(
        [](const uchar *s, int w, int h, int st, uchar *d) { return FilmLensDistort(s, w, h, st, d, 50, 80); });
    QTest::newRow("gaussian") << RadialFilter(
        [](const uchar *s, int w, int h, int st, uchar *d) { return FilmRadialGaussianBlur(s, w, h, st, d, 2.5, 40); });
    QTest::newRow("blend") << RadialFilter(
        [](const uchar *s, int w, int h, int st, uchar *d) { return FilmRadialBlend(s, w, h, st, d, 50); });
    QTest::newRow("zoom blur") << RadialFilter(
        [](const uchar *s, int w, int h, int st, uchar *d) { return FilmRadialBlur(s, w, h, st, d, 30, 0); });
    QTest::newRow("zoom blur pyramid") << RadialFilter(
        [](const uchar *s, int w, int h, int st, uchar *d) { return FilmRadialBlurPyramid(s, w, h, st, d, 30, 0); });
}

void TestFilmRadial::neutralSettingsCopy_data()
{
    QTest::addColumn<RadialFilter>("filter");
    // The second setting is 40 on purpose: an amount of 0 alone has to switch the warp off.
    QTest::newRow("warp 0") << RadialFilter(
        [](const uchar *s, int w, int h, int st, uchar *d) { return FilmRadialWarp(s, w, h, st, d, 0, 40); });
    QTest::newRow("circle 0") << RadialFilter(
        [](const uchar *s, int w, int h, int st, uchar *d) { return FilmCircleWarp(s, w, h, st, d, 0); });
    // Factors of exactly 1024 sample every pixel on itself.
    QTest::newRow("lens 0, 0") << RadialFilter(
        [](const uchar *s, int w, int h, int st, uchar *d) { return FilmLensDistort(s, w, h, st, d, 0, 0); });
    QTest::newRow("zoom blur of length 0") << RadialFilter(
        [](const uchar *s, int w, int h, int st, uchar *d) { return FilmRadialBlur(s, w, h, st, d, 0, 0); });
    // Here too the last setting is not neutral, so sigma 0 must be enough to give a plain copy.
    QTest::newRow("gaussian of sigma 0") << RadialFilter(
        [](const uchar *s, int w, int h, int st, uchar *d) { return FilmRadialGaussianBlur(s, w, h, st, d, 0.0, 50); });
}

void TestFilmRadial::neutralSettingsCopy()
{
    QFETCH(RadialFilter, filter);
    const TestPicture source = TestPicture::pattern(45, 31, 3);
    TestPicture out(45, 31);
    QCOMPARE(filter(source.data(), 45, 31, source.stride, out.data()), 1);
    // Compares 45 * 3 = 135 bytes per row and so leaves any row padding out. The cast is needed to
    // call pixel() on the const source, which is only read.
    for (int y = 0; y < 31; ++y)
        QCOMPARE(std::memcmp(out.pixel(0, y), const_cast<TestPicture &>(source).pixel(0, y), 45 * 3), 0);
}

void TestFilmRadial::flatPicturesStayFlat_data()
{
    addFilters();
}

void TestFilmRadial::flatPicturesStayFlat()
{
    // Blurs of one colour are that colour; warps move it but keep it (the
    // circle warp aside, which blackens its outside).
    QFETCH(RadialFilter, filter);
    const TestPicture flat = TestPicture::filled(50, 36, 30, 140, 220);
    TestPicture out = TestPicture::filled(50, 36, 30, 140, 220);
    QCOMPARE(filter(flat.data(), 50, 36, flat.stride, out.data()), 1);
    // The middle pixel, (50 / 2, 36 / 2), is the one place where the same colour can be expected
    // of every row, since the circle warp turns the surroundings black.
    const unsigned char *centre = out.pixel(25, 18);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QList<int> { centre[0], centre[1], centre[2] }), (QList<int> { 30, 140, 220 }));
    QVERIFY(out.untouchedOutside());
}

void TestFilmRadial::circleWarpBlackensOutside()
{
    // Amount 100: the circle is the smaller half-size (here cy = 10).
    const TestPicture source = TestPicture::filled(40, 20, 200, 200, 200);
    TestPicture out(40, 20);
    QCOMPARE(FilmCircleWarp(source.data(), 40, 20, source.stride, out.data(), 100), 1);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            // Squared distance from the centre (20, 10), compared with 10 * 10. Pixel (31, 10) has
            // 121 and must be black; (30, 10) lies on the circle with exactly 100 and is left
            // unchecked, as are the pixels inside.
            const int d2 = (x - 20) * (x - 20) + (y - 10) * (y - 10);
            if (d2 > 100)
                QCOMPARE(int(out.pixel(x, y)[1]), 0);
        }
    // Without this check an output that is black all over would pass.
    QCOMPARE(int(out.pixel(20, 10)[1]), 200);
}

void TestFilmRadial::zoomBlurKeepsTheClearCentre()
{
    // Clear radius 0 keeps every block whose corner lies within r = 0.5 of
    // the half diagonal (here sqrt(48^2 + 32^2)): the four middle blocks.
    TestPicture source = TestPicture::pattern(96, 64, 9);
    TestPicture out(96, 64);
    QCOMPARE(FilmRadialBlur(source.data(), 96, 64, source.stride, out.data(), 20, 0), 1);
    // Rows 16 to 47 and columns 32 to 63 cover four blocks of 16 x 16. The farthest of their
    // top-left corners, (32, 16), is sqrt(16^2 + 16^2) = 22.6 from the centre; divided by the half
    // diagonal of 57.7 that is r = 0.39, below 0.5.
    for (int y = 16; y < 48; ++y)
        QCOMPARE(std::memcmp(out.pixel(32, y), source.pixel(32, y), 32 * 3), 0);
    // The block at (80, 48), r = 0.62, is blurred.
    bool changed = false;
    // One differing row is enough, because a blur may leave single rows of the block as they were.
    for (int y = 48; y < 64; ++y)
        changed = changed || std::memcmp(out.pixel(80, y), source.pixel(80, y), 16 * 3) != 0;
    QVERIFY(changed);
}

void TestFilmRadial::staysInside_data()
{
    QTest::addColumn<RadialFilter>("filter");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const QList<QSize> sizes { QSize(1, 1), QSize(1, 9), QSize(9, 1), QSize(13, 7), QSize(1300, 9) };
    // Every filter at every awkward size.
    struct Named
    {
        const char *name;
        RadialFilter filter;
    };
    // Settings are stronger than in addFilters(), to push sampling positions as far from the pixel
    // as possible. The member's type turns each lambda into a RadialFilter, so no wrapping is
    // needed here.
    const Named filters[] = {
        { "warp",
            [](const uchar *s, int w, int h, int st, uchar *d) { return FilmRadialWarp(s, w, h, st, d, -100, 100); } },
        { "circle",
            [](const uchar *s, int w, int h, int st, uchar *d) { return FilmCircleWarp(s, w, h, st, d, 100); } },
        { "lens",
            [](const uchar *s, int w, int h, int st, uchar *d) { return FilmLensDistort(s, w, h, st, d, 400, -300); } },
        { "gaussian",
            [](const uchar *s, int w, int h, int st, uchar *d) {
                return FilmRadialGaussianBlur(s, w, h, st, d, 6, 0);
            } },
        { "blend",
            [](const uchar *s, int w, int h, int st, uchar *d) { return FilmRadialBlend(s, w, h, st, d, 200); } },
        { "zoom",
            [](const uchar *s, int w, int h, int st, uchar *d) { return FilmRadialBlur(s, w, h, st, d, 255, -100); } },
        { "pyramid",
            [](const uchar *s, int w, int h, int st, uchar *d) {
                return FilmRadialBlurPyramid(s, w, h, st, d, 80, 0);
            } },
    };
    // Seven filters at five sizes make 35 rows. addRow() formats the name, as in "warp 1x9", so a
    // failure names both the filter and the size.
    for (const Named &f : filters)
        for (const QSize &size : sizes)
            QTest::addRow("%s %dx%d", f.name, size.width(), size.height()) << f.filter << size.width() << size.height();
}

void TestFilmRadial::staysInside()
{
    QFETCH(RadialFilter, filter);
    QFETCH(int, width);
    QFETCH(int, height);
    const TestPicture source = TestPicture::pattern(width, height, 17);
    // A filter may only read its source, so a copy taken beforehand is compared at the end. The
    // output's contents are not checked here, only that its surroundings are untouched.
    const TestPicture before = source;
    TestPicture out(width, height);
    QCOMPARE(filter(source.data(), width, height, source.stride, out.data()), 1);
    QVERIFY(out.untouchedOutside());
    QCOMPARE(source, before);
}

ZT_TEST_GUILESS_MAIN(TestFilmRadial)
#include "tst_filmradial.moc"
