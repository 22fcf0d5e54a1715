// The adjustment processor on a 24-megapixel BGR picture: every step alone on
// one thread (ns per pixel, next to a plain in-place pass over the same
// buffer), the whole record on all cores, and in the same run the time of
// libvips' command-line `linear` and `sharpen` on the same picture. Then the
// film engine on the same picture: its composed tables, its grain and both
// together, rendered and copied out.
//
//   bench_adjust [width height [film]]    "film": the film engine only

#include "filmcolor.h"
#include "filmcontext.h"
#include "filmparallel.h"
#include "filmpyramid.h"
#include "filmwhitebalance.h"
#include "iqfilmengine.h"
#include "pictureadjuster.h"
#include "rand15.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

PictureAdjustments everyStep()
{
    PictureAdjustments a;
    a.vibrance = 40;
    a.contrast = 25;
    a.saturation = 30;
    a.brightness = 20;
    a.sharpness = 60;
    a.curve = 10;
    a.temperature = 6200;
    a.tint = 25;
    a.effect = PictureEffectFilm;
    a.toneRed = 240;
    a.toneGreen = 200;
    a.toneBlue = 150;
    a.toneStrength = 40;
    a.detailLevel = 100;
    a.vignette = 50;
    return a;
}

double runCommand(const std::string &command)
{
    const auto start = Clock::now();
    const int status = std::system(command.c_str());
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return status == 0 ? seconds : -1.0;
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
    std::vector<uchar> buffer = original;
    uchar *data = buffer.data();
    auto restore = [&] { std::memcpy(buffer.data(), original.data(), original.size()); };
    FilmImage image{width, height, FilmFormatBgr8, stride, data};

    FilmContext *context = nullptr;
    ColorContext *color = nullptr;
    FilmCreateContext(&context);
    FilmCreateColorContext(&color);
    std::vector<uchar> copy(original.size());

    std::printf("picture %d x %d, %d cores\n\n", width, height, int(std::max(1u, std::thread::hardware_concurrency())));
    filmSetThreadLimit(1);
    const double plain = medianSeconds(5, restore, [&] {
        for (int y = 0; y < height; ++y) {
            uchar *p = data + std::size_t(y) * stride;
            for (int i = 0; i < width * 3; ++i)
                p[i] = uchar(255 - p[i]);
        }
    });
    std::printf("%-28s %8.2f ns/pixel\n", "plain in-place pass", plain / pixels * 1e9);

    struct Step
    {
        const char *name;
        bool tableStep;
        std::function<void()> run;
    };
    const WhiteBalanceRequest request{WhiteBalanceGiven, 6200, 25};
    const std::vector<Step> steps = {
        {"vibrance", false, [&] { applyVibrance(nullptr, data, data, width, height, stride, 40); }},
        {"contrast (table)", true, [&] { FilmContrastSaturation(data, width, height, stride, 25, 0); }},
        {"saturation", false, [&] { FilmContrastSaturation(data, width, height, stride, 0, 30); }},
        {"brightness (table)", true, [&] { FilmApplyGamma(context, 20, &image); }},
        {"sharpness", false, [&] { FilmSharpen(data, width, height, stride, 60); }},
        {"curve (table)", true, [&] { applyPowerCurve(nullptr, data, data, width, height, stride, curveExponent(10)); }},
        {"white balance (tables)", true, [&] { FilmApplyWhiteBalance(color, &request, &image); }},
        {"film look (3D table)", true, [&] { FilmApplyBuiltinLut(data, width, height, stride); }},
        {"greyscale", false, [&] { FilmGrayscale(data, width, height, stride); }},
        {"sepia", false, [&] { applySepia(nullptr, data, width, height, stride); }},
        {"toning", false, [&] { FilmColorTone(data, width, height, stride, 240, 200, 150, 40, true); }},
        {"detail (7 levels)", false, [&] {
             std::memcpy(copy.data(), data, copy.size());
             FilmMultiScaleDetail(copy.data(), width, height, stride, data, 7, 50);
         }},
        {"vignette", false, [&] { FilmVignette(data, width, height, stride, 50); }},
    };
    for (const Step &step : steps) {
        const double seconds = medianSeconds(3, restore, step.run);
        std::printf("%-28s %8.2f ns/pixel  %5.2fx plain%s\n", step.name, seconds / pixels * 1e9, seconds / plain,
                    step.tableStep ? "  (single-pass table step)" : "");
    }

    PictureAdjuster adjuster(width, height);
    adjuster.setAdjustments(everyStep());
    adjuster.applyAdjustments(data, width, height, stride); // makes the contexts and the scratch image
    const double wholeSingle = medianSeconds(3, restore, [&] { adjuster.applyAdjustments(data, width, height, stride); });
    filmSetThreadLimit(0);
    const double whole = medianSeconds(3, restore, [&] { adjuster.applyAdjustments(data, width, height, stride); });
    std::printf("\n%-28s %8.1f ms (one thread)\n", "whole record, every step", wholeSingle * 1e3);
    std::printf("%-28s %8.1f ms (all cores)\n", "whole record, every step", whole * 1e3);

    // libvips on the same picture, from its own file format so that decoding
    // costs next to nothing.
    const std::string raw = "/tmp/zt-bench-adjust.raw", in = "/tmp/zt-bench-adjust.v",
                      out = "/tmp/zt-bench-adjust-out.v";
    std::FILE *file = std::fopen(raw.c_str(), "wb");
    for (int y = 0; file && y < height; ++y)
        std::fwrite(original.data() + std::size_t(y) * stride, 1, std::size_t(width) * 3, file);
    if (file)
        std::fclose(file);
    const std::string size = std::to_string(width) + " " + std::to_string(height);
    const std::string loaded = "/tmp/zt-bench-adjust-raw.v";
    if (runCommand("vips rawload " + raw + " " + loaded + " " + size + " 3 > /dev/null 2>&1") < 0
        || runCommand("vips copy " + loaded + " " + in + " --interpretation srgb > /dev/null 2>&1") < 0) {
        std::printf("vips is not available: no comparison\n");
    } else {
        std::vector<double> linear, sharpen;
        for (int i = 0; i < 3; ++i) {
            linear.push_back(runCommand("vips linear " + in + " " + out + " 1.1 5 --uchar"));
            sharpen.push_back(runCommand("vips sharpen " + in + " " + out));
        }
        std::sort(linear.begin(), linear.end());
        std::sort(sharpen.begin(), sharpen.end());
        const double vips = linear[1] + sharpen[1];
        std::printf("%-28s %8.1f ms\n%-28s %8.1f ms\n%-28s %8.1f ms\n", "vips linear", linear[1] * 1e3,
                    "vips sharpen", sharpen[1] * 1e3, "vips linear + sharpen", vips * 1e3);
        std::printf("\nwhole record / libvips: %.2f (target below 0.5)\n", whole / vips);
    }
    std::remove(raw.c_str());
    std::remove(loaded.c_str());
    std::remove(in.c_str());
    std::remove(out.c_str());
    FilmDestroyContext(context);
    FilmDestroyColorContext(color);

    benchFilm(original, width, height, stride);
    return 0;
}
