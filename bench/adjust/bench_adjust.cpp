// The adjustment processor on a 24-megapixel BGR picture. Every step alone,
// on one thread and on all cores: milliseconds, the ratio to a plain in-place
// pass over the same buffer (same thread count), the bytes it moves per
// second (nominally one read and one write of the picture) against a memcpy
// of the buffer, and the ratio to libvips' command-line `linear` + `sharpen`
// on the same picture at the same thread count (VIPS_CONCURRENCY 1 against
// one thread, our band count against all cores). Each of the five runs times
// every step of ours and then vips, one thread count after the other, so
// that a change in the machine's load falls on both; the figures are medians.
// Then the whole record (every step), and the film engine on the same
// picture: its composed tables, its grain and both together, rendered and
// copied out.
//
//   bench_adjust [width height [film]]    "film": the film engine only

#include "everystep.h"
#include "filmcolor.h"
#include "filmcontext.h"
#include "filmparallel.h"
#include "filmpyramid.h"
#include "filmvector.h"
#include "filmwhitebalance.h"
#include "iqfilmengine.h"
#include "pictureadjuster.h"
#include "rand15.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timeSeconds(const std::function<void()> &prepare, const std::function<void()> &work)
{
    prepare();
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double medianSeconds(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(timeSeconds(prepare, work));
    return median(times);
}

double runCommand(const std::string &command)
{
    const auto start = Clock::now();
    const int status = std::system(command.c_str());
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return status == 0 ? seconds : -1.0;
}

// The load average of the machine (other work shares the cores), when the
// system tells it.
std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    if (!(file >> one >> five >> fifteen))
        return "unknown";
    return one + " " + five + " " + fifteen;
}

// libvips' `linear` and `sharpen` on the same picture, from its own file
// format so that decoding costs next to nothing, each a whole process at a
// given thread count (VIPS_CONCURRENCY).
struct VipsTimes
{
    double linear = 0, sharpen = 0;
    double sum() const { return linear + sharpen; }
};

class VipsCommands
{
public:
    VipsCommands(const std::vector<uchar> &original, int width, int height, int stride)
    {
        std::FILE *file = std::fopen(m_raw.c_str(), "wb");
        for (int y = 0; file && y < height; ++y)
            std::fwrite(original.data() + std::size_t(y) * stride, 1, std::size_t(width) * 3, file);
        if (file)
            std::fclose(file);
        const std::string size = std::to_string(width) + " " + std::to_string(height);
        m_available = file
            && runCommand("vips rawload " + m_raw + " " + m_loaded + " " + size + " 3 > /dev/null 2>&1") >= 0
            && runCommand("vips copy " + m_loaded + " " + m_in + " --interpretation srgb > /dev/null 2>&1") >= 0;
    }
    ~VipsCommands()
    {
        for (const std::string &name : { m_raw, m_loaded, m_in, m_out })
            std::remove(name.c_str());
    }

    bool available() const { return m_available; }

    // One run of both commands on `threads` threads; negative times when a
    // command failed.
    VipsTimes run(int threads) const
    {
        const std::string vips = "VIPS_CONCURRENCY=" + std::to_string(threads) + " vips ";
        return { runCommand(vips + "linear " + m_in + " " + m_out + " 1.1 5 --uchar"),
            runCommand(vips + "sharpen " + m_in + " " + m_out) };
    }

private:
    const std::string m_raw = "/tmp/zt-bench-adjust.raw", m_loaded = "/tmp/zt-bench-adjust-raw.v",
                      m_in = "/tmp/zt-bench-adjust.v", m_out = "/tmp/zt-bench-adjust-out.v";
    bool m_available = false;
};

// The film engine: a preset with all three table groups (one composed
// table) and grain at the scale the picture's size suggests.
void benchFilm(const std::vector<uchar> &original, int width, int height, int stride)
{
    IQFilmEngine engine;
    if (!filmData()) {
        std::printf("\nno film data: the film engine is not measured\n");
        return;
    }
    std::vector<uchar> buffer(original.size());
    uchar *data = buffer.data();
    auto look = [&](bool tables, int grain) {
        engine.setImage(original.data(), width, height, stride, true);
        engine.setPreset(tables ? 5 : 0);
        engine.setLutA(tables ? 2 : 0);
        engine.setLutB(tables ? 1 : 0);
        engine.setLutC(tables ? 3 : 0);
        engine.setGrain(grain);
    };
    struct Look
    {
        const char *name;
        bool tables;
        int grain;
    };
    const Look looks[] = { { "film: tables only", true, 0 }, { "film: grain only", false, 5 },
        { "film: tables + grain", true, 5 }, { "film: tables + cubic grain", true, 10 } };
    std::printf("\n");
    for (const Look &l : looks) {
        look(l.tables, l.grain);
        const double zoom = filmGrainShape(l.grain, 100, engine.film().params->scale).zoom;
        filmSetThreadLimit(1);
        const double single = medianSeconds(
            3, [] {}, [&] { engine.process(data, width, stride, height); });
        filmSetThreadLimit(0);
        const double all = medianSeconds(
            5, [] {}, [&] { engine.process(data, width, stride, height); });
        std::printf("%-28s %8.1f ms (one thread) %8.1f ms (all cores)", l.name, single * 1e3, all * 1e3);
        if (l.grain)
            std::printf("  grain zoom %.2f", zoom);
        std::printf("%s\n", l.tables && l.grain == 5 ? "  (target below 300 ms)" : "");
    }
}

} // namespace

int main(int argc, char **argv)
{
    const int width = argc >= 3 ? std::atoi(argv[1]) : 6000;
    const int height = argc >= 3 ? std::atoi(argv[2]) : 4000;
    const int stride = (width * 3 + 3) / 4 * 4;
    const double pixels = double(width) * height;
    std::vector<uchar> original(std::size_t(stride) * height);
    zt::Rand15 random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uchar *p = &original[std::size_t(y) * stride + 3 * std::size_t(x)];
            p[0] = uchar((x * 255 / width + random.next() % 24) & 255);
            p[1] = uchar((y * 255 / height + random.next() % 24) & 255);
            p[2] = uchar(((x + y) * 255 / (width + height) + random.next() % 24) & 255);
        }
    if (argc >= 4 && std::string(argv[3]) == "film") {
        benchFilm(original, width, height, stride);
        return 0;
    }
    std::vector<uchar> buffer = original, copy = original;
    uchar *data = buffer.data();
    auto restore = [&] { std::memcpy(buffer.data(), original.data(), original.size()); };
    FilmImage image { width, height, FilmFormatBgr8, stride, data };
    const double bytes = double(original.size());

    FilmContext *context = nullptr;
    ColorContext *color = nullptr;
    FilmCreateContext(&context);
    FilmCreateColorContext(&color);

    std::printf("picture %d x %d, %d cores, vector clones: %s, load average %s\n", width, height,
        int(std::max(1u, std::thread::hardware_concurrency())), filmVectorClone(), loadAverage().c_str());
    // "All cores" is as many threads as the picture is split into bands.
    filmSetThreadLimit(0);
    const int threadCounts[2] = { 1, filmBandCount(height, width) };
    const VipsCommands vipsCommands(original, width, height, stride);
    std::printf("threads: ours %d and %d, vips with VIPS_CONCURRENCY %d and %d%s\n", threadCounts[0], threadCounts[1],
        threadCounts[0], threadCounts[1], vipsCommands.available() ? "" : " (vips is not available: no comparison)");

    struct Step
    {
        const char *name;
        std::function<void()> run;
    };
    PictureAdjuster adjuster(width, height);
    adjuster.setAdjustments(everyStep());
    adjuster.applyAdjustments(data, width, height, stride); // makes the contexts and the scratch image
    const WhiteBalanceRequest request { WhiteBalanceGiven, 6200, 25 };
    const std::vector<Step> steps = {
        { "memcpy of the buffer",
            [&] {
                filmForRowBands(height, width, [&](int first, int end) {
                    std::memcpy(data + std::size_t(first) * stride, copy.data() + std::size_t(first) * stride,
                        std::size_t(end - first) * stride);
                });
            } },
        { "plain in-place pass",
            [&] {
                filmForRowBands(height, width, [&](int first, int end) {
                    const int samples = width * 3; // a local: the byte stores cannot change it
                    for (int y = first; y < end; ++y) {
                        uchar *p = data + std::size_t(y) * stride;
                        for (int i = 0; i < samples; ++i)
                            p[i] = uchar(255 - p[i]);
                    }
                });
            } },
        { "vibrance", [&] { applyVibrance(nullptr, data, data, width, height, stride, 40); } },
        { "contrast (table)", [&] { FilmContrastSaturation(data, width, height, stride, 25, 0); } },
        { "saturation", [&] { FilmContrastSaturation(data, width, height, stride, 0, 30); } },
        { "brightness (table)", [&] { FilmApplyGamma(context, 20, &image); } },
        { "sharpness", [&] { FilmSharpen(data, width, height, stride, 60); } },
        { "curve (table)", [&] { applyPowerCurve(nullptr, data, data, width, height, stride, curveExponent(10)); } },
        { "white balance (tables)", [&] { FilmApplyWhiteBalance(color, &request, &image); } },
        { "film look (3D table)", [&] { FilmApplyBuiltinLut(data, width, height, stride); } },
        { "greyscale", [&] { FilmGrayscale(data, width, height, stride); } },
        { "sepia", [&] { applySepia(nullptr, data, width, height, stride); } },
        { "toning", [&] { FilmColorTone(data, width, height, stride, 240, 200, 150, 40, true); } },
        { "detail (7 levels)", [&] { FilmMultiScaleDetail(copy.data(), width, height, stride, data, 7, 50); } },
        { "vignette", [&] { FilmVignette(data, width, height, stride, 50); } },
        { "whole record, every step", [&] { adjuster.applyAdjustments(data, width, height, stride); } },
    };

    // Medians of five runs, each step on a fresh copy of the picture; in
    // every run and at each thread count, all our steps and then vips.
    constexpr int runs = 5;
    struct Times
    {
        double single = 0, all = 0;
    };
    std::vector<std::vector<double>> stepRuns[2];
    std::vector<double> vipsRuns[2][2];
    bool vipsFailed = !vipsCommands.available();
    for (int t = 0; t < 2; ++t)
        stepRuns[t].resize(steps.size());
    for (int run = 0; run < runs; ++run) {
        for (int t = 0; t < 2; ++t) {
            filmSetThreadLimit(threadCounts[t]);
            for (std::size_t i = 0; i < steps.size(); ++i)
                stepRuns[t][i].push_back(timeSeconds(restore, steps[i].run));
            if (vipsFailed)
                continue;
            const VipsTimes v = vipsCommands.run(threadCounts[t]);
            vipsFailed = v.linear < 0 || v.sharpen < 0;
            vipsRuns[t][0].push_back(v.linear);
            vipsRuns[t][1].push_back(v.sharpen);
        }
    }
    filmSetThreadLimit(0);
    std::vector<Times> times;
    for (std::size_t i = 0; i < steps.size(); ++i)
        times.push_back({ median(stepRuns[0][i]), median(stepRuns[1][i]) });
    // vips at one thread and at our all-core thread count; 0 without vips.
    VipsTimes vips[2];
    if (vipsFailed) {
        std::printf("vips failed or is missing: no comparison\n");
    } else {
        for (int t = 0; t < 2; ++t) {
            vips[t] = { median(vipsRuns[t][0]), median(vipsRuns[t][1]) };
            std::printf("vips at VIPS_CONCURRENCY=%d: linear %.1f ms, sharpen %.1f ms, together %.1f ms (medians of "
                        "%d, whole processes)\n",
                threadCounts[t], vips[t].linear * 1e3, vips[t].sharpen * 1e3, vips[t].sum() * 1e3, runs);
        }
    }
    const Times memcpyTimes = times[0], plain = times[1];
    auto gigabytes = [&](double seconds) { return 2.0 * bytes / seconds / 1e9; };
    const std::string allCores = "all cores (" + std::to_string(threadCounts[1]) + " threads)";
    std::printf("\n%-26s %32s | %32s\n", "", "one thread", allCores.c_str());
    std::printf("%-26s %7s %6s %5s %5s %5s | %7s %6s %5s %5s %5s\n", "step", "ms", "xplain", "GB/s", "%cpy", "xvips",
        "ms", "xplain", "GB/s", "%cpy", "xvips");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Times &t = times[i];
        auto column = [&](double seconds, double plainSeconds, double copySeconds, const VipsTimes &peer) {
            std::printf(" %7.1f %6.2f %5.1f %4.0f%%", seconds * 1e3, seconds / plainSeconds, gigabytes(seconds),
                100.0 * copySeconds / seconds);
            if (peer.sum() > 0)
                std::printf(" %5.2f", seconds / peer.sum());
            else
                std::printf(" %5s", "-");
        };
        std::printf("%-26s", steps[i].name);
        column(t.single, plain.single, memcpyTimes.single, vips[0]);
        std::printf(" |");
        column(t.all, plain.all, memcpyTimes.all, vips[1]);
        std::printf("\n");
    }
    const Times &whole = times.back();
    std::printf("\nper pixel: plain pass %.2f ns, whole record %.2f ns (one thread)\n", plain.single / pixels * 1e9,
        whole.single / pixels * 1e9);
    if (!vipsFailed)
        std::printf("whole record / libvips: %.2f on all cores, %d threads each (target below 0.5), %.2f on one "
                    "thread each (target below 1.5)\n",
            whole.all / vips[1].sum(), threadCounts[1], whole.single / vips[0].sum());
    std::printf("load average at the end %s\n", loadAverage().c_str());
    FilmDestroyContext(context);
    FilmDestroyColorContext(color);

    benchFilm(original, width, height, stride);
    return 0;
}
