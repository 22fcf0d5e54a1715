#include "testmain.h"

#include "SIFTAffine.h"
#include "rand15.h"
#include "siftobjects.h"

#include <cmath>
#include <memory>

namespace {

const TexturePicture &scene()
{
    static const TexturePicture picture = makeTexture(400, 300, 11);
    return picture;
}

// An object of a flat width x height region holding the given keypoints.
SiftObjectPtr holding(int width, int height, std::vector<Keypoint> keypoints)
{
    TexturePicture flat;
    flat.width = width;
    flat.height = height;
    flat.pixels.assign(std::size_t(width) * height * 3, 90);
    SiftObjectPtr object = siftObject(flat);
    object->Keypoints() = std::move(keypoints);
    return object;
}

// A descriptor of random bytes: two of them lie some 10^6 apart, far beyond
// the 80000 a match may have.
std::vector<std::uint8_t> randomDescriptor(zt::Rand15 &random)
{
    std::vector<std::uint8_t> bytes(128);
    for (std::uint8_t &b : bytes)
        b = std::uint8_t(random.next() & 0xff);
    return bytes;
}

Keypoint keypointAt(float x, float y, float orientation, std::vector<std::uint8_t> descriptor, float sigma = 2.0f)
{
    Keypoint k;
    k.x = x;
    k.y = y;
    k.sigma = sigma;
    k.orientation = orientation;
    k.itsOriFV = std::move(descriptor);
    return k;
}

// Keypoints of A at spread positions and, in B, the same descriptors at
// positions mapped by (a, b, c, d, e, f); the listed indexes get another
// shift in B instead (dx - 180).
struct MatchedSets
{
    std::vector<Keypoint> a;
    std::vector<Keypoint> b;
};

MatchedSets mappedKeypoints(int n, const SiftAffineMap &map, const QList<int> &outliers = {})
{
    zt::Rand15 random(5);
    MatchedSets sets;
    for (int i = 0; i < n; ++i) {
        const float x = 20.0f + float(random.next() % 2600) / 10.0f;
        const float y = 20.0f + float(random.next() % 2000) / 10.0f;
        const std::vector<std::uint8_t> descriptor = randomDescriptor(random);
        sets.a.push_back(keypointAt(x, y, 1.0f, descriptor));
        float xb = map.a * x + map.b * y + map.e;
        float yb = map.c * x + map.d * y + map.f;
        if (outliers.contains(i))
            xb = x - 180.0f - 3.0f * float(i);
        sets.b.push_back(keypointAt(xb, yb, 1.0f, descriptor));
    }
    return sets;
}

// Matches pairing keypoint i of A with keypoint i of B.
std::vector<KeypointMatch> pairUp(const MatchedSets &sets)
{
    std::vector<KeypointMatch> matches;
    for (std::size_t i = 0; i < sets.a.size(); ++i)
        matches.push_back(KeypointMatch { &sets.a[i], &sets.b[i], 0, 100000 });
    return matches;
}

QList<int> indexesInA(const std::vector<KeypointMatch> &matches, const MatchedSets &sets)
{
    QList<int> indexes;
    for (const KeypointMatch &m : matches)
        indexes.append(int(m.a - sets.a.data()));
    return indexes;
}

SiftAffineMap affine(float a, float b, float c, float d, float e = 0.0f, float f = 0.0f)
{
    return SiftAffineMap { a, b, c, d, e, f };
}

} // namespace

class TestSiftMatcher : public QObject
{
    Q_OBJECT

private slots:
    void nullObjects();
    void regionsOfOneScene_data();
    void regionsOfOneScene();
    void unrelatedRegionsDoNotMatch();
    void withoutKeypoints();
    void nearestNeighbours_data();
    void nearestNeighbours();
    void houghKeepsTheConsistentMatches_data();
    void houghKeepsTheConsistentMatches();
    void ransacDropsOutliers();
    void tooFewMatches_data();
    void tooFewMatches();
    void similarity_data();
    void similarity();
    void pointPairs_data();
    void pointPairs();
};

void TestSiftMatcher::nullObjects()
{
    SiftObjectPtr object = holding(40, 40, {});
    std::vector<SiftPointPair> pairs(3);
    QCOMPARE(SiftMatch(nullptr, object.get(), pairs), -2);
    QCOMPARE(SiftMatch(object.get(), nullptr, pairs), -2);
}

void TestSiftMatcher::regionsOfOneScene_data()
{
    QTest::addColumn<int>("leftB"); // where region B is cut from the scene
    QTest::addColumn<int>("topB");
    QTest::addColumn<QList<double>>("expected"); // a, b, c, d, e, f
    // Region A is cut at (60, 60), 200 x 160.
    QTest::newRow("itself") << 60 << 60 << QList<double> { 1, 0, 0, 1, 0, 0 };
    // B cut 20 columns left and 5 rows up: a point at (x, y) in A is at (x + 20, y + 5) in B.
    QTest::newRow("shifted by 20, 5") << 40 << 55 << QList<double> { 1, 0, 0, 1, 20, 5 };
    QTest::newRow("shifted by -33, 14") << 93 << 46 << QList<double> { 1, 0, 0, 1, -33, 14 };
}

void TestSiftMatcher::regionsOfOneScene()
{
    QFETCH(int, leftB);
    QFETCH(int, topB);
    QFETCH(QList<double>, expected);
    SiftObjectPtr a = detectedObject(cropTexture(scene(), 60, 60, 200, 160));
    SiftObjectPtr b = detectedObject(cropTexture(scene(), leftB, topB, 200, 160));
    QVERIFY(a && b);

    std::vector<KeypointMatch> matches = SiftNearestMatches(*a, *b);
    SiftAffineMap map;
    QVERIFY(SiftVerifyMatches(matches, map));
    const float got[6] = { map.a, map.b, map.c, map.d, map.e, map.f };
    for (int i = 0; i < 6; ++i)
        QVERIFY2(std::fabs(got[i] - expected[i]) <= (i < 4 ? 0.001 : 0.01),
            qPrintable(QStringLiteral("parameter %1 is %2, expected %3").arg(i).arg(got[i]).arg(expected[i])));

    std::vector<SiftPointPair> pairs;
    const int count = SiftMatch(a.get(), b.get(), pairs);
    QVERIFY2(count > 4, qPrintable(QString::number(count)));
    QCOMPARE(std::size_t(count), pairs.size());
    for (const SiftPointPair &p : pairs) {
        QCOMPARE(p.xB - p.xA, int(expected[4]));
        QCOMPARE(p.yB - p.yA, int(expected[5]));
    }
    // The same input draws the same samples.
    std::vector<SiftPointPair> again;
    QCOMPARE(SiftMatch(a.get(), b.get(), again), count);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        QVERIFY(again[i].xA == pairs[i].xA && again[i].yB == pairs[i].yB);
}

void TestSiftMatcher::unrelatedRegionsDoNotMatch()
{
    // Another scene; and the same region turned a quarter turn, whose
    // orientations all lie pi/2 from their partners' and are never compared.
    const TexturePicture region = cropTexture(scene(), 60, 60, 200, 160);
    SiftObjectPtr a = detectedObject(region);
    for (const TexturePicture &other : { makeTexture(200, 160, 12), rotateQuarter(region) }) {
        SiftObjectPtr b = detectedObject(other);
        QVERIFY(a && b && !a->Keypoints().empty() && !b->Keypoints().empty());
        std::vector<SiftPointPair> pairs(2);
        QCOMPARE(SiftMatch(a.get(), b.get(), pairs), 0);
        QVERIFY(pairs.empty());
    }
}

void TestSiftMatcher::withoutKeypoints()
{
    SiftObjectPtr textured = detectedObject(cropTexture(scene(), 0, 0, 120, 120));
    SiftObjectPtr empty = holding(120, 120, {});
    std::vector<SiftPointPair> pairs(2);
    QCOMPARE(SiftMatch(textured.get(), empty.get(), pairs), 0);
    QVERIFY(pairs.empty());
    QCOMPARE(SiftMatch(empty.get(), textured.get(), pairs), 0);
    QCOMPARE(SiftMatch(empty.get(), empty.get(), pairs), 0);
}

void TestSiftMatcher::nearestNeighbours_data()
{
    QTest::addColumn<float>("orientationA");
    QTest::addColumn<float>("orientationB");
    QTest::addColumn<int>("bestDistance"); // squared distance of the true partner
    QTest::addColumn<int>("secondDistance"); // of a decoy in A, same orientation
    QTest::addColumn<bool>("matched");
    // Orientations are compared without wrapping: 0.05 and 6.25 are 6.2 apart.
    QTest::newRow("0.05 and 6.25") << 0.05f << 6.25f << 0 << 1000000 << false;
    QTest::newRow("0.05 and 0.25") << 0.05f << 0.25f << 0 << 1000000 << true;
    QTest::newRow("0.05 and 0.26") << 0.05f << 0.26f << 0 << 1000000 << false;
    // Ratio: 100 best < 36 second.
    QTest::newRow("ratio just below 0.6") << 1.0f << 1.0f << 10000 << 27921 << true;
    QTest::newRow("ratio at 0.6") << 1.0f << 1.0f << 8100 << 22500 << false;
    QTest::newRow("best at 80000") << 1.0f << 1.0f << 80000 << 1000000 << true;
    QTest::newRow("best above 80000") << 1.0f << 1.0f << 80100 << 1000000 << false;
}

void TestSiftMatcher::nearestNeighbours()
{
    QFETCH(float, orientationA);
    QFETCH(float, orientationB);
    QFETCH(int, bestDistance);
    QFETCH(int, secondDistance);
    QFETCH(bool, matched);
    // Distances made by moving bytes of a mid-grey descriptor: each byte
    // moved by 100 adds 10000, one more byte moved by k adds k^2 (the rows
    // use squares for the rest).
    auto descriptorAt = [](int distance) {
        std::vector<std::uint8_t> bytes(128, 128);
        const int full = distance / 10000;
        for (int i = 0; i < full; ++i)
            bytes[std::size_t(i)] += 100;
        bytes[std::size_t(full)] -= std::uint8_t(std::lround(std::sqrt(double(distance % 10000))));
        return bytes;
    };
    const std::vector<std::uint8_t> query(128, 128);
    SiftObjectPtr a = holding(100, 100,
        { keypointAt(30, 30, orientationA, descriptorAt(bestDistance)),
            keypointAt(60, 60, orientationB, descriptorAt(secondDistance)) });
    SiftObjectPtr b = holding(100, 100, { keypointAt(40, 40, orientationB, query) });
    QCOMPARE(a->Keypoints()[0].DistanceSquared(&b->Keypoints()[0]), bestDistance);
    QCOMPARE(a->Keypoints()[1].DistanceSquared(&b->Keypoints()[0]), secondDistance);
    const std::vector<KeypointMatch> matches = SiftNearestMatches(*a, *b);
    QCOMPARE(matches.size(), std::size_t(matched ? 1 : 0));
    if (matched) {
        QCOMPARE(matches[0].a, &a->Keypoints()[0]);
        QCOMPARE(matches[0].b, &b->Keypoints()[0]);
        QCOMPARE(matches[0].best, bestDistance);
        QCOMPARE(matches[0].second, secondDistance);
    }
}

void TestSiftMatcher::houghKeepsTheConsistentMatches_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("outliers");
    QTest::addColumn<QList<int>>("kept");
    QList<int> ten, fifteen, fifty, all45;
    for (int i = 0; i < 10; ++i)
        ten.append(5 * i + 2);
    for (int i = 0; i < 60; ++i)
        if (!ten.contains(i))
            fifty.append(i);
    for (int i = 0; i < 15; ++i)
        fifteen.append(3 * i);
    for (int i = 0; i < 45; ++i)
        all45.append(i);
    // The 10 others go; 50 remain, above the floor of 41.
    QTest::newRow("60 with 50 consistent") << 60 << ten << fifty;
    // 15 inconsistent: the first four in list order go, then 41 remain.
    QList<int> fortyOne = all45;
    for (int i : { 0, 3, 6, 9 })
        fortyOne.removeOne(i);
    QTest::newRow("45 with 30 consistent") << 45 << fifteen << fortyOne;
    QTest::newRow("41 are left alone") << 41 << QList<int> { 0, 1, 2 } << all45.mid(0, 41);
}

void TestSiftMatcher::houghKeepsTheConsistentMatches()
{
    QFETCH(int, count);
    QFETCH(QList<int>, outliers);
    QFETCH(QList<int>, kept);
    const MatchedSets sets = mappedKeypoints(count, affine(1, 0, 0, 1, 30, 10), outliers);
    std::vector<KeypointMatch> matches = pairUp(sets);
    SiftHoughFilter(matches);
    QCOMPARE(indexesInA(matches, sets), kept);
}

void TestSiftMatcher::ransacDropsOutliers()
{
    // 24 matches under a turn of 10 degrees with scale 1.2 and a shift; 6 of
    // them moved elsewhere in B. Below 42 matches there is no Hough vote.
    const float c = 1.2f * std::cos(0.1745f), s = 1.2f * std::sin(0.1745f);
    const QList<int> outliers { 1, 7, 8, 15, 20, 23 };
    const MatchedSets sets = mappedKeypoints(24, affine(c, -s, s, c, 12, -7), outliers);
    std::vector<KeypointMatch> matches = pairUp(sets);
    SiftAffineMap map;
    QVERIFY(SiftVerifyMatches(matches, map));
    QList<int> inliers;
    for (int i = 0; i < 24; ++i)
        if (!outliers.contains(i))
            inliers.append(i);
    QCOMPARE(indexesInA(matches, sets), inliers);
    QVERIFY(std::fabs(map.a - c) < 1e-3f && std::fabs(map.b + s) < 1e-3f);
    QVERIFY(std::fabs(map.c - s) < 1e-3f && std::fabs(map.d - c) < 1e-3f);
    QVERIFY(std::fabs(map.e - 12) < 0.05f && std::fabs(map.f + 7) < 0.05f);
}

void TestSiftMatcher::tooFewMatches_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("result");
    // Three matches go without RANSAC to the final map, which needs four.
    QTest::newRow("3 matches") << 3 << 0;
    QTest::newRow("4 matches, 4 pairs") << 4 << 0;
    QTest::newRow("5 matches, 5 pairs") << 5 << 5;
}

void TestSiftMatcher::tooFewMatches()
{
    QFETCH(int, count);
    QFETCH(int, result);
    const MatchedSets sets = mappedKeypoints(count, affine(1, 0, 0, 1, 5, 3));
    SiftObjectPtr a = holding(300, 250, sets.a);
    SiftObjectPtr b = holding(300, 250, sets.b);
    std::vector<SiftPointPair> pairs(1);
    QCOMPARE(SiftMatch(a.get(), b.get(), pairs), result);
    QCOMPARE(int(pairs.size()), result);
}

void TestSiftMatcher::similarity_data()
{
    QTest::addColumn<QList<float>>("map"); // a, b, c, d
    QTest::addColumn<bool>("plausible");
    const float c30 = std::cos(0.5236f), s30 = std::sin(0.5236f);
    QTest::newRow("identity") << QList<float> { 1, 0, 0, 1 } << true;
    QTest::newRow("turned and scaled by 2") << QList<float> { 2 * c30, -2 * s30, 2 * s30, 2 * c30 } << true;
    // The nearest rotation of a mirror is undefined (p = q = 0).
    QTest::newRow("mirrored") << QList<float> { -1, 0, 0, 1 } << false;
    QTest::newRow("sx 12") << QList<float> { 12, 0, 0, 1 } << false;
    QTest::newRow("sx 10") << QList<float> { 10, 0, 0, 1 } << true;
    QTest::newRow("sx 0.05") << QList<float> { 0.05f, 0, 0, 1 } << false;
    QTest::newRow("sy 0.05") << QList<float> { 1, 0, 0, 0.05f } << false;
    // Negated and turned: sx 1.22, sy -0.61, shear 3 = 4.9 sy.
    QTest::newRow("shear 4.9 x sy") << QList<float> { 2, 0.3f, 0.9f, -1.9f } << false;
    QTest::newRow("singular") << QList<float> { 1, 2, 2, 4 } << false;
    QTest::newRow("not finite") << QList<float> { std::nanf(""), 0, 0, 1 } << false;
}

void TestSiftMatcher::similarity()
{
    QFETCH(QList<float>, map);
    QFETCH(bool, plausible);
    QCOMPARE(SiftPlausibleSimilarity(affine(map[0], map[1], map[2], map[3], 7, 9)), plausible);
}

void TestSiftMatcher::pointPairs_data()
{
    QTest::addColumn<QList<int>>("points"); // xA, yA, xB, yB per match (tenths of a pixel)
    QTest::addColumn<QList<int>>("pairs"); // the pairs kept
    // Rounding: 10.4 -> 10, 10.5 -> 11.
    QTest::newRow("rounded") << QList<int> { 104, 205, 305, 404 } << QList<int> { 10, 21, 31, 40 };
    // Five B points within one pixel: only the first yields a pair.
    QTest::newRow("five B points within a pixel") << QList<int> { 100, 100, 500, 500, 300, 100, 505, 500, 500, 100, 510,
        510, 700, 100, 495, 505, 900, 100, 500, 490 }
                                                  << QList<int> { 10, 10, 50, 50 };
    QTest::newRow("repeated A point") << QList<int> { 100, 100, 200, 200, 110, 90, 400, 400 }
                                      << QList<int> { 10, 10, 20, 20 };
    // Two pixels apart in both regions: kept.
    QTest::newRow("two pixels apart") << QList<int> { 100, 100, 200, 200, 120, 100, 220, 200 }
                                      << QList<int> { 10, 10, 20, 20, 12, 10, 22, 20 };
    // Regions of 100 x 80: column 0, row 0, column 99 and row 79 are outer pixels.
    QTest::newRow("outer pixels") << QList<int> { 0, 100, 500, 500, 986, 100, 500, 500, 500, 4, 300, 300, 500, 500, 300,
        786, 500, 500, 300, 784 } << QList<int> { 50, 50, 30, 78 };
}

void TestSiftMatcher::pointPairs()
{
    QFETCH(QList<int>, points);
    QFETCH(QList<int>, pairs);
    std::vector<Keypoint> ka, kb;
    for (int i = 0; i + 3 < points.size(); i += 4) {
        ka.push_back(keypointAt(points[i] / 10.0f, points[i + 1] / 10.0f, 1.0f, {}));
        kb.push_back(keypointAt(points[i + 2] / 10.0f, points[i + 3] / 10.0f, 1.0f, {}));
    }
    std::vector<KeypointMatch> matches;
    for (std::size_t i = 0; i < ka.size(); ++i)
        matches.push_back(KeypointMatch { &ka[i], &kb[i], 0, 0 });
    QList<int> got;
    for (const SiftPointPair &p : SiftPointPairs(matches, 100, 80, 100, 80))
        got << p.xA << p.yA << p.xB << p.yB;
    QCOMPARE(got, pairs);
}

ZT_TEST_GUILESS_MAIN(TestSiftMatcher)
#include "tst_siftmatcher.moc"
