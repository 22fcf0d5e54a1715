#include "testmain.h"

#include "image.h"
#include "panoengine.h"
#include "renderscene.h"
#include "stitchblend.h"
#include "syntheticscene.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;
} // namespace

class TestRender : public QObject
{
    Q_OBJECT

private slots:
    void rendersTheScene_data();
    void rendersTheScene();
    void thirdPhotoTrimmed();
    void ringWrapsRound();
    void gridRowsAndProgress();
    void cancelKeepsThePrevious();
    void workFilesReplaced();
    void workFolderLost();
    void blendCanvasSize_data();
    void blendCanvasSize();
    void failedFinetunePutsBack_data();
    void failedFinetunePutsBack();
    void ringThatDoesNotClose();
};

void TestRender::rendersTheScene_data()
{
    QTest::addColumn<Shot>("shot");
    QTest::newRow("row of two") << rowShot({ 40, 80 });
    QTest::newRow("row of three") << rowShot({ 40, 60, 80 });
    QTest::newRow("column of two") << Shot { PanoLayoutColumn, 1, 2, { view(0, 0), view(0, 35) } };
    QTest::newRow("grid of 2 x 2") << gridOfFour();
    QTest::newRow("ring of eight") << ringOfEight();
}

void TestRender::rendersTheScene()
{
    QFETCH(Shot, shot);
    RenderScene scene(shot);
    QVERIFY(scene.loaded);
    QCOMPARE(scene.Render(), 0);
    QVERIFY(scene.engine.output);
    QVERIFY(!IsRectEmpty(&scene.engine.cropRect));
    const double error = scene.MeanError();
    QVERIFY2(error < 2.0, qPrintable(QStringLiteral("mean difference %1").arg(error)));
    QCOMPARE(scene.fixture.reports.last(), 100u);

    // Every neighbour pair keeps its seam, and the photos their warped copies.
    PanoImageGrid &grid = scene.engine.grid;
    for (const PanoNeighbourPair &pair : grid.NeighbourPairs()) {
        const PanoImageEntry *a = grid.Item(pair.a);
        const bool betweenRows = grid.layout == PanoLayoutGrid && !pair.horizontal;
        const std::vector<std::uint16_t> &seam = betweenRows ? a->downSeam : a->seam;
        if (betweenRows && pair.a.col > 0)
            continue; // a grid keeps one seam per row strip, in the row's first photo
        QVERIFY2(!seam.empty(), qPrintable(QStringLiteral("pair at %1, %2").arg(pair.a.col).arg(pair.a.row)));
        QVERIFY(QFileInfo::exists(scene.engine.cache.FilePath(betweenRows ? a->downSeamFile : a->seamFile)));
    }
    for (const PanoImageEntry &entry : grid.entries) {
        QVERIFY(QFileInfo::exists(scene.engine.cache.FilePath(entry.imageFile)));
        QVERIFY(QFileInfo::exists(scene.engine.cache.FilePath(entry.maskFile)));
    }
    // Only the work level and the coarsest stay.
    QCOMPARE(scene.fixture.decodedLive, 0);
}

void TestRender::thirdPhotoTrimmed()
{
    {
        // Two photos: nothing to trim.
        RenderScene two(rowShot({ 40, 80 }));
        QCOMPARE(two.Render(), 0);
        QCOMPARE(two.engine.grid.entries[1].placement.left, two.blend.placements[1].rect.left);
    }
    // Photos 20 degrees apart, 56 degrees wide: the first and the third overlap.
    RenderScene scene(rowShot({ 40, 60, 80 }));
    QVERIFY(scene.loaded);
    const RECT first = scene.blend.placements[0].rect, second = scene.blend.placements[1].rect;
    const RECT third = scene.blend.placements[2].rect;
    RECT common;
    QVERIFY(IntersectRect(&common, &first, &third));
    QCOMPARE(scene.Render(), 0);
    RECT firstTwo;
    IntersectRect(&firstTwo, &first, &second);
    QCOMPARE(scene.engine.grid.entries[2].placement.left, firstTwo.right);
    QCOMPARE(scene.engine.grid.entries[2].placement.right, third.right);
}

void TestRender::ringWrapsRound()
{
    RenderScene scene(ringOfEight());
    QVERIFY(scene.loaded);
    QCOMPARE(scene.Render(), 0);
    const std::int32_t perimeter = std::int32_t(std::trunc(2 * pi * renderFocal + 0.5));
    QCOMPARE(scene.blend.m_lPerimeter, perimeter);
    CImage output(scene.engine.output);
    QCOMPARE(output.Width(), perimeter);
    output.Detach();
    // The last photo's part beyond the turn starts the canvas, blended with the first.
    const PanoImageEntry &last = scene.engine.grid.entries[7];
    QCOMPARE(last.wrapRect.left, 0);
    QVERIFY(last.wrapRect.right > 0);
    QVERIFY(QFileInfo::exists(scene.engine.cache.FilePath(last.wrapImageFile)));
    QVERIFY(!last.seam.empty());
    // The crop of a ring takes whole rows, so the wrapped columns count in the error.
    QCOMPARE(scene.engine.cropRect.left, 0);
    QCOMPARE(scene.engine.cropRect.right, perimeter);
    QVERIFY(scene.MeanError() < 2.0);
}

void TestRender::gridRowsAndProgress()
{
    RenderScene scene(gridOfFour());
    QVERIFY(scene.loaded);
    QCOMPARE(scene.Render(), 0);
    // Row 0 ends at 33 of 100, the strip of row 1 then runs to 100.
    const QList<unsigned> &reports = scene.fixture.reports;
    QVERIFY(reports.contains(33u));
    QVERIFY(std::is_sorted(reports.begin(), reports.end()));
    const PanoImageEntry &first = scene.engine.grid.entries[0];
    RECT rowZero;
    UnionRect(&rowZero, &scene.blend.placements[0].rect, &scene.blend.placements[1].rect);
    QVERIFY(EqualRect(&first.downSeamRect, &rowZero));
    QVERIFY(!first.downSeam.empty());
    QVERIFY(first.downImageFileA >= 0 && first.downMaskFileB >= 0);
}

void TestRender::cancelKeepsThePrevious()
{
    RenderScene scene(rowShot({ 40, 80 }));
    QVERIFY(scene.loaded);
    QCOMPARE(scene.Render(), 0);
    const PanoDibHandle output = scene.engine.output;
    const QByteArray bytes = scene.OutputBytes();
    const RECT crop = scene.engine.cropRect;
    const QList<int> files = scene.WorkFiles();
    const int onDisk = int(QDir(scene.engine.workFolder).entryList(QDir::Files).size());

    // The second photo's cell runs from 25 to 100.
    scene.fixture.cancelAt(25);
    QCOMPARE(scene.Render(), -1);
    QCOMPARE(scene.engine.output, output);
    QCOMPARE(scene.OutputBytes(), bytes);
    QVERIFY(EqualRect(&scene.engine.cropRect, &crop));
    QCOMPARE(scene.WorkFiles(), files);
    QVERIFY(scene.AllExist(files, true));
    QCOMPARE(int(QDir(scene.engine.workFolder).entryList(QDir::Files).size()), onDisk);
}

void TestRender::workFilesReplaced()
{
    RenderScene scene(rowShot({ 40, 80 }));
    QVERIFY(scene.loaded);
    QCOMPARE(scene.Render(), 0);
    const QList<int> previous = scene.WorkFiles();
    QVERIFY(!previous.isEmpty());
    // In the middle of the next render both sets are on disk.
    int seenDuring = 0;
    scene.fixture.onProgress = [&](unsigned) {
        if (scene.AllExist(previous, true))
            seenDuring = std::max(seenDuring, int(QDir(scene.engine.workFolder).entryList(QDir::Files).size()));
    };
    QCOMPARE(scene.Render(), 0);
    QVERIFY2(seenDuring > previous.size(), qPrintable(QString::number(seenDuring)));
    QVERIFY(scene.AllExist(previous, false));
    QVERIFY(scene.AllExist(scene.WorkFiles(), true));
}

void TestRender::workFolderLost()
{
    RenderScene scene(rowShot({ 40, 80 }));
    QVERIFY(scene.loaded);
    QCOMPARE(scene.Render(), 0);
    const QByteArray bytes = scene.OutputBytes();
    const QList<int> files = scene.WorkFiles();
    // Before the second photo is stored, the work folder turns into a file.
    scene.fixture.onProgress = [&](unsigned percent) {
        if (percent != 25)
            return;
        scene.engine.RemoveWorkFolder();
        QFile file(scene.engine.workFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    QCOMPARE(scene.Render(), -3);
    QFile::remove(scene.engine.workFolder);
    QCOMPARE(scene.OutputBytes(), bytes);
    QCOMPARE(scene.WorkFiles(), files);
}

void TestRender::blendCanvasSize_data()
{
    // A planar photo of w x h covers a canvas of w - 1 x h (its columns land
    // at x - 0.5, rounded to even). Two photos of 20 x 32, the second 12.6
    // pixels on, cover columns 0 .. 18 and 12 .. 31.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("shift");
    QTest::addColumn<int>("result");
    QTest::newRow("31 x 400") << 32 << 400 << 0.0 << -4;
    QTest::newRow("33 x 31") << 34 << 31 << 0.0 << -4;
    QTest::newRow("32 x 32") << 20 << 32 << 12.6 << 0;
}

void TestRender::blendCanvasSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, shift);
    QFETCH(int, result);
    EngineFixture fixture;
    PanoEngine engine;
    PlanarSwitch planar(true);
    const SyntheticScene scene(2);
    QList<PixelSource> pictures { scene.Crop(0, 0) };
    if (shift > 0)
        pictures.append(scene.Crop(13, 0));
    QCOMPARE(fixture.loadGrid(engine, pictures, width, height, PanoLayoutRow, int(pictures.size()), 1, 0), 0);
    engine.modelMode = PanoModelPlanar;
    engine.renderMode = PanoRenderPlanar;
    engine.grid.entries[0].rightModel.SetIdentity();
    engine.grid.entries[0].rightModel.m[0][2] = shift;
    QVERIFY(engine.MakeWorkFolder());
    CStitchBlend blend(&engine, engine.workLevel);
    QCOMPARE(blend.Blend(false), result);
    QCOMPARE(engine.output != nullptr, result == 0);
    if (result == 0) {
        CImage output(engine.output);
        QCOMPARE(output.Width(), 32);
        QCOMPARE(output.Height(), 32);
        output.Detach();
    }
}

void TestRender::failedFinetunePutsBack_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<unsigned>("cancelAt");
    QTest::addColumn<int>("result");
    QTest::newRow("render cancelled") << 120 << 0u << -1;
    QTest::newRow("canvas too small") << 31 << 200u << -4;
}

void TestRender::failedFinetunePutsBack()
{
    QFETCH(int, height);
    QFETCH(unsigned, cancelAt);
    QFETCH(int, result);
    EngineFixture fixture;
    PanoEngine engine;
    PlanarSwitch planar(true);
    QCOMPARE(fixture.loadGrid(engine, { SyntheticScene(2).Crop(0, 0) }, 160, height, PanoLayoutRow, 1, 1, 0), 0);
    engine.modelMode = PanoModelPlanar;
    engine.renderMode = PanoRenderPlanar;
    QVERIFY(engine.MakeWorkFolder());
    PanoCallbacks table = fixture.table();
    table.notifyOutput = [](PanoDibHandle, void *) { return 0; };
    PanoInstallCallbacks(table);

    // The state of a previous blend, every field marked.
    PanoImageEntry &entry = engine.grid.entries[0];
    entry.camera = rotationAbout(0, 0, 1, 0.1);
    entry.placement = RECT { 3, 4, 5, 6 };
    entry.brightnessOffset = 7;
    entry.rightBrightnessDiff = 8;
    entry.bottomBrightnessDiff = 9;
    for (int v = 0; v < 256; ++v)
        entry.lutBlue[v] = entry.lutGreen[v] = entry.lutRed[v] = std::uint8_t(255 - v);
    engine.blendRect = RECT { 1, 2, 3, 4 };
    engine.canvasRect = RECT { 5, 6, 7, 8 };
    CImage previous(8, 8, 24);
    engine.output = previous.Detach();
    const PanoImageEntry before = entry;

    fixture.cancelAt(cancelAt);
    CStitchBlend blend(&engine, engine.workLevel);
    QCOMPARE(blend.Blend(true), result);
    QCOMPARE(entry.camera, before.camera);
    QVERIFY(EqualRect(&entry.placement, &before.placement));
    QCOMPARE(entry.brightnessOffset, 7);
    QCOMPARE(entry.rightBrightnessDiff, 8);
    QCOMPARE(entry.bottomBrightnessDiff, 9);
    QVERIFY(std::equal(entry.lutBlue, entry.lutBlue + 256, before.lutBlue));
    QVERIFY(std::equal(entry.lutRed, entry.lutRed + 256, before.lutRed));
    const RECT blendRect { 1, 2, 3, 4 }, canvasRect { 5, 6, 7, 8 };
    QVERIFY(EqualRect(&engine.blendRect, &blendRect));
    QVERIFY(EqualRect(&engine.canvasRect, &canvasRect));
    // With notifyOutput set the previous output went before the render.
    QVERIFY(!engine.output);
}

void TestRender::ringThatDoesNotClose()
{
    EngineFixture fixture;
    PanoEngine engine;
    makeOpenRing(engine);
    CStitchBlend blend(&engine, 0);
    QCOMPARE(blend.Blend(false), -4);
    QVERIFY(!engine.output);
}

ZT_TEST_GUILESS_MAIN(TestRender)
#include "tst_render.moc"
