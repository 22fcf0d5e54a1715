/*
 * Runs adjustment records through PictureAdjuster and compares the picture with known values, with
 * the library functions called one by one, or with the same work done on one thread. A record
 * holds the settings of the steps, and a record that asks for nothing must leave the bytes alone.
 * The tests also cover the small helper formulas, tiny and odd sizes, and a picture larger than
 * the adjuster was built for. Thread limit and parallel threshold are global settings, so they are
 * put back after each test.
 */
#include "testmain.h"

#include "everystep.h"
#include "filmcolor.h"
#include "filmcontext.h"
#include "filmparallel.h"
#include "filmpyramid.h"
#include "filmwhitebalance.h"
#include "pictureadjuster.h"
#include "testpicture.h"

#include <cmath>

// The data tables below carry whole records in their columns, and QtTest stores column values by
// meta type, so the type has to be declared to Qt first.
Q_DECLARE_METATYPE(PictureAdjustments)

class TestPictureAdjuster : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void defaultRecordChangesNothing();
    void recordDefaults();
    void greyCases_data();
    void greyCases();
    void pixelCases_data();
    void pixelCases();
    void stepsMatchTheLibrary_data();
    void stepsMatchTheLibrary();
    void detailThreshold();
    void vibranceNeedsThreeBytesAPixel();
    void helpers();
    void everyStepStaysInside_data();
    void everyStepStaysInside();
    void largerBufferThanConstructed();
    void bandsAreBitIdentical_data();
    void bandsAreBitIdentical();
};

// The common path of the tests: copy the source, build an adjuster of the same size, hand it the
// record and apply it in place. Success is 1, unlike the 0 of the film library calls. Another
// result is logged and the picture is still returned, so the caller's comparison decides.
static TestPicture adjusted(const TestPicture &source, const PictureAdjustments &record)
{
    TestPicture picture = source;
    PictureAdjuster adjuster(picture.width, picture.height);
    adjuster.setAdjustments(record);
    const int result = adjuster.applyAdjustments(picture.data(), picture.width, picture.height, picture.stride);
    if (result != 1)
        qWarning("applyAdjustments returned %d", result);
    return picture;
}

// QtTest calls this after each test function and each data row, even when a failed check has left
// the function early. A limit set in bandsAreBitIdentical therefore cannot reach the next row.
void TestPictureAdjuster::cleanup()
{
    filmSetThreadLimit(0);
    filmSetParallelThreshold(0);
}

void TestPictureAdjuster::defaultRecordChangesNothing()
{
    const TestPicture source = TestPicture::pattern(31, 17, 21);
    QCOMPARE(adjusted(source, PictureAdjustments()), source);
    // Neutral white balance with other untouched values runs no step either.
    PictureAdjustments a;
    a.spareValue = 3;
    // Strength and luminance only shape a toning that the tone colours ask for. With the colours
    // at their defaults the step does not run.
    a.toneStrength = 90;
    a.tonePreserveLuminance = false;
    QCOMPARE(adjusted(source, a), source);
}

void TestPictureAdjuster::recordDefaults()
{
    PictureAdjustments a;
    QVERIFY(a.isDefault());
    // The spare value counts as a change for isDefault although defaultRecordChangesNothing shows
    // that it alters no pixel.
    a.spareValue = 49;
    QVERIFY(!a.isDefault());
    PictureAdjustments b = everyStep();
    b.spareValue = 7;
    PictureAdjustments c;
    c = b;
    QVERIFY(!c.isDefault());
    QCOMPARE(c.spareValue, 7);
    QCOMPARE(c.detailLevel, 100);
    // Assigning a record to itself must not lose its values; toneBlue still has the 150 that came
    // from everyStep.
    c = c;
    QCOMPARE(c.toneBlue, 150);
    PictureAdjustments d(b);
    d.spareValue = 50;
    // Assigning a fresh record has to reset all that isDefault looks at, including the many fields
    // everyStep had set.
    d = PictureAdjustments();
    QVERIFY(d.isDefault());
}

void TestPictureAdjuster::greyCases_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("in");
    QTest::addColumn<QList<int>>("out");
    const QList<int> greys { 32, 64, 128, 192 };
    QTest::newRow("brightness +100") << "brightness" << 100 << greys << QList<int> { 52, 97, 177, 235 };
    QTest::newRow("brightness -100") << "brightness" << -100 << greys << QList<int> { 18, 41, 88, 141 };
    // Contrast +100 stretches distances from 128 by 1.5: 64 lies 64 below and goes to 128 - 96 =
    // 32, 100 goes to 128 - 42 = 86, and 192 goes to 224.
    QTest::newRow("contrast +100") << "contrast" << 100 << QList<int> { 64, 100, 192 } << QList<int> { 32, 86, 224 };
    // Exponent 5: t = (((i + 0.5) / 256)^5 x 256 - 0.5) truncated.
    QTest::newRow("curve 100") << "curve" << 100 << QList<int> { 128, 200, 255 }
                               << QList<int> { int(std::pow(128.5 / 256, 5) * 256 - 0.5),
                                      int(std::pow(200.5 / 256, 5) * 256 - 0.5),
                                      int(std::pow(255.5 / 256, 5) * 256 - 0.5) };
}

// Returns void because QFAIL records the failure and then returns without a value. It leaves only
// this helper, so the caller carries on with an unchanged record.
static void setField(PictureAdjustments &a, const QString &field, int value)
{
    if (field == "brightness")
        a.brightness = value;
    else if (field == "contrast")
        a.contrast = value;
    else if (field == "curve")
        a.curve = value;
    else
        QFAIL("unknown field");
}

void TestPictureAdjuster::greyCases()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QList<int>, in);
    QFETCH(QList<int>, out);
    // The greys form a single row with one pixel for each input, so input i is read back at x = i.
    TestPicture picture(int(in.size()), 1);
    for (int i = 0; i < in.size(); ++i)
        std::memset(picture.pixel(i, 0), in[i], 3);
    PictureAdjustments a;
    setField(a, field, value);
    const TestPicture result = adjusted(picture, a);
    // All three channels are checked, since a grey must stay grey under these three settings.
    for (int i = 0; i < in.size(); ++i)
        for (int c = 0; c < 3; ++c)
            QCOMPARE(int(const_cast<TestPicture &>(result).pixel(i, 0)[c]), out[i]);
}

void TestPictureAdjuster::pixelCases_data()
{
    QTest::addColumn<PictureAdjustments>("record");
    QTest::addColumn<QList<int>>("in");
    QTest::addColumn<QList<int>>("out");
    PictureAdjustments a;
    a.saturation = 100;
    // The largest channel, blue, keeps its 200, while the two lower ones are pushed down and stop
    // at 0.
    QTest::newRow("saturation +100") << a << QList<int> { 200, 100, 50 } << QList<int> { 200, 0, 0 };
    a = PictureAdjustments();
    // The tint stays at its default of 10, so this is the same white as in the daylight test of
    // the white balance functions, with the same result.
    a.temperature = 6500;
    QTest::newRow("6500 K on grey") << a << QList<int> { 128, 128, 128 } << QList<int> { 127, 146, 159 };
    a = PictureAdjustments();
    a.effect = PictureEffectFilm;
    QTest::newRow("film look on grey") << a << QList<int> { 128, 128, 128 } << QList<int> { 100, 150, 126 };
    a = PictureAdjustments();
    // The sums are cut and not rounded: green is 0.349 R + 0.686 G + 0.168 B = 141.76 and becomes
    // 141.
    a.effect = PictureEffectSepia;
    // R 200, G 100, B 20: blue 0.272 R + 0.534 G + 0.131 B = 110.42, and so on.
    QTest::newRow("sepia") << a << QList<int> { 20, 100, 200 } << QList<int> { 110, 141, 159 };
    a = PictureAdjustments();
    // The weights 306, 601 and 117 add up to 1024, so the shift by 10 divides by their sum and
    // white stays white. Here 123640 >> 10 gives 120.
    a.effect = PictureEffectGrayscale;
    QTest::newRow("greyscale") << a << QList<int> { 20, 100, 200 }
                               << QList<int> { (306 * 200 + 601 * 100 + 117 * 20) >> 10,
                                      (306 * 200 + 601 * 100 + 117 * 20) >> 10,
                                      (306 * 200 + 601 * 100 + 117 * 20) >> 10 };
    a = PictureAdjustments();
    // A number that names no effect must pass the pixels through and not fall back to one of the
    // known looks.
    a.effect = 9;
    QTest::newRow("unknown effect") << a << QList<int> { 20, 100, 200 } << QList<int> { 20, 100, 200 };
}

void TestPictureAdjuster::pixelCases()
{
    QFETCH(PictureAdjustments, record);
    QFETCH(QList<int>, in);
    QFETCH(QList<int>, out);
    TestPicture picture = TestPicture::filled(1, 1, in[0], in[1], in[2]);
    TestPicture result = adjusted(picture, record);
    const unsigned char *p = result.pixel(0, 0);
    QCOMPARE((QList<int> { p[0], p[1], p[2] }), out);
}

void TestPictureAdjuster::stepsMatchTheLibrary_data()
{
    QTest::addColumn<PictureAdjustments>("record");
    // Selects the branch in stepsMatchTheLibrary that builds the expected picture for the row.
    QTest::addColumn<int>("step");
    PictureAdjustments a;
    a.toneRed = 256; // only the low 8 bits reach toning: red 0
    a.toneGreen = 100;
    a.toneStrength = 70;
    QTest::newRow("toning, colour 256 passes as 0") << a << 0;
    a = PictureAdjustments();
    a.vignette = 80;
    QTest::newRow("vignette") << a << 1;
    a = PictureAdjustments();
    // One unit away from the neutral tint of 10 is enough to start the step, even with the
    // temperature still at 5000 K.
    a.tint = 11;
    QTest::newRow("5000 K with tint 11 runs white balance") << a << 2;
    a = PictureAdjustments();
    a.vibrance = 100;
    a.contrast = 40;
    QTest::newRow("vibrance before contrast") << a << 3;
    QTest::newRow("every step, one after another") << everyStep() << 4;
}

void TestPictureAdjuster::stepsMatchTheLibrary()
{
    QFETCH(PictureAdjustments, record);
    QFETCH(int, step);
    const TestPicture source = TestPicture::pattern(23, 9, 31);
    TestPicture expected = source;
    uchar *data = expected.data();
    switch (step) {
    case 0:
        // The 0 is what remains of 256 in 8 bits. The blue of 255 and the kept luminance are the
        // record's defaults, which the row did not touch.
        FilmColorTone(data, 23, 9, expected.stride, 0, 100, 255, 70, true);
        break;
    case 1:
        FilmVignette(data, 23, 9, expected.stride, 80);
        break;
    case 2:
        // This row asks only whether the step runs at all, so it returns before the comparison
        // with a reference at the end.
        QVERIFY(!(adjusted(source, record) == source));
        return;
    case 3:
        // The order matters: both calls limit and round their results, so contrast before vibrance
        // would give other bytes.
        applyVibrance(nullptr, data, data, 23, 9, expected.stride, 100);
        FilmContrastSaturation(data, 23, 9, expected.stride, 40, 0);
        break;
    case 4: {
        // The processor runs its steps row by row in a few passes; the
        // library functions, each over the whole picture, must agree.
        const int stride = expected.stride;
        applyVibrance(nullptr, data, data, 23, 9, stride, record.vibrance);
        FilmContrastSaturation(data, 23, 9, stride, record.contrast, record.saturation);
        FilmContext *context = nullptr;
        QCOMPARE(FilmCreateContext(&context), 0);
        // The image refers to the expected picture's own buffer. The same description serves the
        // white balance further down, which then sees the result of all the steps before it.
        const FilmImage image { 23, 9, FilmFormatBgr8, stride, data };
        FilmApplyGamma(context, record.brightness, &image);
        FilmDestroyContext(context);
        FilmSharpen(data, 23, 9, stride, record.sharpness);
        // The curve follows sharpening and comes before white balance. This sequence of calls is
        // the order the adjuster has to keep, so a step moved there must be moved here too.
        applyPowerCurve(nullptr, data, data, 23, 9, stride, curveExponent(record.curve));
        ColorContext *color = nullptr;
        QCOMPARE(FilmCreateColorContext(&color), 0);
        const WhiteBalanceRequest request { WhiteBalanceGiven, record.temperature, record.tint };
        FilmApplyWhiteBalance(color, &request, &image);
        FilmDestroyColorContext(color);
        FilmApplyBuiltinLut(data, 23, 9, stride);
        // The casts keep the low 8 bits of the tone colours, as the adjuster does.
        FilmColorTone(data, 23, 9, stride, uchar(record.toneRed), uchar(record.toneGreen), uchar(record.toneBlue),
            record.toneStrength, record.tonePreserveLuminance);
        // The detail filter reads from one picture and writes to another, so the current state is
        // copied to serve as its source.
        const TestPicture copy = expected;
        FilmMultiScaleDetail(copy.data(), 23, 9, stride, data, detailLevelFor(record.detailLevel), 50);
        FilmVignette(data, 23, 9, stride, record.vignette);
        break;
    }
    }
    // The reference must differ from the source. If the library calls did nothing, an adjuster
    // that did nothing would pass as well.
    QVERIFY(!(expected == source));
    QCOMPARE(adjusted(source, record), expected);
}

void TestPictureAdjuster::detailThreshold()
{
    const TestPicture source = TestPicture::pattern(40, 30, 14);
    PictureAdjustments a;
    a.detailLevel = 28; // 28 x 0.07 = 1.96: one level, no change
    QCOMPARE(adjusted(source, a), source);
    a.detailLevel = 29; // 2 levels
    QVERIFY(!(adjusted(source, a) == source));
}

void TestPictureAdjuster::vibranceNeedsThreeBytesAPixel()
{
    PictureAdjustments a;
    a.vibrance = 100;
    // At 3 pixels a row the padding makes the stride look like four bytes for each pixel, and
    // vibrance then leaves the picture alone.
    const TestPicture narrow = TestPicture::pattern(3, 4, 2); // stride 12: 4 bytes a pixel
    QCOMPARE(narrow.stride, 12);
    QCOMPARE(adjusted(narrow, a), narrow);
    const TestPicture wider = TestPicture::pattern(5, 4, 2);
    QVERIFY(!(adjusted(wider, a) == wider));

    // One pixel by the formula: m = 200, l = (50 + 2 x 100 + 200) >> 2 = 112,
    // k = -128 for +100: each lower channel c moves by ((m - c) (m - l) k) >> 14.
    TestPicture pixel = TestPicture::filled(5, 1, 50, 100, 200);
    applyVibrance(nullptr, pixel.data(), pixel.data(), 5, 1, 15, 100);
    // Here d = 88 x -128 = -11264. Blue moves by -103.125, which the shift takes down to -104, and
    // is held at 0. Green moves by -68.75, taken down to -69, and ends at 31. Red is the largest
    // channel and stays at 200.
    const int d = (200 - 112) * -128;
    // Looks at the last pixel of the row, so a loop that stops early is noticed.
    const unsigned char *p = pixel.pixel(4, 0);
    QCOMPARE((QList<int> { p[0], p[1], p[2] }),
        (QList<int> { std::max(0, 50 + (((200 - 50) * d) >> 14)), std::max(0, 100 + (((200 - 100) * d) >> 14)), 200 }));
}

void TestPictureAdjuster::helpers()
{
    // The value is mapped as (value + 20) / 120 x 4.9 + 0.1, so -20 to 100 covers exponents from
    // 0.1 to 5. A setting of 0 gives 0.9167 and not 1.
    QCOMPARE(curveExponent(0), float(float(20) / 120.0f * 4.9 + 0.1));
    QVERIFY(std::fabs(curveExponent(0) - 0.9167f) < 1e-4f);
    QCOMPARE(curveExponent(100), 5.0f);
    QVERIFY(std::fabs(curveExponent(-20) - 0.1f) < 1e-7f);
    // The level is the setting times 0.07, cut to a whole number: 14 gives 0.98 and so 0, 29 gives
    // 2.03 and so 2.
    QCOMPARE(detailLevelFor(14), 0);
    QCOMPARE(detailLevelFor(28), 1);
    QCOMPARE(detailLevelFor(29), 2);
    QCOMPARE(detailLevelFor(100), 7);
    // The first argument is the weight of the second: 0.25 x 8 + 0.75 x 4 = 5.
    QCOMPARE(mixValues(0.25, 8.0, 4.0), 5.0);
    // The values are random, so only the range can be checked, with both ends allowed.
    for (int i = 0; i < 50; ++i) {
        const double r = randomHalfToOne();
        QVERIFY(r >= 0.5 && r <= 1.0);
    }
}

void TestPictureAdjuster::everyStepStaysInside_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // One pixel, one column and one row leave the filters without neighbours on some or all sides,
    // where a wrong edge rule would reach outside the picture.
    QTest::newRow("1 x 1") << 1 << 1;
    QTest::newRow("1 x 7") << 1 << 7;
    QTest::newRow("7 x 1") << 7 << 1;
    QTest::newRow("odd 5 x 3") << 5 << 3;
    QTest::newRow("odd 33 x 17") << 33 << 17;
}

void TestPictureAdjuster::everyStepStaysInside()
{
    QFETCH(int, width);
    QFETCH(int, height);
    PictureAdjustments a = everyStep();
    for (int effect : { PictureEffectFilm, PictureEffectGrayscale, PictureEffectSepia }) {
        a.effect = effect;
        // The vignette takes both signs, so the sepia pass covers the negative strength and the
        // other two the positive one.
        a.vignette = effect == PictureEffectSepia ? -60 : 50;
        const TestPicture result = adjusted(TestPicture::pattern(width, height, 40), a);
        QVERIFY(result.untouchedOutside());
    }
    // A new adjuster without a record must already own its scratch image, and preparing its film
    // context with no picture must return 0.
    PictureAdjuster adjuster(width, height);
    QVERIFY(adjuster.scratchBuffer() != nullptr);
    QCOMPARE(adjuster.prepareFilmContext(nullptr, 0, 0, 0), 0);
}

void TestPictureAdjuster::largerBufferThanConstructed()
{
    // The scratch image is sized for the constructed picture; a larger one
    // must still come out right and stay inside its buffers.
    const TestPicture source = TestPicture::pattern(50, 40, 77);
    PictureAdjustments a;
    a.detailLevel = 60;
    TestPicture picture = source;
    PictureAdjuster adjuster(10, 10);
    adjuster.setAdjustments(a);
    QCOMPARE(adjuster.applyAdjustments(picture.data(), 50, 40, picture.stride), 1);
    TestPicture expected(50, 40);
    // A strength of 60 gives 60 x 0.07 = 4.2, so 4 levels. The library reads the untouched source
    // and writes to a separate picture, which makes the result independent of the adjuster's
    // scratch image.
    FilmMultiScaleDetail(source.data(), 50, 40, source.stride, expected.data(), detailLevelFor(60), 50);
    for (int y = 0; y < 40; ++y)
        QCOMPARE(std::memcmp(picture.pixel(0, y), expected.pixel(0, y), 150), 0);
    QVERIFY(picture.untouchedOutside());
}

void TestPictureAdjuster::bandsAreBitIdentical_data()
{
    QTest::addColumn<PictureAdjustments>("record");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QList<QPair<QString, PictureAdjustments>> records;
    // Starts from a default record, lets the callback change it and stores it under its name, so
    // each entry runs just the steps it sets. The parameter is auto because each lambda has its
    // own type.
    auto add = [&](const char *name, auto set) {
        PictureAdjustments a;
        set(a);
        records.append({ name, a });
    };
    add("vibrance", [](PictureAdjustments &a) { a.vibrance = 40; });
    add("contrast and saturation", [](PictureAdjustments &a) {
        a.contrast = 25;
        a.saturation = -30;
    });
    add("brightness", [](PictureAdjustments &a) { a.brightness = 20; });
    add("sharpness", [](PictureAdjustments &a) { a.sharpness = 60; });
    add("curve", [](PictureAdjustments &a) { a.curve = 10; });
    add("white balance", [](PictureAdjustments &a) {
        a.temperature = 6200;
        a.tint = 25;
    });
    add("film look", [](PictureAdjustments &a) { a.effect = PictureEffectFilm; });
    add("greyscale", [](PictureAdjustments &a) { a.effect = PictureEffectGrayscale; });
    add("sepia", [](PictureAdjustments &a) { a.effect = PictureEffectSepia; });
    add("toning", [](PictureAdjustments &a) {
        a.toneRed = 240;
        a.toneGreen = 200;
        a.toneBlue = 150;
        a.toneStrength = 40;
        a.tonePreserveLuminance = false;
    });
    add("detail", [](PictureAdjustments &a) { a.detailLevel = 100; });
    add("vignette", [](PictureAdjustments &a) { a.vignette = 50; });
    add("every step", [](PictureAdjustments &a) { a = everyStep(); });
    add("every step, sharpening without detail", [](PictureAdjustments &a) {
        a = everyStep();
        // Level 0 turns the detail step off while the sharpness of everyStep stays on, so
        // sharpening is also tested without the detail filter after it.
        a.detailLevel = 0;
        a.vignette = -60;
        a.effect = PictureEffectSepia;
    });
    // Neither 37 nor 389 rows divide evenly by 3 or 7, the thread counts used below. The 7 rows of
    // the second size give one row to each of 7 bands.
    const QList<QSize> sizes { { 1, 1 }, { 3, 7 }, { 509, 37 }, { 701, 389 } };
    // The 14 records and 4 sizes make 56 rows, to which the photo adds one more.
    for (const auto &[name, record] : records)
        for (const QSize &size : sizes)
            QTest::addRow("%s, %d x %d", qPrintable(name), size.width(), size.height())
                << record << size.width() << size.height();
    // A camera photo: the sizes the bands are made for.
    QTest::newRow("every step, 6000 x 4000") << everyStep() << 6000 << 4000;
}

void TestPictureAdjuster::bandsAreBitIdentical()
{
    QFETCH(PictureAdjustments, record);
    QFETCH(int, width);
    QFETCH(int, height);
    const TestPicture source = TestPicture::pattern(width, height, 5);
    // The single-threaded run is the reference for the split runs, so the limit must be in place
    // before adjusted is called.
    filmSetThreadLimit(1);
    const TestPicture single = adjusted(source, record);
    // Small pictures are let off because a step may rightly change nothing there. At 3 x 7, for
    // instance, the row padding keeps vibrance from running.
    if (width * height > 1000)
        QVERIFY2(!(single == source), "the record changes the picture");
    // Even a picture of a few pixels is split, down to one row a band, and
    // the split does not divide the rows evenly.
    filmSetParallelThreshold(1);
    for (int threads : { 3, 7 }) {
        // Limits the same work to another number of threads. Filters that look at neighbouring
        // rows must still find the right rows at the edge of a band, or the bytes differ from the
        // single run.
        filmSetThreadLimit(threads);
        QVERIFY2(adjusted(source, record) == single, qPrintable(QString("%1 threads").arg(threads)));
    }
}

ZT_TEST_GUILESS_MAIN(TestPictureAdjuster)
#include "tst_pictureadjuster.moc"
