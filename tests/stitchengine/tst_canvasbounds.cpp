#include "testmain.h"

#include "canvasbounds.h"
#include "enginefixture.h"
#include "globalgeometry.h"
#include "mask.h"
#include "panoengine.h"
#include "projection.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// A w x h mask covered over the given rectangles (right and bottom exclusive).
CMask coverage(int w, int h, const QList<QRect> &covered)
{
    CMask mask(w, h);
    for (const QRect &rect : covered)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                mask.SetBit(y, x, true);
    return mask;
}

QRect fromRect(const RECT &r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// The bounds of a canvas whose full turn is 1000 pixels (radius 159.15),
// with room for the placements of `photos` photos.
struct TurnOf1000
{
    TurnOf1000(int layout, int photos)
        : placements(std::size_t(photos))
        , bounds(&canvas, &placements, &Prepared(engine, layout), 0)
    {
    }

    static PanoEngine &Prepared(PanoEngine &engine, int layout)
    {
        engine.grid.layout = layout;
        engine.focal = 1000.0 / (2 * pi);
        return engine;
    }

    PanoEngine engine;
    RECT canvas {};
    std::vector<CImagePlacement> placements;
    CCanvasBounds bounds;
};

// Where canvas pixel (c, r) comes from in a photo, as the warps map it:
// false when it shows nothing of the photo's camera.
bool sourceOf(const PanoEngine &engine, const PanoImageEntry &entry, double radius, int c, int r, double &x, double &y)
{
    const CProjection projection(engine.grid.layout, engine.renderMode);
    CVector3 image { 0, 0, engine.focal };
    if (!projection.PanoToImage(CVector3 { double(c), double(r), radius }, entry.camera, image))
        return false;
    x = image.x + (entry.width - 1) / 2.0;
    y = image.y + (entry.height - 1) / 2.0;
    return true;
}

// A photo's footprint agrees with its camera: every pixel in its spans maps
// into the photo (to within the pixel that rounding may add at its edge), and
// no pixel of its rectangle farther than two pixels inside the photo is left
// out.
void checkFootprint(
    const PanoEngine &engine, const CImagePlacement &placement, const PanoImageEntry &entry, double radius)
{
    const RECT &rect = placement.rect;
    QVERIFY(rect.right > rect.left && rect.bottom > rect.top);
    int inside = 0;
    for (int c = rect.left; c < rect.right; ++c) {
        const PanoSpan &span = placement.ColSpan(c);
        for (int r = rect.top; r < rect.bottom; ++r) {
            double x = 0, y = 0;
            const bool seen = sourceOf(engine, entry, radius, c, r, x, y);
            const bool spanned = r >= span.min && r <= span.max;
            const bool deepInside = seen && x > 2 && y > 2 && x < entry.width - 3 && y < entry.height - 3;
            const bool near = seen && x > -1.5 && y > -1.5 && x < entry.width + 0.5 && y < entry.height + 0.5;
            if (spanned)
                QVERIFY2(near, qPrintable(QStringLiteral("(%1, %2) -> (%3, %4)").arg(c).arg(r).arg(x).arg(y)));
            if (deepInside)
                QVERIFY2(spanned, qPrintable(QStringLiteral("(%1, %2) missed").arg(c).arg(r)));
            inside += spanned;
        }
    }
    QCOMPARE_GT(inside, entry.width * entry.height / 2);
    // Rows agree with columns.
    for (int r = rect.top; r < rect.bottom; ++r) {
        const PanoSpan &span = placement.RowSpan(r);
        if (span.IsEmpty())
            continue;
        QVERIFY(r >= placement.ColSpan(span.min).min && r <= placement.ColSpan(span.min).max);
    }
}

} // namespace

class TestCanvasBounds : public QObject
{
    Q_OBJECT

private slots:
    void cropRect_data();
    void cropRect();
    void toCanvasPoint_data();
    void toCanvasPoint();
    void straddle();
    void gapsAreFilled();
    void ringCanvasIsCutToTheTurn();
    void footprints_data();
    void footprints();
    void photoAcrossLongitudeZero();
    void planarOutlines();
    void ringCorrection();
    void noFocalLength();
};

void TestCanvasBounds::cropRect_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRect>>("covered");
    QTest::addColumn<QRect>("expected");
    const QList<QRect> full { QRect(0, 0, 40, 30) };
    const QList<QRect> inner { QRect(QPoint(2, 3), QPoint(36, 27)) };
    const QRect innerCrop(QPoint(2, 3), QPoint(36, 27));
    const char *names[] = { "row", "column", "ring", "grid" };
    for (int layout = 0; layout < 4; ++layout) {
        QTest::addRow("%s: whole canvas", names[layout]) << layout << QSize(40, 30) << full << QRect(0, 0, 40, 30);
        QTest::addRow("%s: inner part", names[layout])
            << layout << QSize(40, 30) << inner
            << (layout == PanoLayoutRing ? QRect(QPoint(0, 6), QPoint(39, 24)) : innerCrop);
        QTest::addRow("%s: 4 x 4", names[layout])
            << layout << QSize(4, 4) << QList<QRect> { QRect(1, 1, 2, 2) } << QRect(0, 0, 4, 4);
    }
    // Row 1's first run alone is longer than the rows below, but a second
    // run follows it: it is never the top edge (taking it would find no
    // column covered from there down, row 2 being empty).
    QTest::newRow("row: two runs") << int(PanoLayoutRow) << QSize(40, 30)
                                   << (inner + QList<QRect> { QRect(0, 1, 37, 1), QRect(38, 1, 2, 1) }) << innerCrop;
    QTest::newRow("column: two runs") << int(PanoLayoutColumn) << QSize(30, 40)
                                      << QList<QRect> { QRect(QPoint(3, 2), QPoint(27, 36)), QRect(1, 0, 1, 37),
                                             QRect(1, 38, 1, 2) }
                                      << QRect(QPoint(3, 2), QPoint(27, 36));
    // Covered rows above the top found run up to the uncovered one.
    QTest::newRow("row: top walks up") << int(PanoLayoutRow) << QSize(40, 30)
                                       << QList<QRect> { QRect(QPoint(2, 3), QPoint(36, 27)),
                                              QRect(QPoint(0, 1), QPoint(39, 2)) }
                                       << QRect(QPoint(2, 1), QPoint(36, 27));
}

void TestCanvasBounds::cropRect()
{
    QFETCH(int, layout);
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, covered);
    QFETCH(QRect, expected);
    PanoEngine engine;
    engine.grid.layout = layout;
    const CStitchBlend blend(&engine, 0);
    const CMask mask = coverage(size.width(), size.height(), covered);
    RECT crop { -1, -1, -1, -1 };
    blend.ComputeCropRect(crop, &mask);
    QCOMPARE(fromRect(crop), expected);
}

void TestCanvasBounds::toCanvasPoint_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("expected");
    // Perimeter 1000, radius 159.15: the other coordinate within +-795.
    QTest::newRow("3 px left of column 0") << int(PanoLayoutRing) << -3.0 << 10.0 << QPoint(-3, 10);
    QTest::newRow("past the turn") << int(PanoLayoutRow) << 1003.4 << 10.5 << QPoint(3, 10);
    QTest::newRow("a turn before") << int(PanoLayoutRow) << -1002.5 << 11.5 << QPoint(-2, 12);
    QTest::newRow("held below") << int(PanoLayoutGrid) << 5.0 << -1e9 << QPoint(5, -795);
    QTest::newRow("not a number") << int(PanoLayoutRow) << 5.0 << double(NAN) << QPoint(5, 795);
    QTest::newRow("column: y goes round") << int(PanoLayoutColumn) << 900.0 << 2500.0 << QPoint(795, 500);
}

void TestCanvasBounds::toCanvasPoint()
{
    QFETCH(int, layout);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, expected);
    const TurnOf1000 turn(layout, 0);
    const CCanvasBounds &bounds = turn.bounds;
    QCOMPARE(bounds.perimeter, 1000);
    PanoSpan extent;
    const POINT p = bounds.ToCanvasPoint(CVector3 { x, y, bounds.radius }, extent);
    QCOMPARE(QPoint(p.x, p.y), expected);
    const int wrapping = layout == PanoLayoutColumn ? p.y : p.x;
    QCOMPARE(extent.min, wrapping);
    QCOMPARE(extent.max, wrapping);
}

void TestCanvasBounds::straddle()
{
    // A point 3 px left of column 0 stays there unless its photo's extent
    // straddles more than half the turn.
    const TurnOf1000 turn(PanoLayoutRing, 0);
    const CCanvasBounds &bounds = turn.bounds;
    for (int far : { 400, 600 }) {
        CCanvasBounds::Outline outline;
        for (double x : { -3.0, double(far) })
            outline.points.push_back(bounds.ToCanvasPoint(CVector3 { x, 0, bounds.radius }, outline.extent));
        bounds.FixStraddle(outline, true);
        QCOMPARE(outline.points[0].x, far > 500 ? 997 : -3);
        QCOMPARE(outline.points[1].x, far);
        QCOMPARE(outline.extent.min, std::min(outline.points[0].x, far));
    }
}

void TestCanvasBounds::gapsAreFilled()
{
    // The boundary of a 21 x 11 rectangle with a point every second or third
    // pixel: the spans still cover it all.
    TurnOf1000 turn(PanoLayoutRow, 1);
    std::vector<CImagePlacement> &placements = turn.placements;
    CCanvasBounds::Outlines outlines(1);
    std::vector<POINT> &points = outlines[0].points;
    for (int x = 0; x < 20; x += 2)
        points.push_back(POINT { x + 5, 7 });
    for (int y = 0; y < 10; y += 3)
        points.push_back(POINT { 25, y + 7 });
    for (int x = 20; x > 0; x -= 2)
        points.push_back(POINT { x + 5, 17 });
    for (int y = 10; y > 0; y -= 3)
        points.push_back(POINT { 5, y + 7 });
    turn.bounds.OutlineRects(outlines, placements);
    QCOMPARE(fromRect(turn.canvas), QRect(5, 7, 21, 11));
    turn.bounds.RasterizeOutlines(outlines, placements);
    const CImagePlacement &placement = placements[0];
    for (int y = 7; y < 18; ++y) {
        QCOMPARE(placement.RowSpan(y).min, 5);
        QCOMPARE(placement.RowSpan(y).max, 25);
    }
    for (int x = 5; x < 26; ++x) {
        QCOMPARE(placement.ColSpan(x).min, 7);
        QCOMPARE(placement.ColSpan(x).max, 17);
    }
}

void TestCanvasBounds::ringCanvasIsCutToTheTurn()
{
    TurnOf1000 turn(PanoLayoutRing, 2);
    CCanvasBounds::Outlines outlines(2);
    outlines[0].points = { POINT { -10, 5 }, POINT { 300, 40 } };
    outlines[1].points = { POINT { 800, 0 }, POINT { 1100, 30 } };
    turn.bounds.OutlineRects(outlines, turn.placements);
    QCOMPARE(fromRect(turn.canvas), QRect(QPoint(0, 0), QPoint(999, 40)));
    QCOMPARE(fromRect(turn.placements[1].rect), QRect(QPoint(800, 0), QPoint(1100, 30)));

    // A row is not cut.
    turn.engine.grid.layout = PanoLayoutRow;
    turn.bounds.OutlineRects(outlines, turn.placements);
    QCOMPARE(fromRect(turn.canvas), QRect(QPoint(-10, 0), QPoint(1100, 40)));
}

void TestCanvasBounds::footprints_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("renderMode");
    QTest::addColumn<int>("level");
    QTest::newRow("row") << int(PanoLayoutRow) << int(PanoRenderRows) << 0;
    QTest::newRow("row, level 1") << int(PanoLayoutRow) << int(PanoRenderRows) << 1;
    QTest::newRow("column") << int(PanoLayoutColumn) << int(PanoRenderRows) << 0;
    QTest::newRow("grid") << int(PanoLayoutGrid) << int(PanoRenderGrid) << 0;
}

void TestCanvasBounds::footprints()
{
    // Three photos 160 x 120, focal length 200, 25 degrees apart, in the
    // frame the global geometry gives them.
    QFETCH(int, layout);
    QFETCH(int, renderMode);
    QFETCH(int, level);
    PanoEngine engine;
    engine.focal = 200.0;
    engine.renderMode = renderMode;
    const bool column = layout == PanoLayoutColumn;
    const int cols = column ? 1 : layout == PanoLayoutGrid ? 2 : 3;
    const int rows = column ? 3 : layout == PanoLayoutGrid ? 2 : 1;
    makeGridRecords(engine, layout, cols, rows, 160, 120);
    for (PanoImageEntry &entry : engine.grid.entries) {
        entry.rightModel = rotationAbout(0, 1, 0, -25 * pi / 180);
        entry.bottomModel = rotationAbout(1, 0, 0, 25 * pi / 180);
    }
    QCOMPARE(CGlobalGeometry(&engine).Solve(), 0);

    RECT canvas {};
    std::vector<CImagePlacement> placements(std::size_t(cols * rows));
    CCanvasBounds bounds(&canvas, &placements, &engine, level);
    bounds.Compute();
    // The footprints are checked at level 0 of a photo of the level's size.
    PanoEngine levelEngine;
    levelEngine.grid.layout = layout;
    levelEngine.renderMode = renderMode;
    levelEngine.focal = engine.focal / (1 << level);
    RECT all { INT_MAX, INT_MAX, INT_MIN, INT_MIN };
    for (std::size_t i = 0; i < placements.size(); ++i) {
        PanoImageEntry scaled = engine.grid.entries[i];
        scaled.width >>= level;
        scaled.height >>= level;
        checkFootprint(levelEngine, placements[i], scaled, bounds.radius);
        QVERIFY(EqualRect(&engine.grid.entries[i].placement, &placements[i].rect));
        UnionRect(&all, &all, &placements[i].rect);
    }
    QVERIFY(EqualRect(&all, &canvas));
    // The photos follow each other on the canvas.
    const RECT &first = placements.front().rect, &last = placements.back().rect;
    QCOMPARE_LT(column ? first.top : first.left, column ? last.top : last.left);
}

void TestCanvasBounds::photoAcrossLongitudeZero()
{
    // A photo looking straight ahead spans both sides of longitude 0: it is
    // kept whole at the end of the turn, not split over the canvas.
    PanoEngine engine;
    engine.focal = 200.0;
    makeGridRecords(engine, PanoLayoutRow, 1, 1, 160, 120);
    engine.grid.entries[0].camera.SetIdentity();
    RECT canvas {};
    std::vector<CImagePlacement> placements(1);
    CCanvasBounds bounds(&canvas, &placements, &engine, 0);
    bounds.Compute();
    const int half = int(std::lround(200.0 * std::atan(79.5 / 200.0)));
    QCOMPARE_LE(std::abs(canvas.left - (bounds.perimeter - half)), 1);
    QCOMPARE_LE(std::abs(canvas.right - 1 - (bounds.perimeter + half)), 1);
    checkFootprint(engine, placements[0], engine.grid.entries[0], bounds.radius);
}

void TestCanvasBounds::planarOutlines()
{
    // A planar photo 64 x 48 shifted by (100.25, 50) and its neighbour turned
    // a little: outlines are the affine images of the boundary pixels,
    // x rounded after taking off half a pixel.
    PanoEngine engine;
    engine.modelMode = PanoModelPlanar;
    engine.renderMode = PanoRenderPlanar;
    makeGridRecords(engine, PanoLayoutRow, 2, 1, 128, 96);
    CMatrix3 &shift = engine.grid.entries[0].camera;
    shift.SetIdentity();
    shift.m[0][2] = 100.25;
    shift.m[1][2] = 50.0;
    engine.grid.entries[1].camera = rotationAbout(0, 0, 1, 0.05);
    engine.grid.entries[1].camera.m[0][2] = 150.0;
    RECT canvas {};
    std::vector<CImagePlacement> placements(2);
    CCanvasBounds bounds(&canvas, &placements, &engine, 1);
    bounds.Compute();
    QCOMPARE(fromRect(placements[0].rect), QRect(100, 50, 64, 48));
    for (int y = 50; y < 98; ++y) {
        QCOMPARE(placements[0].RowSpan(y).min, 100);
        QCOMPARE(placements[0].RowSpan(y).max, 163);
    }
    // The turned one: its corners where the camera puts them.
    const CMatrix3 &m = engine.grid.entries[1].camera;
    const RECT &turned = placements[1].rect;
    QCOMPARE(turned.left, int(std::nearbyint(m.m[0][1] * 47 + 150.0 - 0.5)));
    QCOMPARE(turned.right - 1, int(std::nearbyint(m.m[0][0] * 63 + 150.0 - 0.5)));
    QCOMPARE(turned.bottom - 1, int(std::nearbyint(m.m[1][0] * 63 + m.m[1][1] * 47)));
    QCOMPARE(canvas.left, 100);
}

void TestCanvasBounds::ringCorrection()
{
    // Twelve photos round a ring, its residual turn of 0.06 rad about the
    // vertical spread along it: each column's angle grows with its place on
    // the turn, and the footprints still agree with the corrected cameras.
    PanoEngine engine;
    engine.focal = 150.0;
    makeGridRecords(engine, PanoLayoutRing, 12, 1, 120, 90);
    for (int c = 0; c < 12; ++c)
        engine.grid.entries[std::size_t(c)].camera = rotationAbout(0, 1, 0, -(c * 30 + 25) * pi / 180);
    RECT canvas {};
    std::vector<CImagePlacement> placements(12);
    CCanvasBounds bounds(&canvas, &placements, &engine, 0);
    const double angle = 0.06;
    bounds.ComputeRing(CVector3 { 0, 1, 0 }, angle);
    QCOMPARE(canvas.left, 0);
    QCOMPARE(canvas.right, bounds.perimeter);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const CImagePlacement &placement = placements[i];
        for (int c = placement.rect.left; c < placement.rect.right; ++c) {
            if (placement.ColSpan(c).IsEmpty())
                continue;
            // Column c came from about c - angle x / perimeter x radius.
            const double expected = angle * c / bounds.perimeter;
            QVERIFY2(std::fabs(placement.ColAngle(c).startAngle - expected) < 0.01,
                qPrintable(QStringLiteral("photo %1 column %2").arg(i).arg(c)));
            QVERIFY(std::fabs(placement.ColAngle(c).endAngle - expected) < 0.01);
        }
        // A turn about the vertical only moves columns: the photo lands
        // earlier by its share of the turn's angle, times the radius.
        const double middle = (placement.rect.left + placement.rect.right) / 2.0;
        const double unturned = (i * 30 + 25) * pi / 180 * bounds.radius;
        QVERIFY2(std::fabs(middle - unturned + angle * bounds.radius * unturned / bounds.perimeter) < 2.0,
            qPrintable(QString::number(middle)));
    }
}

void TestCanvasBounds::noFocalLength()
{
    // Without a focal length there is no turn to measure: the canvas stays
    // empty and the blend gives up on it, rather than dividing by zero.
    PanoEngine engine;
    engine.focal = 0.0;
    makeGridRecords(engine, PanoLayoutRow, 2, 1, 160, 120);
    RECT canvas { 1, 2, 3, 4 };
    std::vector<CImagePlacement> placements(2);
    CCanvasBounds bounds(&canvas, &placements, &engine, 0);
    QCOMPARE(bounds.perimeter, 0);
    bounds.Compute();
    QVERIFY(IsRectEmpty(&canvas));
    engine.grid.layout = PanoLayoutRing;
    bounds.ComputeRing(CVector3 { 0, 1, 0 }, 0.1);
    QVERIFY(IsRectEmpty(&canvas));
}

ZT_TEST_GUILESS_MAIN(TestCanvasBounds)
#include "tst_canvasbounds.moc"
