#include "testmain.h"

#include "enginefixture.h"
#include "matchransac.h"
#include "pairfitter.h"
#include "panoengine.h"
#include "rand15.h"
#include "ransac.h"

#include <cmath>
#include <numbers>
#include <set>

namespace {

// Items are integers; a model is a parity, and an item fits it when it has
// that parity. Every sample fits (to the parity of its first item) unless
// told to fail, so the number of rounds can be watched through the fits.
class ParityRansac : public CRansac<int>
{
public:
    double Error(const int &item) override { return (item & 1) == parity ? 0.0 : 1.0; }
    bool Fit(int n, const int *sample) override
    {
        ++fits;
        std::set<int> distinct(sample, sample + n);
        repeatedItem = repeatedItem || int(distinct.size()) != n;
        if (failEvery)
            return false;
        parity = sample[0] & 1;
        return true;
    }

    int parity = 0;
    int fits = 0;
    bool failEvery = false;
    bool repeatedItem = false;
};

// A turn of B to the right of A by angle about the vertical axis, tilted a
// little about the other two so every entry of the matrix matters.
CMatrix3 rightwardTurn(double angle)
{
    CMatrix3 r;
    r.Product(rotationAbout(0, 1, 0, -angle), rotationAbout(1, 0, 0.3, 0.02));
    return r;
}

double largestDifference(const CMatrix3 &a, const CMatrix3 &b)
{
    double d = 0.0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            d = std::max(d, std::fabs(a.m[r][c] - b.m[r][c]));
    return d;
}

double determinant(const CMatrix3 &m)
{
    return m.m[0][0] * (m.m[1][1] * m.m[2][2] - m.m[1][2] * m.m[2][1])
        - m.m[0][1] * (m.m[1][0] * m.m[2][2] - m.m[1][2] * m.m[2][0])
        + m.m[0][2] * (m.m[1][0] * m.m[2][1] - m.m[1][1] * m.m[2][0]);
}

// Unit rays b spread over a field of view and a = R b.
void raysUnder(const CMatrix3 &R, int n, std::vector<CVector3> &a, std::vector<CVector3> &b)
{
    a.resize(std::size_t(n));
    b.resize(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        b[std::size_t(i)] = CVector3 { std::sin(i * 1.7) * 0.4, std::cos(i * 2.3) * 0.3, -1.0 };
        b[std::size_t(i)].Normalize();
        R.Transform(b[std::size_t(i)], a[std::size_t(i)]);
    }
}

// Control points of a pair under a rotation model: points of B's left part
// and where the rotation puts them in A, at a level with these centres.
PanoPairList pairsUnder(const CMatrix3 &R, double focal, CPoint2D centreA, CPoint2D centreB, int n)
{
    PanoPairList list;
    for (int i = 0; i < n; ++i) {
        const POINT b { 6 + (i * 37) % 50, 8 + (i * 53) % 120 };
        const POINT a = R.MapPoint(focal, 0, b, centreA, centreB);
        list.pairs[list.count++] = PanoPointPair { a.x, a.y, b.x, b.y };
    }
    return list;
}

} // namespace

class TestPairModels : public QObject
{
    Q_OBJECT

private slots:
    void ransacRounds_data();
    void ransacRounds();
    void ransacRefusesTooFewItems();
    void matchRansacRejectsCollinearPoints_data();
    void matchRansacRejectsCollinearPoints();
    void matchRansacKeepsTheConsistentPairs_data();
    void matchRansacKeepsTheConsistentPairs();
    void rotationFromRays();
    void robustFitDropsOutliers_data();
    void robustFitDropsOutliers();
    void defaultRotation_data();
    void defaultRotation();
    void rotationPairFallsBack_data();
    void rotationPairFallsBack();
    void rigidFit();
    void planarModels();
};

void TestPairModels::ransacRounds_data()
{
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<int>("expectedFits");
    QTest::addColumn<int>("inliers");
    // Half inliers: N = log(0.01) / log(1 - 0.5^3) = 34.49, so 35 rounds, then the refit.
    QTest::newRow("half inliers") << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } << 36 << 5;
    // All inliers after the first round: stop there.
    QTest::newRow("all inliers") << QList<int> { 0, 2, 4, 6, 8, 10 } << 2 << 6;
}

void TestPairModels::ransacRounds()
{
    QFETCH(QList<int>, items);
    QFETCH(int, expectedFits);
    QFETCH(int, inliers);
    zt::srand15(2003);
    ParityRansac ransac;
    ransac.count = int(items.size());
    ransac.sampleSize = 3;
    ransac.items = items.constData();
    QVERIFY(ransac.Run(0.5, 0.99, 500));
    QCOMPARE(ransac.fits, expectedFits);
    QVERIFY(!ransac.repeatedItem);
    int marked = 0;
    for (int i = 0; i < items.size(); ++i) {
        marked += ransac.inliers[std::size_t(i)];
        QCOMPARE(bool(ransac.inliers[std::size_t(i)]), (items[i] & 1) == ransac.parity);
    }
    QCOMPARE(marked, inliers);
}

void TestPairModels::ransacRefusesTooFewItems()
{
    const int items[3] = { 0, 2, 4 };
    ParityRansac ransac;
    ransac.items = items;
    ransac.sampleSize = 3;
    ransac.count = 2; // a sample of three distinct items cannot be drawn
    QVERIFY(!ransac.Run(0.5, 0.99, 500));
    QCOMPARE(ransac.fits, 0);

    // Samples of every item: each is the three items in some order.
    ransac.count = 3;
    ransac.failEvery = true;
    QVERIFY(!ransac.Run(0.5, 0.99, 20));
    QCOMPARE(ransac.fits, 20);
    QVERIFY(!ransac.repeatedItem);
    QCOMPARE(ransac.inliers, std::vector<std::uint8_t>(3, 0));
}

void TestPairModels::matchRansacRejectsCollinearPoints_data()
{
    QTest::addColumn<bool>("planar");
    QTest::addColumn<bool>("collinearInA");
    QTest::newRow("rotation, A in line") << false << true;
    QTest::newRow("rotation, B in line") << false << false;
    QTest::newRow("planar, A in line") << true << true;
    QTest::newRow("planar, B in line") << true << false;
}

void TestPairModels::matchRansacRejectsCollinearPoints()
{
    QFETCH(bool, planar);
    QFETCH(bool, collinearInA);
    const PlanarSwitch planarSwitch(planar);
    PanoPairList list;
    for (int i = 0; i < 6; ++i) {
        const POINT onLine { 10 + 7 * i, 20 + 3 * i };
        const POINT spread { 10 + (i * 13) % 40, 5 + (i * i * 7) % 50 };
        const POINT a = collinearInA ? onLine : spread;
        const POINT b = collinearInA ? spread : onLine;
        list.pairs[list.count++] = PanoPointPair { a.x + 60, a.y, b.x, b.y };
    }
    CMatchRansac ransac;
    ransac.centreA = ransac.centreB = CPoint2D { 49.5, 37.0 };
    ransac.focal = 200.0;
    QVERIFY(!ransac.Fit(list.count, list.pairs));
    QVERIFY(!ransac.Fit(2, list.pairs)); // two pairs never fit
    zt::srand15(2003);
    ransac.count = list.count;
    ransac.sampleSize = 3;
    ransac.items = list.pairs;
    QVERIFY(!ransac.Run(16, 0.99, 500));
}

void TestPairModels::matchRansacKeepsTheConsistentPairs_data()
{
    QTest::addColumn<bool>("planar");
    QTest::newRow("rotation") << false;
    QTest::newRow("planar") << true;
}

void TestPairModels::matchRansacKeepsTheConsistentPairs()
{
    QFETCH(bool, planar);
    const PlanarSwitch planarSwitch(planar);
    const CPoint2D centreA { 99.5, 74.5 }, centreB { 99.5, 74.5 };
    const double focal = 260.0;
    const CMatrix3 turn = rightwardTurn(0.35);
    CMatrix3 rigid;
    rigid.SetIdentity();
    rigid.m[0][0] = rigid.m[1][1] = std::cos(0.05);
    rigid.m[0][1] = -std::sin(0.05);
    rigid.m[1][0] = std::sin(0.05);
    rigid.m[0][2] = 140.0;
    rigid.m[1][2] = -6.0;

    PanoPairList list;
    if (planar) {
        for (int i = 0; i < 24; ++i) {
            const int x = 6 + (i * 37) % 50, y = 8 + (i * 53) % 120;
            list.pairs[list.count++] = PanoPointPair { int(std::lround(rigid.m[0][0] * x + rigid.m[0][1] * y + 140.0)),
                int(std::lround(rigid.m[1][0] * x + rigid.m[1][1] * y - 6.0)), x, y };
        }
    } else {
        list = pairsUnder(turn, focal, centreA, centreB, 24);
    }
    // Every fourth pair matched somewhere else entirely.
    for (int i = 0; i < list.count; i += 4) {
        list.pairs[i].xA -= 25;
        list.pairs[i].yA += 9;
    }

    zt::srand15(2003);
    CMatchRansac ransac;
    ransac.centreA = centreA;
    ransac.centreB = centreB;
    ransac.focal = focal;
    ransac.count = list.count;
    ransac.sampleSize = 3;
    ransac.items = list.pairs;
    QVERIFY(ransac.Run(16, 0.99, 500));
    for (int i = 0; i < list.count; ++i)
        QVERIFY2(bool(ransac.inliers[std::size_t(i)]) == (i % 4 != 0), qPrintable(QString::number(i)));
    QVERIFY(largestDifference(ransac.model, planar ? rigid : turn) < (planar ? 0.5 : 0.01));
}

void TestPairModels::rotationFromRays()
{
    const CMatrix3 R = rotationAbout(0.2, 1.0, -0.1, 0.4);
    std::vector<CVector3> a, b;
    raysUnder(R, 9, a, b);
    CMatrix3 fitted;
    QVERIFY(CPairFitter::RotationFromRays(a.data(), b.data(), 9, fitted));
    QVERIFY(largestDifference(fitted, R) < 1e-9);

    // Rays in one plane through the camera (points on one image line): the
    // fit is ambiguous between the rotation and its mirror image, and only
    // the rotation is a camera's.
    for (int i = 0; i < 5; ++i) {
        b[std::size_t(i)] = CVector3 { -0.3 + 0.15 * i, 0.1 - 0.05 * i, -1.0 };
        b[std::size_t(i)].Normalize();
        R.Transform(b[std::size_t(i)], a[std::size_t(i)]);
    }
    QVERIFY(CPairFitter::RotationFromRays(a.data(), b.data(), 5, fitted));
    QVERIFY(std::fabs(determinant(fitted) - 1.0) < 1e-9);
    QVERIFY(largestDifference(fitted, R) < 1e-9);

    const CVector3 broken[3] = { { NAN, 0, -1 }, { 0, 0, -1 }, { 1, 0, -1 } };
    QVERIFY(!CPairFitter::RotationFromRays(broken, broken, 3, fitted));
}

void TestPairModels::robustFitDropsOutliers_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("outliers");
    QTest::addColumn<bool>("recovered");
    // Up to four rays only the full set is fitted; five add every set
    // without one ray; six and more also every set without two.
    QTest::newRow("4 rays, 1 outlier") << 4 << QList<int> { 1 } << false;
    QTest::newRow("5 rays, 1 outlier") << 5 << QList<int> { 3 } << true;
    QTest::newRow("5 rays, 2 outliers") << 5 << QList<int> { 0, 4 } << false;
    QTest::newRow("6 rays, 2 outliers") << 6 << QList<int> { 1, 4 } << true;
    QTest::newRow("9 rays, 2 outliers") << 9 << QList<int> { 0, 8 } << true;
}

void TestPairModels::robustFitDropsOutliers()
{
    QFETCH(int, n);
    QFETCH(QList<int>, outliers);
    QFETCH(bool, recovered);
    const CMatrix3 R = rotationAbout(0.1, 1.0, 0.2, -0.3);
    std::vector<CVector3> a, b;
    raysUnder(R, n, a, b);
    for (int i : outliers) {
        CVector3 &ray = a[std::size_t(i)];
        ray = CVector3 { ray.x + 0.2, ray.y - 0.15, ray.z };
        ray.Normalize();
    }
    CMatrix3 fitted;
    QVERIFY(CPairFitter::FitRotationRobust(a.data(), b.data(), n, fitted));
    QCOMPARE(largestDifference(fitted, R) < 1e-9, recovered);
}

void TestPairModels::defaultRotation_data()
{
    QTest::addColumn<double>("focal");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<double>("cosine");
    QTest::addColumn<double>("sine");
    // Half of the smaller side (400 wide, 300 high) over the focal length.
    QTest::newRow("horizontal, 0.25 rad") << 800.0 << true << std::cos(0.25) << std::sin(0.25);
    QTest::newRow("vertical, 0.25 rad") << 600.0 << false << std::cos(0.25) << std::sin(0.25);
    QTest::newRow("just past pi/6") << 200.0 / 0.5236 << true << 0.8660254037844387 << 0.49999999999999994;
    QTest::newRow("wide") << 100.0 << true << 0.8660254037844387 << 0.49999999999999994;
    QTest::newRow("no focal length") << 0.0 << false << 0.8660254037844387 << 0.49999999999999994;
    QTest::newRow("focal not a number") << double(NAN) << true << 0.8660254037844387 << 0.49999999999999994;
}

void TestPairModels::defaultRotation()
{
    QFETCH(double, focal);
    QFETCH(bool, horizontal);
    QFETCH(double, cosine);
    QFETCH(double, sine);
    PanoEngine engine;
    engine.focal = focal;
    makeStripRecords(engine, PanoLayoutRow, 2, 400, 300);
    engine.grid.entries[1].width = 500; // the smaller side counts
    engine.grid.entries[1].height = 320;
    CMatrix3 out;
    CPairFitter(&engine).DefaultRotation(engine.grid.entries[0], engine.grid.entries[1], horizontal, out);
    CMatrix3 expected;
    expected.SetIdentity();
    const int i = horizontal ? 0 : 1;
    expected.m[i][i] = cosine;
    expected.m[i][2] = -sine;
    expected.m[2][i] = sine;
    expected.m[2][2] = cosine;
    QCOMPARE(out, expected);
    QVERIFY(IsPlausiblePairRotation(out, horizontal));
}

void TestPairModels::rotationPairFallsBack_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<bool>("fitted");
    QTest::newRow("B on the right") << 0.3 << false << true;
    QTest::newRow("guessed points") << 0.3 << true << true;
    QTest::newRow("B on the left") << -0.3 << false << false;
    // A turn of 120 degrees about the optical axis: B still on the right, but
    // beyond what neighbouring photos can be.
    QTest::newRow("beyond 90 degrees") << 2.0944 << false << false;
}

void TestPairModels::rotationPairFallsBack()
{
    QFETCH(double, angle);
    QFETCH(bool, fallback);
    QFETCH(bool, fitted);
    PanoEngine engine;
    engine.focal = 700.0;
    makeStripRecords(engine, PanoLayoutRow, 2, 400, 300);
    const int level = 1;
    const CPoint2D centre { 399 * 0.25, 299 * 0.25 };
    const CMatrix3 R = angle > 2.0 ? rotationAbout(0, 0, 1, angle) : rightwardTurn(angle);
    PanoImageEntry &a = engine.grid.entries[0];
    a.rightPairs = pairsUnder(R, 350.0, centre, centre, 12);
    a.rightFallback = fallback ? 1 : 0;

    QCOMPARE(CPairFitter(&engine).FitAll(level), 0);
    CMatrix3 fallbackModel;
    CPairFitter(&engine).DefaultRotation(a, engine.grid.entries[1], true, fallbackModel);
    if (fitted) {
        // Points rounded to whole pixels at a focal length of 350.
        QVERIFY(largestDifference(a.rightModel, R) < 3e-3);
        QVERIFY(fallback ? a.rightFitError == 10.0 : a.rightFitError < 1e-5);
    } else {
        QCOMPARE(a.rightModel, fallbackModel);
        QVERIFY(a.rightFitError > 1e-3);
    }
}

void TestPairModels::rigidFit()
{
    const double theta = 0.08, tx = 31.5, ty = -12.25;
    CPoint2D a[7], b[7];
    for (int i = 0; i < 7; ++i) {
        b[i] = CPoint2D { 3.0 + 17.0 * i, 40.0 - 9.0 * (i % 3) };
        a[i] = CPoint2D { std::cos(theta) * b[i].x - std::sin(theta) * b[i].y + tx,
            std::sin(theta) * b[i].x + std::cos(theta) * b[i].y + ty };
    }
    CMatrix3 model;
    double error = -1.0;
    QVERIFY(CPairFitter::FitRigid(a, b, 7, model, &error));
    QVERIFY(std::fabs(model.m[0][2] - tx) < 1e-9 && std::fabs(model.m[1][2] - ty) < 1e-9);
    QVERIFY(std::fabs(model.m[1][0] - std::sin(theta)) < 1e-12);
    QVERIFY(error < 1e-18);

    // All B points in one place fix no angle: the identity, and the solve fails.
    for (CPoint2D &p : b)
        p = CPoint2D { 5.0, 5.0 };
    QVERIFY(!CPairFitter::FitRigid(a, b, 7, model, &error));
    CMatrix3 identity;
    identity.SetIdentity();
    QCOMPARE(model, identity);
}

void TestPairModels::planarModels()
{
    PanoEngine engine;
    engine.modelMode = PanoModelPlanar;
    makeStripRecords(engine, PanoLayoutRow, 3, 120, 90);
    for (int i = 0; i < 2; ++i) {
        PanoPairList &list = engine.grid.entries[std::size_t(i)].rightPairs;
        for (int k = 0; k < 5; ++k)
            list.pairs[list.count++] = PanoPointPair { 70 + 5 * k + i, 10 + 13 * k - i, 5 * k, 10 + 13 * k };
    }
    engine.grid.entries[1].rightFallback = 1;
    CPairFitter(&engine).FitAll(2);
    for (int i = 0; i < 2; ++i) {
        const PanoImageEntry &a = engine.grid.entries[std::size_t(i)];
        QVERIFY(std::fabs(a.rightModel.m[0][2] - (70 + i)) < 1e-9);
        QVERIFY(std::fabs(a.rightModel.m[1][2] + i) < 1e-9);
        QVERIFY(std::fabs(a.rightModel.m[0][1]) < 1e-12);
    }
    QVERIFY(engine.grid.entries[0].rightFitError < 1e-18);
    QCOMPARE(engine.grid.entries[1].rightFitError, 10.0);

    // A ring has no planar models: whatever it held stays.
    makeStripRecords(engine, PanoLayoutRing, 3, 120, 90);
    CMatrix3 kept = rotationAbout(0, 1, 0, 0.2);
    for (PanoImageEntry &entry : engine.grid.entries) {
        entry.rightModel = kept;
        entry.rightPairs.pairs[entry.rightPairs.count++] = PanoPointPair { 80, 10, 0, 10 };
    }
    CPairFitter(&engine).FitAll(0);
    for (const PanoImageEntry &entry : engine.grid.entries)
        QCOMPARE(entry.rightModel, kept);
}

ZT_TEST_GUILESS_MAIN(TestPairModels)
#include "tst_pairmodels.moc"
