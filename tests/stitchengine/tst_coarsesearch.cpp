#include "testmain.h"

#include "coarsesearch.h"
#include "enginefixture.h"
#include "image.h"
#include "syntheticscene.h"

#include <cmath>
#include <numbers>

namespace {

// About the size of a photo at the coarsest level (below 3600 pixels).
constexpr int side = 64;
constexpr int high = 48;

PixelSource flat()
{
    return [](int, int, std::uint8_t bgr[3]) { bgr[0] = bgr[1] = bgr[2] = 120; };
}

// The search window the alignment uses for a horizontal pair of this size.
RECT horizontalWindow()
{
    return RECT { 0, -10, std::max(9 * side / 10, side - 8), 10 };
}

} // namespace

class TestCoarseSearch : public QObject
{
    Q_OBJECT

private slots:
    void similarityTable();
    void scoresWithoutAgreement_data();
    void scoresWithoutAgreement();
    void findsTheShift_data();
    void findsTheShift();
    void borderShiftsAreNotAnswers();
    void turnedCopyKeepsEveryValueInside();
};

void TestCoarseSearch::similarityTable()
{
    EngineFixture fixture;
    CImage a, b;
    QVERIFY(makeImage(a, 8, 8, flat()) && makeImage(b, 8, 8, flat()));
    const CCoarseSearch search(a, b);
    QCOMPARE(search.Similarity(3, 4), 245); // trunc(6144 / 25)
    QCOMPARE(search.Similarity(5, -5), -256);
    QCOMPARE(search.Similarity(5, 5), 256);
    QCOMPARE(search.Similarity(-7, -7), 256);
    QCOMPARE(search.Similarity(0, 100), 0);
    QCOMPARE(search.Similarity(226, 1), 2);
    // A detail of 227 (255 among eight zeros) is looked up as 226.
    QCOMPARE(search.Similarity(227, 113), search.Similarity(226, 113));
}

void TestCoarseSearch::scoresWithoutAgreement_data()
{
    QTest::addColumn<bool>("textureA");
    QTest::addColumn<bool>("textureB");
    QTest::addColumn<double>("expected");
    QTest::newRow("both flat") << false << false << 0.0;
    QTest::newRow("edges in A only") << true << false << -1.0;
    QTest::newRow("edges in B only") << false << true << -1.0;
}

void TestCoarseSearch::scoresWithoutAgreement()
{
    QFETCH(bool, textureA);
    QFETCH(bool, textureB);
    QFETCH(double, expected);
    EngineFixture fixture;
    const SyntheticScene scene(4);
    CImage a, b;
    QVERIFY(makeImage(a, side, high, textureA ? scene.Crop(0, 0) : flat()));
    QVERIFY(makeImage(b, side, high, textureB ? scene.Crop(9, 9) : flat()));
    const CCoarseSearch search(a, b);
    for (int dx : { 0, 17, 60 }) {
        for (int dy : { -10, 0, 7 }) {
            int strong = -1;
            QCOMPARE(search.StraightScore(dx, dy, &strong), expected);
            QCOMPARE(strong, 0);
            for (int t = 0; t < CCoarseSearch::TurnCount; ++t)
                QCOMPARE(search.TurnedScore(dx, dy, t, &strong), expected);
        }
    }
    int dx = 0, dy = 0;
    double angle = 1.0, score = 1.0;
    QCOMPARE(search.Search(&dx, &dy, &angle, horizontalWindow(), &score), 0);
    QCOMPARE(score, expected);
    QCOMPARE(angle, 0.0);
}

void TestCoarseSearch::findsTheShift_data()
{
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<double>("turn"); // degrees
    QTest::addColumn<int>("tolerance");
    QTest::newRow("shifted copy") << QPoint(31, 4) << 0.0 << 0;
    QTest::newRow("shifted up") << QPoint(40, -8) << 0.0 << 0;
    QTest::newRow("turned 3 degrees") << QPoint(31, 4) << 3.0 << 1;
    QTest::newRow("turned -3 degrees") << QPoint(31, 4) << -3.0 << 1;
}

void TestCoarseSearch::findsTheShift()
{
    QFETCH(QPoint, shift);
    QFETCH(double, turn);
    QFETCH(int, tolerance);
    EngineFixture fixture;
    const SyntheticScene scene(21, 8);
    const double radians = turn * std::numbers::pi / 180.0;
    // The turned copies of B lie on a grid starting at the corner of their
    // bounding box, which meets A's pixels only to within a pixel; at 80 x 76
    // the grid of a 3-degree turn falls within 0.1 pixel of them.
    const int w = turn == 0.0 ? side : 80, h = turn == 0.0 ? high : 76;
    CImage a, b;
    QVERIFY(makeImage(a, w, h, scene.Crop(0, 0)));
    QVERIFY(makeImage(b, w, h, scene.Turned(w, h, shift.x(), shift.y(), radians)));
    const RECT window { 0, -10, 9 * w / 10, 10 };
    int dx = 0, dy = 0;
    double angle = 0.0, score = 0.0;
    QCOMPARE(CCoarseSearch(a, b).Search(&dx, &dy, &angle, window, &score), 0);
    QVERIFY2(std::abs(dx - shift.x()) <= tolerance && std::abs(dy - shift.y()) <= tolerance,
        qPrintable(QStringLiteral("(%1, %2)").arg(dx).arg(dy)));
    QVERIFY2(std::fabs(angle - radians) < 1e-12, qPrintable(QString::number(angle)));
    QVERIFY2(score > 0.3, qPrintable(QString::number(score)));
}

void TestCoarseSearch::borderShiftsAreNotAnswers()
{
    EngineFixture fixture;
    const SyntheticScene scene(8);
    CImage a, b;
    QVERIFY(makeImage(a, side, high, scene.Crop(0, 0)));
    QVERIFY(makeImage(b, side, high, scene.Crop(31, 4)));
    const CCoarseSearch search(a, b);
    int strong = 0;
    // The true shift scores best of all...
    QVERIFY(search.StraightScore(31, 4, &strong) > 0.9);
    // ... but on the window's border it is never the answer.
    for (const RECT window : { RECT { 31, -5, 50, 10 }, RECT { 10, 4, 50, 12 } }) {
        int dx = 0, dy = 0;
        double angle = 0.0, score = 0.0;
        search.Search(&dx, &dy, &angle, window, &score);
        QVERIFY2(dx > window.left && dx < window.right && dy > window.top && dy < window.bottom,
            qPrintable(QStringLiteral("(%1, %2)").arg(dx).arg(dy)));
    }
}

void TestCoarseSearch::turnedCopyKeepsEveryValueInside()
{
    EngineFixture fixture;
    CImage b;
    QVERIFY(makeImage(b, 41, 31, SyntheticScene(9).Crop(0, 0)));
    const CoarseFeatures features = CCoarseSearch::MakeFeatures(b);
    // Turning by 0: the same grid (one spare row and column) and the same values.
    const RotatedFeatures same = CCoarseSearch::Turn(features, 0.0);
    QCOMPARE(same.width, 42);
    QCOMPARE(same.height, 32);
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 41; ++x)
            QCOMPARE(same.magnitude[std::size_t(y * 42 + x)], features.magnitude[std::size_t(y * 41 + x)]);
    QCOMPARE(same.magnitude[41], std::uint8_t(255));
    // Turned by 5 degrees, the box grows by the sine of the turn.
    const RotatedFeatures turned = CCoarseSearch::Turn(features, 5 * std::numbers::pi / 180.0);
    QCOMPARE(turned.width, int(40 * std::cos(0.0872664626) + 30 * std::sin(0.0872664626) + 2));
    const std::size_t inside
        = std::count_if(turned.magnitude.begin(), turned.magnitude.end(), [](std::uint8_t m) { return m != 255; });
    QVERIFY(inside > std::size_t(41 * 31 * 9 / 10) && inside <= std::size_t(41 * 31 + 80));
}

ZT_TEST_GUILESS_MAIN(TestCoarseSearch)
#include "tst_coarsesearch.moc"
