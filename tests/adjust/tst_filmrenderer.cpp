/*
 * Drives the film renderer through its handle: load the film data, set a source, select tables,
 * process, read the output. The film data is made up by the tests from looks that are exact on
 * table nodes, so expected pixels can be worked out with plain functions; where that is not
 * possible, the render is compared with its steps done one at a time. Film data and thread limit
 * are global, so init() and cleanup() set them up and clear them around each test. The data must
 * be loaded before a table is selected, because selecting is what copies the table into the
 * handle.
 */
#include "testmain.h"

#include "filmdata.h"
#include "filmlut.h"
#include "filmparallel.h"
#include "filmrenderer.h"
#include "rand15.h"
#include "testpicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>

using Bgr = std::array<int, 3>;
using PixelMap = std::function<Bgr(Bgr)>;
// Lets QTest hold a look in a data column. Bgr uses int, so a look can go past 255 without
// wrapping.
Q_DECLARE_METATYPE(PixelMap)

namespace {

// Simple looks whose effect on node values (multiples of 16) is exact.
Bgr identity(Bgr p)
{
    return p;
}
Bgr swapBlueRed(Bgr p)
{
    return { p[2], p[1], p[0] };
}
Bgr blueUp16(Bgr p)
{
    // Not clamped here: writeLut() clamps what it stores, and nodePicture() stops at 192, so even
    // the looks that add stay within range and on a node.
    return { p[0] + 16, p[1], p[2] };
}
Bgr greenUp32(Bgr p)
{
    return { p[0], p[1] + 32, p[2] };
}

// Writes one table as three planes, for output blue, green and red in turn, each with 17 x 17 x 17
// entries addressed by the input colour.
void writeLut(uchar *at, const PixelMap &map)
{
    for (int r = 0; r < 17; ++r)
        for (int g = 0; g < 17; ++g)
            for (int b = 0; b < 17; ++b) {
                // Nodes lie 16 apart, but the last one would be 16 * 16 = 256 and is held at 255,
                // so the topmost cell is only 15 wide.
                const Bgr out = map({ std::min(16 * b, 255), std::min(16 * g, 255), std::min(16 * r, 255) });
                for (int c = 0; c < 3; ++c)
                    at[c * FilmLut3d::PlaneSize + FilmLut3d::index(b, g, r)] = uchar(std::clamp(out[c], 0, 255));
            }
}

// Film data made for the tests: preset 2 swaps blue and red, group B 1 adds
// 16 to blue, group C 1 adds 32 to green; presets 3 and 4, B 2 and C 2 are
// the built-in look (C 2 with blue and red swapped); every other table,
// group A included, is the identity. Grain type 5 responds with pseudo-random multipliers, every
// other type with 128.
QByteArray testFilmData()
{
    QByteArray data(FilmData::Size, '\0');
    uchar *bytes = reinterpret_cast<uchar *>(data.data());
    // Every table becomes the identity first, and the special ones are written over it afterwards.
    // The other way round, this loop would wipe them out.
    for (int table = 0; table < FilmData::LutCount; ++table)
        writeLut(bytes + FilmData::lutOffset(table), identity);
    writeLut(bytes + FilmData::presetOffset(2), swapBlueRed);
    writeLut(bytes + FilmData::lutBOffset(1), blueUp16);
    writeLut(bytes + FilmData::lutCOffset(1), greenUp32);
    const FilmLut3d &builtin = filmBuiltinLut();
    for (int offset : { FilmData::presetOffset(3), FilmData::presetOffset(4), FilmData::lutBOffset(2) })
        std::memcpy(bytes + offset, &builtin, FilmLut3d::Size);
    uchar *swapped = bytes + FilmData::lutCOffset(2);
    // The planes go in reversed, red first and blue last, which swaps the output channels and
    // makes C 2 differ from the tables that hold the plain built-in look.
    std::memcpy(swapped, &builtin.plane[2], FilmLut3d::PlaneSize);
    std::memcpy(swapped + FilmLut3d::PlaneSize, &builtin.plane[1], FilmLut3d::PlaneSize);
    std::memcpy(swapped + 2 * FilmLut3d::PlaneSize, &builtin.plane[0], FilmLut3d::PlaneSize);
    // Grain tables start at type 1 and lie one after another, so a single fill covers them all. A
    // multiplier of 128 halves the grain, since the product is shifted right by 8.
    std::memset(bytes + FilmData::grainOffset(1), 128, std::size_t(FilmData::GrainCount) * FilmData::GrainTableSize);
    // The fixed seed gives the same bytes on each run. This has to follow the fill above, which
    // would otherwise overwrite type 5.
    zt::Rand15 random(3);
    for (int i = 0; i < FilmData::GrainTableSize; ++i)
        bytes[FilmData::grainOffset(5) + i] = uchar(random.next() & 255);
    return data;
}

// A picture of node values 0..192 in every channel.
TestPicture nodePicture(int width, int height)
{
    TestPicture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uchar *p = picture.pixel(x, y);
            // The modulus keeps the step at 0 to 12, hence values up to 12 * 16 = 192. The
            // channels use different factors, so that a mix-up shows: pixel (1, 0) is 16, 32, 48.
            p[0] = uchar(16 * ((x + y) % 13));
            p[1] = uchar(16 * ((2 * x + y) % 13));
            p[2] = uchar(16 * ((3 * x + 2 * y) % 13));
        }
    return picture;
}

// Output row y of a render holds working row height - 1 - y.
const uchar *outputRow(const FilmHandle &handle, int workingRow)
{
    // With a height of 5, working row 0 is found in output row 4. The pointer leads into the
    // handle's own vector, so a later render may invalidate it.
    return handle.output.data() + std::size_t(handle.height - 1 - workingRow) * std::size_t(handle.stride);
}

// Releases the film handle when the test function ends, also when a failed QCOMPARE returns from
// it early.
struct Handle
{
    FilmHandle film;
    ~Handle() { FilmRelease(&film); }
};

} // namespace

class TestFilmRenderer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadData_data();
    void loadData();
    void noSelectionReversesRows_data();
    void noSelectionReversesRows();
    void lookChain_data();
    void lookChain();
    void toneTable_data();
    void toneTable();
    void selectors_data();
    void selectors();
    void staleSelectionDoesNotRender();
    void noFilmDataDoesNotRender();
    void packedLutMatchesTrilinear();
    void processMatchesBuildingBlocks_data();
    void processMatchesBuildingBlocks();
    void resolutionFactor_data();
    void resolutionFactor();
    void largerSourceGetsLargerOutput();
    void badArguments();

private:
    // Built once and kept for the whole run, since init() is called before each data row. Tests
    // that need altered data change a copy.
    QByteArray data;
};

void TestFilmRenderer::init()
{
    if (data.isEmpty())
        data = testFilmData();
    // Loaded anew each time, because cleanup() frees the film data after every test.
    QCOMPARE(FilmLoadData(data.constData(), int(data.size())), 0);
}

void TestFilmRenderer::cleanup()
{
    // Runs after failed tests as well, so neither film data nor a thread limit set by one test can
    // reach the next.
    FilmFreeData();
    filmSetThreadLimit(0);
}

void TestFilmRenderer::loadData_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("status");
    // The sizes are written as numbers and not taken from FilmData::Size, so a change of that
    // constant makes these rows fail.
    QTest::newRow("exact") << 916401 << 0;
    QTest::newRow("one byte short") << 916400 << -1;
    QTest::newRow("one byte more") << 916402 << -1;
    QTest::newRow("empty") << 0 << -1;
}

void TestFilmRenderer::loadData()
{
    QFETCH(int, size);
    QFETCH(int, status);
    QByteArray block = data;
    // The buffer is never smaller than the size passed in. The short rows therefore hand over a
    // complete block and only claim fewer bytes, so the refusal has to come from the size alone.
    block.resize(std::max(size, int(data.size())));
    block[0] = char(77); // tells this block from the loaded one

    // Nothing loaded: a refused block leaves nothing loaded.
    FilmFreeData();
    QCOMPARE(FilmLoadData(block.constData(), size), status);
    QCOMPARE(filmData() != nullptr, status == 0);

    // Loaded: a refused block leaves the loaded data as it was.
    QCOMPARE(FilmLoadData(data.constData(), int(data.size())), 0);
    QCOMPARE(FilmLoadData(block.constData(), size), status);
    QVERIFY(filmData());
    // The first byte tells which block is in place: 77 if the new one was accepted, the old value
    // if it was refused. The remaining bytes are equal in both blocks and are compared in the next
    // line for either outcome.
    QCOMPARE(int(filmData()[0]), status == 0 ? 77 : int(uchar(data[0])));
    QCOMPARE(std::memcmp(filmData() + 1, data.constData() + 1, FilmData::Size - 1), 0);
}

void TestFilmRenderer::noSelectionReversesRows_data()
{
    QTest::addColumn<bool>("topDown");
    QTest::newRow("top-down source comes back reversed") << true;
    QTest::newRow("bottom-up source comes back in its own order") << false;
}

void TestFilmRenderer::noSelectionReversesRows()
{
    QFETCH(bool, topDown);
    const TestPicture source = TestPicture::pattern(33, 17, 8, 104); // 5 bytes of row padding
    Handle h;
    QCOMPARE(FilmResetParams(&h.film), 0);
    QCOMPARE(FilmSetSource(&h.film, source.data(), 33, 17, 104, topDown), 0);
    QCOMPARE(FilmProcess(&h.film), 0);
    // The output keeps the source's stride, padding included: 104 * 17 = 1768 bytes.
    QCOMPARE(h.film.output.size(), std::size_t(104 * 17));
    for (int y = 0; y < 17; ++y) {
        // The output is always stored bottom row first. A top-down source gives its row 16 as
        // output row 0, while a bottom-up one is in that order already.
        const int from = topDown ? 16 - y : y;
        // All 104 bytes are compared, so the 5 padding bytes have to be carried over too.
        QVERIFY2(std::memcmp(h.film.output.data() + y * 104, source.data() + from * 104, 104) == 0,
            qPrintable(QString("row %1").arg(y)));
    }
}

void TestFilmRenderer::lookChain_data()
{
    QTest::addColumn<QList<int>>("selection"); // preset, A, B, C
    QTest::addColumn<PixelMap>("look");
    QTest::newRow("preset") << QList<int> { 2, 0, 0, 0 } << PixelMap(swapBlueRed);
    QTest::newRow("B alone") << QList<int> { 0, 0, 1, 0 } << PixelMap(blueUp16);
    // This row fixes the order of the two tables. From 16, 32, 48 the preset makes 48, 32, 16 and
    // B then 64, 32, 16; with B first the result would be 48, 32, 32.
    QTest::newRow("preset, then B") << QList<int> { 2, 0, 1, 0 }
                                    << PixelMap([](Bgr p) { return blueUp16(swapBlueRed(p)); });
    QTest::newRow("B, then C") << QList<int> { 0, 0, 1, 1 } << PixelMap([](Bgr p) { return greenUp32(blueUp16(p)); });
    QTest::newRow("C alone") << QList<int> { 0, 0, 0, 1 } << PixelMap(greenUp32);
    QTest::newRow("preset, B, C") << QList<int> { 2, 0, 1, 1 }
                                  << PixelMap([](Bgr p) { return greenUp32(blueUp16(swapBlueRed(p))); });
    // Without a preset group A gets no tone curve: the identity stays one.
    QTest::newRow("A alone has no tone curve") << QList<int> { 0, 3, 0, 0 } << PixelMap(identity);
}

void TestFilmRenderer::lookChain()
{
    QFETCH(QList<int>, selection);
    QFETCH(PixelMap, look);
    // Width 13 is one full period of nodePicture(), so each row holds every node value from 0 to
    // 192 once per channel.
    const TestPicture source = nodePicture(13, 5);
    Handle h;
    QCOMPARE(FilmSetSource(&h.film, source.data(), 13, 5, source.stride, true), 0);
    // All four selectors are called in every row; 0 is valid and stands for no table.
    QCOMPARE(FilmSelectPreset(&h.film, selection[0]), 0);
    QCOMPARE(FilmSelectLutA(&h.film, selection[1]), 0);
    QCOMPARE(FilmSelectLutB(&h.film, selection[2]), 0);
    QCOMPARE(FilmSelectLutC(&h.film, selection[3]), 0);
    QCOMPARE(FilmProcess(&h.film), 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 13; ++x) {
            const uchar *in = source.data() + y * source.stride + 3 * x;
            const uchar *out = outputRow(h.film, y) + 3 * x;
            // The look is applied to the source pixel and compared with the output row that holds
            // the same working row, so the flip does not enter into it.
            const Bgr expected = look({ in[0], in[1], in[2] });
            QCOMPARE((Bgr { out[0], out[1], out[2] }), expected);
        }
}

void TestFilmRenderer::toneTable_data()
{
    QTest::addColumn<int>("lutA");
    QTest::addColumn<double>("exponent");
    // The exponents form two reciprocal pairs: 5/9 for A 1 with 1.8 for A 4, and 5/7 for A 2 with
    // 1.4 for A 3.
    QTest::newRow("A 1") << 1 << 5.0 / 9;
    QTest::newRow("A 2") << 2 << 5.0 / 7;
    QTest::newRow("A 3") << 3 << 1.4;
    QTest::newRow("A 4") << 4 << 1.8;
}

void TestFilmRenderer::toneTable()
{
    QFETCH(int, lutA);
    QFETCH(double, exponent);
    // tone(j) = 255 - round(255 f((255 - j) / 255)), f(d) = d^a, a straight
    // line below d = 0.018.
    auto tone = [&](int j) {
        // The curve works on the distance from white. For j = 128, d = 127 / 255 = 0.498; exponent
        // 1.8 gives f = 0.285, which rounds to 73 and returns 182, while 5/9 gives f = 0.679 and
        // returns 82.
        const double d = (255 - j) / 255.0;
        // The straight line meets the power curve at d = 0.018, so there is no jump. It applies to
        // j from 251 up, and j = 255 gives d = 0 and stays 255.
        const double f = d < 0.018 ? d * std::pow(0.018, exponent) / 0.018 : std::pow(d, exponent);
        return 255 - int(std::trunc(255 * f + 0.5));
    };
    // Preset 1 and every group-A table are the identity here, so the render
    // shows the tone curve alone.
    const TestPicture source = nodePicture(13, 4);
    Handle h;
    QCOMPARE(FilmSetSource(&h.film, source.data(), 13, 4, source.stride, true), 0);
    // A preset has to be selected or group A gets no tone curve, as lookChain() shows.
    QCOMPARE(FilmSelectPreset(&h.film, 1), 0);
    QCOMPARE(FilmSelectLutA(&h.film, lutA), 0);
    QCOMPARE(FilmProcess(&h.film), 0);
    // The stored table is checked for all 256 inputs, because the picture below contains only the
    // 13 node values.
    for (int j = 0; j < 256; ++j)
        QCOMPARE(int(h.film.params->toneTable[j]), tone(j));
    for (int y = 0; y < 4; ++y)
        for (int i = 0; i < 13 * 3; ++i)
            QCOMPARE(int(outputRow(h.film, y)[i]), tone(source.data()[y * source.stride + i]));
    if (exponent > 1)
        QVERIFY(tone(128) > 128); // mirrored: exponents above 1 lighten
    else
        QVERIFY(tone(128) < 128);
}

void TestFilmRenderer::selectors_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("status");
    // Status expected of FilmProcess after the selection: 0 for a render, -1 for a refusal. It
    // needs a column of its own because a selector can succeed and still leave nothing to render
    // with.
    QTest::addColumn<int>("renders");
    // Each selector is tried at its highest number and one above: 28 presets, 4 tables in A, 4 in
    // B, 7 in C and 23 grain types.
    QTest::newRow("preset 28") << 0 << "preset" << 28 << 0 << 0;
    QTest::newRow("preset 29") << 0 << "preset" << 29 << -1 << -1;
    QTest::newRow("preset 29, category 2") << 2 << "preset" << 29 << -1 << -1;
    QTest::newRow("preset -1") << 0 << "preset" << -1 << -1 << -1;
    QTest::newRow("preset none") << 0 << "preset" << 0 << 0 << 0;
    QTest::newRow("preset 3, category 4") << 4 << "preset" << 3 << 0 << 0;
    // The number is in range, so the selector returns 0, but no table is copied in this category
    // and the render is then refused.
    QTest::newRow("preset 3, category 5 copies nothing") << 5 << "preset" << 3 << 0 << -1;
    QTest::newRow("A 4") << 0 << "A" << 4 << 0 << 0;
    QTest::newRow("A 5") << 0 << "A" << 5 << -1 << -1;
    QTest::newRow("B 4") << 0 << "B" << 4 << 0 << 0;
    QTest::newRow("B 5") << 0 << "B" << 5 << -1 << -1;
    QTest::newRow("C 7") << 0 << "C" << 7 << 0 << 0;
    QTest::newRow("C 8") << 0 << "C" << 8 << -1 << -1;
    QTest::newRow("C -3") << 0 << "C" << -3 << -1 << -1;
    QTest::newRow("grain 23") << 0 << "grain" << 23 << 0 << 0;
    QTest::newRow("grain 24") << 0 << "grain" << 24 << -1 << -1;
    QTest::newRow("grain -1") << 0 << "grain" << -1 << -1 << -1;
}

static int select(FilmHandle *handle, const QString &selector, int n)
{
    if (selector == "preset")
        return FilmSelectPreset(handle, n);
    if (selector == "A")
        return FilmSelectLutA(handle, n);
    if (selector == "B")
        return FilmSelectLutB(handle, n);
    if (selector == "C")
        return FilmSelectLutC(handle, n);
    // Any name other than the four above ends up here, so the "grain" rows need no comparison of
    // their own.
    return FilmSelectGrain(handle, n);
}

void TestFilmRenderer::selectors()
{
    QFETCH(int, category);
    QFETCH(QString, selector);
    QFETCH(int, n);
    QFETCH(int, status);
    QFETCH(int, renders);
    const TestPicture source = TestPicture::pattern(9, 7, 2);
    Handle h;
    QCOMPARE(FilmSetSource(&h.film, source.data(), 9, 7, source.stride, true), 0);
    // The category is set before the selection, since the preset selector copies its table at the
    // time of the call.
    QCOMPARE(FilmSetPresetCategory(&h.film, category), 0);
    QCOMPARE(select(&h.film, selector, n), status);
    QCOMPARE(FilmProcess(&h.film), renders);
    QCOMPARE(h.film.output.empty(), renders != 0); // a refused render writes nothing
}

void TestFilmRenderer::staleSelectionDoesNotRender()
{
    // A valid preset then an invalid one: the render must not fall back to
    // the table the first one copied.
    const TestPicture source = nodePicture(8, 3);
    Handle h;
    QCOMPARE(FilmSetSource(&h.film, source.data(), 8, 3, source.stride, true), 0);
    QCOMPARE(FilmSelectPreset(&h.film, 2), 0);
    QCOMPARE(FilmSelectPreset(&h.film, 29), -1);
    QCOMPARE(FilmProcess(&h.film), -1);
    // A valid selection lifts the refusal; the handle need not be set up again.
    QCOMPARE(FilmSelectPreset(&h.film, 2), 0);
    QCOMPARE(FilmProcess(&h.film), 0);
    const uchar *in = source.data();
    QCOMPARE((Bgr { outputRow(h.film, 0)[0], outputRow(h.film, 0)[2] }), (Bgr { in[2], in[0] }));
}

void TestFilmRenderer::noFilmDataDoesNotRender()
{
    FilmFreeData();
    const TestPicture source = nodePicture(8, 3);
    Handle h;
    QCOMPARE(FilmSetSource(&h.film, source.data(), 8, 3, source.stride, true), 0);
    QCOMPARE(FilmSelectPreset(&h.film, 2), 0); // stored, nothing to copy yet
    QCOMPARE(FilmSelectGrain(&h.film, 5), 0);
    QCOMPARE(FilmProcess(&h.film), -1);
    QVERIFY(h.film.output.empty());

    QCOMPARE(FilmLoadData(data.constData(), int(data.size())), 0);
    QCOMPARE(FilmProcess(&h.film), -1); // the selections still hold no tables
    // Loading the data does not fill selections made earlier, so the preset is selected again to
    // copy its table. Grain goes back to 0, as type 5 would still be without a table and block the
    // render.
    QCOMPARE(FilmSelectPreset(&h.film, 2), 0);
    QCOMPARE(FilmSelectGrain(&h.film, 0), 0);
    QCOMPARE(FilmProcess(&h.film), 0);
}

void TestFilmRenderer::packedLutMatchesTrilinear()
{
    // A table of arbitrary bytes (extremes included) and every corner and
    // fraction case: the packed lookup the renderer uses gives the bytes of
    // the plain eight-corner sum.
    FilmLut3d lut;
    zt::Rand15 random(17);
    for (auto &plane : lut.plane)
        for (uchar &v : plane)
            v = random.next() % 5 == 0 ? 255 : uchar(random.next() & 255);
    const FilmPackedLut packed(lut);
    // Values on and next to nodes (15, 16, 17 and 239, 240, 241) as well as both ends, where the
    // lookup changes cell. With red running through all 256 values this makes 13 * 13 * 256 =
    // 43264 samples.
    const int values[] = { 0, 1, 15, 16, 17, 127, 128, 200, 239, 240, 241, 254, 255 };
    for (int b : values)
        for (int g : values)
            for (int r = 0; r < 256; ++r) {
                uchar expected[3], actual[3];
                filmLutSample(lut, b, g, r, expected);
                packed.sample(b, g, r, actual);
                QVERIFY2(std::memcmp(expected, actual, 3) == 0, qPrintable(QString("%1 %2 %3").arg(b).arg(g).arg(r)));
            }
}

void TestFilmRenderer::processMatchesBuildingBlocks_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<double>("scale");
    // Both grain interpolations are run with one band and with several, so that a fault at a band
    // edge can be told from one in the interpolation.
    QTest::newRow("one thread, bilinear grain") << 1 << 1.0;
    QTest::newRow("3 bands, bilinear grain") << 3 << 1.0;
    QTest::newRow("8 bands, cubic grain") << 8 << 6.0;
    QTest::newRow("one thread, cubic grain") << 1 << 6.0;
}

void TestFilmRenderer::processMatchesBuildingBlocks()
{
    QFETCH(int, threads);
    QFETCH(double, scale);
    // Large enough to be split among threads; 303 rows do not divide evenly by 8, so the bands
    // cannot all have the same height.
    const int width = 517, height = 303;
    const TestPicture source = TestPicture::pattern(width, height, 11);
    Handle h;
    QCOMPARE(FilmResetParams(&h.film), 0);
    QCOMPARE(FilmSetSource(&h.film, source.data(), width, height, source.stride, true), 0);
    QCOMPARE(FilmSetScale(&h.film, scale), 0);
    QCOMPARE(FilmSetStrength(&h.film, 180), 0);
    QCOMPARE(FilmSelectPreset(&h.film, 3), 0);
    QCOMPARE(FilmSelectLutA(&h.film, 1), 0);
    QCOMPARE(FilmSelectLutB(&h.film, 2), 0);
    QCOMPARE(FilmSelectLutC(&h.film, 2), 0);
    QCOMPARE(FilmSelectGrain(&h.film, 5), 0);
    filmSetThreadLimit(threads);
    QCOMPARE(FilmProcess(&h.film), 0);
    // Copied, because the second render below writes to the same output vector.
    const std::vector<uchar> first = h.film.output;

    // Step by step: copy, grain field by its formula, composed table, flip.
    TestPicture expected = source;
    std::vector<std::int16_t> field;
    // Type, strength and scale repeat what the handle was given; a different value here would make
    // another field.
    QCOMPARE(FilmGrainField(field, width, height, 5, 180, scale), 0);
    const uchar *grain = filmData() + FilmData::grainOffset(5);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uchar *p = expected.pixel(x, y);
            // The multipliers depend on the colour before any grain is added, so they are looked
            // up once, ahead of the loop that changes the pixel.
            const uchar *g = grain + FilmData::grainCell(p[0], p[1], p[2]);
            // The field is signed and the shift rounds down: with a multiplier of 128, a field
            // value of 40 adds 20 and one of -3 subtracts 2. The clamp keeps the sum from wrapping
            // in the byte.
            for (int c = 0; c < 3; ++c)
                p[c] = uchar(std::clamp(p[c] + ((field[(std::size_t(y) * width + x) * 3 + c] * g[c]) >> 8), 0, 255));
        }
    QVERIFY(h.film.params->composedActive);
    // Grain comes first, then the table, then the flip. The table is the one the render composed,
    // so this test covers the steps and their order; the composition itself is checked in
    // lookChain().
    FilmApplyLut(h.film.params->composedLut.get(), expected.data(), width, height, expected.stride);
    QCOMPARE(FilmFlipRows(expected.data(), width, height, expected.stride), 0);
    QVERIFY(std::memcmp(first.data(), expected.data(), first.size()) == 0);

    // The grain is drawn from a generator seeded with its type: a second
    // render, on another split, gives the same picture.
    filmSetThreadLimit(threads == 1 ? 5 : 1);
    QCOMPARE(FilmProcess(&h.film), 0);
    QVERIFY(h.film.output == first);
}

void TestFilmRenderer::resolutionFactor_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("factor");
    QTest::newRow("1000 px, mode 0") << 1000 << 700 << 0 << 1.0;
    QTest::newRow("1000 px, mode 1") << 700 << 1000 << 1 << 1.0;
    QTest::newRow("1000 px, mode 2") << 1000 << 700 << 2 << 1.0;
    // The longer side counts, and each full step above a mode's threshold adds 0.1. In mode 0,
    // 3000 gives (3000 - 1424) >> 6 = 24 and so 3.4. In mode 1 the threshold is 1900: 1100 / 86 =
    // 12 gives 2.2.
    QTest::newRow("2048 px, mode 0") << 2048 << 1536 << 0 << 1.9; // (2048 - 1424) >> 6 = 9
    QTest::newRow("2048 px, mode 1") << 1536 << 2048 << 1 << 1.1; // 148 / 86 = 1
    QTest::newRow("2048 px, mode 2") << 2048 << 1536 << 2 << 1.0;
    QTest::newRow("3000 x 2000, mode 0") << 3000 << 2000 << 0 << 3.4;
    QTest::newRow("3000 x 2000, mode 1") << 3000 << 2000 << 1 << 2.2;
    QTest::newRow("3000 x 2000, mode 2") << 3000 << 2000 << 2 << 1.0;
    QTest::newRow("6000 x 4000, mode 2") << 6000 << 4000 << 2 << 2.9; // 2800 / 142 = 19
    // Here the formula would give 602 steps, or 61.2, so the upper limit decides.
    QTest::newRow("at most 10") << 40000 << 30000 << 0 << 10.0;
    QTest::newRow("unknown mode") << 6000 << 4000 << 3 << 1.0;
}

void TestFilmRenderer::resolutionFactor()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, mode);
    QFETCH(double, factor);
    double out = -1;
    QCOMPARE(FilmResolutionFactor(&out, width, height, mode), 0);
    // QCOMPARE compares doubles with a small tolerance, which matters because tenths such as 1.9
    // are not exact in binary.
    QCOMPARE(out, factor);
}

void TestFilmRenderer::largerSourceGetsLargerOutput()
{
    Handle h;
    const TestPicture small = TestPicture::pattern(4, 2, 1);
    const TestPicture large = TestPicture::pattern(61, 47, 2);
    QCOMPARE(FilmSetSource(&h.film, small.data(), 4, 2, small.stride, true), 0);
    QCOMPARE(FilmProcess(&h.film), 0);
    // The handle is reused without a release in between, so the output has to grow from 4 x 2 to
    // 61 x 47. The source is now bottom-up, which lets the output be compared with it directly,
    // with no reversal.
    QCOMPARE(FilmSetSource(&h.film, large.data(), 61, 47, large.stride, false), 0);
    QCOMPARE(FilmProcess(&h.film), 0);
    QCOMPARE(h.film.output.size(), std::size_t(large.stride) * 47);
    QCOMPARE(std::memcmp(h.film.output.data(), large.data(), h.film.output.size()), 0);
}

void TestFilmRenderer::badArguments()
{
    const TestPicture source = TestPicture::pattern(10, 10, 1);
    Handle h;
    QCOMPARE(FilmSetSource(&h.film, nullptr, 10, 10, source.stride, true), -1);
    QCOMPARE(FilmSetSource(&h.film, source.data(), 0, 10, source.stride, true), -1);
    QCOMPARE(FilmSetSource(&h.film, source.data(), 10, -1, source.stride, true), -1);
    QCOMPARE(FilmSetSource(&h.film, source.data(), 10, 10, 29, true), -1); // rows shorter than 10 pixels
    // None of the refused calls above may leave a half-set source behind.
    QCOMPARE(FilmProcess(&h.film), -1); // nothing to render
    // NaN makes every ordered comparison false, so it could slip past a plain range check;
    // infinity is tried separately. Both must leave the scale at 1.0.
    QCOMPARE(FilmSetScale(&h.film, std::nan("")), -1);
    QCOMPARE(FilmSetScale(&h.film, INFINITY), -1);
    QCOMPARE(h.film.params->scale, 1.0);
    // The size is the correct one, so the null pointer is the only reason to refuse.
    QCOMPARE(FilmLoadData(nullptr, FilmData::Size), -1);
    QCOMPARE(FilmResolutionFactor(nullptr, 10, 10, 0), -1);
}

ZT_TEST_GUILESS_MAIN(TestFilmRenderer)
#include "tst_filmrenderer.moc"
