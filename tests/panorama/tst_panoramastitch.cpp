#include "testmain.h"

#include "iqfinetunethread.h"
#include "iqstitchthread.h"
#include "panoramastate.h"
#include "scenephotos.h"

#include <QDir>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(IQPanoramaStep)

namespace {

// Small photos keep each stitch well under a second.
constexpr int photoWidth = 600;
constexpr int photoHeight = 400;
// Neighbours overlapping by 30 % (180 columns or 120 rows).
constexpr QPoint stepRight(420, 0);
constexpr QPoint stepDown(0, 280);

QStringList writeCrops(const QTemporaryDir &dir, const SyntheticScene &scene, const QList<QPoint> &origins)
{
    return writePhotos(dir, scene.Crops(origins), photoWidth, photoHeight);
}

// Sum of squared channel differences of a block of the panorama at (x, y)
// and the scene picture at (x, y) + offset, every `step`th pixel.
double blockError(const QImage &panorama, const QImage &scene, int x, int y, QPoint offset, int size, int step)
{
    double sum = 0.0;
    for (int j = 0; j < size; j += step) {
        const auto *p = reinterpret_cast<const QRgb *>(panorama.constScanLine(y + j)) + x;
        const auto *s = reinterpret_cast<const QRgb *>(scene.constScanLine(y + j + offset.y())) + x + offset.x();
        for (int i = 0; i < size; i += step) {
            const int dr = qRed(p[i]) - qRed(s[i]), dg = qGreen(p[i]) - qGreen(s[i]), db = qBlue(p[i]) - qBlue(s[i]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    return sum;
}

// The offset within `reach` of `around` where the block fits best.
QPoint bestOffset(const QImage &panorama, const QImage &scene, int x, int y, QPoint around, int reach, int size,
    int step, int stride = 1)
{
    QPoint best = around;
    double least = std::numeric_limits<double>::max();
    for (int dy = -reach; dy <= reach; dy += stride) {
        for (int dx = -reach; dx <= reach; dx += stride) {
            const QPoint o = around + QPoint(dx, dy);
            if (x + o.x() < 0 || y + o.y() < 0 || x + size + o.x() > scene.width() || y + size + o.y() > scene.height())
                continue;
            const double e = blockError(panorama, scene, x, y, o, size, step);
            if (e < least) {
                least = e;
                best = o;
            }
        }
    }
    return best;
}

// PSNR of the panorama against the scene picture it shows, block by block:
// each 32 x 32 block is compared with the scene where it fits best within 3
// pixels of where its neighbour block fitted, so the slow drift of the
// projection across a photo (a pixel or two) is not counted, while ghosts,
// seams and wrong colours are. The first block is looked for within `reach`
// of `start`, the place of the panorama's pixel (0, 0) on the scene picture.
double blockPsnr(const QImage &panorama, const QImage &scene, QPoint start, int reach)
{
    constexpr int size = 32;
    const QImage picture = panorama.convertToFormat(QImage::Format_RGB32);
    QPoint rowStart = bestOffset(picture, scene, 0, 0, start, reach, size, 4, 2);
    rowStart = bestOffset(picture, scene, 0, 0, rowStart, 3, size, 1);
    double sum = 0.0;
    std::int64_t samples = 0;
    for (int y = 0; y + size <= picture.height(); y += size) {
        QPoint offset = rowStart = bestOffset(picture, scene, 0, y, rowStart, 3, size, 1);
        for (int x = 0; x + size <= picture.width(); x += size) {
            offset = bestOffset(picture, scene, x, y, offset, 3, size, 1);
            sum += blockError(picture, scene, x, y, offset, size, 1);
            samples += 3 * size * size;
        }
    }
    const double mse = sum / double(samples);
    return mse == 0.0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

QString workFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1String("/Panorama");
}

QStringList workFiles()
{
    return QDir(workFolder()).entryList(QDir::Files, QDir::Name);
}

struct Result
{
    QImage image;
    int code = 1;
    int reports = 0;
};

// One stitch on a thread, as the panorama appliance runs it.
Result stitchOnThread(PanoramaState &state, const QStringList &paths)
{
    IQStitchThread thread(&state, paths);
    QSignalSpy spy(&thread, &IQStitchThread::threadFinished);
    thread.start();
    thread.wait();
    Result result;
    result.reports = int(spy.count());
    if (!spy.isEmpty()) {
        result.image = spy.first().at(0).value<QImage>();
        result.code = spy.first().at(1).toInt();
    }
    return result;
}

Result stitch(int style, const QStringList &paths, int sizeOption = 0)
{
    PanoramaState state;
    state.createEngine(style, sizeOption);
    return stitchOnThread(state, paths);
}

QList<QPoint> strip(int count, QPoint step, const QList<int> &jitter)
{
    QList<QPoint> origins;
    for (int k = 0; k < count; ++k)
        origins << step * k + (step.x() ? QPoint(0, jitter[k]) : QPoint(jitter[k], 0));
    return origins;
}

} // namespace

class TestPanoramaStitch : public QObject
{
    Q_OBJECT

private slots:
    void endToEnd_data();
    void endToEnd();
    void samePictureEveryTime();
    void realPhotos();
    void threadReportsOnce_data();
    void threadReportsOnce();
    void threadDeletedOnlyByDeleteLater();
    void cancel_data();
    void cancel();
    void quitDuringAStitch();
    void finetune();
    void finetuneRefusedOrCancelled_data();
    void finetuneRefusedOrCancelled();
};

void TestPanoramaStitch::endToEnd_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<QPoint>>("origins");
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<QSize>("truth");
    // Camera-like 1200 x 800 crops overlapping by 30 % (360 columns or 240 rows).
    const QSize crop(1200, 800);
    QTest::newRow("row of four") << 0 << strip(4, stepRight * 2, { 0, 5, -3, 2 }) << crop << QSize(3720, 0);
    QTest::newRow("column of three") << 1 << strip(3, stepDown * 2, { 0, 4, -3 }) << crop << QSize(0, 1920);
    QTest::newRow("two by two") << 3 << QList<QPoint> { { 0, 0 }, { 840, 3 }, { 2, 560 }, { 843, 562 } } << crop
                                << QSize(2043, 1362);
    // Six views around the camera, 60 degrees apart, 85 degrees across: a
    // full turn of 2 pi x 325 columns.
    QTest::newRow("ring of six") << 2 << QList<QPoint> {} << QSize(photoWidth, photoHeight) << QSize(2042, 0);
}

void TestPanoramaStitch::endToEnd()
{
    QFETCH(int, style);
    QFETCH(QList<QPoint>, origins);
    QFETCH(QSize, photo);
    QFETCH(QSize, truth);
    QTemporaryDir dir;
    constexpr double focal = 325.0;
    const bool ring = origins.isEmpty();
    // The ring's scene covers a sphere around the camera, one radian to
    // `focal` pixels, so that it closes on itself.
    const int period = ring ? int(std::lround(2 * M_PI * focal)) : 0;
    const SyntheticScene scene(7, 24, period);
    QList<PixelSource> photos;
    if (ring) {
        for (int k = 0; k < 6; ++k) {
            CMatrix3 turn;
            turn.SetRotation(CVector3 { 0, 1, 0 }, k * M_PI / 3);
            photos << scene.Sphere(turn, focal, photo.width(), photo.height(), focal, 2);
        }
    } else {
        photos = scene.Crops(origins);
    }
    const QStringList paths = writePhotos(dir, photos, photo.width(), photo.height());
    const QStringList folder = QDir(dir.path()).entryList(QDir::Files, QDir::Name);

    PanoramaState state;
    state.createEngine(style, 0);
    const Result result = stitchOnThread(state, paths);
    QCOMPARE(result.code, 0);
    QCOMPARE(result.reports, 1);
    QVERIFY(!result.image.isNull());
    QCOMPARE(result.image.size(), state.cropRect().size());
    QCOMPARE(state.arrangedPaths().size(), paths.size());
    if (truth.width())
        QVERIFY2(qAbs(result.image.width() - truth.width()) <= truth.width() * 3 / 100,
            qPrintable(QString::number(result.image.width())));
    if (truth.height())
        QVERIFY2(qAbs(result.image.height() - truth.height()) <= truth.height() * 3 / 100,
            qPrintable(QString::number(result.image.height())));

    // What the panorama should show, with a margin: the scene around the
    // crops, or for the ring the sphere unrolled onto a cylinder of radius
    // `focal`, a full turn and more; then where the panorama's first pixel
    // lies on it (near the first crop's corner, anywhere along the ring).
    constexpr int margin = 64;
    QImage expected;
    QPoint start(margin, margin);
    int reach = margin - 8;
    if (ring) {
        const int height = result.image.height() + 2 * margin;
        expected = pictureOf(
            [&scene, height](int x, int y, std::uint8_t bgr[3]) {
                // Averaged over the pixel's area as the photos are.
                int sum[3] = {};
                for (int i = 0; i < 2; ++i) {
                    for (int j = 0; j < 2; ++j) {
                        std::uint8_t sample[3];
                        scene.Colour(x + (j - 0.5) / 2.0,
                            focal * std::atan((y + (i - 0.5) / 2.0 - height / 2.0) / focal), sample);
                        for (int k = 0; k < 3; ++k)
                            sum[k] += sample[k];
                    }
                }
                for (int k = 0; k < 3; ++k)
                    bgr[k] = std::uint8_t((sum[k] + 2) / 4);
            },
            period + result.image.width() + 2 * margin, height);
        start = QPoint(period / 2 + margin, margin);
        reach = period / 2 + margin / 2;
    } else {
        int left = origins[0].x(), top = origins[0].y(), right = left, bottom = top;
        for (const QPoint &o : origins) {
            left = std::min(left, o.x());
            top = std::min(top, o.y());
            right = std::max(right, o.x() + photo.width());
            bottom = std::max(bottom, o.y() + photo.height());
        }
        expected
            = pictureOf(scene.Crop(left - margin, top - margin), right - left + 2 * margin, bottom - top + 2 * margin);
    }
    const double psnr = blockPsnr(result.image, expected, start, reach);
    QVERIFY2(psnr > 25.0, qPrintable(QString::number(psnr)));

    // The work files are gone with the engine; the photos' folder is as it was.
    state.resetEngine();
    QVERIFY(!QFileInfo::exists(workFolder()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), folder);
}

void TestPanoramaStitch::samePictureEveryTime()
{
    QTemporaryDir dir;
    const SyntheticScene scene(7);
    const QStringList paths = writeCrops(dir, scene, strip(4, stepRight, { 0, 5, -3, 2 }));
    const Result first = stitch(0, paths);
    QCOMPARE(first.code, 0);
    // Handed over in another order: the same panorama.
    const Result shuffled = stitch(0, { paths[2], paths[0], paths[3], paths[1] });
    QCOMPARE(shuffled.code, 0);
    QCOMPARE(shuffled.image, first.image);

    // A planar stitch in between leaves nothing behind for the next one.
    PanoCallbacks table {};
    PanoEngine *planar = PanoCreate(0, 0, 1, &table);
    QVERIFY(planar);
    PanoDestroy(planar);
    PanoState().planarSwitch = true;
    const Result again = stitch(0, paths);
    QCOMPARE(again.code, 0);
    QCOMPARE(again.image, first.image);
}

void TestPanoramaStitch::realPhotos()
{
    ZT_REQUIRE_SAMPLES();
    QStringList paths;
    for (int k = 1; k <= 3; ++k)
        paths << zt::test::testDataPath(QStringLiteral("panorama/weir_%1.jpg").arg(k));
    PanoramaState state;
    state.createEngine(0, 1);
    const Result result = stitchOnThread(state, paths);
    QCOMPARE(result.code, 0);
    // Every photo used: the row runs well past two photos of 666 columns.
    QCOMPARE(state.arrangedPaths(), paths);
    QVERIFY2(result.image.width() > 1100, qPrintable(QString::number(result.image.width())));
    QCOMPARE(state.frameRects().size(), 2);
    for (const PanoPairFrame &frame : state.frameRects()) {
        QVERIFY(!frame.vertical);
        QVERIFY(frame.finetunable);
        QVERIFY(state.image().rect().contains(frame.rect));
    }
    // Seams run along the frames, inside them.
    QCOMPARE(state.frameOutlines().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const PanoPairOutline &outline = state.frameOutlines()[i];
        QVERIFY(outline.points.size() > state.frameRects()[i].rect.height() / 2);
        for (const QPoint &p : outline.points)
            QVERIFY2(
                state.frameRects()[i].rect.contains(p), qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    }
}

void TestPanoramaStitch::threadReportsOnce_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("code");
    QTest::newRow("stitched") << QSize(photoWidth, photoHeight) << 0;
    QTest::newRow("too small") << QSize(240, 160) << -7;
}

void TestPanoramaStitch::threadReportsOnce()
{
    QFETCH(QSize, size);
    QFETCH(int, code);
    QTemporaryDir dir;
    const SyntheticScene scene(7);
    QStringList paths;
    for (int k = 0; k < 2; ++k) {
        paths << dir.filePath(QStringLiteral("p%1.png").arg(k));
        pictureOf(scene.Crop(k * size.width() * 7 / 10, 0), size.width(), size.height()).save(paths.last());
    }
    PanoramaState state;
    state.createEngine(0, 0);
    const Result result = stitchOnThread(state, paths);
    QCOMPARE(result.reports, 1);
    QCOMPARE(result.code, code);
    QCOMPARE(result.image.isNull(), code != 0);
    if (code != 0)
        return;
    QCOMPARE(result.image, state.image().copy(state.cropRect()));
    // The crop reads the stitched picture's pixels without a copy, yet a
    // change to either leaves the other as it was, and it outlives them.
    const uchar *first = state.image().constBits();
    QVERIFY(result.image.constBits() >= first && result.image.constBits() < first + state.image().sizeInBytes());
    const QImage stitched = state.image().copy(), crop = result.image.copy();
    QImage changed = result.image;
    changed.fill(Qt::magenta);
    QCOMPARE(state.image(), stitched);
    QImage stitchedChanged = state.image();
    stitchedChanged.fill(Qt::cyan);
    state.setImage(stitchedChanged);
    QCOMPARE(result.image, crop);
}

void TestPanoramaStitch::threadDeletedOnlyByDeleteLater()
{
    PanoramaState state;
    state.createEngine(0, 0);
    QPointer<IQStitchThread> thread = new IQStitchThread(&state, { QStringLiteral("/nonexistent/a.jpg") });
    QVERIFY(!thread->autoDelete());
    QSignalSpy finished(thread.data(), &QThread::finished);
    connect(thread.data(), &QThread::finished, thread.data(), &QObject::deleteLater);
    thread->start();
    QVERIFY(finished.wait());
    QTRY_VERIFY(thread.isNull());
}

void TestPanoramaStitch::cancel_data()
{
    QTest::addColumn<IQPanoramaStep>("step");
    QTest::addColumn<unsigned>("percent");
    const std::pair<IQPanoramaStep, const char *> steps[] = { { IQPanoramaStep::Reading, "reading" },
        { IQPanoramaStep::Levels, "levels" }, { IQPanoramaStep::Layout, "layout" }, { IQPanoramaStep::Align, "align" },
        { IQPanoramaStep::Blend, "blend" } };
    for (const auto &[step, name] : steps)
        for (unsigned percent : { 10u, 50u, 90u })
            QTest::addRow("%s at %u %%", name, percent) << step << percent;
}

void TestPanoramaStitch::cancel()
{
    QFETCH(IQPanoramaStep, step);
    QFETCH(unsigned, percent);
    QTemporaryDir dir;
    const QStringList paths = writeCrops(dir, SyntheticScene(7), strip(4, stepRight, { 0, 5, -3, 2 }));
    PanoramaState state;
    IQPanoramaEngine *owner = state.createEngine(0, 0);
    QVERIFY(workFiles().isEmpty());
    owner->setProgressObserver([owner, step, percent](IQPanoramaStep at, unsigned p) {
        if (at == step && p >= percent)
            owner->cancel();
    });
    const Result result = stitchOnThread(state, paths);
    QCOMPARE(result.reports, 1);
    QCOMPARE(result.code, int(PanoCancelled));
    QVERIFY(result.image.isNull());
    QCOMPARE(owner->lastProgress(), 100u);
    QVERIFY(state.image().isNull());
    QVERIFY(workFiles().isEmpty());
}

void TestPanoramaStitch::quitDuringAStitch()
{
    // The application quits while the stitch runs: the thread object goes,
    // cancelling the stitch and waiting for it, before the state goes.
    QTemporaryDir dir;
    const QStringList paths = writeCrops(dir, SyntheticScene(7), strip(4, stepRight, { 0, 5, -3, 2 }));
    auto state = std::make_unique<PanoramaState>();
    IQPanoramaEngine *owner = state->createEngine(0, 0);
    QSemaphore aligning;
    std::atomic<bool> told { false };
    owner->setProgressObserver([&](IQPanoramaStep at, unsigned) {
        if (at == IQPanoramaStep::Align && !told.exchange(true))
            aligning.release();
    });
    auto *thread = new IQStitchThread(state.get(), paths);
    QSignalSpy spy(thread, &IQStitchThread::threadFinished);
    thread->start();
    aligning.acquire();
    delete thread;
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(1).toInt(), int(PanoCancelled));
    state.reset();
    QVERIFY(!QFileInfo::exists(workFolder()));
}

void TestPanoramaStitch::finetune()
{
    QTemporaryDir dir;
    const QStringList paths = writeCrops(dir, SyntheticScene(7), strip(3, stepRight, { 0, 5, -3 }));
    PanoramaState state;
    state.createEngine(0, 0);
    QCOMPARE(stitchOnThread(state, paths).code, 0);
    PanoFinetuneRequest request;
    QCOMPARE(state.prepareFinetune(0, &request), 0);
    QCOMPARE(request.pathA, paths[0]);
    QCOMPARE(request.pathB, paths[1]);
    QCOMPARE(request.sizeA, QSize(photoWidth, photoHeight));
    // The points the engine offers show one scene point in both photos: B's
    // origin lies at (420, 5) of A, rows from the top.
    for (std::size_t k = 0; k < 3; ++k)
        QVERIFY2((request.pointsA[k] - request.pointsB[k] - stepRight - QPoint(0, 5)).manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1, %2")
                           .arg(request.pointsA[k].x() - request.pointsB[k].x())
                           .arg(request.pointsA[k].y() - request.pointsB[k].y())));

    IQFinetuneThread thread(&state, request);
    QVERIFY(!thread.autoDelete());
    QSignalSpy spy(&thread, &IQFinetuneThread::threadFinished);
    thread.start();
    thread.wait();
    QCOMPARE(spy.count(), 1);
    const QImage picture = spy.first().at(0).value<QImage>();
    QCOMPARE(spy.first().at(1).toInt(), 0);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), state.cropRect().size());
    QCOMPARE(state.frameRects().size(), 2);
}

void TestPanoramaStitch::finetuneRefusedOrCancelled_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<unsigned>("percent");
    QTest::newRow("points refused") << true << 0u;
    for (unsigned percent : { 10u, 50u, 90u })
        QTest::addRow("cancelled at %u %%", percent) << false << percent;
}

void TestPanoramaStitch::finetuneRefusedOrCancelled()
{
    QFETCH(bool, refused);
    QFETCH(unsigned, percent);
    QTemporaryDir dir;
    const QStringList paths = writeCrops(dir, SyntheticScene(7), strip(3, stepRight, { 0, 5, -3 }));
    PanoramaState state;
    IQPanoramaEngine *owner = state.createEngine(0, 0);
    QCOMPARE(stitchOnThread(state, paths).code, 0);
    const QImage before = state.image();
    const QRect crop = state.cropRect();
    const QStringList files = workFiles();
    PanoFinetuneRequest request;
    QCOMPARE(state.prepareFinetune(1, &request), 0);
    if (refused)
        request.pointsB[2] += QPoint(1000, 1000); // B's triangle far from A's
    else
        owner->setProgressObserver([owner, percent](IQPanoramaStep at, unsigned p) {
            if (at == IQPanoramaStep::Finetune && p >= percent)
                owner->cancel();
        });

    IQFinetuneThread thread(&state, request);
    QSignalSpy spy(&thread, &IQFinetuneThread::threadFinished);
    thread.start();
    thread.wait();
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.first().at(0).value<QImage>().isNull());
    QCOMPARE(spy.first().at(1).toInt(), 0);
    // The panorama, its crop and its work files stay as they were.
    QCOMPARE(state.image(), before);
    QCOMPARE(state.cropRect(), crop);
    QCOMPARE(workFiles(), files);
    QCOMPARE(owner->lastProgress(), 100u);
}

ZT_TEST_MAIN(TestPanoramaStitch)
#include "tst_panoramastitch.moc"
