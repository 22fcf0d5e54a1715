/*
 * Checks how photos are recoloured to agree with their neighbours, from the tone curve of a single
 * channel up to a whole row of photos. CHistogramMatcher turns two histograms into a 256-entry
 * table, ChooseReference picks the histogram set the others follow, and CColorCorrection::Run
 * fills the three lut tables of the grid's entries. The helpers at the top build photos that are
 * windows onto one shared scene, so neighbours show the same colours where they overlap until
 * exposed() scales one of them. For a row, the photos and the overlap rectangles have to be in
 * place before Run.
 */
#include "testmain.h"

#include "colorcorrection.h"
#include "enginefixture.h"
#include "image.h"
#include "levellock.h"
#include "mask.h"
#include "panoengine.h"
#include "syntheticscene.h"

#include <cmath>

namespace {

constexpr int photoWidth = 160;
constexpr int photoHeight = 120;

// Scales a picture's channels by factor (a darker or brighter exposure).
PixelSource exposed(PixelSource source, double factor)
{
    // The source is captured by value, so the returned picture keeps working after the caller's
    // copy is gone.
    return [source, factor](int x, int y, std::uint8_t bgr[3]) {
        // The source has to write the pixel first, since the loop scales it in place. The cap at
        // 255 comes before the narrowing: a green of 229 times 1.2 is 274.8, which does not fit in
        // a byte.
        source(x, y, bgr);
        for (int c = 0; c < 3; ++c)
            bgr[c] = std::uint8_t(std::min(255.0, bgr[c] * factor));
    };
}

// Gentle gradients rather than hard cells: every level of the overlap is used.
PixelSource smooth(int left)
{
    // Colours depend on u, the column in the shared scene, so column 60 of smooth(0) equals column
    // 0 of smooth(60). The channels stay within 40 to 219, 30 to 229 and 60 to 209, which leaves
    // room to darken them by 0.8 without reaching either end.
    return [left](int x, int y, std::uint8_t bgr[3]) {
        const int u = x + left;
        bgr[0] = std::uint8_t(40 + (u * 3 + y) % 180);
        bgr[1] = std::uint8_t(30 + (u + 2 * y) % 200);
        bgr[2] = std::uint8_t(60 + (u * 2 + y * 3) % 150);
    };
}

// Overlaps of a row whose photo i + 1 starts `shift` pixels into photo i.
void setRowOverlaps(PanoEngine &engine, int shift)
{
    // The last photo has no right neighbour, so its rectangles are left alone. With a shift of 60
    // the two rectangles run from 60 to 159 and from 0 to 99: they have the same size, and column
    // x of one lies on column x - 60 of the other.
    for (int i = 0; i + 1 < engine.grid.cols; ++i) {
        PanoImageEntry &a = engine.grid.entries[std::size_t(i)];
        a.rightOverlap = RECT { shift, 0, photoWidth - 1, photoHeight - 1 };
        a.rightOverlapNext = RECT { 0, 0, photoWidth - 1 - shift, photoHeight - 1 };
    }
}

// Mean of every channel of a photo's overlap rectangle through its tables, at a level.
double tabledMean(PanoImageEntry &entry, const RECT &overlap, int level)
{
    // Pixels are read at the given level and sent through the entry's current tables, so calling
    // this before and after Run compares the same pixels under different tables.
    PanoLevelLock lock(entry, level);
    const int s = PanoLevelScale(level);
    double sum = 0.0;
    // n counts channel samples, three per pixel. The rectangle must keep at least one pixel after
    // the division by s, otherwise the result is 0 / 0.
    int n = 0;
    // Right and bottom are exclusive. At a scale of 2, for instance, the rectangle from 60 to 159
    // covers columns 30 to 78 and the one from 0 to 99 covers columns 0 to 48, so both sides still
    // average 49 columns.
    for (int y = overlap.top / s; y < overlap.bottom / s; ++y) {
        for (int x = overlap.left / s; x < overlap.right / s; ++x) {
            const std::uint8_t *p = lock.Image().Row(y) + 3 * x;
            sum += entry.lutBlue[p[0]] + entry.lutGreen[p[1]] + entry.lutRed[p[2]];
            n += 3;
        }
    }
    return sum / n;
}

// Each listed level adds 2 * spread + 1 counts. Clamping moves counts beyond the ends to 0 or 255
// instead of dropping them, so two lists of equal length give histograms of equal total.
std::array<std::uint32_t, 256> histogramOf(const QList<int> &levels, int spread = 0)
{
    std::array<std::uint32_t, 256> h {};
    for (int v : levels)
        for (int d = -spread; d <= spread; ++d)
            ++h[std::size_t(std::clamp(v + d, 0, 255))];
    return h;
}

} // namespace

// Slots ending in _data supply the rows for the slot of the same name, which Qt Test then runs
// once per row.
class TestColorCorrection : public QObject
{
    Q_OBJECT

private slots:
    void gainTables_data();
    void gainTables();
    void curveAndInverse();
    void matchDarkenedChannel();
    void emptyHistogramGivesIdentity();
    void chooseReference_data();
    void chooseReference();
    void rowOfPhotos_data();
    void rowOfPhotos();
    void ringKeepsItsColours();
    void failures();
    void whiteSkyLeavesThePhoto();
};

// The gains lie on both sides of 1 because the top of the table behaves differently there. Shape 0
// has a row of its own since its values can be worked out by hand.
void TestColorCorrection::gainTables_data()
{
    QTest::addColumn<float>("shape");
    QTest::addColumn<float>("gain");
    QTest::newRow("identity curve, gain 2") << 0.0f << 2.0f;
    QTest::newRow("shape -0.4, gain 1.6") << -0.4f << 1.6f;
    QTest::newRow("shape -0.8, gain 3.5") << -0.8f << 3.5f;
    QTest::newRow("shape -0.8, gain 0.5") << -0.8f << 0.5f;
}

void TestColorCorrection::gainTables()
{
    QFETCH(float, shape);
    QFETCH(float, gain);
    CHistogramMatcher matcher;
    // The table holds fractions of full scale, hence the factor 255 in the checks below.
    matcher.BuildGainLut(shape, gain);
    QCOMPARE(int(255.0f * matcher.table[0]), 0);
    // A gain above 1 fades out towards white, so level 255 still maps to 255. A gain of 0.5 stays
    // 0.5 up to the top, which is left unchecked here.
    if (gain > 1.0f)
        QCOMPARE(int(255.0f * matcher.table[255]), 255);
    // Equal neighbours are allowed, but a brighter input may not come out darker.
    for (int v = 1; v < 256; ++v)
        QVERIFY(matcher.table[v] >= matcher.table[v - 1]);
    for (int v = 0; v <= 9; ++v)
        QCOMPARE(CHistogramMatcher::GainAt(v, gain), gain);
    QCOMPARE(CHistogramMatcher::GainAt(255, gain), gain > 1.0f ? 1.0f : gain);
    if (shape == 0.0f) {
        // Without a bend the table is the gain itself: full up to level 9.
        for (int v = 0; v <= 9; ++v)
            QCOMPARE(int(255.0f * matcher.table[v]), int(gain * float(v)));
        // Past the dark end the gain moves linearly towards 1 with the weight (v - 10) / 245. For
        // gain 2 at level 132 that is 2 - 122 / 245, about 1.502, so the table gives about 198.3.
        QVERIFY(std::fabs(255.0f * matcher.table[132] - 132.0f * (gain + (1.0f - gain) * 122.0f / 245.0f)) < 1e-3f);
    }
}

// ColorCurve keeps 0 and 1 in place and ColorCurveInverse undoes it in between. The round trip
// starts at 0.05 and goes up in steps of 0.1, as the curve's ends have checks of their own.
void TestColorCorrection::curveAndInverse()
{
    for (float shape : { -0.8f, -0.32f, 0.0f }) {
        QCOMPARE(CHistogramMatcher::ColorCurve(shape, 0.0f), 0.0f);
        QVERIFY(std::fabs(CHistogramMatcher::ColorCurve(shape, 1.0f) - 1.0f) < 1e-6f);
        for (float t = 0.05f; t < 1.0f; t += 0.1f)
            QVERIFY(std::fabs(CHistogramMatcher::ColorCurveInverse(shape, CHistogramMatcher::ColorCurve(shape, t)) - t)
                < 1e-5f);
    }
    // A negative shape bends the tones down, its inverse up.
    QVERIFY(CHistogramMatcher::ColorCurve(-0.8f, 0.25f) < 0.2f);
    QVERIFY(CHistogramMatcher::ColorCurveInverse(-0.8f, 0.25f) > 0.3f);
    // Beyond the ends: the ends.
    QCOMPARE(CHistogramMatcher::ColorCurve(-0.5f, -0.2f), 0.0f);
    QVERIFY(std::fabs(CHistogramMatcher::ColorCurve(-0.5f, 1.3f) - 1.0f) < 1e-6f);
}

void TestColorCorrection::matchDarkenedChannel()
{
    // The reference has levels v, the photo to correct the same at 0.8 v.
    QList<int> levels, darker;
    // Gives 70 levels from 20 to 227 and their darkened partners from 16 to 181. With a spread of
    // 2 nothing is clamped, so both histograms total 350 counts.
    for (int v = 20; v < 230; v += 3) {
        levels << v;
        darker << int(0.8 * v);
    }
    const auto reference = histogramOf(levels, 2);
    const auto toCorrect = histogramOf(darker, 2);
    CHistogramMatcher matcher;
    std::uint8_t table[256];
    matcher.MatchChannel(reference.data(), toCorrect.data(), table);
    // Undoing a factor of 0.8 exactly would take a gain of 1.25.
    QVERIFY2(matcher.gain > 1.1f, qPrintable(QString::number(matcher.gain)));
    QCOMPARE(table[0], std::uint8_t(0));
    for (int v = 1; v < 256; ++v)
        QVERIFY(table[v] >= table[v - 1]);
    // The corrected levels' mean lands near the reference's.
    double meanR = 0, meanH = 0, meanMapped = 0, n = 0;
    // n is counted from toCorrect alone but also divides meanR, which works because both
    // histograms have the same total.
    for (int v = 0; v < 256; ++v) {
        meanR += double(reference[std::size_t(v)]) * v;
        meanH += double(toCorrect[std::size_t(v)]) * v;
        meanMapped += double(toCorrect[std::size_t(v)]) * table[v];
        n += toCorrect[std::size_t(v)];
    }
    meanR /= n;
    meanH /= n;
    meanMapped /= n;
    // The means start near 123.5 and 98.4, a gap of about 25, so the corrected mean has to come
    // within about 5 of the reference.
    QVERIFY2(std::fabs(meanMapped - meanR) < 0.2 * std::fabs(meanH - meanR),
        qPrintable(QStringLiteral("%1 -> %2, reference %3").arg(meanH).arg(meanMapped).arg(meanR)));
    // The transport pairs every count once: each row of T sums to H's level.
    for (int k = 0; k < 256; k += 17)
        QCOMPARE(matcher.TransportSum(k, 256, true), std::int64_t(toCorrect[std::size_t(k)]));
}

// With either side empty there is nothing to match and the answer is the identity. The table
// starts uninitialised, so MatchChannel has to write all 256 entries even then.
void TestColorCorrection::emptyHistogramGivesIdentity()
{
    const std::array<std::uint32_t, 256> empty {};
    const auto some = histogramOf({ 10, 50, 90, 200 }, 3);
    for (bool emptyReference : { true, false }) {
        CHistogramMatcher matcher;
        std::uint8_t table[256];
        matcher.MatchChannel(
            emptyReference ? empty.data() : some.data(), emptyReference ? some.data() : empty.data(), table);
        for (int v = 0; v < 256; ++v)
            QCOMPARE(int(table[v]), v);
    }
}

void TestColorCorrection::chooseReference_data()
{
    // Sets by their grey levels: each entry is a (low, high, median-ish) spread.
    QTest::addColumn<QList<QList<int>>>("sets");
    QTest::addColumn<int>("expected");
    QTest::newRow("two sets: the wider range") << QList<QList<int>> { { 50, 100 }, { 10, 200 } } << 1;
    // Ranges of 190 and 180 count as equal here. The 40 extra counts at 150 lift the median of set
    // 0 to 150, against 110 for set 1.
    QTest::newRow("within a tenth: the higher median") << QList<QList<int>> { { 10, 200, 150 }, { 20, 200 } } << 0;
    // Sets 1 and 2 share the widest range, 230, yet neither is the answer. Of the other two, set 3
    // spans 150 levels and set 0 spans 80.
    QTest::newRow("first choice left out with its sibling")
        << QList<QList<int>> { { 40, 120 }, { 10, 240 }, { 10, 240 }, { 30, 180 } } << 3;
    // An empty set wraps to the widest range, 255.
    QTest::newRow("an empty set") << QList<QList<int>> { { 10, 240 }, {}, { 20, 200 }, { 0, 100 } } << 1;
}

void TestColorCorrection::chooseReference()
{
    QFETCH(QList<QList<int>>, sets);
    QFETCH(int, expected);
    // A pair holds two sets, so an odd number of sets rounds up and leaves the last half at zero.
    std::vector<PanoPairHistograms> pairs((sets.size() + 1) / 2, PanoPairHistograms {});
    for (int k = 0; k < sets.size(); ++k) {
        QList<int> levels;
        const QList<int> &spread = sets[k];
        if (!spread.isEmpty()) {
            for (int v = spread[0]; v <= spread[1]; v += 5)
                levels << v;
            for (int extra = 0; spread.size() > 2 && extra < 40; ++extra)
                levels << spread[2]; // weight towards a high median
        }
        const auto h = histogramOf(levels);
        // Set k goes to pair k / 2, in slots 0 to 2 when k is even and 3 to 5 when it is odd: set
        // 3 fills slots 3 to 5 of pair 1.
        for (int c = 0; c < 3; ++c)
            pairs[std::size_t(k / 2)][std::size_t(3 * (k % 2) + c)] = h;
    }
    QCOMPARE(ChooseReference(pairs, int(sets.size())), expected);
}

// The changed photo is photo 1. In a row of three it has a neighbour on both sides, so both
// overlaps have to come out matched.
void TestColorCorrection::rowOfPhotos_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("factor");
    QTest::newRow("two photos, second darker") << 2 << 0.8;
    QTest::newRow("three photos, middle darker") << 3 << 0.8;
    QTest::newRow("three photos, middle brighter") << 3 << 1.2;
}

void TestColorCorrection::rowOfPhotos()
{
    QFETCH(int, count);
    QFETCH(double, factor);
    EngineFixture fixture;
    PanoEngine engine;
    const int shift = 60;
    QList<PixelSource> pictures;
    for (int i = 0; i < count; ++i)
        pictures << (i == 1 ? exposed(smooth(i * shift), factor) : smooth(i * shift));
    QCOMPARE(fixture.loadGrid(engine, pictures, photoWidth, photoHeight, PanoLayoutRow, count, 1, 1), 0);
    // Run needs these rectangles; failures() shows it giving up without them.
    setRowOverlaps(engine, shift);
    const int level = 1;
    // Identity tables first, so that the gaps measured below are those of the photos as they are.
    for (PanoImageEntry &e : engine.grid.entries)
        for (int v = 0; v < 256; ++v)
            e.lutBlue[v] = e.lutGreen[v] = e.lutRed[v] = std::uint8_t(v);
    QList<double> before;
    for (int i = 0; i + 1 < count; ++i) {
        PanoImageEntry &a = engine.grid.entries[std::size_t(i)];
        PanoImageEntry &b = engine.grid.entries[std::size_t(i) + 1];
        before << tabledMean(a, a.rightOverlap, level) - tabledMean(b, a.rightOverlapNext, level);
    }
    // Drops earlier reports, so the count below belongs to Run alone.
    fixture.reports.clear();
    QCOMPARE(CColorCorrection(&engine).Run(level, false), 0);
    for (int i = 0; i + 1 < count; ++i) {
        PanoImageEntry &a = engine.grid.entries[std::size_t(i)];
        PanoImageEntry &b = engine.grid.entries[std::size_t(i) + 1];
        // Taken over the same pixels as before, now through the tables Run wrote. A fifth of the
        // old gap may remain, whichever sign it has.
        const double after = tabledMean(a, a.rightOverlap, level) - tabledMean(b, a.rightOverlapNext, level);
        QVERIFY2(std::fabs(after) <= 0.2 * std::fabs(before[i]),
            qPrintable(QStringLiteral("pair %1: %2 -> %3").arg(i).arg(before[i]).arg(after)));
    }
    // One report per channel and match, rising from 80 to 100.
    QCOMPARE(fixture.reports.size(), 3 * (count - 1));
    QVERIFY(std::is_sorted(fixture.reports.begin(), fixture.reports.end()));
    QVERIFY(fixture.reports.first() > 80 && fixture.reports.last() <= 100);
}

// The ring's entries get names but no pictures. Run still succeeds and all tables end as the
// identity: the 99 planted in lutRed[7] has to come back as 7.
void TestColorCorrection::ringKeepsItsColours()
{
    EngineFixture fixture;
    PanoEngine engine;
    engine.grid.layout = PanoLayoutRing;
    engine.grid.cols = engine.grid.count = 5;
    engine.grid.rows = 1;
    for (int i = 0; i < 5; ++i) {
        engine.grid.entries.emplace_back(QStringLiteral("P%1").arg(i));
        engine.grid.entries.back().lutRed[7] = 99;
    }
    QCOMPARE(CColorCorrection(&engine).Run(0, false), 0);
    for (const PanoImageEntry &e : engine.grid.entries)
        for (int v = 0; v < 256; ++v)
            QVERIFY(e.lutBlue[v] == v && e.lutGreen[v] == v && e.lutRed[v] == v);
    // Five photos give four reports that split 80 to 100 evenly, 20 / 4 = 5 apart. With true as
    // second argument the next call reports nothing.
    QCOMPARE(fixture.reports, (QList<unsigned> { 85, 90, 95, 100 }));
    fixture.reports.clear();
    QCOMPARE(CColorCorrection(&engine).Run(0, true), 0);
    QVERIFY(fixture.reports.isEmpty());
    // 90 is the second of the values reported above, so the cancel falls in the middle of the run.
    fixture.cancelAt(90);
    QCOMPARE(CColorCorrection(&engine).Run(0, false), int(PanoCancelled));
}

void TestColorCorrection::failures()
{
    EngineFixture fixture;
    PanoEngine engine;
    QCOMPARE(fixture.loadGrid(engine, { smooth(0), smooth(60) }, photoWidth, photoHeight, PanoLayoutRow, 2, 1, 0), 0);
    QCOMPARE(CColorCorrection(&engine).Run(0, true), int(PanoFailure)); // no overlap yet
    setRowOverlaps(engine, 60);
    // The decoder's own code -9 comes out of Run as PanoBadInput, and decodedLive at 0 means the
    // failed run holds on to no decoded picture.
    fixture.failDecode(QStringLiteral("P1"), -9);
    QCOMPARE(CColorCorrection(&engine).Run(0, true), int(PanoBadInput));
    QCOMPARE(fixture.decodedLive, 0);
    engine.grid.layout = PanoLayoutGrid;
    QCOMPARE(CColorCorrection(&engine).Run(0, true), int(PanoNoArrangement)); // one row
}

void TestColorCorrection::whiteSkyLeavesThePhoto()
{
    // Both photos overlap only in near-white sky (channel sums above 752)
    // with darker ground below the overlap in the photo to recolour.
    EngineFixture fixture;
    // Grey 252 sums to 756 over three channels, above the limit of 752, and the neighbour's 251 to
    // 253 sum to 753, 756 and 759. No pixel of the overlap is left to count.
    CImage image, neighbour;
    QVERIFY(makeImage(image, 40, 30,
        [](int, int y, std::uint8_t bgr[3]) { bgr[0] = bgr[1] = bgr[2] = std::uint8_t(y < 20 ? 252 : 40 + y); }));
    QVERIFY(makeImage(neighbour, 40, 30,
        [](int x, int, std::uint8_t bgr[3]) { bgr[0] = bgr[1] = bgr[2] = std::uint8_t(251 + x % 3); }));
    // Full masks exclude no pixel, so the empty histograms can come from the white level alone.
    CMask imageMask(40, 30), neighbourMask(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            imageMask.SetBit(y, x, true);
            neighbourMask.SetBit(y, x, true);
        }
    // The context holds plain pointers, so the images and masks must outlive it.
    PairColorContext context;
    context.image = &image;
    context.imageMask = &imageMask;
    context.neighbour = &neighbour;
    context.neighbourMask = &neighbourMask;
    // The canvas overlap covers the sky rows of the image (its rows 0 .. 19).
    QCOMPARE(MatchPairColors(context, RECT { 110, 50, 150, 70 }, POINT { 110, 50 }, POINT { 110, 50 }), 0);
    for (const auto &h : context.histograms)
        QVERIFY(std::all_of(h.begin(), h.end(), [](std::uint32_t n) { return n == 0; }));
    for (int y = 0; y < 30; ++y)
        QCOMPARE(int(image.Row(y)[0]), y < 20 ? 252 : 40 + y);
}

// The moc include has to follow because the Q_OBJECT class is declared in a .cpp file.
ZT_TEST_GUILESS_MAIN(TestColorCorrection)
#include "tst_colorcorrection.moc"
