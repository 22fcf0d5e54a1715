/*
 * Drives the film engine through its public calls: load the film data, set a picture, choose a
 * preset or grain, then render into a buffer of the caller. The tests check which state survives
 * reset, release and a new picture, and what the destination holds after a render that worked or
 * failed. The film data is reached through a free function and not through the engine object, so
 * its lifetime is checked separately from the engine's.
 */
#include "testmain.h"

#include "filmcolor.h"
#include "filmparallel.h"
#include "iqfilmengine.h"
#include "testpicture.h"

#include <cstring>

class TestIQFilmEngine : public QObject
{
    Q_OBJECT

private slots:
    void loadsAndUnloadsFilmData();
    void setImageChoosesFactors();
    void builtinPresetMatchesBuiltinLook();
    void grainIsRepeatableAndVisible();
    void failedRenderLeavesDestination();
    void copiesOnlyWhatWasRendered();
};

void TestIQFilmEngine::loadsAndUnloadsFilmData()
{
    {
        IQFilmEngine engine;
        QVERIFY(filmData());
        // The constructor has already loaded the data, so this is a second load, and it must
        // succeed as well.
        QCOMPARE(engine.loadFilmResource(), 0);
        engine.reset();
        QVERIFY(filmData()); // reset keeps the data
        engine.release();
        QVERIFY(!filmData());
        QCOMPARE(engine.loadFilmResource(), 0);
    }
    QVERIFY(!filmData()); // the destructor unloads it
}

void TestIQFilmEngine::setImageChoosesFactors()
{
    IQFilmEngine engine;
    QVERIFY(engine.settings().isDefault());
    const TestPicture picture(3000, 2000);
    QCOMPARE(engine.setStrength(40), 0); // forwarded only: the record keeps 100
    QCOMPARE(engine.setImage(picture.data(), 3000, 2000, picture.stride, true), 0);
    const FilmSettings &settings = engine.settings();
    QCOMPARE(settings.factorMode0, 3.4);
    QCOMPARE(settings.factorMode2, 1.0);
    QCOMPARE(settings.factorMode1, 2.2);
    QCOMPARE(settings.scale, 3.4);
    QCOMPARE(engine.film().params->scale, 3.4);
    QCOMPARE(engine.film().params->strength, 100); // the new picture reset the renderer
    // The factors and the scale that setImage fills in do not count as a change of the settings.
    QVERIFY(settings.isDefault());
    double factor = 0;
    QCOMPARE(engine.resolutionFactor(&factor), 0);
    QCOMPARE(factor, 2.2); // mode 1, not the scale setImage chose
}

void TestIQFilmEngine::builtinPresetMatchesBuiltinLook()
{
    // Preset 27 of the film data is the built-in look.
    IQFilmEngine engine;
    const TestPicture source = TestPicture::pattern(71, 23, 5);
    QCOMPARE(engine.setImage(source.data(), 71, 23, source.stride, false), 0);
    // Has to follow setImage, since a new picture resets the renderer.
    QCOMPARE(engine.setPreset(27), 0);
    TestPicture result(71, 23);
    QCOMPARE(engine.process(result.data(), 71, result.stride, 23), 0);
    TestPicture expected = source;
    FilmApplyBuiltinLut(expected.data(), 71, 23, expected.stride);
    QVERIFY(result.untouchedOutside());
    for (int y = 0; y < 23; ++y)
        QVERIFY2(std::memcmp(result.pixel(0, y), expected.pixel(0, y), 71 * 3) == 0, qPrintable(QString::number(y)));
}

void TestIQFilmEngine::grainIsRepeatableAndVisible()
{
    IQFilmEngine engine;
    const TestPicture source = TestPicture::filled(400, 300, 120, 120, 120);
    QCOMPARE(engine.setImage(source.data(), 400, 300, source.stride, true), 0);
    QCOMPARE(engine.setGrain(5), 0);
    TestPicture first(400, 300), second(400, 300);
    QCOMPARE(engine.process(first.data(), 400, first.stride, 300), 0);
    // The second render runs on one thread, so equal results show that the grain depends neither
    // on how the work is split nor on how often the engine has rendered. The 0 afterwards lifts
    // the limit again.
    filmSetThreadLimit(1);
    QCOMPARE(engine.process(second.data(), 400, second.stride, 300), 0);
    filmSetThreadLimit(0);
    QVERIFY(first == second);
    // Grain on a flat grey: pixels spread around it.
    int changed = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            changed += first.pixel(x, y)[1] != 120;
    // At least a quarter of the pixels, 30000 of 120000, must have moved in green. Equal renders
    // alone would also come from an engine that adds no grain.
    QVERIFY2(changed > 400 * 300 / 4, qPrintable(QString::number(changed)));
}

void TestIQFilmEngine::failedRenderLeavesDestination()
{
    IQFilmEngine engine;
    const TestPicture source = TestPicture::pattern(20, 10, 1);
    TestPicture dst(20, 10);
    const TestPicture untouched = dst;
    // No picture yet.
    QCOMPARE(engine.process(dst.data(), 20, dst.stride, 10), -1);
    QCOMPARE(engine.setImage(source.data(), 20, 10, source.stride, true), 0);
    // Preset 29 is refused, and the refusal stays in force: the render that follows fails too,
    // although a picture is set.
    QCOMPARE(engine.setPreset(29), -1);
    QCOMPARE(engine.process(dst.data(), 20, dst.stride, 10), -1);
    QVERIFY(dst == untouched);
    // Without film data the selection has no table.
    engine.release();
    QCOMPARE(engine.setImage(source.data(), 20, 10, source.stride, true), 0);
    // Selecting a preset succeeds even with the data unloaded. The missing table shows only when
    // process returns -1.
    QCOMPARE(engine.setPreset(3), 0);
    QCOMPARE(engine.process(dst.data(), 20, dst.stride, 10), -1);
    QVERIFY(dst == untouched);
}

void TestIQFilmEngine::copiesOnlyWhatWasRendered()
{
    // A destination with longer rows and more of them than the picture gets
    // the picture's rows and nothing else.
    IQFilmEngine engine;
    const TestPicture source = TestPicture::pattern(10, 6, 3);
    // No preset or grain is set after this, so the render must reproduce the source bytes and the
    // source can serve as the reference.
    QCOMPARE(engine.setImage(source.data(), 10, 6, source.stride, false), 0);
    TestPicture dst(16, 9);
    const TestPicture before = dst;
    // The width, stride and height describe the destination, 16 x 9, and not the 10 x 6 picture
    // that was rendered.
    QCOMPARE(engine.process(dst.data(), 16, dst.stride, 9), 0);
    for (int y = 0; y < 9; ++y) {
        const uchar *row = dst.data() + y * dst.stride;
        if (y < 6) {
            // The length is the source's stride, so the padding at the end of a picture row is
            // expected to be copied along with the pixels.
            QCOMPARE(std::memcmp(row, source.data() + y * source.stride, std::size_t(source.stride)), 0);
            // The rest of the destination row, from the source's stride to its own, must keep its
            // old bytes.
            QCOMPARE(std::memcmp(row + source.stride, before.data() + y * dst.stride + source.stride,
                         std::size_t(dst.stride - source.stride)),
                0);
        } else {
            QCOMPARE(std::memcmp(row, before.data() + y * dst.stride, std::size_t(dst.stride)), 0);
        }
    }
    QVERIFY(dst.untouchedOutside());
}

ZT_TEST_GUILESS_MAIN(TestIQFilmEngine)
#include "tst_iqfilmengine.moc"
