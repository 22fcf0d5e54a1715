// Writes the film data block and the built-in film-look table.
//
//   filmdatagen data  <film.data>        43 lookup tables, then 23 grain tables
//   filmdatagen table <builtinlut.cpp>   the built-in look as a C++ array
//
// Every table is computed from the small descriptions below, so the output
// is the same on every build. Plain C++: no Qt, no input files.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int Nodes = 17;
constexpr int PlaneSize = Nodes * Nodes * Nodes;
constexpr int LutSize = 3 * PlaneSize;
constexpr int GrainSize = 16 * 16 * 16 * 3;

using Lut = std::vector<std::uint8_t>; // three planes: blue, green, red
using Rgb = std::array<double, 3>; // always (blue, green, red), 0..1

int nodeIndex(int b, int g, int r)
{
    return b + Nodes * g + Nodes * Nodes * r;
}

std::uint8_t toByte(double v)
{
    return std::uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

double luma(const Rgb &c)
{
    return 0.114 * c[0] + 0.587 * c[1] + 0.299 * c[2];
}

// ---- the built-in look -------------------------------------------------------
//
// Its grey axis and its three pure-colour corners are fixed values. Between
// them: each channel's grey-axis values define a monotone cubic tone curve; a
// colour is first mixed in a "pre-curve" space by tetrahedral interpolation
// between black, the primary and secondary of its hue sector and white, then
// every channel goes through its curve. On the grey axis the mix is the
// identity, so the curve's knots come out exactly; at a primary the mix is
// that primary's pre-curve value, chosen as the curve's inverse of the fixed
// output, so the corners come out exactly too. Both steps are monotone.

const int greyAxis[Nodes][3] = {
    { 0, 0, 0 },
    { 5, 8, 12 },
    { 11, 17, 22 },
    { 15, 26, 34 },
    { 20, 42, 40 },
    { 32, 66, 59 },
    { 51, 98, 82 },
    { 65, 127, 97 },
    { 100, 150, 126 },
    { 144, 178, 154 },
    { 181, 200, 183 },
    { 211, 221, 205 },
    { 230, 236, 217 },
    { 242, 247, 232 },
    { 249, 252, 236 },
    { 252, 255, 246 },
    { 255, 255, 255 },
};
// Output (blue, green, red) of the pure blue, green and red corners.
const int corners[3][3] = { { 223, 37, 0 }, { 1, 217, 69 }, { 21, 70, 246 } };

// Fritsch-Carlson monotone cubic through the 17 knots x = 16 k.
struct MonotoneCurve
{
    double y[Nodes];
    double slope[Nodes];

    explicit MonotoneCurve(int channel)
    {
        double delta[Nodes - 1];
        for (int k = 0; k < Nodes; ++k)
            y[k] = greyAxis[k][channel];
        for (int k = 0; k < Nodes - 1; ++k)
            delta[k] = (y[k + 1] - y[k]) / 16.0;
        slope[0] = delta[0];
        slope[Nodes - 1] = delta[Nodes - 2];
        for (int k = 1; k < Nodes - 1; ++k)
            slope[k] = (delta[k - 1] * delta[k] <= 0) ? 0.0 : (delta[k - 1] + delta[k]) / 2.0;
        for (int k = 0; k < Nodes - 1; ++k) {
            if (delta[k] == 0) {
                slope[k] = slope[k + 1] = 0;
                continue;
            }
            const double a = slope[k] / delta[k], b = slope[k + 1] / delta[k];
            const double s = a * a + b * b;
            if (s > 9) {
                const double t = 3 / std::sqrt(s);
                slope[k] = t * a * delta[k];
                slope[k + 1] = t * b * delta[k];
            }
        }
    }

    double operator()(double x) const
    {
        x = std::clamp(x, 0.0, 256.0);
        int k = std::min(int(x / 16.0), Nodes - 2);
        const double t = (x - 16.0 * k) / 16.0;
        const double t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * y[k] + (t3 - 2 * t2 + t) * 16.0 * slope[k] + (-2 * t3 + 3 * t2) * y[k + 1]
            + (t3 - t2) * 16.0 * slope[k + 1];
    }

    // The smallest input giving `target` (the curve never falls).
    double inverse(double target) const
    {
        double lo = 0, hi = 256;
        for (int i = 0; i < 200; ++i) {
            const double mid = (lo + hi) / 2;
            ((*this)(mid) < target ? lo : hi) = mid;
        }
        return hi;
    }
};

Lut builtinLut()
{
    const MonotoneCurve curves[3] = { MonotoneCurve(0), MonotoneCurve(1), MonotoneCurve(2) };
    // Pre-curve values of the primaries (index: input channel b, g, r).
    double primary[3][3];
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 3; ++c)
            primary[p][c] = curves[c].inverse(corners[p][c]);

    Lut lut(LutSize);
    for (int r = 0; r < Nodes; ++r)
        for (int g = 0; g < Nodes; ++g)
            for (int b = 0; b < Nodes; ++b) {
                const int in[3] = { b, g, r };
                int order[3] = { 0, 1, 2 };
                std::sort(order, order + 3, [&](int i, int j) { return in[i] > in[j] || (in[i] == in[j] && i < j); });
                const double x1 = in[order[0]] / 16.0, x2 = in[order[1]] / 16.0, x3 = in[order[2]] / 16.0;
                for (int c = 0; c < 3; ++c) {
                    const double secondary = std::min(256.0, primary[order[0]][c] + primary[order[1]][c]);
                    const double pre = (x1 - x2) * primary[order[0]][c] + (x2 - x3) * secondary + x3 * 256.0;
                    lut[std::size_t(c) * PlaneSize + nodeIndex(b, g, r)]
                        = std::uint8_t(std::lround(std::clamp(curves[c](pre), 0.0, 255.0)));
                }
            }
    return lut;
}

bool builtinHonoursNodes(const Lut &lut)
{
    for (int k = 0; k < Nodes; ++k)
        for (int c = 0; c < 3; ++c)
            if (lut[std::size_t(c) * PlaneSize + nodeIndex(k, k, k)] != greyAxis[k][c])
                return false;
    const int at[3] = { nodeIndex(16, 0, 0), nodeIndex(0, 16, 0), nodeIndex(0, 0, 16) };
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 3; ++c)
            if (lut[std::size_t(c) * PlaneSize + at[p]] != corners[p][c])
                return false;
    return true;
}

// ---- the other looks ----------------------------------------------------------
//
// A look: a channel mix, a saturation around luma, per-channel tone curves
// (an S-shaped contrast, a gamma, lifted blacks and lowered whites) and a
// split toning that tints the shadows and the highlights.

struct Tone
{
    double contrast = 0; // S-curve strength, -0.9..0.9
    double gamma = 1; // > 1 darkens the mid-tones
    double black = 0; // output of input black
    double white = 1; // output of input white
};

struct Look
{
    double mix[3][3] = { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } }; // rows: out b, g, r
    double saturation = 1;
    Tone tone[3];
    Rgb shadows { 0, 0, 0 }; // added in the shadows
    Rgb highlights { 0, 0, 0 }; // added in the highlights
    bool mono = false; // mixes to one grey before toning
    Rgb monoWeights { 0.114, 0.587, 0.299 };
};

double applyTone(const Tone &t, double x)
{
    x = std::clamp(x, 0.0, 1.0);
    x = x - t.contrast * std::sin(2 * std::numbers::pi * x) / (2 * std::numbers::pi);
    x = std::pow(std::clamp(x, 0.0, 1.0), t.gamma);
    return t.black + x * (t.white - t.black);
}

Look withTone(Look look, const Tone &tone)
{
    look.tone[0] = look.tone[1] = look.tone[2] = tone;
    return look;
}

Lut renderLook(const Look &look)
{
    Lut lut(LutSize);
    for (int r = 0; r < Nodes; ++r)
        for (int g = 0; g < Nodes; ++g)
            for (int b = 0; b < Nodes; ++b) {
                const Rgb in { b / 16.0, g / 16.0, r / 16.0 };
                Rgb c;
                if (look.mono) {
                    const double y
                        = look.monoWeights[0] * in[0] + look.monoWeights[1] * in[1] + look.monoWeights[2] * in[2];
                    c = { y, y, y };
                } else {
                    for (int i = 0; i < 3; ++i)
                        c[i] = look.mix[i][0] * in[0] + look.mix[i][1] * in[1] + look.mix[i][2] * in[2];
                    const double y = luma(c);
                    for (double &v : c)
                        v = y + look.saturation * (v - y);
                }
                for (int i = 0; i < 3; ++i)
                    c[i] = applyTone(look.tone[i], c[i]);
                const double y = std::clamp(luma(c), 0.0, 1.0);
                const double inShadow = (1 - y) * (1 - y), inHighlight = y * y;
                for (int i = 0; i < 3; ++i) {
                    c[i] += inShadow * look.shadows[i] + inHighlight * look.highlights[i];
                    lut[std::size_t(i) * PlaneSize + nodeIndex(b, g, r)] = toByte(c[i]);
                }
            }
    return lut;
}

Look colourLook(double saturation, Tone tone, Rgb shadows = { 0, 0, 0 }, Rgb highlights = { 0, 0, 0 })
{
    Look look = withTone(Look {}, tone);
    look.saturation = saturation;
    look.shadows = shadows;
    look.highlights = highlights;
    return look;
}

Look channelTones(Look look, Tone blue, Tone green, Tone red)
{
    look.tone[0] = blue;
    look.tone[1] = green;
    look.tone[2] = red;
    return look;
}

Look monoLook(Rgb weights, Tone tone, Rgb shadows = { 0, 0, 0 }, Rgb highlights = { 0, 0, 0 })
{
    Look look = withTone(Look {}, tone);
    look.mono = true;
    look.monoWeights = weights;
    look.shadows = shadows;
    look.highlights = highlights;
    return look;
}

Look mixLook(const double mix[3][3], double saturation, Tone tone)
{
    Look look = withTone(Look {}, tone);
    std::memcpy(look.mix, mix, sizeof look.mix);
    look.saturation = saturation;
    return look;
}

std::vector<Lut> allLuts()
{
    std::vector<Look> looks;
    // Presets 1..26: colour stocks, then black-and-white ones.
    looks.push_back(colourLook(0.95, { 0.15, 1.0, 0.0, 1.0 }, { 0, 0, 0.01 }, { -0.01, 0, 0.02 })); // soft portrait
    looks.push_back(colourLook(1.35, { 0.45, 1.05, 0.0, 1.0 })); // vivid slide
    looks.push_back(colourLook(1.05, { 0.2, 0.95, 0.02, 0.98 }, { 0, 0, 0 }, { -0.05, 0.0, 0.03 })); // warm negative
    looks.push_back(colourLook(1.1, { 0.3, 1.0, 0.0, 1.0 }, { 0.05, 0.01, -0.02 }, { 0.01, 0, 0 })); // cool daylight
    looks.push_back(colourLook(0.85, { -0.1, 1.0, 0.12, 0.93 })); // faded matte
    looks.push_back(
        colourLook(1.1, { 0.25, 1.0, 0.0, 1.0 }, { 0.07, 0.03, -0.05 }, { -0.06, 0.0, 0.05 })); // teal and orange
    looks.push_back(
        colourLook(1.0, { 0.2, 1.0, 0.03, 1.0 }, { 0.0, 0.05, -0.02 }, { -0.02, 0.0, 0.02 })); // green shadows
    looks.push_back(colourLook(0.55, { 0.6, 1.1, 0.0, 1.0 })); // bleach bypass
    looks.push_back(channelTones(colourLook(1.2, {}), { -0.3, 1.3, 0.12, 0.85 }, { 0.35, 0.95, 0.0, 1.0 },
        { 0.4, 0.9, 0.0, 1.0 })); // cross-processed
    looks.push_back(
        colourLook(0.8, { 0.1, 0.9, 0.1, 0.95 }, { 0.02, 0.0, 0.02 }, { -0.05, 0.0, 0.02 })); // instant film
    looks.push_back(
        colourLook(1.0, { 0.15, 1.0, 0.0, 1.0 }, { 0.08, 0.03, -0.03 }, { 0.08, 0.02, -0.04 })); // tungsten stock
    looks.push_back(colourLook(0.8, { 0.0, 1.0, 0.08, 0.94 }, { 0.04, -0.02, 0.05 }, { 0.02, -0.03, 0.03 })); // expired
    looks.push_back(colourLook(0.75, { 0.3, 1.05, 0.03, 0.97 }, { 0.05, 0.02, 0.0 }, { 0, 0, 0.01 })); // cinematic
    looks.push_back(
        colourLook(1.1, { 0.15, 0.95, 0.0, 1.0 }, { -0.02, 0.0, 0.03 }, { -0.08, 0.0, 0.04 })); // golden hour
    looks.push_back(colourLook(0.7, { -0.2, 0.85, 0.08, 1.0 }, { 0.03, 0.02, 0.03 }, { 0.02, 0.0, 0.02 })); // pastel
    looks.push_back(colourLook(1.2, { 0.7, 1.0, 0.0, 1.0 })); // punchy
    looks.push_back(colourLook(0.65, { 0.1, 1.05, 0.03, 0.96 }, { -0.02, 0.0, 0.02 }, { -0.04, 0.0, 0.02 })); // earth
    looks.push_back(colourLook(1.0, { 0.2, 1.0, 0.0, 1.0 }, { 0.06, 0.04, 0.0 }, { 0, 0, 0 })); // cyan shadows
    looks.push_back(colourLook(0.75, { 0.05, 0.95, 0.07, 0.92 }, { 0.0, 0.02, 0.04 }, { -0.1, 0.0, 0.03 })); // vintage
    looks.push_back(colourLook(1.2, { 0.1, 0.95, 0.0, 1.0 })); // soft vivid
    looks.push_back(monoLook({ 0.114, 0.587, 0.299 }, { 0.2, 1.0, 0.0, 1.0 })); // neutral mono
    looks.push_back(monoLook({ 0.0, 0.2, 0.8 }, { 0.45, 1.05, 0.0, 1.0 })); // red filter
    looks.push_back(monoLook({ 0.1, 0.7, 0.2 }, { 0.2, 0.95, 0.0, 1.0 })); // green filter
    looks.push_back(monoLook({ 0.15, 0.55, 0.3 }, { -0.1, 1.0, 0.1, 0.92 })); // faded mono
    looks.push_back(monoLook(
        { 0.114, 0.587, 0.299 }, { 0.15, 1.0, 0.0, 1.0 }, { -0.04, 0.0, 0.03 }, { -0.08, -0.01, 0.02 })); // sepia-toned
    looks.push_back(
        monoLook({ 0.2, 0.5, 0.3 }, { 0.3, 1.0, 0.0, 1.0 }, { 0.06, 0.01, -0.02 }, { 0.0, 0.0, 0.0 })); // blue-toned

    std::vector<Lut> luts;
    for (const Look &look : looks)
        luts.push_back(renderLook(look));
    const Lut builtin = builtinLut();
    luts.push_back(builtin); // preset 27
    luts.push_back(builtin); // preset 28

    // Group A 1..4: tone only (a tone table follows them when a preset runs).
    const Look toneLooks[4] = {
        withTone(Look {}, { 0.2, 1.0, 0.0, 1.0 }), // gentle contrast
        withTone(Look {}, { 0.0, 1.0, 0.08, 1.0 }), // lifted blacks
        withTone(Look {}, { 0.55, 1.0, 0.0, 1.0 }), // strong contrast
        withTone(Look {}, { -0.25, 1.0, 0.06, 0.94 }), // matte
    };
    for (const Look &look : toneLooks)
        luts.push_back(renderLook(look));

    // Group B 1..4: colour casts.
    const Look castLooks[4] = {
        colourLook(1.0, {}, { -0.03, 0.0, 0.03 }, { -0.04, 0.0, 0.04 }), // warm
        colourLook(1.0, {}, { 0.04, 0.0, -0.03 }, { 0.04, 0.01, -0.03 }), // cool
        colourLook(1.0, {}, { 0.03, -0.03, 0.03 }, { 0.02, -0.02, 0.02 }), // magenta
        colourLook(1.0, {}, { -0.01, 0.03, -0.01 }, { -0.02, 0.03, -0.02 }), // green
    };
    for (const Look &look : castLooks)
        luts.push_back(renderLook(look));

    // Group C 1..7: stronger treatments.
    const double swapMix[3][3] = { { 0.8, 0.0, 0.2 }, { 0.0, 0.9, 0.1 }, { 0.2, 0.1, 0.7 } };
    const double infraredMix[3][3] = { { 0.6, 0.2, 0.2 }, { 0.1, 0.3, 0.6 }, { 0.0, 0.2, 0.8 } };
    const Look strongLooks[7] = {
        channelTones(colourLook(1.15, {}), { -0.3, 1.4, 0.15, 0.8 }, { 0.3, 0.9, 0.0, 1.0 },
            { 0.3, 0.95, 0.0, 1.0 }), // yellow-green cross
        channelTones(colourLook(1.1, {}), { 0.35, 0.85, 0.05, 1.0 }, { 0.2, 1.0, 0.0, 0.95 },
            { -0.2, 1.2, 0.0, 0.9 }), // blue cross
        colourLook(0.45, { 0.65, 1.05, 0.0, 1.0 }), // bleach
        mixLook(swapMix, 1.05, { 0.1, 1.0, 0.0, 1.0 }), // channel blend
        colourLook(0.9, { 0.15, 1.0, 0.0, 1.0 }, { 0.06, -0.02, 0.04 }, { -0.08, 0.0, 0.04 }), // purple and amber split
        colourLook(0.5, { 0.05, 1.0, 0.0, 1.0 }), // half colour
        mixLook(infraredMix, 0.8, { 0.3, 0.95, 0.0, 1.0 }), // false colour
    };
    for (const Look &look : strongLooks)
        luts.push_back(renderLook(look));
    return luts;
}

// ---- grain responses ------------------------------------------------------------
//
// How strongly grain shows on a colour, in 1/256 per channel: strongest in the
// mid-tones, weaker in deep shadows and bright highlights. The monochrome
// types get one response for all three channels.

std::vector<std::uint8_t> grainTable(int type)
{
    const bool mono = type >= 13 && type <= 21;
    const double peak = 0.42 + 0.01 * (type % 7); // luma of the strongest grain
    const double width = 0.22 + 0.015 * (type % 5); // how far it reaches
    const double floor = 0.2 + 0.02 * (type % 4); // what remains at black and white
    const double top = 200.0 + 2.0 * type; // the strongest response
    const Rgb channelGain = mono ? Rgb { 1, 1, 1 } : Rgb { 1.0, 0.85 + 0.005 * type, 0.92 };
    std::vector<std::uint8_t> table(GrainSize);
    for (int r = 0; r < 16; ++r)
        for (int g = 0; g < 16; ++g)
            for (int b = 0; b < 16; ++b) {
                const Rgb c { (b * 16 + 8) / 255.0, (g * 16 + 8) / 255.0, (r * 16 + 8) / 255.0 };
                const double y = luma(c);
                const double shape = floor + (1 - floor) * std::exp(-std::pow((y - peak) / width, 2));
                const int cell = r * 768 + g * 48 + b * 3;
                for (int i = 0; i < 3; ++i)
                    table[std::size_t(cell + i)]
                        = std::uint8_t(std::lround(std::clamp(top * shape * channelGain[i], 0.0, 255.0)));
            }
    return table;
}

bool writeFile(const std::string &path, const std::string &bytes)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

int writeData(const std::string &path)
{
    const std::vector<Lut> luts = allLuts();
    if (luts.size() != 43) {
        std::fprintf(stderr, "filmdatagen: %zu lookup tables instead of 43\n", luts.size());
        return 1;
    }
    std::string bytes;
    for (const Lut &lut : luts)
        bytes.append(lut.begin(), lut.end());
    for (int type = 1; type <= 23; ++type) {
        const std::vector<std::uint8_t> table = grainTable(type);
        bytes.append(table.begin(), table.end());
    }
    if (bytes.size() != 916401) {
        std::fprintf(stderr, "filmdatagen: %zu bytes instead of 916401\n", bytes.size());
        return 1;
    }
    return writeFile(path, bytes) ? 0 : 1;
}

int writeTable(const std::string &path)
{
    const Lut lut = builtinLut();
    if (!builtinHonoursNodes(lut)) {
        std::fprintf(stderr, "filmdatagen: the built-in look misses one of its fixed nodes\n");
        return 1;
    }
    std::string text = "// Written by resources/film/filmdatagen.cpp; do not edit.\n"
                       "#include \"filmlut.h\"\n\n"
                       "namespace {\nconst FilmLut3d builtin = {{\n";
    for (int c = 0; c < 3; ++c) {
        text += "    {";
        for (int i = 0; i < PlaneSize; ++i) {
            if (i % 24 == 0)
                text += "\n        ";
            text += std::to_string(lut[std::size_t(c) * PlaneSize + i]) + ",";
        }
        text += "\n    },\n";
    }
    text += "}};\n} // namespace\n\nconst FilmLut3d &filmBuiltinLut()\n{\n    return builtin;\n}\n";
    return writeFile(path, text) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "data") == 0)
        return writeData(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "table") == 0)
        return writeTable(argv[2]);
    std::fprintf(stderr, "usage: filmdatagen data|table <output>\n");
    return 2;
}
