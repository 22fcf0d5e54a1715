// The adjustment processor on a 24-megapixel BGR picture. Every step alone,
// on one thread and on all cores: milliseconds, the ratio to a plain in-place
// pass over the same buffer (same thread count), the bytes it moves per
// second (nominally one read and one write of the picture) against a memcpy
// of the buffer, and the ratio to libvips' command-line `linear` + `sharpen`
// on the same picture, timed in the same run. Then the whole record (every
// step), and the film engine on the same picture: its composed tables, its
// grain and both together, rendered and copied out.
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

double medianSeconds(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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
// format so that decoding costs next to nothing; medians of five runs, 0 when
// vips is not available.
struct VipsTimes
{
    double linear = 0, sharpen = 0;
    double sum() const { return linear + sharpen; }
};

VipsTimes timeVips(const std::vector<uchar> &original, int width, int height, int stride)
{
    const std::string raw = "/tmp/zt-bench-adjust.raw", loaded = "/tmp/zt-bench-adjust-raw.v",
                      in = "/tmp/zt-bench-adjust.v", out = "/tmp/zt-bench-adjust-out.v";
    std::FILE *file = std::fopen(raw.c_str(), "wb");
    for (int y = 0; file && y < height; ++y)
        std::fwrite(original.data() + std::size_t(y) * stride, 1, std::size_t(width) * 3, file);
    if (file)
        std::fclose(file);
    const std::string size = std::to_string(width) + " " + std::to_string(height);
    VipsTimes times;
    if (runCommand("vips rawload " + raw + " " + loaded + " " + size + " 3 > /dev/null 2>&1") >= 0
        && runCommand("vips copy " + loaded + " " + in + " --interpretation srgb > /dev/null 2>&1") >= 0) {
        std::vector<double> linear, sharpen;
        for (int i = 0; i < 5; ++i) {
            linear.push_back(runCommand("vips linear " + in + " " + out + " 1.1 5 --uchar"));
            sharpen.push_back(runCommand("vips sharpen " + in + " " + out));
        }
        std::sort(linear.begin(), linear.end());
        std::sort(sharpen.begin(), sharpen.end());
        times = {linear[2], sharpen[2]};
    }
    for (const std::string &name : {raw, loaded, in, out})
        std::remove(name.c_str());
    return times;
}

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
    const Look looks[] = {{"film: tables only", true, 0}, {"film: grain only", false, 5},
                          {"film: tables + grain", true, 5}, {"film: tables + cubic grain", true, 10}};
    std::printf("\n");
    for (const Look &l : looks) {
        look(l.tables, l.grain);
        const double zoom = filmGrainShape(l.grain, 100, engine.film().params->scale).zoom;
        filmSetThreadLimit(1);
        const double single = medianSeconds(3, [] {}, [&] { engine.process(data, width, stride, height); });
        filmSetThreadLimit(0);
        const double all = medianSeconds(5, [] {}, [&] { engine.process(data, width, stride, height); });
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
    FilmImage image{width, height, FilmFormatBgr8, stride, data};
    const double bytes = double(original.size());

    FilmContext *context = nullptr;
    ColorContext *color = nullptr;
    FilmCreateContext(&context);
    FilmCreateColorContext(&color);

    std::printf("picture %d x %d, %d cores, vector clones: %s, load average %s\n", width, height,
                int(std::max(1u, std::thread::hardware_concurrency())), filmVectorClone(), loadAverage().c_str());
    const VipsTimes vips = timeVips(original, width, height, stride);
    if (vips.sum() > 0)
        std::printf("vips linear %.1f ms, vips sharpen %.1f ms, together %.1f ms (medians of 5)\n", vips.linear * 1e3,
                    vips.sharpen * 1e3, vips.sum() * 1e3);
    else
        std::printf("vips is not available: no comparison\n");

    struct Step
    {
        const char *name;
        std::function<void()> run;
    };
    PictureAdjuster adjuster(width, height);
    adjuster.setAdjustments(everyStep());
    adjuster.applyAdjustments(data, width, height, stride); // makes the contexts and the scratch image
    const WhiteBalanceRequest request{WhiteBalanceGiven, 6200, 25};
    const std::vector<Step> steps = {
        {"memcpy of the buffer", [&] {
             filmForRowBands(height, width, [&](int first, int end) {
                 std::memcpy(data + std::size_t(first) * stride, copy.data() + std::size_t(first) * stride,
                             std::size_t(end - first) * stride);
             });
         }},
        {"plain in-place pass", [&] {
             filmForRowBands(height, width, [&](int first, int end) {
                 const int samples = width * 3; // a local: the byte stores cannot change it
                 for (int y = first; y < end; ++y) {
                     uchar *p = data + std::size_t(y) * stride;
                     for (int i = 0; i < samples; ++i)
                         p[i] = uchar(255 - p[i]);
                 }
             });
         }},
        {"vibrance", [&] { applyVibrance(nullptr, data, data, width, height, stride, 40); }},
        {"contrast (table)", [&] { FilmContrastSaturation(data, width, height, stride, 25, 0); }},
        {"saturation", [&] { FilmContrastSaturation(data, width, height, stride, 0, 30); }},
        {"brightness (table)", [&] { FilmApplyGamma(context, 20, &image); }},
        {"sharpness", [&] { FilmSharpen(data, width, height, stride, 60); }},
        {"curve (table)", [&] { applyPowerCurve(nullptr, data, data, width, height, stride, curveExponent(10)); }},
        {"white balance (tables)", [&] { FilmApplyWhiteBalance(color, &request, &image); }},
        {"film look (3D table)", [&] { FilmApplyBuiltinLut(data, width, height, stride); }},
        {"greyscale", [&] { FilmGrayscale(data, width, height, stride); }},
        {"sepia", [&] { applySepia(nullptr, data, width, height, stride); }},
        {"toning", [&] { FilmColorTone(data, width, height, stride, 240, 200, 150, 40, true); }},
        {"detail (7 levels)", [&] { FilmMultiScaleDetail(copy.data(), width, height, stride, data, 7, 50); }},
        {"vignette", [&] { FilmVignette(data, width, height, stride, 50); }},
        {"whole record, every step", [&] { adjuster.applyAdjustments(data, width, height, stride); }},
    };

    // Medians of five runs, each on a fresh copy of the picture.
    struct Times
    {
        double single = 0, all = 0;
    };
    std::vector<Times> times;
    for (const Step &step : steps) {
        Times t;
        filmSetThreadLimit(1);
        t.single = medianSeconds(5, restore, step.run);
        filmSetThreadLimit(0);
        t.all = medianSeconds(5, restore, step.run);
        times.push_back(t);
    }
    const Times memcpyTimes = times[0], plain = times[1];
    auto gigabytes = [&](double seconds) { return 2.0 * bytes / seconds / 1e9; };
    std::printf("\n%-26s %25s | %30s\n", "", "one thread", "all cores");
    std::printf("%-26s %8s %6s %5s %5s %5s | %7s %6s %5s %5s %5s\n", "step", "ms", "xplain", "GB/s", "%cpy",
                "xvips", "ms", "xplain", "GB/s", "%cpy", "xvips");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Times &t = times[i];
        auto column = [&](double seconds, double plainSeconds, double copySeconds) {
            std::printf(" %7.1f %6.2f %5.1f %4.0f%%", seconds * 1e3, seconds / plainSeconds, gigabytes(seconds),
                        100.0 * copySeconds / seconds);
            if (vips.sum() > 0)
                std::printf(" %5.2f", seconds / vips.sum());
            else
                std::printf(" %5s", "-");
        };
        std::printf("%-26s", steps[i].name);
        column(t.single, plain.single, memcpyTimes.single);
        std::printf(" |");
        column(t.all, plain.all, memcpyTimes.all);
        std::printf("\n");
    }
    const Times &whole = times.back();
    std::printf("\nper pixel: plain pass %.2f ns, whole record %.2f ns (one thread)\n", plain.single / pixels * 1e9,
                whole.single / pixels * 1e9);
    if (vips.sum() > 0)
        std::printf("whole record / libvips: %.2f on all cores (target below 0.5), %.2f on one thread (target below "
                    "1.5)\n",
                    whole.all / vips.sum(), whole.single / vips.sum());
    std::printf("load average at the end %s\n", loadAverage().c_str());
    FilmDestroyContext(context);
    FilmDestroyColorContext(color);

    benchFilm(original, width, height, stride);
    return 0;
}
