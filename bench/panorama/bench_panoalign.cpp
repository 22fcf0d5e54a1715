// Registration of a row of camera-sized photos: PanoAlign over six 24-megapixel
// views (6000 x 4000) of a camera turning 30 degrees between shots, with a
// 28-mm-equivalent lens (focal length 4667 pixels, 65 degrees across, so
// neighbours overlap by a little over half). The scene is a textured sphere
// around the camera with detail at every scale, from 8-pixel cells to
// 2000-pixel ones, so every pyramid level has edges and corners.
//
// Decoding is a copy of a ready DIB, so the figures are registration alone.
// Printed: the median time of the runs, the level-0 photos held at once, and
// the most bytes of decoded photos and engine blocks held at once.
//
//   bench_panoalign [level-option [count [width height]]] [--save FOLDER]
//
// --save writes the views as BMP files view1.bmp ... into FOLDER first, for
// timing other registration programs on the same photos.

#include "benchtiming.h"
#include "blockaccounting.h"
#include "image.h"
#include "panoaligner.h"
#include "panoengine.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int runs = 3;

std::uint32_t mix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// Four layers of flat cells, each with a rectangle of another colour inside,
// from 8 to 2000 pixels across, averaged.
void sceneColour(double x, double y, std::uint8_t bgr[3])
{
    static constexpr double cells[4] = { 8.0, 50.0, 300.0, 2000.0 };
    int sum[3] = {};
    for (int layer = 0; layer < 4; ++layer) {
        const double u = x / cells[layer], v = y / cells[layer];
        const double cu = std::floor(u), cv = std::floor(v);
        const std::uint32_t h
            = mix(std::uint32_t(std::int64_t(cu)) * 0x9e3779b1U ^ mix(std::uint32_t(std::int64_t(cv)) + 977U * layer));
        const std::uint32_t g = mix(h + 0x68e31da4U);
        const double fu = u - cu, fv = v - cv;
        const double x0 = (g & 0xff) / 512.0, y0 = ((g >> 8) & 0xff) / 512.0;
        const bool inner = fu >= x0 && fu < x0 + 0.4 && fv >= y0 && fv < y0 + 0.4;
        const std::uint32_t colour = inner ? g : h;
        for (int c = 0; c < 3; ++c)
            sum[c] += int((colour >> (8 * c + 2)) & 0xff);
    }
    for (int c = 0; c < 3; ++c)
        bgr[c] = std::uint8_t(sum[c] / 4);
}

// View i of the turning camera as a bottom-up 24-bit DIB.
QByteArray makeView(int i, int width, int height, double focal, double step)
{
    const int stride = (3 * width + 3) & ~3;
    QByteArray dib(40 + stride * height, '\0');
    BITMAPINFOHEADER header {};
    header.biSize = 40;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biSizeImage = std::uint32_t(stride * height);
    std::memcpy(dib.data(), &header, 40);
    const double turn = i * step;
    const double c = std::cos(turn), s = std::sin(turn);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<std::uint8_t *>(dib.data()) + 40 + std::ptrdiff_t(y) * stride;
        const double ry = y - (height - 1) / 2.0;
        for (int x = 0; x < width; ++x) {
            const double rx = x - (width - 1) / 2.0;
            // The camera's ray turned right by `turn` about the vertical axis.
            const double dx = rx * c + focal * s, dz = rx * s - focal * c;
            sceneColour(focal * std::atan2(dx, -dz), focal * std::atan2(ry, std::hypot(dx, dz)), row + 3 * x);
        }
    }
    return dib;
}

struct Accounting : BlockAccounting
{
    int photos = 0; // decoded photos held now
    int peakPhotos = 0;
};
Accounting accounting;
std::vector<QByteArray> photos;

// When each percent was first reported, for the phase times.
std::vector<std::pair<unsigned, Clock::time_point>> reports;

void noteProgress(unsigned percent, bool *, void *)
{
    if (reports.empty() || reports.back().first != percent)
        reports.emplace_back(percent, Clock::now());
}

int decodePhoto(const QString *path, PanoDibHandle *out, void *)
{
    const QByteArray &dib = photos[std::size_t(path->toInt())];
    void *block = accounting.take(dib.size());
    std::memcpy(block, dib.constData(), std::size_t(dib.size()));
    *out = block;
    accounting.peakPhotos = std::max(accounting.peakPhotos, ++accounting.photos);
    return 0;
}

void releasePhoto(PanoDibHandle *slot, void *)
{
    accounting.give(*slot);
    --accounting.photos;
    *slot = nullptr;
}

PanoDibHandle allocBlock(std::uint32_t size)
{
    return accounting.take(size);
}

void freeBlock(PanoDibHandle block)
{
    accounting.give(block);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QString saveFolder;
    if (const int at = int(arguments.indexOf(QStringLiteral("--save"))); at >= 0 && at + 1 < arguments.size()) {
        saveFolder = arguments[at + 1];
        arguments.remove(at, 2);
    }
    argc = int(arguments.size()) + 1;
    std::vector<QByteArray> numbers;
    for (const QString &a : arguments)
        numbers.push_back(a.toUtf8());
    const auto arg = [&](int i) { return numbers[std::size_t(i) - 1].constData(); };
    const int option = argc >= 2 ? std::atoi(arg(1)) : 0;
    const int count = argc >= 3 ? std::atoi(arg(2)) : 6;
    const int width = argc >= 5 ? std::atoi(arg(3)) : 6000;
    const int height = argc >= 5 ? std::atoi(arg(4)) : 4000;
    const double focal = width * 28.0 / 36.0;
    const double step = 30.0 * std::numbers::pi / 180.0;

    std::printf("%d views of %d x %d, focal length %.0f, %.0f degrees apart, level option %d\n", count, width, height,
        focal, 30.0, option);
    for (int i = 0; i < count; ++i)
        photos.push_back(makeView(i, width, height, focal, step));
    for (int i = 0; i < count && !saveFolder.isEmpty(); ++i) {
        CImage view;
        check(view.Attach(photos[std::size_t(i)].data()) == 0, "view");
        check(view.Save(saveFolder + QStringLiteral("/view%1.bmp").arg(i + 1)) == 0, "saving a view");
        view.Detach();
    }

    PanoInstallCallbacks(PanoCallbacks { nullptr, noteProgress, decodePhoto, releasePhoto, nullptr, allocBlock,
        PanoDefaultLock, PanoDefaultUnlock, freeBlock });
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        PanoEngine engine;
        engine.levelOption = option;
        engine.modelMode = PanoModelRotation;
        engine.grid.layout = PanoLayoutRow;
        engine.grid.cols = engine.grid.count = count;
        engine.grid.rows = 1;
        std::vector<PanoImageSize> sizes(std::size_t(count), PanoImageSize { width, height });
        for (int i = 0; i < count; ++i)
            engine.grid.entries.emplace_back(QString::number(i));
        PanoChooseLevels(&engine, count, sizes.data());
        check(engine.grid.PrepareLevels(1, &engine) == 0, "pyramids");
        accounting.peak = accounting.live;
        accounting.peakPhotos = accounting.photos;
        const std::int64_t pyramids = accounting.live;

        CPanoAligner aligner(&engine);
        reports.clear();
        const auto start = Clock::now();
        const int code = PanoAlign(aligner);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        check(code == 0, "alignment");
        if (run == 0) {
            std::printf(
                "levels %d .. %d, focal length found %.0f\n", engine.coarseLevel, engine.workLevel, engine.focal);
            // Phases: the coarse search ends at 20 percent, the levels above the
            // working level at the target before last, the working level at 80,
            // the colour tables at 100.
            const std::vector<int> targets = CPanoAligner::LevelTargets(engine.coarseLevel - engine.workLevel + 1);
            const std::pair<unsigned, const char *> phases[] = { { 20u, "coarse search" },
                { targets.size() > 1 ? unsigned(targets[targets.size() - 2]) : 20u, "levels above the working one" },
                { 80u, "working level" }, { 100u, "colour tables" } };
            Clock::time_point from = start;
            for (const auto &[mark, name] : phases) {
                const auto at = std::find_if(reports.begin(), reports.end(), [&](auto &r) { return r.first >= mark; });
                const Clock::time_point to = at == reports.end() ? Clock::now() : at->second;
                std::printf("  %-30s %7.0f ms\n", name, std::chrono::duration<double, std::milli>(to - from).count());
                from = to;
            }
            std::printf("pyramids %.1f MB; during alignment at most %d full-size photo(s) and %.1f MB more held\n",
                pyramids / 1e6, accounting.peakPhotos, (accounting.peak - pyramids) / 1e6);
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("PanoAlign: median %.0f ms of %d runs (%.0f .. %.0f)\n", times[times.size() / 2], runs, times.front(),
        times.back());
    PanoInstallCallbacks(PanoCallbacks {});
    return 0;
}
