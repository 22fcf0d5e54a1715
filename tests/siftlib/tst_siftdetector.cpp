#include "testmain.h"

#include "siftobjects.h"

#include <cmath>
#include <memory>
#include <set>

namespace {

constexpr double pi = 3.14159265358979323846;

// Keypoints of the picture, detected without progress.
std::vector<Keypoint> detect(const TexturePicture &picture)
{
    const SiftObjectPtr object = detectedObject(picture);
    return object ? object->Keypoints() : std::vector<Keypoint> {};
}

// The scene every detector test cuts its regions from.
const TexturePicture &scene()
{
    static const TexturePicture picture = makeTexture(480, 360, 7);
    return picture;
}

TexturePicture uniform(int width, int height, std::uint8_t value)
{
    TexturePicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(std::size_t(width) * height * 3, value);
    return picture;
}

// Records every report; cancels at the report with the given index.
struct ProgressLog
{
    QList<unsigned> reports;
    int cancelAt = -1;

    static void callback(unsigned percent, bool *cancel, void *user)
    {
        auto *log = static_cast<ProgressLog *>(user);
        if (log->reports.size() == log->cancelAt)
            *cancel = true;
        log->reports.append(percent);
    }
};

bool sameKeypoint(const Keypoint &a, const Keypoint &b)
{
    return a.o == b.o && a.ix == b.ix && a.iy == b.iy && a.is == b.is && a.x == b.x && a.y == b.y && a.sigma == b.sigma
        && a.orientation == b.orientation && a.itsOriFV == b.itsOriFV;
}

} // namespace

class TestSiftDetector : public QObject
{
    Q_OBJECT

private slots:
    void createChecksTheSource_data();
    void createChecksTheSource();
    void nullObjects();
    void doubling();
    void smoothingKeepsFlatImagesAndMass();
    void octavesSearched_data();
    void octavesSearched();
    void uniformRegionHasNoKeypoints();
    void orientationPeaks_data();
    void orientationPeaks();
    void descriptorBytes_data();
    void descriptorBytes();
    void keypointsAreWellFormed();
    void keypointsFollowAShift();
    void quarterTurnTurnsOrientations();
    void objectsDetectedInTurnAreIndependent();
    void progressReports();
    void cancellation_data();
    void cancellation();
};

void TestSiftDetector::createChecksTheSource_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("stride");
    QTest::addColumn<bool>("pixels");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("8-bit BGR") << 0 << 10 << 4 << 30 << true << true;
    QTest::newRow("padded rows") << 0 << 10 << 4 << 32 << true << true;
    QTest::newRow("one pixel") << 0 << 1 << 1 << 3 << true << true;
    QTest::newRow("another kind") << 1 << 10 << 4 << 30 << true << false;
    QTest::newRow("no width") << 0 << 0 << 4 << 30 << true << false;
    QTest::newRow("negative height") << 0 << 10 << -4 << 30 << true << false;
    QTest::newRow("stride below a row") << 0 << 10 << 4 << 29 << true << false;
    QTest::newRow("no pixels") << 0 << 10 << 4 << 30 << false << false;
    // The doubled octave alone would need 4 x 10^10 pixels.
    QTest::newRow("beyond any memory") << 0 << 100000 << 100000 << 300000 << true << false;
}

void TestSiftDetector::createChecksTheSource()
{
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, stride);
    QFETCH(bool, pixels);
    QFETCH(bool, accepted);
    std::vector<std::uint8_t> buffer(std::size_t(stride) * 4, 0);
    SiftImage image;
    image.kind = kind;
    image.width = width;
    image.height = height;
    image.stride = stride;
    image.pixels = pixels ? buffer.data() : nullptr;
    SiftObjectPtr object(SiftCreate(&image));
    QCOMPARE(bool(object), accepted);
    if (object) {
        QCOMPARE(object->Width(), width);
        QCOMPARE(object->Height(), height);
    }
}

void TestSiftDetector::nullObjects()
{
    QVERIFY(!SiftCreate(nullptr));
    QCOMPARE(SiftDetect(nullptr, 0, 100, nullptr, nullptr), -2);
    SIFTObject *object = nullptr;
    SiftDestroy(&object);
    QVERIFY(!object);
    SiftDestroy(nullptr);

    object = siftObject(uniform(8, 8, 50)).release();
    QVERIFY(object);
    SiftDestroy(&object);
    QVERIFY(!object);
}

void TestSiftDetector::doubling()
{
    // Even samples copy, odd ones average their neighbours, the last sample
    // fills the last pair, along the rows and then the columns.
    const float in[6] = { 0, 2, 4, 10, 20, 30 };
    float out[24];
    float scratch[12];
    SiftDoubleImage(in, 3, 2, out, scratch);
    const float expected[24]
        = { 0, 1, 2, 3, 4, 4, 5, 8, 11, 14, 17, 17, 10, 15, 20, 25, 30, 30, 10, 15, 20, 25, 30, 30 };
    for (int i = 0; i < 24; ++i)
        QCOMPARE(out[i], expected[i]);
}

void TestSiftDetector::smoothingKeepsFlatImagesAndMass()
{
    // A flat image stays flat (the taps sum to one, the ends repeat); an
    // impulse far from the borders spreads into the separable kernel, whose
    // 11 x 11 footprint keeps all the mass and is symmetric.
    const int w = 31, h = 23;
    std::vector<float> flat(std::size_t(w) * h, 0.375f), scratch(flat.size());
    SiftSmooth(flat.data(), flat.data(), w, h, 1.6, scratch.data());
    for (float v : flat)
        QVERIFY(std::fabs(v - 0.375f) < 1e-6f);

    std::vector<float> impulse(std::size_t(w) * h, 0.0f), out(impulse.size());
    impulse[std::size_t(11) * w + 15] = 1.0f;
    SiftSmooth(impulse.data(), out.data(), w, h, 2.0, scratch.data());
    double mass = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = out[std::size_t(y) * w + x];
            mass += v;
            if (std::abs(x - 15) > 5 || std::abs(y - 11) > 5)
                QCOMPARE(v, 0.0f);
        }
    QVERIFY(std::fabs(mass - 1.0) < 1e-5);
    QCOMPARE(out[std::size_t(11) * w + 12], out[std::size_t(11) * w + 18]);
    QCOMPARE(out[std::size_t(8) * w + 15], out[std::size_t(14) * w + 15]);
    QCOMPARE(out[std::size_t(11) * w + 13], out[std::size_t(9) * w + 15]);
    const double centre = out[std::size_t(11) * w + 15];
    const double tap = 1.0 / [] {
        double sum = 0.0;
        for (int i = -5; i <= 5; ++i)
            sum += std::exp(-i * i / 8.0);
        return sum;
    }();
    QVERIFY(std::fabs(centre - tap * tap) < 1e-6);
}

void TestSiftDetector::octavesSearched_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("octaves");
    QTest::addColumn<QList<int>>("searched");
    // O = floor(log2(shorter side)) - 3 within 1..3; the last octave is built
    // but not searched.
    QTest::newRow("100 x 100") << 100 << 100 << 3 << QList<int> { -1, 0 };
    QTest::newRow("40 x 300") << 40 << 300 << 2 << QList<int> { -1 };
    QTest::newRow("300 x 63") << 300 << 63 << 2 << QList<int> { -1 };
    QTest::newRow("64 x 64") << 64 << 64 << 3 << QList<int> { -1, 0 };
    QTest::newRow("128 x 200") << 128 << 200 << 3 << QList<int> { -1, 0 };
    QTest::newRow("20 x 20") << 20 << 20 << 1 << QList<int> {};
    QTest::newRow("31 x 300") << 31 << 300 << 1 << QList<int> {};
}

void TestSiftDetector::octavesSearched()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, octaves);
    QFETCH(QList<int>, searched);
    SiftObjectPtr object = siftObject(cropTexture(scene(), 30, 20, width, height));
    QVERIFY(object);
    const SiftScaleSpaceParams &params = object->Params();
    QCOMPARE(params.O, octaves);
    QCOMPARE(params.S, 3);
    QCOMPARE(params.omin, -1);
    QCOMPARE(params.omax, octaves - 2);
    QCOMPARE(params.smin, -1);
    QCOMPARE(params.smax, 4);
    QCOMPARE(params.sigma0, 1.6f);
    QCOMPARE(SiftDetect(object.get(), 0, 100, nullptr, nullptr), 0);
    std::set<int> found;
    for (const Keypoint &k : object->Keypoints())
        found.insert(k.o);
    QCOMPARE(QList<int>(found.begin(), found.end()), searched);
}

void TestSiftDetector::uniformRegionHasNoKeypoints()
{
    SiftObjectPtr object = siftObject(uniform(120, 90, 128));
    QCOMPARE(SiftDetect(object.get(), 0, 100, nullptr, nullptr), 0);
    QVERIFY(object->Keypoints().empty());
}

void TestSiftDetector::orientationPeaks_data()
{
    QTest::addColumn<QList<float>>("spikes"); // bin, height, bin, height ...
    QTest::addColumn<QList<int>>("bins"); // bins of the expected orientations
    QTest::newRow("bin 0") << QList<float> { 0, 1 } << QList<int> { 0 };
    QTest::newRow("bin 35") << QList<float> { 35, 1 } << QList<int> { 35 };
    QTest::newRow("bin 17") << QList<float> { 17, 1 } << QList<int> { 17 };
    QTest::newRow("two above 0.8") << QList<float> { 5, 1, 20, 0.9f } << QList<int> { 5, 20 };
    QTest::newRow("second below 0.8") << QList<float> { 5, 1, 20, 0.7f } << QList<int> { 5 };
    QTest::newRow("five equal, four kept")
        << QList<float> { 2, 1, 9, 1, 16, 1, 23, 1, 30, 1 } << QList<int> { 2, 9, 16, 23 };
    QTest::newRow("flat") << QList<float> {} << QList<int> {};
}

void TestSiftDetector::orientationPeaks()
{
    QFETCH(QList<float>, spikes);
    QFETCH(QList<int>, bins);
    float histogram[36] = {};
    for (int i = 0; i + 1 < spikes.size(); i += 2)
        histogram[int(spikes[i])] = spikes[i + 1];
    float orientations[4] = {};
    const int count = SiftOrientationPeaks(histogram, orientations);
    QCOMPARE(count, bins.size());
    for (int i = 0; i < count; ++i) {
        // A lone spike smooths into a symmetric bump: the orientation is the
        // centre of its bin.
        const double centre = 2 * pi * (bins[i] + 0.5) / 36;
        QVERIFY2(std::fabs(orientations[i] - centre) < 1e-4,
            qPrintable(QStringLiteral("peak %1 at %2, expected %3").arg(i).arg(orientations[i]).arg(centre)));
    }
}

void TestSiftDetector::descriptorBytes_data()
{
    QTest::addColumn<QList<float>>("values"); // the leading values, the rest 0
    QTest::addColumn<QList<int>>("bytes"); // the leading bytes, the rest 0
    // 1/sqrt(3) = 0.577 each, under the clamp after renormalising: 295 wraps to 39.
    QTest::newRow("three dominant bins") << QList<float> { 5, 5, 5 } << QList<int> { 39, 39, 39 };
    // One bin: clamped to 0.2, then 1.0 again: 512 wraps to 0.
    QTest::newRow("one bin") << QList<float> { 3 } << QList<int> { 0 };
    // 25 equal bins: 0.2 each, below the clamp: 102.
    QTest::newRow("twenty-five bins") << QList<float>(25, 1.0f) << QList<int>(25, 102);
    // 4, 3: 0.8, 0.6 -> 0.2, 0.2 -> 0.707 each: 362 wraps to 106.
    QTest::newRow("clamped pair") << QList<float> { 4, 3 } << QList<int> { 106, 106 };
    QTest::newRow("all zero") << QList<float> {} << QList<int> {};
}

void TestSiftDetector::descriptorBytes()
{
    QFETCH(QList<float>, values);
    QFETCH(QList<int>, bytes);
    float v[128] = {};
    for (int i = 0; i < values.size(); ++i)
        v[i] = values[i];
    std::uint8_t out[128];
    std::fill_n(out, 128, std::uint8_t(0xAA));
    SiftQuantizeDescriptor(v, out);
    for (int i = 0; i < 128; ++i)
        QCOMPARE(int(out[i]), i < bytes.size() ? bytes[i] : 0);
}

void TestSiftDetector::keypointsAreWellFormed()
{
    const TexturePicture region = cropTexture(scene(), 40, 30, 240, 180);
    const std::vector<Keypoint> keypoints = detect(region);
    QVERIFY2(keypoints.size() > 100, qPrintable(QString::number(keypoints.size())));
    int repeated = 0;
    for (std::size_t i = 0; i < keypoints.size(); ++i) {
        const Keypoint &k = keypoints[i];
        QCOMPARE(k.itsOriFV.size(), std::size_t(128));
        QVERIFY(k.orientation > 0.0f && k.orientation < 2 * pi);
        QVERIFY(k.sigma > 0.0f);
        // Refined within the searched interior of the octave.
        const float scale = std::ldexp(1.0f, k.o);
        QVERIFY(k.x >= 5 * scale && k.x <= (region.width * std::ldexp(1.0f, -k.o) - 5) * scale);
        QVERIFY(k.y >= 5 * scale && k.y <= (region.height * std::ldexp(1.0f, -k.o) - 5) * scale);
        QVERIFY(std::fabs(k.x - k.ix * scale) < 1.5f * scale);
        // Several orientations of one extremum: neighbours in the list, in
        // ascending order, each with its own descriptor.
        if (i > 0 && keypoints[i - 1].x == k.x && keypoints[i - 1].y == k.y) {
            ++repeated;
            QVERIFY(keypoints[i - 1].orientation < k.orientation);
            QVERIFY(keypoints[i - 1].itsOriFV != k.itsOriFV);
        }
    }
    QVERIFY2(repeated > 0, "the texture has extrema with two dominant orientations");
}

void TestSiftDetector::keypointsFollowAShift()
{
    // B shows the scene 20 columns further right: a point at x in A is at
    // x - 20 in B. Away from the borders (where the smoothing sees the
    // repeated edge) every keypoint of A reappears at exactly that place.
    const TexturePicture a = cropTexture(scene(), 50, 50, 200, 200);
    const TexturePicture b = cropTexture(scene(), 70, 50, 200, 200);
    const std::vector<Keypoint> ka = detect(a);
    const std::vector<Keypoint> kb = detect(b);
    int inner = 0;
    for (const Keypoint &k : ka) {
        if (k.x < 60 || k.x > 140 || k.y < 40 || k.y > 160)
            continue;
        ++inner;
        bool found = false;
        for (const Keypoint &q : kb)
            found = found || (std::fabs(q.x - (k.x - 20)) < 1e-3f && std::fabs(q.y - k.y) < 1e-3f && q.o == k.o);
        QVERIFY2(found, qPrintable(QStringLiteral("keypoint at %1, %2 lost").arg(k.x).arg(k.y)));
    }
    QVERIFY2(inner > 30, qPrintable(QString::number(inner)));
}

void TestSiftDetector::quarterTurnTurnsOrientations()
{
    // The region turned a quarter turn: an extremum in its middle reappears
    // (within the half pixel by which doubling a reversed row moves its
    // samples) at the same scale, its orientation turns by pi/2 and, being
    // measured against that orientation, its descriptor stays nearly the same.
    const TexturePicture region = cropTexture(scene(), 100, 80, 160, 160);
    const TexturePicture turned = rotateQuarter(region);
    const std::vector<Keypoint> ka = detect(region);
    const std::vector<Keypoint> kb = detect(turned);
    int compared = 0, turnedAlike = 0;
    for (const Keypoint &k : ka) {
        if (std::hypot(k.x - 79.5f, k.y - 79.5f) > 30.0f)
            continue;
        // (x, y) in the region is (height - 1 - y, x) in the turned copy.
        const Keypoint *best = nullptr;
        for (const Keypoint &q : kb) {
            if (q.o != k.o || q.is != k.is || std::hypot(q.x - (159 - k.y), q.y - k.x) > 1.0f)
                continue;
            const float turn = std::remainder(q.orientation - k.orientation - float(pi / 2), float(2 * pi));
            if (std::fabs(turn) < 0.15f && (!best || q.DistanceSquared(&k) < best->DistanceSquared(&k)))
                best = &q;
        }
        ++compared;
        turnedAlike += best && best->DistanceSquared(&k) < 20000;
    }
    QVERIFY2(compared > 10, qPrintable(QString::number(compared)));
    QVERIFY2(turnedAlike >= compared * 8 / 10, qPrintable(QStringLiteral("%1 of %2").arg(turnedAlike).arg(compared)));
}

void TestSiftDetector::objectsDetectedInTurnAreIndependent()
{
    // A region whose keypoints all lie in octave -1, detected alone and after
    // another region with keypoints in octave -1 as well: the same result.
    const TexturePicture first = cropTexture(scene(), 10, 10, 300, 40);
    const TexturePicture second = cropTexture(scene(), 200, 150, 40, 200);
    const std::vector<Keypoint> alone = detect(second);
    QVERIFY(!alone.empty());
    QVERIFY(!detect(first).empty());
    const std::vector<Keypoint> after = detect(second);
    QCOMPARE(after.size(), alone.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        QVERIFY(sameKeypoint(after[i], alone[i]));
}

void TestSiftDetector::progressReports()
{
    SiftObjectPtr object = siftObject(cropTexture(scene(), 0, 0, 100, 100));
    ProgressLog log;
    QCOMPARE(SiftDetect(object.get(), 10, 60, &log, ProgressLog::callback), 0);
    // p1 = 10 + 0.2 x 50 = 20; 10 + 0.08 x 10 = 10.8; a1 = 12; the span
    // 12..20 over 3 octaves of 5 steps: reports at 12 + 8 i / 15 (the octave
    // starts repeat their first step), then 20, then one per candidate up to 60.
    const QList<unsigned> head { 10, 10, 12, 12, 12, 12, 13, 13, 14, 14, 14, 15, 15, 16, 16, 17, 17, 17, 18, 18, 19,
        20 };
    QCOMPARE(log.reports.mid(0, head.size()), head);
    const QList<unsigned> tail = log.reports.mid(head.size());
    QVERIFY(!tail.isEmpty());
    for (int i = 0; i < tail.size(); ++i)
        QCOMPARE(tail[i], unsigned(20 + i * 40.0 / tail.size()));
    // One report per candidate, each giving one or more keypoints.
    QVERIFY(std::size_t(tail.size()) <= object->Keypoints().size());
}

void TestSiftDetector::cancellation_data()
{
    QTest::addColumn<int>("report");
    QTest::newRow("at the first report") << 0;
    QTest::newRow("while the scale space is built") << 7;
    QTest::newRow("among the descriptors") << 40;
}

void TestSiftDetector::cancellation()
{
    QFETCH(int, report);
    const TexturePicture region = cropTexture(scene(), 0, 0, 160, 120);
    const std::vector<Keypoint> all = detect(region);
    SiftObjectPtr object = siftObject(region);
    ProgressLog log;
    log.cancelAt = report;
    QCOMPARE(SiftDetect(object.get(), 0, 100, &log, ProgressLog::callback), -1);
    QCOMPARE(log.reports.size(), report + 1);
    // The keypoints finished before the cancel remain: none before the
    // descriptor stage, else a leading part of the full list.
    const std::vector<Keypoint> &kept = object->Keypoints();
    if (report < 22) // the scale space of three octaves reports 22 times
        QVERIFY(kept.empty());
    else
        QVERIFY(!kept.empty() && kept.size() < all.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        QVERIFY(sameKeypoint(kept[i], all[i]));
    // Nothing is left to detect.
    QCOMPARE(SiftDetect(object.get(), 0, 100, nullptr, nullptr), 0);
    QCOMPARE(object->Keypoints().size(), kept.size());
}

ZT_TEST_GUILESS_MAIN(TestSiftDetector)
#include "tst_siftdetector.moc"
