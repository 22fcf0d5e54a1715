#include "testmain.h"

#include "enginefixture.h"
#include "focalestimator.h"
#include "pairfitter.h"
#include "panoengine.h"

#include <cmath>
#include <numbers>

class TestFocal : public QObject
{
    Q_OBJECT

private slots:
    void ringTravel_data();
    void ringTravel();
    void ringWithoutPointsSearches();
    void pureTranslationHasNoMinimum();
    void knownFocalLength_data();
    void knownFocalLength();
    void angleCost();
};

void TestFocal::ringTravel_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("expected");
    // Four photos meeting their right neighbour 250 pixels further on than
    // their left one: a travel of 1000 pixels at level 2, 4000 at level 0.
    QTest::newRow("within the bounds") << 400 << 4000.0 / (2.0 * std::numbers::pi);
    QTest::newRow("below half the side") << 1400 << 700.0;
    QTest::newRow("beyond five sides") << 100 << 500.0;
}

void TestFocal::ringTravel()
{
    QFETCH(int, side);
    QFETCH(double, expected);
    PanoEngine engine;
    makeStripRecords(engine, PanoLayoutRing, 4, side, side / 2);
    for (PanoImageEntry &entry : engine.grid.entries) {
        for (int k = 0; k < 5; ++k)
            entry.rightPairs.pairs[entry.rightPairs.count++]
                = PanoPointPair { 296 + 2 * k, 10 * k, 46 + 2 * k, 10 * k };
    }
    CFocalEstimator estimator(&engine);
    QVERIFY(std::fabs(estimator.RingFocal(2) - 636.6197723675814) < 1e-9);
    PanoFocalResult result;
    engine.modelMode = PanoModelRotation;
    QCOMPARE(estimator.Estimate(2, result), 0);
    QCOMPARE(result.modelMode, int(PanoModelRotation));
    QVERIFY2(std::fabs(result.focal - expected) < 1e-9, qPrintable(QString::number(result.focal)));
}

void TestFocal::ringWithoutPointsSearches()
{
    PanoEngine engine;
    makeStripRecords(engine, PanoLayoutRing, 3, 400, 300);
    for (int i = 0; i < 2; ++i) {
        PanoPairList &list = engine.grid.entries[std::size_t(i)].rightPairs;
        for (int k = 0; k < 6; ++k)
            list.pairs[list.count++] = PanoPointPair { 150 + 3 * k, 20 + 21 * k, 3 * k, 20 + 21 * k };
    }
    CFocalEstimator estimator(&engine);
    QVERIFY(std::isnan(estimator.RingFocal(1)));
    PanoFocalResult result;
    QCOMPARE(estimator.Estimate(1, result), 0);
    QCOMPARE(result.focal, std::clamp(estimator.GoldenSearch(1, 400), 200.0, 2000.0));
}

void TestFocal::pureTranslationHasNoMinimum()
{
    // Shifted copies agree in every angle only for an endless focal length:
    // the cost falls all the way to the upper end of the bracket.
    PanoEngine engine;
    makeStripRecords(engine, PanoLayoutRow, 3, 400, 300);
    for (int i = 0; i < 2; ++i) {
        PanoPairList &list = engine.grid.entries[std::size_t(i)].rightPairs;
        for (int k = 0; k < 12; ++k)
            list.pairs[list.count++]
                = PanoPointPair { 60 + (k * 17) % 40, 10 + 11 * k, (k * 17) % 40, 10 + 11 * k + 2 };
    }
    const int level = 1;
    PanoFocalResult result;
    QCOMPARE(CFocalEstimator(&engine).Estimate(level, result), 0);
    // The search stops with the inner points 0.1 apart, within a bracket of
    // about 0.42 pixels of the level whose middle it returns.
    QVERIFY2(result.focal < 2000.0 && result.focal > 2000.0 - 0.25 * PanoLevelScale(level),
        qPrintable(QString::number(result.focal, 'f', 4)));
}

void TestFocal::knownFocalLength_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<double>("focal");
    // Points are whole pixels of level 0; the focal lengths of a normal to
    // wide lens (a field of view of 46 to 64 degrees across the seam).
    QTest::newRow("row, focal 320") << int(PanoLayoutRow) << 320.0;
    QTest::newRow("row, focal 450") << int(PanoLayoutRow) << 450.0;
    QTest::newRow("column, focal 350") << int(PanoLayoutColumn) << 350.0;
}

void TestFocal::knownFocalLength()
{
    QFETCH(int, layout);
    QFETCH(double, focal);
    const int level = 0;
    const bool horizontal = layout == PanoLayoutRow;
    PanoEngine engine;
    makeStripRecords(engine, layout, 3, 400, 300);
    // Views of one camera turned by 0.3 and 0.35 radians: B's rays map into
    // A's frame by the turn (about y for a row, x for a column).
    const double angles[2] = { 0.3, 0.35 };
    const double s = PanoLevelScale(level);
    const CPoint2D centre { 399 / 2.0 / s, 299 / 2.0 / s };
    for (int i = 0; i < 2; ++i) {
        CMatrix3 R;
        R.SetRotation(horizontal ? CVector3 { 0, 1, 0 } : CVector3 { 1, 0, 0 }, horizontal ? -angles[i] : angles[i]);
        PanoImageEntry &a = engine.grid.entries[std::size_t(i)];
        PanoPairList &list = a.PairFields(horizontal).pairs;
        // A lattice over B, kept where A sees it too.
        for (int k = 0; k < 400 && list.count < PanoMaxPairs; ++k) {
            const POINT b { int(((k * 7) % 20 * 20 + 7) / s), int(((k * 3) % 20 * 15 + 6) / s) };
            const POINT p = R.MapPoint(focal, level, b, centre, centre);
            if (p.x >= 0 && p.y >= 0 && p.x < 400 / s && p.y < 300 / s)
                list.pairs[list.count++] = PanoPointPair { p.x, p.y, b.x, b.y };
        }
        QVERIFY(list.count >= 20);
    }
    PanoFocalResult result;
    QCOMPARE(CFocalEstimator(&engine).Estimate(level, result), 0);
    QVERIFY2(std::fabs(result.focal - focal) < 0.02 * focal, qPrintable(QString::number(result.focal)));

    engine.focal = result.focal;
    engine.modelMode = PanoModelRotation;
    CPairFitter(&engine).FitAll(level);
    for (int i = 0; i < 2; ++i) {
        const CMatrix3 &model = engine.grid.entries[std::size_t(i)].PairFields(horizontal).model;
        const double error = std::fabs(rotationAngle(model) - angles[i]);
        QVERIFY2(error < 0.1 * std::numbers::pi / 180.0, qPrintable(QString::number(error)));
    }
}

void TestFocal::angleCost()
{
    // Rays 90 degrees apart in A (x = f and x = -f) but 0 in B: the cost is
    // pi / 2 times the four lengths.
    const double f = 100.0;
    const double cost = CFocalEstimator::PairAngleCost(
        CPoint2D { 100, 0 }, CPoint2D { 5, 5 }, CPoint2D { -100, 0 }, CPoint2D { 5, 5 }, f);
    const double lengths = 2 * std::sqrt(2.0) * f + 2 * std::sqrt(50.0 + f * f);
    QVERIFY(std::fabs(cost - std::numbers::pi / 2 * lengths) < 1e-9);
    // The same point twice: rounding puts the cosine just past 1, which must
    // still give an angle of 0, not a non-number.
    const double same = CFocalEstimator::PairAngleCost(
        CPoint2D { 0.1, 0.3 }, CPoint2D { 7, 3 }, CPoint2D { 0.1, 0.3 }, CPoint2D { 7, 3 }, 3e4);
    QCOMPARE(same, 0.0);
}

ZT_TEST_GUILESS_MAIN(TestFocal)
#include "tst_focal.moc"
