// The seamed render of a row of camera-sized photos: CStitchBlend::Blend over
// six 24-megapixel views (6000 x 4000) of a camera turning 30 degrees between
// shots, focal length 4667 pixels (turningviews.h), aligned first by
// PanoAlign, rendered at full size (level option 0) on one thread.
//
// Printed: the median time of Blend; the most bytes held at once during it
// besides the photos' pyramids and the previous output (which is freed
// before each run); the full-size photos held at once; the work files per
// photo and whether the previous render's files are gone; then the median
// time of one pair's seam and band blend (CSeamFinder::Find on the two
// stored warped photos).
//
//   bench_render [count [width height]]

#include "benchtiming.h"
#include "image.h"
#include "mask.h"
#include "panoaligner.h"
#include "panoengine.h"
#include "seamfinder.h"
#include "stitchblend.h"
#include "turningviews.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numbers>

using namespace turningviews;

namespace {

constexpr int runs = 3;
constexpr int seamRuns = 5;

// The work folder's files: their number and bytes.
std::pair<int, std::int64_t> workFiles(const PanoEngine &engine)
{
    std::int64_t bytes = 0;
    const QFileInfoList files = QDir(engine.workFolder).entryInfoList(QDir::Files);
    for (const QFileInfo &file : files)
        bytes += file.size();
    return { int(files.size()), bytes };
}

// A stored warped photo, locked, with its mask.
void loadStored(PanoEngine &engine, const PanoImageEntry &entry, CImage &image, CMask &mask)
{
    check(engine.cache.LoadImage(entry.imageFile, image) && engine.cache.LoadMask(entry.maskFile, mask),
        "a stored warped photo");
    check(image.Lock() == 0, "locking a stored photo");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc >= 2 ? std::atoi(argv[1]) : 6;
    const int width = argc >= 4 ? std::atoi(argv[2]) : 6000;
    const int height = argc >= 4 ? std::atoi(argv[3]) : 4000;
    const double focal = width * 28.0 / 36.0;
    std::printf("%d views of %d x %d, focal length %.0f, 30 degrees apart\n", count, width, height, focal);
    for (int i = 0; i < count; ++i)
        photos.push_back(makeView(i, width, height, focal, 30.0 * std::numbers::pi / 180.0));
    PanoInstallCallbacks(callbacks(nullptr));

    PanoEngine engine;
    check(engine.MakeWorkFolder(), "the work folder");
    engine.renderMode = PanoRenderRows;
    check(loadRow(engine, count, width, height, 0) == 0, "pyramids");
    CPanoAligner aligner(&engine);
    const double alignMs = medianMs(1, [&] { check(PanoAlign(aligner) == 0, "alignment"); });
    std::printf("aligned in %.0f ms: levels %d .. %d, focal length %.0f\n", alignMs, engine.coarseLevel,
        engine.workLevel, engine.focal);

    std::vector<double> times;
    std::int64_t peak = 0;
    int peakPhotos = 0;
    std::pair<int, std::int64_t> files;
    bool previousGone = true;
    for (int run = 0; run < runs; ++run) {
        QStringList before = QDir(engine.workFolder).entryList(QDir::Files);
        PanoFree(engine.output);
        engine.output = nullptr;
        const std::int64_t baseline = accounting.live;
        accounting.peak = accounting.live;
        accounting.peakPhotos = accounting.photos;
        CStitchBlend blend(&engine, engine.workLevel);
        times.push_back(medianMs(1, [&] { check(blend.Blend(false) == 0, "the blend"); }));
        peak = std::max(peak, accounting.peak - baseline);
        peakPhotos = std::max(peakPhotos, accounting.peakPhotos);
        files = workFiles(engine);
        for (const QString &name : before)
            previousGone = previousGone && !QFileInfo::exists(engine.workFolder + QLatin1Char('/') + name);
        if (run == 0) {
            CImage output(engine.output);
            std::printf("output %d x %d, crop %d x %d\n", output.Width(), output.Height(),
                engine.cropRect.right - engine.cropRect.left, engine.cropRect.bottom - engine.cropRect.top);
            output.Detach();
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("Blend: median %.0f ms of %d runs (%.0f .. %.0f)\n", times[times.size() / 2], runs, times.front(),
        times.back());
    std::printf("held during Blend besides the pyramids: at most %.0f MB; full-size photos at once: %d\n", peak / 1e6,
        peakPhotos);
    std::printf("work files after a render: %d, %.0f MB per photo; the previous render's %s\n", files.first,
        files.second / 1e6 / count, previousGone ? "gone" : "still there");

    // One pair's seam and band blend: photo 1 against photo 0 as stored.
    PanoImageEntry &first = engine.grid.entries[0];
    PanoImageEntry &second = engine.grid.entries[1];
    CImage imageA, imageB;
    CMask maskA, maskB;
    loadStored(engine, first, imageA, maskA);
    RECT overlap;
    IntersectRect(&overlap, &first.placement, &second.placement);
    std::vector<double> seamTimes;
    PanoImageEntry scratch;
    for (int run = 0; run < seamRuns; ++run) {
        loadStored(engine, second, imageB, maskB);
        CSeamFinder finder;
        finder.Init(&engine, &imageA, &maskA, &imageB, &maskB);
        seamTimes.push_back(medianMs(1, [&] {
            check(finder.Find(overlap, first.placement, second.placement, &scratch, true, 0, 100) == 0, "the seam");
        }));
        check(!scratch.seam.empty(), "a seam placed");
        imageB.Unlock();
    }
    engine.RemoveEntryCacheFiles(scratch);
    std::sort(seamTimes.begin(), seamTimes.end());
    std::printf("seam and band blend of one pair (overlap %d x %d): median %.0f ms of %d runs\n",
        overlap.right - overlap.left, overlap.bottom - overlap.top, seamTimes[seamTimes.size() / 2], seamRuns);
    imageA.Unlock();
    engine.RemoveWorkFolder();
    return 0;
}
