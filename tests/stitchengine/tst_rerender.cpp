/*
 * Checks the last stages of stitching on small synthetic scenes: averaging overlaps, trimming
 * stored photos, rendering again from work files, and cropping or outlining the result. The larger
 * tests build a scene, run one or more steps of its blender, then read what these leave in the
 * engine: placements, seams, the output or kept canvas, and the numbered work files on disk.
 * Rerendering needs an earlier full render, because it starts from the photos that render stored.
 * The smaller tests use hand-made images of a few pixels, whose expected bytes can be worked out
 * by hand.
 */
#include "testmain.h"

#include "image.h"
#include "mask.h"
#include "panoengine.h"
#include "renderscene.h"
#include "renderstep.h"
#include "stitchblend.h"

#include <QFileInfo>

#include <cstring>

namespace {

// Bytes come back in memory order: blue, green, red. The image must be locked; makeImage leaves it
// so, but a wrapper made from a handle needs Lock first.
QList<int> pixel(const CImage &image, int x, int y)
{
    const std::uint8_t *p = image.Row(y) + 3 * x;
    return { p[0], p[1], p[2] };
}

// Every photo warped and stored as a render leaves it, without seams.
bool storeWarped(RenderScene &scene)
{
    // Stops at the first photo that fails to warp or save, so the photos before it are already
    // stored when this returns false.
    PanoImageGrid &grid = scene.engine.grid;
    for (int i = 0; i < int(grid.entries.size()); ++i) {
        PanoLayer warped;
        if (PanoWarpCell(scene.blend, grid.entries[std::size_t(i)], i, &CStitchBlend::WarpImage, warped, 0, 100)
                != PanoOk
            || PanoSaveLayer(
                   scene.engine, warped, grid.entries[std::size_t(i)].imageFile, grid.entries[std::size_t(i)].maskFile)
                != PanoOk)
            return false;
    }
    return true;
}

} // namespace

// Qt Test calls a slot once for each row of its _data partner. Every test builds its own fixture
// or scene, so no state passes from one to the next.
class TestRerender : public QObject
{
    Q_OBJECT

private slots:
    void pasteAveraged();
    void trimStoredImages_data();
    void trimStoredImages();
    void rerenderGivesTheSameCrop_data();
    void rerenderGivesTheSameCrop();
    void rerenderCancelled();
    void renderRowsAveraged_data();
    void renderRowsAveraged();
    void cropKeptCanvas();
    void cropOutput_data();
    void cropOutput();
    void outlineRect();
};

void TestRerender::pasteAveraged()
{
    EngineFixture fixture;
    CImage src, dst;
    QVERIFY(makeImage(src, 3, 1, [](int, int, std::uint8_t bgr[3]) {
        bgr[0] = 30;
        bgr[1] = 40;
        // 51 + 30 is odd on purpose: the mean 40.5 tells cutting (40) from rounding (41).
        bgr[2] = 51;
    }));
    QVERIFY(makeImage(dst, 3, 1, [](int, int, std::uint8_t bgr[3]) {
        bgr[0] = 10;
        bgr[1] = 20;
        bgr[2] = 30;
    }));
    CMask srcMask(3, 1), dstMask(3, 1);
    // SetBit takes the row before the column. The masks give one pixel of each kind: x 0 in both,
    // x 1 in the source only, x 2 in the destination only.
    srcMask.SetBit(0, 0, true);
    srcMask.SetBit(0, 1, true);
    dstMask.SetBit(0, 0, true);
    dstMask.SetBit(0, 2, true);
    PasteAveraged(RECT { 0, 0, 3, 1 }, POINT { 0, 0 }, POINT { 0, 0 }, src, srcMask, dst, dstMask);
    // Covered on both sides: the mean, cut; covered by the source only: a
    // copy; not covered by the source: left alone.
    QCOMPARE(pixel(dst, 0, 0), (QList<int> { 20, 30, 40 }));
    QCOMPARE(pixel(dst, 1, 0), (QList<int> { 30, 40, 51 }));
    QCOMPARE(pixel(dst, 2, 0), (QList<int> { 10, 20, 30 }));
    // The destination mask becomes the union of both: x 1 was not covered before the paste.
    QVERIFY(dstMask.GetBit(0, 0) && dstMask.GetBit(0, 1) && dstMask.GetBit(0, 2));
}

void TestRerender::trimStoredImages_data()
{
    QTest::addColumn<QList<double>>("yaws");
    QTest::addColumn<bool>("trimmed");
    // 56 degrees wide, 20 apart: all three share a part.
    QTest::newRow("all three overlap") << QList<double> { 40, 60, 80 } << true;
    // The first photo ends at 40 + 28 = 68 degrees and the third starts at 120 - 28 = 92, so no
    // part is common to all three.
    QTest::newRow("first and third apart") << QList<double> { 40, 80, 120 } << false;
}

void TestRerender::trimStoredImages()
{
    QFETCH(QList<double>, yaws);
    QFETCH(bool, trimmed);
    RenderScene scene(rowShot(yaws));
    QVERIFY(scene.loaded);
    QVERIFY(storeWarped(scene));
    PanoImageGrid &grid = scene.engine.grid;
    // Copies, because the trim changes the placement inside the entry.
    const RECT q = grid.entries[0].placement, r = grid.entries[1].placement, s = grid.entries[2].placement;
    const QList<int> files = scene.WorkFiles();

    QCOMPARE(scene.blend.TrimStoredImages(), 0);
    RECT rs;
    IntersectRect(&rs, &r, &s);
    // The first photo is cut where the overlap of the other two begins. For yaws 40, 60 and 80
    // these span 32 to 88 and 52 to 108 degrees, so the first shrinks from 12 .. 68 to 12 .. 52.
    QCOMPARE(grid.entries[0].placement.right, trimmed ? rs.left : q.right);
    QCOMPARE(grid.entries[0].placement.left, q.left);
    QVERIFY(EqualRect(&grid.entries[1].placement, &r));
    QVERIFY(EqualRect(&grid.entries[2].placement, &s));
    // The stored image keeps its number and has the new width.
    QCOMPARE(scene.WorkFiles(), files);
    CImage stored;
    QVERIFY(scene.engine.cache.LoadImage(grid.entries[0].imageFile, stored));
    QCOMPARE(stored.Width(), grid.entries[0].placement.right - grid.entries[0].placement.left);
    // The rewritten file must stay unreadable for group and others.
    QCOMPARE(QFileInfo(scene.engine.cache.FilePath(grid.entries[0].imageFile)).permissions()
            & (QFile::ReadGroup | QFile::ReadOther),
        QFile::Permissions());
}

void TestRerender::rerenderGivesTheSameCrop_data()
{
    QTest::addColumn<Shot>("shot");
    QTest::newRow("row of two") << rowShot({ 40, 80 });
    QTest::newRow("row of three") << rowShot({ 40, 60, 80 });
    QTest::newRow("ring of eight") << ringOfEight();
    QTest::newRow("grid of 2 x 2") << gridOfFour();
}

void TestRerender::rerenderGivesTheSameCrop()
{
    QFETCH(Shot, shot);
    RenderScene scene(shot);
    QVERIFY(scene.loaded);
    QCOMPARE(scene.Render(), 0);
    scene.NoteCanvas();
    const RECT crop = scene.engine.cropRect;

    // Twice: the stored photos and the new seams stay for the next one.
    for (int round = 0; round < 2; ++round) {
        // Without this, last() below could return the final report of an earlier render.
        scene.fixture.reports.clear();
        QCOMPARE(scene.blend.RerenderFromWorkFiles(), 0);
        QVERIFY(EqualRect(&scene.engine.cropRect, &crop));
        const double error = scene.MeanError();
        QVERIFY2(error < 2.0, qPrintable(QStringLiteral("mean difference %1").arg(error)));
        QCOMPARE(scene.fixture.reports.last(), 100u);
        QVERIFY(scene.AllExist(scene.WorkFiles(), true));
    }
    // Every pair is seamed again; a grid's photo against its upper neighbour too.
    PanoImageGrid &grid = scene.engine.grid;
    for (const PanoNeighbourPair &pair : grid.NeighbourPairs()) {
        const PanoImageEntry *a = grid.Item(pair.a);
        // Only a grid's pair between rows keeps its outline in downSeam; pairs in a row or ring,
        // and those along a grid's row, use seam.
        const bool betweenRows = grid.layout == PanoLayoutGrid && !pair.horizontal;
        QVERIFY(!(betweenRows ? a->downSeam : a->seam).empty());
    }
}

void TestRerender::rerenderCancelled()
{
    RenderScene scene(rowShot({ 40, 80 }));
    QVERIFY(scene.loaded);
    QCOMPARE(scene.Render(), 0);
    scene.NoteCanvas();
    // Noted now, since the cancelled run resets the entry's number to -1 and the file could no
    // longer be looked up.
    const int seamFile = scene.engine.grid.entries[0].seamFile;
    QVERIFY(seamFile >= 0);
    scene.fixture.cancelAt(20);
    QCOMPARE(scene.blend.RerenderFromWorkFiles(), -1);
    // The output and the seams go.
    QVERIFY(!scene.engine.output);
    QVERIFY(scene.engine.grid.entries[0].seam.empty());
    QCOMPARE(scene.engine.grid.entries[0].seamFile, -1);
    QVERIFY(!QFileInfo::exists(scene.engine.cache.FilePath(seamFile)));
}

void TestRerender::renderRowsAveraged_data()
{
    QTest::addColumn<Shot>("shot");
    QTest::newRow("row of two") << rowShot({ 40, 80 });
    QTest::newRow("ring of eight") << ringOfEight();
}

void TestRerender::renderRowsAveraged()
{
    QFETCH(Shot, shot);
    RenderScene scene(shot);
    QVERIFY(scene.loaded);
    QCOMPARE(scene.Render(), 0);
    const QList<int> previous = scene.WorkFiles();
    // Emptied so that the check below proves the averaged render leaves its result in keptCanvas
    // and sets no output.
    PanoFree(scene.engine.output);
    scene.engine.output = nullptr;
    scene.LayOut();

    QCOMPARE(scene.blend.RenderRowsAveraged(), 0);
    QVERIFY(!scene.engine.output);
    QVERIFY(scene.engine.keptCanvas);
    const RECT canvas = scene.blend.canvas;
    QVERIFY(EqualRect(&scene.engine.canvasRect, &canvas));
    CImage kept(scene.engine.keptCanvas);
    QCOMPARE(kept.Width(), canvas.right - canvas.left);
    // The wrapper only borrowed the handle; detaching leaves it with the engine, which is read
    // again below.
    kept.Detach();
    if (shot.layout == PanoLayoutRing) // what passes the full turn shows again a turn back
        QVERIFY(canvas.left < 0);
    // Overlaps averaged from views of one scene still show the scene; rows
    // away from the photos' curved top and bottom edges are covered.
    const RECT area { 5, 15, canvas.right - canvas.left - 5, canvas.bottom - canvas.top - 15 };
    // The area counts from the canvas's own top left corner, while the canvas rectangle may start
    // at a negative x.
    const double error = scene.MeanError(scene.engine.keptCanvas, area, canvas);
    QVERIFY2(error < 2.0, qPrintable(QStringLiteral("mean difference %1").arg(error)));
    // Only the averaged render's own work files remain.
    QVERIFY(scene.AllExist(previous, false));
    const QList<int> files = scene.WorkFiles();
    // Two files per photo: 4 for the row of two, 16 for the ring of eight.
    QCOMPARE(files.size(), 2 * shot.cameras.size());
    QVERIFY(scene.AllExist(files, true));
}

void TestRerender::cropKeptCanvas()
{
    RenderScene scene(rowShot({ 40, 80 }));
    QVERIFY(scene.loaded);
    QCOMPARE(scene.blend.RenderRowsAveraged(), 0);
    CImage whole(scene.engine.keptCanvas);
    QCOMPARE(whole.Lock(), 0);
    const QList<int> sample = pixel(whole, 30, 40);
    whole.Unlock();
    whole.Detach();

    // A part reaching past the kept canvas's right edge: that part is background.
    const RECT before = scene.blend.canvas;
    // The new width is (right + 4) - (left + 20), 16 less than before; the height loses 10 rows at
    // each end.
    scene.blend.canvas = RECT { before.left + 20, before.top + 10, before.right + 4, before.bottom - 10 };
    QVERIFY(scene.blend.CropKeptCanvas());
    CImage cropped(scene.engine.keptCanvas);
    QCOMPARE(cropped.Width(), before.right - before.left - 16);
    QCOMPARE(cropped.Height(), before.bottom - before.top - 20);
    QCOMPARE(cropped.Lock(), 0);
    // The crop starts 20 columns and 10 rows further in, so old pixel (30, 40) is now (10, 30).
    QCOMPARE(pixel(cropped, 10, 30), sample);
    // The last column stands for old column width + 3, the fourth past the old edge.
    QCOMPARE(pixel(cropped, cropped.Width() - 1, 30), (QList<int> { 255, 255, 255 }));
    cropped.Unlock();
    cropped.Detach();
}

void TestRerender::cropOutput_data()
{
    QTest::addColumn<QRect>("crop");
    QTest::addColumn<int>("result");
    QTest::newRow("inside") << QRect(2, 3, 5, 5) << 0;
    QTest::newRow("past the left edge") << QRect(-2, 0, 5, 2) << 0;
    QTest::newRow("empty") << QRect(2, 3, 0, 5) << -2;
}

void TestRerender::cropOutput()
{
    QFETCH(QRect, crop);
    QFETCH(int, result);
    EngineFixture fixture;
    PanoEngine engine;
    // The low byte is red: red 1, green 2, blue 3, hence the bytes 3, 2, 1 expected below. Three
    // different values expose swapped channels.
    engine.background = 0x00030201;
    CImage source;
    // Each pixel holds its own x and y, so a crop shifted by even one pixel shows up.
    QVERIFY(makeImage(source, 10, 8, [](int x, int y, std::uint8_t bgr[3]) {
        bgr[0] = std::uint8_t(x);
        bgr[1] = std::uint8_t(y);
        bgr[2] = 77;
    }));
    source.Unlock();
    const PanoDibHandle before = source.Detach();
    engine.output = before;
    // RECT's right and bottom are exclusive, whereas QRect::right() is left + width - 1, so both
    // are computed from the size.
    engine.cropRect = RECT { crop.left(), crop.top(), crop.left() + crop.width(), crop.top() + crop.height() };
    CStitchBlend blend(&engine, 0);
    QCOMPARE(blend.CropOutput(), result);
    // A refused crop must leave the very same handle in place.
    if (result != 0) {
        QCOMPARE(engine.output, before);
        return;
    }
    CImage output(engine.output);
    QCOMPARE(output.Width(), crop.width());
    QCOMPARE(output.Height(), crop.height());
    QCOMPARE(output.Lock(), 0);
    for (int y = 0; y < crop.height(); ++y) {
        for (int x = 0; x < crop.width(); ++x) {
            // For the crop starting at -2, output columns 0 and 1 map to -2 and -1 and are
            // background; column 2 shows source column 0.
            const int sx = crop.left() + x, sy = crop.top() + y;
            const QList<int> expected = sx < 0 ? QList<int> { 3, 2, 1 } : QList<int> { sx, sy, 77 };
            QCOMPARE(pixel(output, x, y), expected);
        }
    }
    output.Unlock();
    output.Detach();
    // One live block, the new output: a successful crop has to free the old one.
    QCOMPARE(fixture.liveAllocations(), 1);
}

void TestRerender::outlineRect()
{
    EngineFixture fixture;
    PanoEngine engine;
    CStitchBlend blend(&engine, 0);
    CImage image;
    QVERIFY(makeImage(image, 8, 8, [](int, int, std::uint8_t bgr[3]) { std::memset(bgr, 10, 3); }));
    image.Unlock();
    blend.OutlineRect(image, RECT { 2, 3, 5, 6 });
    blend.OutlineRect(image, RECT { 6, 6, 12, 12 }); // clipped to the image
    QCOMPARE(image.Lock(), 0);
    // The first outline runs over columns 2 .. 4 and rows 3 .. 5, a 3 x 3 square with 8 border
    // pixels around (3, 4). Counting stops before 6 to keep the second outline out.
    int green = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            green += pixel(image, x, y) == QList<int> { 0, 255, 0 };
    QCOMPARE(green, 8);
    QCOMPARE(pixel(image, 3, 4), (QList<int> { 10, 10, 10 }));
    QCOMPARE(pixel(image, 2, 3), (QList<int> { 0, 255, 0 }));
    QCOMPARE(pixel(image, 4, 5), (QList<int> { 0, 255, 0 }));
    // On the second outline's left edge, in the image's last row, so clipping must not drop the
    // edge itself.
    QCOMPARE(pixel(image, 6, 7), (QList<int> { 0, 255, 0 }));
    image.Unlock();
}

// A Q_OBJECT class declared in a .cpp needs its .moc included after the class, or its meta-object
// is missing at link time.
ZT_TEST_GUILESS_MAIN(TestRerender)
#include "tst_rerender.moc"
