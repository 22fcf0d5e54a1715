/*
 * Checks film grain from its random source up to the finished picture: Gaussian noise, the two
 * resampling filters, the grain field and its application through a response table. The field is
 * compared with a reference that draws from the same generator in the same order, so each extra,
 * missing or swapped draw changes the result. A picture with grain is then compared with one built
 * from FilmGrainField by hand, at several thread limits, because splitting the work into bands
 * must not change a byte.
 */
#include "testmain.h"

#include "filmgrain.h"
#include "filmparallel.h"
#include "rand15.h"
#include "testpicture.h"

#include <algorithm>
#include <cmath>

// The grain-type parameters a reference field needs: T, colour flag, R, L,
// O, M of the type.
struct TypeRow
{
    double t;
    bool colour;
    double r, l, o, m;
};
// Lets QTest carry the struct in a data column, and has to come before the first addColumn or
// QFETCH that uses it.
Q_DECLARE_METATYPE(TypeRow)

class TestFilmGrain : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this after each data row, even one that failed, so a thread limit set by one row
    // can't leak into the next.
    void cleanup() { filmSetThreadLimit(0); }
    void gaussianNoise_data();
    void gaussianNoise();
    void bsplineWeight_data();
    void bsplineWeight();
    void bilinear_data();
    void bilinear();
    void bsplineKeepsAConstant();
    void field_data();
    void field();
    void unknownTypesGiveNoGrain();
    void strengthSaturates();
    void applyGrainMatchesField_data();
    void applyGrainMatchesField();
    void grainResponse_data();
    void grainResponse();
};

void TestFilmGrain::gaussianNoise_data()
{
    QTest::addColumn<int>("seed");
    QTest::newRow("seed 1") << 1;
    QTest::newRow("seed 5") << 5;
    QTest::newRow("seed 23") << 23;
}

void TestFilmGrain::gaussianNoise()
{
    QFETCH(int, seed);
    // Polar method by hand: draw u then v until 0 < q < 1.
    zt::Rand15 generator { std::uint32_t(seed) };
    double u, v, q;
    do {
        u = 2.0 * generator.next() / 32767.0 - 1.0;
        v = 2.0 * generator.next() / 32767.0 - 1.0;
        // The generator's range up to 32767 is mapped to -1 to 1. The loop rejects q = 0, where
        // the logarithm has no value, and points outside the unit circle.
        q = u * u + v * v;
    } while (q <= 0.0 || q >= 1.0);
    // One accepted pair yields two normal values, u and v times this factor. The second is kept as
    // a spare inside FilmRandom.
    const double factor = std::sqrt(-2.0 * std::log(q) / q);

    FilmRandom random { std::uint32_t(seed) };
    QCOMPARE(FilmGaussianNoise(random), u * factor);
    // Remembers the draw that follows the first value. If the second call takes the spare without
    // drawing, the fresh generator below has to deliver the same number next.
    const int drawnAfterFirst = random.generator.next();
    FilmRandom again { std::uint32_t(seed) };
    FilmGaussianNoise(again);
    QCOMPARE(FilmGaussianNoise(again), v * factor); // the spare, without drawing
    QCOMPARE(again.generator.next(), drawnAfterFirst);
}

void TestFilmGrain::bsplineWeight_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("weight");
    QTest::newRow("0") << 0.0 << 4.0 / 6;
    QTest::newRow("1") << 1.0 << 1.0 / 6;
    QTest::newRow("-1") << -1.0 << 1.0 / 6;
    // Within 1 of the centre the weight is 2/3 - x^2 + |x|^3 / 2, here 0.6667 - 0.25 + 0.0625 =
    // 23/48. From 1 to 2 it is (2 - |x|)^3 / 6, which gives 1/48 at 1.5. Both give 1/6 at 1.
    QTest::newRow("0.5") << 0.5 << 23.0 / 48;
    QTest::newRow("-1.5") << -1.5 << 1.0 / 48;
    QTest::newRow("1.5") << 1.5 << 1.0 / 48;
    QTest::newRow("2") << 2.0 << 0.0;
    QTest::newRow("-2.5") << -2.5 << 0.0;
}

void TestFilmGrain::bsplineWeight()
{
    QFETCH(double, x);
    QFETCH(double, weight);
    // An absolute tolerance is used because two rows expect 0, where a relative comparison leaves
    // no room.
    QVERIFY2(std::abs(FilmBSplineWeight(x) - weight) < 1e-12, qPrintable(QString::number(FilmBSplineWeight(x))));
}

void TestFilmGrain::bilinear_data()
{
    QTest::addColumn<QList<int>>("crop");
    QTest::addColumn<bool>("alongRows");
    QTest::addColumn<QList<int>>("expected");
    // Two samples enlarged to four: source positions -0.25, 0.25, 0.75, 1.25,
    // so fractions 0, 1/4, 3/4 and the last clamped to the second sample.
    QTest::newRow("row ramp") << QList<int> { 0, 1024 } << true << QList<int> { 0, 256, 768, 1024 };
    QTest::newRow("column ramp") << QList<int> { 0, 1024 } << false << QList<int> { 0, 256, 768, 1024 };
    QTest::newRow("negative") << QList<int> { -1000, 1000 } << true << QList<int> { -1000, -500, 500, 1000 };
    // -768 / 1024 rounds down to -1, not towards zero.
    QTest::newRow("rounds down") << QList<int> { -1, 0 } << true << QList<int> { -1, -1, -1, 0 };
}

void TestFilmGrain::bilinear()
{
    QFETCH(QList<int>, crop);
    QFETCH(bool, alongRows);
    QFETCH(QList<int>, expected);
    std::vector<std::int16_t> in;
    for (int v : crop)
        in.insert(in.end(), { std::int16_t(v), std::int16_t(v), std::int16_t(v) });
    // The filler 7777 lies outside the expected values, so an output sample that was never written
    // shows up.
    std::vector<std::int16_t> out(expected.size() * 3, 7777);
    // The same ramp runs once along a row and once along a column, to test the two directions
    // apart.
    const int cw = alongRows ? 2 : 1, ch = alongRows ? 1 : 2;
    const int w = alongRows ? 4 : 1, h = alongRows ? 1 : 4;
    QCOMPARE(FilmResampleBilinear(in.data(), cw, ch, out.data(), w, h), 0);
    for (int i = 0; i < expected.size(); ++i)
        for (int c = 0; c < 3; ++c)
            QCOMPARE(int(out[std::size_t(i) * 3 + c]), expected[i]);
}

void TestFilmGrain::bsplineKeepsAConstant()
{
    // A constant crop comes out as the constant times the sum of the
    // truncated weights (1020 to 1024 of 1024), never more than it.
    std::vector<std::int16_t> in(std::size_t(5 * 4 * 3), 1000);
    std::vector<std::int16_t> out(std::size_t(11 * 9 * 3));
    QCOMPARE(FilmResampleBspline(in.data(), 5, 4, out.data(), 11, 9), 0);
    // 1020 / 1024 of 1000 is about 996, so the lower limit leaves some room, while the upper one
    // allows no overshoot.
    for (std::int16_t v : out)
        QVERIFY2(v >= 990 && v <= 1000, qPrintable(QString::number(v)));
}

// The field as described for it, built in the test: the type's tile, copied
// at offsets advancing by 15000 + rand mod 30000, then zoomed around a crop
// drawn x first.
static std::vector<std::int16_t> referenceField(
    int width, int height, int type, const TypeRow &row, int strength, double scale)
{
    const double e = scale - 1.0;
    // Type 3 at scale 1 and strength 100 gives 7.35 x 1.5 x 0.5, about 5.5, as the spread of the
    // samples. A larger scale raises it through L and raises the zoom through O.
    const double amplitude = (e * row.l + 1.0) * (row.t * row.r * strength * 0.005);
    const double zoom = row.o * e + row.m;
    // The type is the seed, so the same type, size, strength and scale give the same field each
    // time.
    FilmRandom random { std::uint32_t(type) };
    std::vector<std::int16_t> tile;
    for (int i = 0; i < 60000; ++i) {
        // Adding 0.5 and cutting towards zero is not symmetric: 0.7 becomes 1 but -0.7 becomes 0.
        // Ordinary rounding would give other samples.
        auto sample = [&] { return std::int16_t(std::trunc(amplitude * FilmGaussianNoise(random) + 0.5)); };
        if (row.colour) {
            // Red is drawn first, then green and blue, but they are stored as B, G, R. Drawing
            // them in storage order would swap the channels' noise.
            const std::int16_t r = sample(), g = sample(), b = sample();
            tile.insert(tile.end(), { b, g, r });
        } else {
            const std::int16_t v = sample();
            tile.insert(tile.end(), { v, v, v });
        }
    }
    const std::int64_t total = std::int64_t(width) * height;
    std::vector<std::int16_t> field(std::size_t(total) * 3, 0);
    // Steps run from 15000 to 44999, less than the tile's 60000, so copies overlap without gaps
    // and the later one wins. A step is drawn after the last copy too, and the crop position below
    // depends on that extra draw.
    for (std::int64_t at = 0; at < total; at += 15000 + random.next() % 30000)
        for (std::int64_t i = 0; i < 60000 && at + i < total; ++i)
            for (int c = 0; c < 3; ++c)
                field[std::size_t((at + i) * 3 + c)] = tile[std::size_t(i * 3 + c)];
    // The small margin absorbs rounding in a zoom meant to be 1, as with type 13. Such a field
    // returns before any crop position is drawn.
    if (zoom <= 1.000001)
        return field;
    // The crop is the part that fills the picture once enlarged: 420 by 301 at zoom 1.25 gives 336
    // by 241.
    const int cw = int(width / zoom + 0.5), ch = int(height / zoom + 0.5);
    // The comparison avoids a remainder by 0 when the crop is as wide as the picture; no number is
    // drawn then.
    const int x0 = width > cw ? random.next() % (width - cw) : 0;
    const int y0 = height > ch ? random.next() % (height - ch) : 0;
    std::vector<std::int16_t> crop;
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x)
            for (int c = 0; c < 3; ++c)
                crop.push_back(field[std::size_t(((y0 + y) * std::int64_t(width) + x0 + x) * 3 + c)]);
    // The reference calls the same two filters as the code under test, so it checks the choice
    // between them and their input. The filters themselves are covered by their own tests.
    if (zoom < 2.0)
        FilmResampleBilinear(crop.data(), cw, ch, field.data(), width, height);
    else
        FilmResampleBspline(crop.data(), cw, ch, field.data(), width, height);
    return field;
}

void TestFilmGrain::field_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<TypeRow>("row");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const TypeRow type3 { 7.35, true, 1.5, 0.11, 0.15, 1.0 };
    const TypeRow type5 { 5.923, true, 1.5, 0.05, 0.16, 1.25 };
    const TypeRow type10 { 6.182, true, 1.5, 0.04, 0.28, 1.25 };
    const TypeRow type13 { 12.352, false, 1.2, 0.02, 0.03, 1.25 };
    const TypeRow type15 { 35.373, false, 1.2, 0.02, 0.1, 1.2 };
    QTest::newRow("3: colour, zoom 1, not zoomed") << 3 << type3 << 1.0 << 400 << 330;
    // The odd scale is chosen to make the zoom 1: 0.03 x (-0.25 / 0.03) + 1.25. The lower
    // amplitude, (1 - 8.33 x 0.02) or about 0.83 times, is tested with it.
    QTest::newRow("13: grey, zoom 1, not zoomed") << 13 << type13 << (1.0 - 0.25 / 0.03) << 401 << 250;
    QTest::newRow("5: bilinear zoom 1.25") << 5 << type5 << 1.0 << 420 << 301;
    QTest::newRow("15: grey, bilinear 1.5") << 15 << type15 << 4.0 << 333 << 222;
    QTest::newRow("10: cubic zoom 2.09") << 10 << type10 << 4.0 << 390 << 260;
    // 97 x 61 is 5917 pixels, less than the smallest step, so one tile copy covers the picture.
    QTest::newRow("10: smaller than the tile") << 10 << type10 << 2.0 << 97 << 61;
}

void TestFilmGrain::field()
{
    QFETCH(int, type);
    QFETCH(TypeRow, row);
    QFETCH(double, scale);
    QFETCH(int, width);
    QFETCH(int, height);
    std::vector<std::int16_t> field;
    QCOMPARE(FilmGrainField(field, width, height, type, 100, scale), 0);
    const std::vector<std::int16_t> expected = referenceField(width, height, type, row, 100, scale);
    QCOMPARE(field.size(), expected.size());
    QVERIFY(field == expected);
    // Grain, not silence: most samples move a pixel.
    const auto moving = std::count_if(field.begin(), field.end(), [](std::int16_t v) { return v != 0; });
    QVERIFY2(moving > std::ptrdiff_t(field.size() / 2), qPrintable(QString::number(moving)));
}

void TestFilmGrain::unknownTypesGiveNoGrain()
{
    for (int type : { 0, -3, 24, 1000 }) {
        // Starts with the wrong size and non-zero values, so the call has to resize the field and
        // clear it as well. An unknown type still returns status 0.
        std::vector<std::int16_t> field(5, 99);
        QCOMPARE(FilmGrainField(field, 60, 40, type, 100, 1.0), 0);
        QCOMPARE(field.size(), std::size_t(60 * 40 * 3));
        QVERIFY2(std::all_of(field.begin(), field.end(), [](std::int16_t v) { return v == 0; }),
            qPrintable(QString("type %1").arg(type)));
    }
}

void TestFilmGrain::strengthSaturates()
{
    // A huge strength holds the samples at the 16-bit limits instead of
    // wrapping them to the opposite sign.
    std::vector<std::int16_t> normal, huge;
    QCOMPARE(FilmGrainField(normal, 300, 200, 3, 100, 1.0), 0);
    // The seed depends only on the type, so both fields hold the same noise at different strengths
    // and can be compared sample by sample. The spread grows from about 5.5 to about 55000, well
    // past the 16-bit limits.
    QCOMPARE(FilmGrainField(huge, 300, 200, 3, 1000000, 1.0), 0);
    int saturated = 0;
    for (std::size_t i = 0; i < normal.size(); ++i) {
        // Samples that rounded to 0 in the normal field carry no sign to compare and are passed
        // over.
        if (normal[i] > 0)
            QVERIFY2(huge[i] > 0, qPrintable(QString("sample %1: %2").arg(i).arg(huge[i])));
        else if (normal[i] < 0)
            QVERIFY2(huge[i] < 0, qPrintable(QString("sample %1: %2").arg(i).arg(huge[i])));
        saturated += huge[i] == 32767 || huge[i] == -32768;
    }
    QVERIFY(saturated > int(normal.size() / 2));
}

void TestFilmGrain::applyGrainMatchesField_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("threads");
    QTest::newRow("3, unzoomed, 1 thread") << 3 << 1.0 << 517 << 301 << 1;
    QTest::newRow("3, unzoomed, 5 bands") << 3 << 1.0 << 517 << 301 << 5;
    QTest::newRow("5, bilinear, 1 thread") << 5 << 1.0 << 517 << 301 << 1;
    QTest::newRow("5, bilinear, 3 bands") << 5 << 1.0 << 517 << 301 << 3;
    QTest::newRow("16, grey bilinear, 8 bands") << 16 << 3.4 << 640 << 257 << 8;
    QTest::newRow("10, cubic, 1 thread") << 10 << 5.0 << 500 << 300 << 1;
    QTest::newRow("10, cubic, 7 bands") << 10 << 5.0 << 500 << 300 << 7;
    // The small size and large scale cover the lower end, where the crop has a single sample to
    // interpolate from.
    QTest::newRow("12, tiny picture, crop of one pixel") << 12 << 40.0 << 7 << 5 << 1;
}

void TestFilmGrain::applyGrainMatchesField()
{
    QFETCH(int, type);
    QFETCH(double, scale);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, threads);
    FilmGrainTable table;
    zt::Rand15 random(99);
    // Random cells make neighbouring entries differ, so a wrong index is likely to change the
    // picture.
    for (uchar &v : table.cell)
        v = uchar(random.next() & 255);

    TestPicture expected = TestPicture::pattern(width, height, 4);
    std::vector<std::int16_t> field;
    QCOMPARE(FilmGrainField(field, width, height, type, 150, scale), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uchar *p = expected.pixel(x, y);
            // The top four bits of each channel pick one of 16 x 16 x 16 cells of three bytes. The
            // cell is found before the loop writes any channel, since a changed value could lead
            // to another cell.
            const uchar *g = table.cell + ((p[2] >> 4) * 768 + (p[1] >> 4) * 48 + (p[0] >> 4) * 3);
            for (int c = 0; c < 3; ++c) {
                const int n = field[(std::size_t(y) * width + x) * 3 + c];
                // The shift rounds down, also for negative grain: -5 x 100 = -500 gives -2, not
                // -1.
                p[c] = uchar(std::clamp(p[c] + ((n * g[c]) >> 8), 0, 255));
            }
        }

    // The same pattern arguments as above give the same starting pixels, so only the grain can
    // make the two pictures differ.
    TestPicture picture = TestPicture::pattern(width, height, 4);
    filmSetThreadLimit(threads);
    QCOMPARE(FilmApplyGrain(table, type, 150, scale, picture.data(), width, height, picture.stride), 0);
    QVERIFY(picture.untouchedOutside());
    QVERIFY(picture == expected);
}

void TestFilmGrain::grainResponse_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("value");
    // Circle: trunc(2 sqrt(128^2 - (i - 128)^2)).
    QTest::newRow("base ramp") << 9 << 100 << 200;
    QTest::newRow("base circle top") << 9 << 128 << 256;
    QTest::newRow("base circle") << 9 << 200 << 211; // 2 sqrt(16384 - 5184) = 211.66
    QTest::newRow("1 circle below") << 1 << 28 << 159; // 2 sqrt(16384 - 10000) = 159.80
    // The falling ramp is 2 x (256 - i), so 28 gives 456 and, for type 6, 255 gives 2.
    QTest::newRow("2 falling ramp") << 2 << 28 << 456;
    QTest::newRow("2 circle above") << 2 << 255 << 31;
    QTest::newRow("3 flat") << 3 << 5 << 256;
    QTest::newRow("6 falling ramp") << 6 << 255 << 2;
}

void TestFilmGrain::grainResponse()
{
    QFETCH(int, type);
    QFETCH(int, i);
    QFETCH(int, value);
    // Values go beyond a byte, up to 456 in these rows, so the curve needs 16-bit entries.
    std::uint16_t curve[256];
    QCOMPARE(FilmGrainResponse(type, curve), 0);
    QCOMPARE(int(curve[i]), value);
}

ZT_TEST_GUILESS_MAIN(TestFilmGrain)
#include "tst_filmgrain.moc"
