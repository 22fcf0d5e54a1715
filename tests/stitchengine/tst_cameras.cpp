#include "testmain.h"

#include "enginefixture.h"
#include "globalgeometry.h"
#include "pairfitter.h"
#include "panoaligner.h"
#include "panoengine.h"
#include "projection.h"
#include "syntheticscene.h"

#include <cmath>
#include <numbers>

Q_DECLARE_METATYPE(CMatrix3)

namespace {

constexpr double pi = std::numbers::pi;
constexpr double degree = pi / 180.0;

CMatrix3 product(const CMatrix3 &a, const CMatrix3 &b)
{
    CMatrix3 p;
    p.Product(a, b);
    return p;
}

CMatrix3 transposed(const CMatrix3 &m)
{
    CMatrix3 t;
    m.TransposeTo(t);
    return t;
}

// The angle of the rotation that takes a to b.
double angleBetween(const CMatrix3 &a, const CMatrix3 &b)
{
    return rotationAngle(product(transposed(a), b));
}

double angleBetween(CVector3 a, CVector3 b)
{
    a.Normalize();
    b.Normalize();
    return std::acos(std::clamp(a.x * b.x + a.y * b.y + a.z * b.z, -1.0, 1.0));
}

CVector3 transform(const CMatrix3 &m, const CVector3 &v)
{
    CVector3 out;
    m.Transform(v, out);
    return out;
}

// A camera turned right by yaw and down by pitch, the world's up being +y:
// the true camera of a photo in these tests.
CMatrix3 view(double yaw, double pitch)
{
    return product(rotationAbout(0, 1, 0, -yaw), rotationAbout(1, 0, 0, pitch));
}

// Control points of photo B in photo A (both w x h, level 0) under the true
// cameras: B's pixels on a grid, mapped into A and kept where they land in A.
PanoPairList pointsBetween(const CMatrix3 &cameraA, const CMatrix3 &cameraB, double focal, int w, int h)
{
    const CMatrix3 model = product(transposed(cameraA), cameraB);
    const CPoint2D centre { (w - 1) / 2.0, (h - 1) / 2.0 };
    PanoPairList list;
    for (int gy = 0; gy < 8 && list.count < PanoMaxPairs; ++gy) {
        for (int gx = 0; gx < 8 && list.count < PanoMaxPairs; ++gx) {
            const POINT b { 10 + gx * (w - 20) / 7, 10 + gy * (h - 20) / 7 };
            const POINT a = model.MapPoint(focal, 0, b, centre, centre);
            if (a.x >= 0 && a.y >= 0 && a.x < w && a.y < h)
                list.pairs[list.count++] = PanoPointPair { a.x, a.y, b.x, b.y };
        }
    }
    return list;
}

// Gives every neighbour pair the control points of the true cameras and fits
// the pair models from them, as the alignment does.
void fitFromTruth(PanoEngine &engine, const std::vector<CMatrix3> &truth, double trueFocal)
{
    PanoImageGrid &grid = engine.grid;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            PanoImageEntry &entry = grid.entries[std::size_t(r * grid.cols + c)];
            const CMatrix3 &own = truth[std::size_t(r * grid.cols + c)];
            const int right = grid.layout == PanoLayoutRing ? (c + 1) % grid.cols : c + 1;
            if (right < grid.cols)
                entry.rightPairs = pointsBetween(
                    own, truth[std::size_t(r * grid.cols + right)], trueFocal, entry.width, entry.height);
            if (r + 1 < grid.rows)
                entry.bottomPairs = pointsBetween(
                    own, truth[std::size_t((r + 1) * grid.cols + c)], trueFocal, entry.width, entry.height);
        }
    }
    CPairFitter(&engine).FitAll(0);
}

// The longitude of a ray on the vertical cylinder, in (-pi, pi].
double longitude(const CVector3 &ray)
{
    return std::atan2(ray.x, -ray.z);
}

// The cameras are the true ones up to a turn of the whole: every relative
// rotation within tolerance, and the frame's axis where the layout puts it:
// a row turns about the world's vertical, which becomes up (y); a grid's up
// is the mean of its photos' up directions; a column's x axis the mean of
// its photos' x axes.
void checkCameras(const PanoEngine &engine, const std::vector<CMatrix3> &truth, double tolerance)
{
    const std::vector<PanoImageEntry> &entries = engine.grid.entries;
    for (std::size_t i = 1; i < truth.size(); ++i) {
        const double error = angleBetween(
            product(transposed(entries[0].camera), entries[i].camera), product(transposed(truth[0]), truth[i]));
        QVERIFY2(error < tolerance, qPrintable(QStringLiteral("photo %1: %2 degrees").arg(i).arg(error / degree)));
    }
    const int layout = engine.grid.layout;
    const int axisIndex = layout == PanoLayoutColumn ? 0 : 1;
    CVector3 expected { 0, 1, 0 };
    if (layout == PanoLayoutColumn || layout == PanoLayoutGrid) {
        expected = CVector3 {};
        for (const CMatrix3 &camera : truth) {
            CVector3 column;
            camera.Column(axisIndex, column);
            expected = CVector3 { expected.x + column.x, expected.y + column.y, expected.z + column.z };
        }
    }
    const CVector3 unit = axisIndex == 0 ? CVector3 { 1, 0, 0 } : CVector3 { 0, 1, 0 };
    for (std::size_t i = 0; i < truth.size(); ++i) {
        const double error
            = angleBetween(transform(transposed(entries[i].camera), unit), transform(transposed(truth[i]), expected));
        QVERIFY2(error < tolerance, qPrintable(QStringLiteral("axis in photo %1: %2").arg(i).arg(error / degree)));
        QVERIFY(entries[i].camera.IsFinite());
    }
}

} // namespace

class TestCameras : public QObject
{
    Q_OBJECT

private slots:
    void rayToSphere_data();
    void rayToSphere();
    void panoRoundTrip_data();
    void panoRoundTrip();
    void surfaceEdges();
    void rayToImage();
    void helperForms();

    void axisAngle_data();
    void axisAngle();
    void rowOfTwo();
    void upAxisNearHorizontal_data();
    void upAxisNearHorizontal();
    void planarChains();
    void planarModelWithoutInverse();
    void knownViews_data();
    void knownViews();
    void rejectedPairPlacesNothing_data();
    void rejectedPairPlacesNothing();
    void renderedViews_data();
    void renderedViews();
    void ringCloses();
    void closedRingKeepsFocal();
    void ringWithoutARotation();
    void gridCellWithoutNeighbours();
    void columnTiltUsesEachPhoto();
    void recenter();
};

void TestCameras::rayToSphere_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("lat");
    QTest::newRow("ahead") << 0.0 << 0.0 << -1.0 << 0.0 << 0.0;
    QTest::newRow("right") << 1.0 << 0.0 << 0.0 << pi / 2 << 0.0;
    QTest::newRow("left") << -1.0 << 0.0 << 0.0 << 3 * pi / 2 << 0.0;
    QTest::newRow("behind") << 0.0 << 0.0 << 2.0 << pi << 0.0;
    QTest::newRow("up and right") << 1.0 << 1.0 << -1.0 << pi / 4 << std::atan(1 / std::sqrt(2.0));
    // No direction about the axis: longitude 0, not a number.
    QTest::newRow("pole") << 0.0 << -3.0 << 0.0 << 0.0 << -pi / 2;
    QTest::newRow("zero") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestCameras::rayToSphere()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    QFETCH(double, lon);
    QFETCH(double, lat);
    CVector3 polar;
    CProjection::RayToSphere(CVector3 { x, y, z }, polar);
    QCOMPARE_LT(std::fabs(polar.x - std::sqrt(x * x + y * y + z * z)), 1e-12);
    QCOMPARE_LT(std::fabs(polar.y - lon), 1e-12);
    QCOMPARE_LT(std::fabs(polar.z - lat), 1e-12);
}

void TestCameras::panoRoundTrip_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("surface");
    QTest::newRow("sphere") << int(PanoLayoutGrid) << int(CProjection::Sphere);
    QTest::newRow("cylinder") << int(PanoLayoutRow) << int(CProjection::Cylinder);
    QTest::newRow("cylinder about x") << int(PanoLayoutColumn) << int(CProjection::Cylinder);
}

void TestCameras::panoRoundTrip()
{
    QFETCH(int, layout);
    QFETCH(int, surface);
    const CProjection projection(layout, surface);
    const double radius = 650.0;
    // Across the whole turn, and latitudes (heights) short of the poles.
    for (double turn = 0.01; turn < 2 * pi; turn += 0.37) {
        for (double across = -1.5; across < 1.5; across += 0.29) {
            const double along = radius * turn, side = radius * across;
            const CVector3 pano
                = layout == PanoLayoutColumn ? CVector3 { side, along, radius } : CVector3 { along, side, radius };
            CVector3 ray, back { 0, 0, radius };
            projection.PanoToRay(pano, ray);
            projection.RayToPano(ray, back);
            QVERIFY2(std::fabs(back.x - pano.x) < 1e-8 && std::fabs(back.y - pano.y) < 1e-8
                    && std::fabs(back.z - radius) < 1e-8,
                qPrintable(QStringLiteral("%1 %2").arg(turn).arg(across)));

            // An image point through a camera onto the surface and back.
            const CMatrix3 camera = rotationAbout(0.3, 1, 0.1, 0.7);
            const CVector3 image { -120.5, 33.0, 400.0 };
            CVector3 onSurface { 0, 0, radius }, again { 0, 0, 400.0 };
            projection.ImageToPano(image, camera, onSurface);
            QVERIFY(projection.PanoToImage(onSurface, camera, again));
            QVERIFY(std::fabs(again.x - image.x) < 1e-8 && std::fabs(again.y - image.y) < 1e-8);
        }
    }
}

void TestCameras::surfaceEdges()
{
    const CMatrix3 identity = rotationAbout(0, 1, 0, 0);
    // A ray along the cylinder's axis is pushed to x = 0.01, z = 0: a quarter turn.
    for (int layout : { int(PanoLayoutRow), int(PanoLayoutColumn) }) {
        const CProjection cylinder(layout, CProjection::Cylinder);
        const CMatrix3 camera
            = layout == PanoLayoutColumn ? rotationAbout(0, 1, 0, pi / 2) : rotationAbout(1, 0, 0, pi / 2);
        CVector3 pano { 0, 0, 500.0 };
        cylinder.ImageToPano(CVector3 { 0, 0, 300.0 }, camera, pano);
        QCOMPARE_LT(std::fabs((layout == PanoLayoutColumn ? pano.y : pano.x) - 500.0 * pi / 2), 1e-9);
    }
    // A ray of no length on the sphere is pushed to (0, 0.01, 0): the pole.
    const CProjection sphere(PanoLayoutGrid, CProjection::Sphere);
    CVector3 pano { 0, 0, 500.0 };
    sphere.ImageToPano(CVector3 { 0, 0, 0 }, identity, pano);
    QCOMPARE_LT(std::fabs(pano.y - 500.0 * pi / 2), 1e-9);
    QCOMPARE(pano.x, 0.0);

    // No surface (planar): the outputs stay as they were.
    const CProjection none(PanoLayoutRow, 3);
    CVector3 ray { 7, 8, 9 }, kept { 1, 2, 3 };
    none.PanoToRay(CVector3 { 10, 20, 30 }, ray);
    none.RayToPano(CVector3 { 0, 0, -1 }, kept);
    QCOMPARE(ray.x, 7.0);
    QCOMPARE(ray.z, 9.0);
    QCOMPARE(kept.x, 1.0);
    QCOMPARE(kept.y, 2.0);
}

void TestCameras::rayToImage()
{
    const CMatrix3 camera = rotationAbout(0, 1, 0, 0.2);
    // A point of the image, through the camera and back.
    CVector3 ray, image { 0, 0, 300.0 };
    CProjection::ImageToRay(CVector3 { 40, -25, 300.0 }, camera, ray);
    QVERIFY(CProjection::RayToImage(ray, camera, image));
    QCOMPARE_LT(std::fabs(image.x - 40), 1e-9);
    QCOMPARE_LT(std::fabs(image.y + 25), 1e-9);
    // Behind the camera, or beside it (u.z = 0): nothing, and the point kept.
    image = CVector3 { 5, 6, 300.0 };
    QVERIFY(!CProjection::RayToImage(transform(camera, CVector3 { 0, 0, 1 }), camera, image));
    QVERIFY(!CProjection::RayToImage(transform(camera, CVector3 { 1, 0, 0 }), camera, image));
    QVERIFY(!CProjection::RayToImage(CVector3 { NAN, 0, -1 }, camera, image));
    QCOMPARE(image.x, 5.0);
    QCOMPARE(image.y, 6.0);
}

void TestCameras::helperForms()
{
    const CMatrix3 camera = rotationAbout(0.2, 1, -0.1, 0.3);
    const double f = 300.0;
    for (int layout : { int(PanoLayoutRow), int(PanoLayoutColumn) }) {
        const CProjection cylinder(layout, CProjection::Cylinder);
        const CVector3 pano = layout == PanoLayoutColumn ? CVector3 { 40, 150, 480 } : CVector3 { 150, 40, 480 };
        CVector3 a { 0, 0, f }, b { 0, 0, f };
        QVERIFY(cylinder.PanoToImage(pano, camera, a));
        QVERIFY(cylinder.CylinderPanoToImage(pano, camera, b));
        QCOMPARE_LT(std::fabs(a.x - b.x) + std::fabs(a.y - b.y), 1e-9);

        // Polar triples and back; the cylinder's radius is the one the output holds.
        CVector3 polar { 480, 0, 0 }, again;
        cylinder.CylinderPanoToPolar(pano, polar);
        cylinder.PolarToCylinderPano(polar, again);
        QCOMPARE_LT(std::fabs(again.x - pano.x) + std::fabs(again.y - pano.y) + std::fabs(again.z - pano.z), 1e-9);

        // At depth -Z through the identity the ray is (Z tan a, Y, -Z): the
        // image point (f tan a, f Y / Z), the axes exchanged about x.
        const CMatrix3 identity = rotationAbout(0, 1, 0, 0);
        CVector3 deep { 0, 0, f };
        QVERIFY(cylinder.CylinderPanoToImageAtDepth(pano, identity, deep));
        const double turn = f * std::tan(150.0 / 480.0), height = f * 40.0 / 480.0;
        QCOMPARE_LT(std::fabs(deep.x - (layout == PanoLayoutColumn ? height : turn)), 1e-9);
        QCOMPARE_LT(std::fabs(deep.y - (layout == PanoLayoutColumn ? turn : height)), 1e-9);
    }
    CVector3 polar, pano;
    CProjection::SpherePanoToPolar(CVector3 { 100, -50, 400 }, polar);
    QCOMPARE(polar.x, 400.0);
    QCOMPARE(polar.y, 0.25);
    CProjection::PolarToSpherePano(polar, pano);
    QCOMPARE(pano.y, -50.0);

    // The rotated form equals turning the ray back first.
    const CVector3 axis { 0, 1, 0 }, ray { 30, -20, -290 };
    CVector3 rotated { 0, 0, f }, plain { 0, 0, f };
    QVERIFY(CProjection::RotatedRayToImage(ray, camera, axis, 0.1, rotated));
    QVERIFY(CProjection::RayToImage(transform(rotationAbout(0, 1, 0, -0.1), ray), camera, plain));
    QCOMPARE_LT(std::fabs(rotated.x - plain.x) + std::fabs(rotated.y - plain.y), 1e-9);
}

void TestCameras::axisAngle_data()
{
    QTest::addColumn<CMatrix3>("m");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("axisY");
    QTest::newRow("30 degrees") << rotationAbout(0, 1, 0, 30 * degree) << true << 30 * degree << 1.0;
    QTest::newRow("beyond 45 degrees: 0, axis kept") << rotationAbout(0, -1, 0, 60 * degree) << true << 0.0 << -1.0;
    QTest::newRow("no turn: axis x") << rotationAbout(0, 1, 0, 0) << true << 0.0 << 0.0;
    CMatrix3 stretched = rotationAbout(0, 1, 0, 0);
    stretched.m[0][0] = stretched.m[1][1] = stretched.m[2][2] = 1.5;
    QTest::newRow("trace beyond a rotation") << stretched << false << 0.0 << 0.0;
    CMatrix3 broken = rotationAbout(0, 1, 0, 0.1);
    broken.m[1][1] = NAN;
    QTest::newRow("not a number") << broken << false << 0.0 << 0.0;
}

void TestCameras::axisAngle()
{
    QFETCH(CMatrix3, m);
    QFETCH(bool, ok);
    QFETCH(double, angle);
    QFETCH(double, axisY);
    CVector3 axis;
    double found = -1.0;
    QCOMPARE(CGlobalGeometry::AxisAngle(m, axis, found), ok);
    if (!ok)
        return;
    QCOMPARE_LT(std::fabs(found - angle), 1e-9);
    QCOMPARE_LT(std::fabs(axis.y - axisY), 1e-9);
    QCOMPARE_LT(std::fabs(std::hypot(axis.x, axis.y, axis.z) - 1.0), 1e-12);
}

void TestCameras::rowOfTwo()
{
    PanoEngine engine;
    engine.focal = 800.0;
    makeGridRecords(engine, PanoLayoutRow, 2, 1, 640, 480);
    const CMatrix3 pair = product(transposed(view(0, 0.03)), view(25 * degree, 0.03));
    engine.grid.entries[0].rightModel = pair;
    CGlobalGeometry geometry(&engine);
    QCOMPARE(geometry.Solve(), 0);
    const CMatrix3 &first = engine.grid.entries[0].camera;
    const CMatrix3 &second = engine.grid.entries[1].camera;
    // Both turned by the row's origin: the second is the pair model after it.
    QCOMPARE_LT(angleBetween(product(transposed(first), second), pair), 1e-9);
    // The pair turns about the vertical, so that is up, and the leftmost left
    // corner of the first photo lies at longitude 0, the other to its right.
    QCOMPARE_LT(angleBetween(transform(first, CVector3 { 0, 1, 0 }), CVector3 { 0, 1, 0 }), 0.04);
    const double lonLast = longitude(transform(first, CVector3 { -319.5, 239.5, -800 }));
    const double lonFirst = longitude(transform(first, CVector3 { -319.5, -239.5, -800 }));
    QCOMPARE_LT(std::fabs(std::min(lonLast, lonFirst)), 1e-9);
    QCOMPARE_GT(std::max(lonLast, lonFirst), 1e-4);
}

void TestCameras::upAxisNearHorizontal_data()
{
    QTest::addColumn<CMatrix3>("pair");
    // Turned about an axis tilted far from the vertical: an up axis with y
    // below 0.7 is not believed.
    QTest::newRow("axis tilted") << rotationAbout(0, 0.5, 1, -0.3);
    // Turned about the x axis, which the middle photo's up and viewing
    // directions do not hold at all: no up axis is left, not a number.
    QTest::newRow("axis across") << rotationAbout(1, 0, 0, 0.3);
}

void TestCameras::upAxisNearHorizontal()
{
    // (0, 1, 0) is used instead.
    QFETCH(CMatrix3, pair);
    PanoEngine engine;
    engine.focal = 800.0;
    makeGridRecords(engine, PanoLayoutRow, 2, 1, 640, 480);
    engine.grid.entries[0].rightModel = pair;
    CGlobalGeometry geometry(&engine);
    QCOMPARE(geometry.Solve(), 0);
    const CMatrix3 origin = geometry.RowOrigin(CVector3 { 0, 1, 0 });
    QVERIFY(engine.grid.entries[1].camera.IsFinite());
    QCOMPARE_LT(angleBetween(engine.grid.entries[0].camera, origin), 1e-12);
}

void TestCameras::planarChains()
{
    // Planar cameras are the plain chained transforms: no clamping of the
    // translations, no origin.
    PanoEngine engine;
    engine.modelMode = PanoModelPlanar;
    makeGridRecords(engine, PanoLayoutRow, 3, 1, 640, 480);
    CMatrix3 shift = rotationAbout(0, 0, 1, 0.02);
    shift.m[0][2] = 300.5;
    shift.m[1][2] = -12.25;
    engine.grid.entries[0].rightModel = shift;
    engine.grid.entries[1].rightModel = shift;
    QCOMPARE(CGlobalGeometry(&engine).Solve(), 0);
    QCOMPARE(engine.grid.entries[0].camera, rotationAbout(0, 0, 1, 0));
    QCOMPARE(engine.grid.entries[1].camera, shift);
    QCOMPARE(engine.grid.entries[2].camera, product(shift, shift));
    QCOMPARE_GT(engine.grid.entries[2].camera.m[0][2], 600.0);
}

void TestCameras::planarModelWithoutInverse()
{
    // A 3 x 2 planar grid, 100 pixels across and 80 down, whose photo (1, 0)
    // lost its left pair: it is placed from a neighbour below or to the
    // right, taking their pair model back. The one below is flat (no
    // inverse) and places nothing; the one to the right does, a sweep later.
    PanoEngine engine;
    engine.modelMode = PanoModelPlanar;
    makeGridRecords(engine, PanoLayoutGrid, 3, 2, 160, 120);
    const auto shift = [](double x, double y) {
        CMatrix3 m = rotationAbout(0, 0, 1, 0);
        m.m[0][2] = x;
        m.m[1][2] = y;
        return m;
    };
    for (PanoImageEntry &entry : engine.grid.entries) {
        entry.rightModel = shift(100, 0);
        entry.bottomModel = shift(0, 80);
    }
    engine.grid.Item(0, 0)->rightRejected = 1;
    CMatrix3 &flat = engine.grid.Item(1, 0)->bottomModel;
    flat.m[0][0] = flat.m[1][1] = 0.0;
    QCOMPARE(CGlobalGeometry(&engine).Solve(), 0);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            QCOMPARE(engine.grid.Item(col, row)->camera, shift(100 * col, 80 * row));
}

void TestCameras::knownViews_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::newRow("row of five") << int(PanoLayoutRow) << 5 << 1;
    QTest::newRow("column of four") << int(PanoLayoutColumn) << 1 << 4;
    QTest::newRow("grid of 3 x 2") << int(PanoLayoutGrid) << 3 << 2;
}

void TestCameras::knownViews()
{
    // Views turned by 20 degrees of yaw per column and 15 of pitch per row,
    // all pitched down 5 degrees; the pair models are fitted from control
    // points of whole pixels, as the alignment finds them.
    QFETCH(int, layout);
    QFETCH(int, cols);
    QFETCH(int, rows);
    const double focal = 800.0;
    PanoEngine engine;
    engine.focal = focal;
    makeGridRecords(engine, layout, cols, rows, 640, 480);
    std::vector<CMatrix3> truth;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            truth.push_back(view(c * 20 * degree, 5 * degree + r * 15 * degree));
    fitFromTruth(engine, truth, focal);
    QCOMPARE(CGlobalGeometry(&engine).Solve(), 0);

    checkCameras(engine, truth, 0.1 * degree);
}

void TestCameras::renderedViews_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("count");
    QTest::newRow("row of five") << int(PanoLayoutRow) << 5;
    // The alignment estimates the ring's focal length a few percent long
    // (the photos' edges stand for less than their share of the turn);
    // closing the ring finds the right one, and the cameras follow it.
    QTest::newRow("ring of twelve") << int(PanoLayoutRing) << 12;
}

void TestCameras::renderedViews()
{
    // Views of a textured sphere round the camera, turned by known rotations
    // (20 degrees of yaw apart and 5 down for the row, 30 degrees apart for
    // the ring), registered from their pixels, then given their cameras.
    QFETCH(int, layout);
    QFETCH(int, count);
    EngineFixture fixture;
    const bool ring = layout == PanoLayoutRing;
    const double focal = 600.0, step = (ring ? 30 : 20) * degree;
    const int period = int(std::lround(2 * pi * focal / 12)) * 12;
    const SyntheticScene scene(43, 12, period);
    std::vector<CMatrix3> truth;
    QList<PixelSource> pictures;
    for (int i = 0; i < count; ++i) {
        truth.push_back(view(i * step, ring ? 0.0 : 5 * degree));
        pictures << scene.Sphere(truth.back(), focal, 640, 480, period / (2 * pi));
    }
    PanoEngine engine;
    // The row is registered at its known focal length; the ring finds its own.
    engine.modelMode = ring ? PanoModelRotation : PanoModelRotationGivenFocal;
    engine.focal = focal;
    QCOMPARE(fixture.loadGrid(engine, pictures, 640, 480, layout, count, 1, 0), 0);
    CPanoAligner aligner(&engine);
    QCOMPARE(PanoAlign(aligner), 0);
    CGlobalGeometry geometry(&engine);
    if (ring) {
        CVector3 axis;
        double angle = 0.0;
        QCOMPARE(geometry.SolveRing(axis, angle, engine.workLevel), 0);
        QVERIFY2(std::fabs(engine.focal / focal - 1.0) < 0.01, qPrintable(QString::number(engine.focal)));
    } else {
        QCOMPARE(geometry.Solve(), 0);
    }
    checkCameras(engine, truth, 0.1 * degree);
}

void TestCameras::rejectedPairPlacesNothing_data()
{
    // The rejected pair by its left or upper photo's cell and direction.
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("top row, first pair") << QPoint(0, 0) << true;
    QTest::newRow("left column") << QPoint(0, 0) << false;
    QTest::newRow("right column") << QPoint(2, 0) << false;
    QTest::newRow("bottom row") << QPoint(1, 1) << true;
}

void TestCameras::rejectedPairPlacesNothing()
{
    // The views of knownViews as a 3 x 2 grid, one pair's model a wild guess
    // that the alignment rejected: the other pairs place every photo.
    QFETCH(QPoint, cell);
    QFETCH(bool, horizontal);
    const double focal = 800.0;
    PanoEngine engine;
    engine.focal = focal;
    makeGridRecords(engine, PanoLayoutGrid, 3, 2, 640, 480);
    std::vector<CMatrix3> truth;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            truth.push_back(view(c * 20 * degree, 5 * degree + r * 15 * degree));
    fitFromTruth(engine, truth, focal);
    PanoImageEntry &a = *engine.grid.Item(cell.x(), cell.y());
    a.PairFields(horizontal).model = rotationAbout(0, 0, 1, 25 * degree);
    a.PairFields(horizontal).rejected = 1;
    QCOMPARE(CGlobalGeometry(&engine).Solve(), 0);
    checkCameras(engine, truth, 0.1 * degree);
}

void TestCameras::ringCloses()
{
    // Twelve views 30 degrees apart seen with a focal length 6% too long:
    // the ring does not close until the focal length is found again.
    const double focal = 700.0;
    PanoEngine engine;
    engine.focal = focal * 1.06;
    makeGridRecords(engine, PanoLayoutRing, 12, 1, 640, 480);
    std::vector<CMatrix3> truth;
    for (int c = 0; c < 12; ++c)
        truth.push_back(view(c * 30 * degree, 2 * degree));
    fitFromTruth(engine, truth, focal);
    CGlobalGeometry geometry(&engine);
    QCOMPARE_GT(geometry.RingResidual(), 0.05);

    CVector3 axis;
    double angle = -1.0;
    QCOMPARE(geometry.SolveRing(axis, angle, 0), 0);
    QVERIFY2(std::fabs(engine.focal / focal - 1.0) < 0.01, qPrintable(QString::number(engine.focal)));
    QCOMPARE_LT(std::fabs(geometry.RingResidual()), 1e-3);
    QCOMPARE_LT(std::fabs(angle), 1 * degree);
    QCOMPARE_LT(std::fabs(std::hypot(axis.x, axis.y, axis.z) - 1.0), 1e-9);
    for (std::size_t i = 1; i < truth.size(); ++i) {
        const double error
            = angleBetween(product(transposed(engine.grid.entries[0].camera), engine.grid.entries[i].camera),
                product(transposed(truth[0]), truth[i]));
        QVERIFY2(error < 0.5 * degree, qPrintable(QStringLiteral("photo %1: %2").arg(i).arg(error / degree)));
    }
}

void TestCameras::closedRingKeepsFocal()
{
    // Without control points every pair takes the default turn, half the
    // photo's width over the focal length: 30 degrees here, twelve of which
    // close the ring.
    PanoEngine engine;
    makeGridRecords(engine, PanoLayoutRing, 12, 1, 640, 480);
    engine.focal = 320.0 / (pi / 6);
    const double focal = engine.focal;
    CPairFitter(&engine).FitAll(0);
    CVector3 axis;
    double angle = -1.0;
    QCOMPARE(CGlobalGeometry(&engine).SolveRing(axis, angle, 0), 0);
    QCOMPARE_LT(std::fabs(engine.focal - focal), 1e-9 * focal);
    QCOMPARE_LT(std::fabs(angle), 1e-6);
}

void TestCameras::ringWithoutARotation()
{
    // A pair model that is no number: the ring's residual is none either,
    // and the ring is given up with -4 before any focal length is tried.
    PanoEngine engine;
    makeOpenRing(engine);
    CVector3 axis;
    double angle = 0.0;
    QCOMPARE(CGlobalGeometry(&engine).SolveRing(axis, angle, 0), -4);
    QCOMPARE(engine.focal, 500.0);
}

void TestCameras::gridCellWithoutNeighbours()
{
    // Photo (0, 0) missing: the cells are listed from (0, 1), then (1, 0),
    // which has neither a left nor an upper neighbour.
    PanoEngine engine;
    engine.focal = 800.0;
    makeGridRecords(engine, PanoLayoutGrid, 2, 2, 640, 480);
    engine.grid.entries[0].valid = 0;
    engine.grid.count = 3;
    for (PanoImageEntry &entry : engine.grid.entries) {
        entry.rightModel = rotationAbout(0, 1, 0, -0.3);
        entry.bottomModel = rotationAbout(1, 0, 0, 0.3);
        entry.camera = rotationAbout(1, 1, 1, 1.0);
    }
    CGlobalGeometry geometry(&engine);
    geometry.Chain();
    QCOMPARE(engine.grid.entries[1].camera, rotationAbout(0, 1, 0, 0));
    QCOMPARE(engine.grid.entries[2].camera, rotationAbout(0, 1, 0, 0));
    // Nothing predicts it in the relaxation either: it stays a rotation.
    QCOMPARE(geometry.Solve(), 0);
    QVERIFY(engine.grid.entries[1].camera.IsFinite());
    QCOMPARE_LT(std::fabs(engine.grid.entries[1].camera.m[1][1] - engine.grid.entries[2].camera.m[1][1]), 1e-12);
}

void TestCameras::columnTiltUsesEachPhoto()
{
    // A landscape photo above a portrait one: the taller photo's upper corner
    // is the steepest, and it sets the tilt.
    PanoEngine engine;
    engine.focal = 500.0;
    makeGridRecords(engine, PanoLayoutColumn, 1, 2, 640, 480);
    engine.grid.entries[1].width = 480;
    engine.grid.entries[1].height = 640;
    for (PanoImageEntry &entry : engine.grid.entries)
        entry.camera = rotationAbout(0, 1, 0, 0);
    const CMatrix3 tilt = CGlobalGeometry(&engine).ColumnTilt();
    const double g = -319.5 / std::hypot(319.5, 500.0);
    QCOMPARE_LT(std::fabs(tilt.m[2][1] - g), 1e-12);
    QCOMPARE_LT(std::fabs(tilt.m[1][1] - std::sqrt(1 - g * g)), 1e-12);
}

void TestCameras::recenter()
{
    // One photo turned right by 0.8 rad: recentring brings its middle
    // straight ahead, then rolls it by half the spread of latitudes along its
    // first row, worked out here for a level photo.
    const double f = 500.0;
    PanoEngine engine;
    engine.focal = f;
    makeGridRecords(engine, PanoLayoutRow, 1, 1, 641, 481);
    engine.grid.entries[0].camera = rotationAbout(0, 1, 0, -0.8);
    CGlobalGeometry(&engine).Recenter(0);
    const CMatrix3 &camera = engine.grid.entries[0].camera;
    const CVector3 ahead = transform(camera, CVector3 { 0, 0, -1 });
    QCOMPARE_LT(std::fabs(ahead.x) + std::fabs(ahead.y), 1e-9);
    const double top = -240.0;
    const double c = (std::atan(top / std::hypot(320.0, f)) - std::atan(top / f)) / 2;
    const CVector3 right = transform(camera, CVector3 { 1, 0, 0 });
    QCOMPARE_LT(std::fabs(right.x - std::cos(c)) + std::fabs(right.y + std::sin(c)), 1e-9);
}

ZT_TEST_GUILESS_MAIN(TestCameras)
#include "tst_cameras.moc"
