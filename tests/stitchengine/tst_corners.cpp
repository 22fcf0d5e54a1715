/*
 * Checks corner detection on drawn pictures whose corner positions are known. DetectCorners
 * collects candidates strongest first in corners, sets spacing to suit the region's size and
 * writes the points that are far enough apart to the caller's array, returning their number.
 * choice() fills corners by hand to test the thinning alone, and greyPatch() tests the smoothed
 * grey values of GetGreyPatch. Regions are given as left, right, top, bottom with both ends
 * included.
 */
#include "testmain.h"

#include "enginefixture.h"
#include "image.h"
#include "rosenfeldcorner.h"
#include "syntheticscene.h"

#include <cstdlib>

namespace {

PixelSource flat(std::uint8_t grey)
{
    return [grey](int, int, std::uint8_t bgr[3]) { bgr[0] = bgr[1] = bgr[2] = grey; };
}

// Dark squares of 9 x 9 pixels on white with their top-left corners here.
const QList<QPoint> squares { { 12, 10 }, { 40, 22 }, { 70, 8 }, { 25, 45 }, { 60, 50 } };

// Square bounds are half open: the first covers columns 12 to 20 and rows 10 to 18, so its corner
// pixels lie 8 apart, not 9.
PixelSource squaresPicture()
{
    return [](int x, int y, std::uint8_t bgr[3]) {
        bool inside = false;
        for (const QPoint &s : squares)
            inside = inside || (x >= s.x() && x < s.x() + 9 && y >= s.y() && y < s.y() + 9);
        bgr[0] = bgr[1] = bgr[2] = inside ? 30 : 230;
    };
}

} // namespace

class TestCorners : public QObject
{
    Q_OBJECT

private slots:
    void noCorners_data();
    void noCorners();
    void cornersOfSquares();
    void spacing_data();
    void spacing();
    void choice_data();
    void choice();
    void greyPatch();
};

void TestCorners::noCorners_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("uniform");
    QTest::newRow("uniform region") << 60 << true;
    // Three rows leave no row two pixels from both edges.
    QTest::newRow("three rows of squares") << 3 << false;
}

void TestCorners::noCorners()
{
    QFETCH(int, rows);
    QFETCH(bool, uniform);
    EngineFixture fixture;
    CImage image;
    QVERIFY(makeImage(image, 90, 70, uniform ? flat(128) : squaresPicture()));
    // The three-row region, rows 9 to 11, still contains the upper corners of the square at (12,
    // 10), so an empty result there comes from the region's height and not from a blank picture.
    CRosenfeldCorner detector(image, CornerRegion { 5, 84, 9, 9 + rows - 1 }, 4, 1);
    POINT points[40];
    QCOMPARE(detector.DetectCorners(40, points), 0);
    QVERIFY(detector.corners.empty());
}

void TestCorners::cornersOfSquares()
{
    EngineFixture fixture;
    CImage image;
    QVERIFY(makeImage(image, 90, 70, squaresPicture()));
    // Leaves room around the squares, which reach to column 78 and row 58.
    const CornerRegion region { 3, 86, 2, 66 };
    CRosenfeldCorner detector(image, region, 4, 1);
    POINT points[40];
    const int n = detector.DetectCorners(40, points);
    // Each square has four corners; the smoothing moves them by a pixel or two.
    QVERIFY2(n >= int(squares.size()) * 4 && n <= 40, qPrintable(QString::number(n)));
    QList<int> found(squares.size(), 0);
    for (int i = 0; i < n; ++i) {
        bool near = false;
        for (int s = 0; s < squares.size(); ++s) {
            for (int dx : { 0, 8 }) {
                for (int dy : { 0, 8 }) {
                    // Corners of one square are 8 apart and the squares lie further from each
                    // other, so the tolerance boxes do not overlap and a point counts for one
                    // square at most.
                    if (std::abs(points[i].x - squares[s].x() - dx) <= 2
                        && std::abs(points[i].y - squares[s].y() - dy) <= 2) {
                        near = true;
                        ++found[s];
                    }
                }
            }
        }
        QVERIFY2(near, qPrintable(QStringLiteral("corner at %1, %2").arg(points[i].x).arg(points[i].y)));
    }
    for (int s = 0; s < squares.size(); ++s)
        QVERIFY2(found[s] >= 4, qPrintable(QString::number(s)));
}

// The rows fit a twentieth of the shorter side, rounded down and held at 32: 639 / 20 gives 31,
// while 700 / 20 = 35 becomes 32.
void TestCorners::spacing_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("spacing");
    QTest::newRow("99 x 300") << 99 << 300 << 4;
    QTest::newRow("200 x 300") << 200 << 300 << 10;
    QTest::newRow("639 x 700") << 639 << 700 << 31;
    QTest::newRow("700 x 900") << 700 << 900 << 32;
}

void TestCorners::spacing()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, spacing);
    EngineFixture fixture;
    CImage image;
    QVERIFY(makeImage(image, width + 4, height + 4, SyntheticScene(7, 10).Crop(0, 0)));
    // The region spans exactly width by height pixels, so the 4 extra pixels of the picture leave
    // a margin of 2 on each side.
    CRosenfeldCorner detector(image, CornerRegion { 2, width + 1, 2, height + 1 }, 4, 1);
    POINT points[40];
    const int n = detector.DetectCorners(40, points);
    // Read after DetectCorners, because the 4 passed to the constructor is not what the larger
    // regions end up with.
    QCOMPARE(detector.spacing, spacing);
    QVERIFY(n >= 10);
    // Of the many candidates, those at the strength where the count passes
    // 80 and above, strongest first.
    const std::vector<CornerCandidate> &kept = detector.corners;
    QVERIFY(kept.size() > 80);
    QVERIFY(std::is_sorted(kept.begin(), kept.end(), [](auto &a, auto &b) { return a.strength > b.strength; }));
    // Ties at the weakest strength are kept together: 78 stronger candidates and 5 at the next
    // strength would give 83.
    QVERIFY(std::count_if(kept.begin(), kept.end(), [&](auto &c) { return c.strength > kept.back().strength; }) <= 80);
    // Two points may be close along one axis as long as the other distance exceeds the spacing.
    // With j < i each pair is visited once.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < i; ++j)
            QVERIFY(std::abs(points[i].x - points[j].x) > spacing || std::abs(points[i].y - points[j].y) > spacing);
}

void TestCorners::choice_data()
{
    // Candidates strongest first, relative to the region's corner (10, 20).
    QTest::addColumn<QList<QPoint>>("candidates");
    QTest::addColumn<QList<QPoint>>("expected");
    QList<QPoint> spread;
    QList<QPoint> strongest;
    for (int i = 0; i < 100; ++i) {
        // Multiplying by 7 modulo 10 visits the columns as 0, 7, 4, 1 and so on, each once per
        // row, so the points do not come in left-to-right order. Neighbours are 9 apart, more than
        // the spacing of 4, so the first 40 all survive.
        const QPoint p((i * 7 % 10) * 9, (i / 10) * 9);
        spread << p;
        if (i < 40)
            strongest << p + QPoint(10, 20);
    }
    QTest::newRow("40 of 100 spaced") << spread << strongest;
    // (8, 5) is 3 away from the stronger (5, 5) and drops out. The others gain the region's
    // corner: (30, 5) becomes (40, 25).
    QTest::newRow("3 px apart: the first")
        << QList<QPoint> { { 5, 5 }, { 8, 5 }, { 30, 5 } } << QList<QPoint> { { 15, 25 }, { 40, 25 } };
    // Crowded only when within 4 along both axes.
    QTest::newRow("the spacing's edge") << QList<QPoint> { { 5, 5 }, { 10, 9 }, { 5, 10 }, { 9, 9 } }
                                        << QList<QPoint> { { 15, 25 }, { 20, 29 }, { 15, 30 } };
}

void TestCorners::choice()
{
    QFETCH(QList<QPoint>, candidates);
    QFETCH(QList<QPoint>, expected);
    CImage unused;
    CRosenfeldCorner detector(unused, CornerRegion { 10, 200, 20, 200 }, 4, 1);
    // Falling strengths keep the list in the order ChooseCorners works through, strongest first.
    int strength = 1000;
    for (const QPoint &c : candidates)
        detector.corners.push_back(CornerCandidate { c.x(), c.y(), strength-- });
    POINT points[40];
    // In the last data row (10, 9) is 5 columns from (5, 5) and stays, (5, 10) is 5 rows from it
    // and stays, and (9, 9) is 4 away along both axes and goes.
    const int n = detector.ChooseCorners(40, points);
    QList<QPoint> chosen;
    for (int i = 0; i < n; ++i)
        chosen << QPoint(points[i].x, points[i].y);
    QCOMPARE(chosen, expected);
}

void TestCorners::greyPatch()
{
    EngineFixture fixture;
    CImage image;
    // Grey 0 everywhere but one pixel of 160 at (2, 2): smoothing spreads it
    // 1 : 2 : 1 along both axes, the border repeating itself.
    QVERIFY(makeImage(
        image, 6, 5, [](int x, int y, std::uint8_t bgr[3]) { bgr[0] = bgr[1] = bgr[2] = x == 2 && y == 2 ? 160 : 0; }));
    std::uint8_t grey[5 * 4];
    // Columns 0 to 4 and rows 1 to 4 fill the 5 x 4 buffer, so the bright pixel's row 2 is row 1
    // of the patch.
    QCOMPARE(image.GetGreyPatch(grey, 0, 4, 1, 4), 0);
    // (306 + 601 + 117) x 160 >> 10 = 160; along x 40, 80, 40; along y a
    // quarter, a half, a quarter of that.
    const std::uint8_t expected[4][5]
        = { { 0, 10, 20, 10, 0 }, { 0, 20, 40, 20, 0 }, { 0, 10, 20, 10, 0 }, { 0, 0, 0, 0, 0 } };
    for (int r = 0; r < 4; ++r)
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(grey + 5 * r), 5),
            QByteArray(reinterpret_cast<const char *>(expected[r]), 5));
    // A single row is its own neighbour above and below: 80 stays 80.
    QCOMPARE(image.GetGreyPatch(grey, 0, 4, 2, 2), 0);
    QCOMPARE(int(grey[2]), 80);
    // Column 6 is one past the last column of a picture 6 wide.
    QCOMPARE(image.GetGreyPatch(grey, 0, 6, 0, 3), int(PanoImageBadArgument));

    // Rows of 0, 20, 40, 60, 80: each output row mixes exactly its own two
    // neighbours, the first and last their own values in place of the missing one.
    CImage ramp;
    QVERIFY(makeImage(
        ramp, 3, 5, [](int, int y, std::uint8_t bgr[3]) { bgr[0] = bgr[1] = bgr[2] = std::uint8_t(20 * y); }));
    std::uint8_t column[3 * 5];
    QCOMPARE(ramp.GetGreyPatch(column, 0, 2, 0, 4), 0);
    // The first row gives (0 + 2 * 0 + 20) / 4 = 5 and the last (60 + 2 * 80 + 80) / 4 = 75. Inner
    // rows land on their own value because the ramp is even.
    const int rows[5] = { 5, 20, 40, 60, 75 };
    for (int r = 0; r < 5; ++r)
        QCOMPARE(int(column[3 * r + 1]), rows[r]);
}

ZT_TEST_GUILESS_MAIN(TestCorners)
#include "tst_corners.moc"
