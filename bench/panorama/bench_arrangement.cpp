// The arrangement detection on 16 camera-sized photos (6000 x 4000, 24 bits)
// of a 4 x 4 grid with about 30% overlap, handed over shuffled, pyramids
// built (level option 2): the whole DetectArrangement, then one SIFT
// confirmation of a neighbour link at the SIFT level and at the finer level
// of the ring test, with the most memory one region's detection holds.
//
//   bench_arrangement [photos-per-side]
//
// The photos are cut from a synthetic scene of soft coloured blobs made at an
// eighth of the size and enlarged as each photo is decoded.

#include "SIFTObject.h"
#include "benchtiming.h"
#include "detectarrangement.h"
#include "dibheader.h"
#include "image.h"
#include "layoutdetector.h"
#include "panoengine.h"
#include "rand15.h"
#include "texturefixture.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int runs = 5;
constexpr int photoWidth = 6000;
constexpr int photoHeight = 4000;
constexpr int stepX = 4200; // 30% overlap
constexpr int stepY = 2800;
constexpr int sceneScale = 8;

// Bytes held through operator new, and the most held since the last reset:
// the SIFT library's buffers are all standard containers.
std::atomic<long long> heapLive { 0 };
std::atomic<long long> heapPeak { 0 };

struct Scene
{
    TexturePicture small;
    int side = 4;

    // Photo k (row-major place k of the grid) enlarged from the small scene
    // with bilinear weights, as a bottom-up-agnostic 24-bit DIB.
    void *Decode(int k) const
    {
        const int left = (k % side) * stepX, top = (k / side) * stepY;
        const std::int64_t stride = CImage::StrideFor(photoWidth, 24);
        auto *block = static_cast<std::uint8_t *>(std::malloc(std::size_t(40 + stride * photoHeight)));
        const BITMAPINFOHEADER header = Rgb24DibHeader(photoWidth, photoHeight);
        std::memcpy(block, &header, 40);
        for (int y = 0; y < photoHeight; ++y) {
            std::uint8_t *row = block + 40 + stride * y;
            const int sy = (top + y) / sceneScale, fy = (top + y) % sceneScale;
            const int sy1 = std::min(sy + 1, small.height - 1);
            for (int x = 0; x < photoWidth; ++x) {
                const int sx = (left + x) / sceneScale, fx = (left + x) % sceneScale;
                const int sx1 = std::min(sx + 1, small.width - 1);
                for (int c = 0; c < 3; ++c) {
                    const int top2 = small.at(sx, sy)[c] * (sceneScale - fx) + small.at(sx1, sy)[c] * fx;
                    const int bottom2 = small.at(sx, sy1)[c] * (sceneScale - fx) + small.at(sx1, sy1)[c] * fx;
                    row[3 * x + c]
                        = std::uint8_t((top2 * (sceneScale - fy) + bottom2 * fy) / (sceneScale * sceneScale));
                }
            }
        }
        return block;
    }
};
Scene scene;

int decodePhoto(const QString *path, PanoDibHandle *out, void *)
{
    *out = scene.Decode(path->mid(1).toInt());
    return 0;
}

void releasePhoto(PanoDibHandle *slot, void *)
{
    std::free(*slot);
    *slot = nullptr;
}

// Puts the entries back in the order of paths, and the grid in one row.
void restoreInput(PanoEngine &engine, const QStringList &paths)
{
    PanoImageGrid &grid = engine.grid;
    grid.layout = PanoLayoutRow;
    grid.cols = grid.count;
    grid.rows = 1;
    for (int i = 0; i < grid.count; ++i)
        for (int j = i + 1; j < grid.count; ++j)
            if (grid.entries[std::size_t(j)].sourcePath == paths[i])
                grid.entries[std::size_t(i)].SwapAll(grid.entries[std::size_t(j)]);
}

} // namespace

void *operator new(std::size_t size)
{
    auto *block = static_cast<std::max_align_t *>(std::malloc(size + sizeof(std::max_align_t)));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t *>(block) = size;
    const long long live = heapLive += (long long)size;
    long long peak = heapPeak;
    while (live > peak && !heapPeak.compare_exchange_weak(peak, live)) { }
    return block + 1;
}

void operator delete(void *pointer) noexcept
{
    if (!pointer)
        return;
    auto *block = static_cast<std::max_align_t *>(pointer) - 1;
    heapLive -= (long long)*reinterpret_cast<std::size_t *>(block);
    std::free(block);
}

void operator delete(void *pointer, std::size_t) noexcept
{
    operator delete(pointer);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    scene.side = argc >= 2 ? std::max(2, std::atoi(argv[1])) : 4;
    const int n = scene.side * scene.side;
    const int sceneWidth = (stepX * (scene.side - 1) + photoWidth) / sceneScale + 2;
    const int sceneHeight = (stepY * (scene.side - 1) + photoHeight) / sceneScale + 2;
    scene.small = makeTexture(sceneWidth, sceneHeight, 17);

    PanoInstallCallbacks(
        PanoCallbacks { nullptr, nullptr, decodePhoto, releasePhoto, nullptr, nullptr, nullptr, nullptr, nullptr });
    PanoEngine engine;
    engine.levelOption = 2;
    QStringList input;
    for (int k = 0; k < n; ++k)
        input.append(QStringLiteral("P%1").arg(k));
    zt::Rand15 random(3);
    for (int i = n - 1; i > 0; --i)
        input.swapItemsAt(i, random.next() % (i + 1));
    std::vector<PanoImageSize> sizes(std::size_t(n), PanoImageSize { photoWidth, photoHeight });
    engine.grid.count = n;
    for (const QString &path : input)
        engine.grid.entries.emplace_back(path);
    restoreInput(engine, input);
    PanoChooseLevels(&engine, n, sizes.data());
    const auto built = Clock::now();
    check(engine.grid.PrepareLevels(1, &engine) == 0, "pyramids");
    std::printf("%d photos of %d x %d, pyramids built in %.1f s (coarsest level %d, working level %d)\n", n, photoWidth,
        photoHeight, std::chrono::duration<double>(Clock::now() - built).count(), engine.coarseLevel, engine.workLevel);

    int result = 0;
    const double detectMs = medianMs(runs, [&] {
        restoreInput(engine, input);
        result = DetectArrangement(&engine, n, n);
    });
    // The three trials alone, as DetectArrangement runs them: the rest of its
    // time goes to the SIFT checks and the exchange of entries.
    const double trialsMs = medianMs(runs, [&] {
        restoreInput(engine, input);
        for (const auto &[layout, cols, rows] : { std::tuple { PanoLayoutGrid, n, 1 },
                 std::tuple { PanoLayoutRow, n, 1 }, std::tuple { PanoLayoutColumn, 1, n } }) {
            if (layout == PanoLayoutGrid && !PanoMayFormGrid(n))
                continue;
            engine.grid.layout = layout;
            engine.grid.cols = cols;
            engine.grid.rows = rows;
            CLayoutDetector trial(&engine, 0);
            check(trial.Detect(n, n, true) == 0, "trial");
        }
        CLayoutDetector::FreeCandidates(engine.grid);
    });
    restoreInput(engine, input);
    check(DetectArrangement(&engine, n, n) == result, "detection");
    QStringList order;
    for (const PanoImageEntry &entry : engine.grid.entries)
        order.append(entry.sourcePath);
    std::printf("DetectArrangement          %8.1f ms (median of %d): result %d, %d x %d, layout %d, %s\n", detectMs,
        runs, result, engine.grid.cols, engine.grid.rows, engine.grid.layout, qPrintable(order.join(QLatin1Char(' '))));
    std::printf(
        "  the three trials          %8.1f ms; SIFT checks and the rest %.1f ms\n", trialsMs, detectMs - trialsMs);

    // One confirmation of the true right link of photos 0 and 1 (the entries
    // now stand in order), at the SIFT level and one level finer.
    const int coarse = engine.coarseLevel;
    const int dx = stepX >> coarse, dy = 0;
    for (const int level : { engine.siftLevel, std::max(engine.siftLevel - 1, engine.workLevel) }) {
        PanoImageEntry &a = engine.grid.entries[0];
        PanoImageEntry &b = engine.grid.entries[1];
        const PanoOverlapRegions regions = PanoOverlapAt(a, b, dx << (coarse - level), dy, level);
        int confirmed = 0;
        const double ms = medianMs(runs, [&] { confirmed = PanoConfirmLink(&engine, a, b, dx, dy, level); });
        const int w = regions.a.right - regions.a.left, h = regions.a.bottom - regions.a.top;

        // The most one region's detection holds: the level image is already
        // in memory, so the growth of the resident peak is the object's.
        const PanoDibHandle handle = a.LevelImage(level);
        CImage image;
        check(image.Attach(handle) == 0 && image.Lock() == 0, "level image");
        SiftImage source;
        source.width = w;
        source.height = h;
        source.stride = image.stride;
        source.pixels = image.Row(regions.a.top) + 3 * regions.a.left;
        heapPeak = heapLive.load();
        const long long before = heapLive;
        SIFTObject *object = SiftCreate(&source);
        check(object != nullptr, "SIFT object");
        SiftDetect(object, 0, 0, nullptr, nullptr);
        const long long peak = heapPeak;
        const std::size_t keypoints = object->Keypoints().size();
        SiftDestroy(&object);
        image.Unlock();
        image.Detach();
        std::printf("SIFT confirmation, level %d  %8.1f ms: result %d; region %d x %d, %zu keypoints, peak %.1f MB "
                    "(estimate %.1f MB)\n",
            level, ms, confirmed, w, h, keypoints, (peak - before) / 1e6, SIFTObject::WorkingBytes(w, h) / 1e6);
    }
    PanoInstallCallbacks(PanoCallbacks {});
    return 0;
}
