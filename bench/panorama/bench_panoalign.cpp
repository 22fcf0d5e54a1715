// Registration of a row of camera-sized photos: PanoAlign over six 24-megapixel
// views (6000 x 4000) of a camera turning 30 degrees between shots, with a
// 28-mm-equivalent lens (focal length 4667 pixels, 65 degrees across, so
// neighbours overlap by a little over half), views of turningviews.h.
// Decoding is a copy of a ready DIB, so the figures are registration alone.
// Printed: the median time of the runs, the level-0 photos held at once, and
// the most bytes of decoded photos and engine blocks held at once.
//
//   bench_panoalign [level-option [count [width height]]] [--save FOLDER]
//
// --save writes the views as BMP files view1.bmp ... into FOLDER first, for
// timing other registration programs on the same photos.

#include "benchtiming.h"
#include "image.h"
#include "panoaligner.h"
#include "panoengine.h"
#include "turningviews.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <vector>

using namespace turningviews;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int runs = 3;

// When each percent was first reported, for the phase times.
std::vector<std::pair<unsigned, Clock::time_point>> reports;

void noteProgress(unsigned percent, bool *, void *)
{
    if (reports.empty() || reports.back().first != percent)
        reports.emplace_back(percent, Clock::now());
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

    PanoInstallCallbacks(callbacks(noteProgress));
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        PanoEngine engine;
        check(loadRow(engine, count, width, height, option) == 0, "pyramids");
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
