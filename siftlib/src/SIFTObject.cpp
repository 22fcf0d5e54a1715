#include "SIFTObject.h"

#include "availablememory.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr float twoPi = float(2.0 * pi);
// |D| below this is noise: no extremum, no refined keypoint.
constexpr double contrastThreshold = 0.0025;
// (trace)^2 / det of the 2-D Hessian of an edge-like response exceeds this.
constexpr double edgeThreshold = 12.1;
constexpr int borderWidth = 5;
constexpr int taps = 11;
constexpr int radius = 5;
constexpr int orientationBins = 36;
constexpr int maxPeaks = 4;
constexpr int descriptorLength = 128;

std::size_t area(int width, int height)
{
    return std::size_t(width) * std::size_t(height);
}

// x 2^e for a small integer e of either sign.
float scaled(float x, int e)
{
    return std::ldexp(x, e);
}

// An angle in (-2 pi, 4 pi) brought into [0, 2 pi). One step either way is
// exact where fmod would be (Sterbenz), and cheaper in the descriptor loop; the
// second test catches a sum that rounded up to 2 pi itself.
float wrapAngle(float angle)
{
    if (angle < 0.0f)
        angle += twoPi;
    if (angle >= twoPi)
        angle -= twoPi;
    if (angle >= twoPi)
        angle -= twoPi;
    return angle;
}

// Solves the 3 x 3 system a b = rhs by Gaussian elimination with partial
// pivoting; false (b untouched) when a pivot is negligible.
bool solve3(float a[3][3], float rhs[3], float b[3])
{
    for (int j = 0; j < 3; ++j) {
        int pivot = j;
        for (int i = j + 1; i < 3; ++i)
            if (std::fabs(a[i][j]) > std::fabs(a[pivot][j]))
                pivot = i;
        if (!(std::fabs(a[pivot][j]) >= 1.0e-10f))
            return false;
        if (pivot != j) {
            for (int k = 0; k < 3; ++k)
                std::swap(a[j][k], a[pivot][k]);
            std::swap(rhs[j], rhs[pivot]);
        }
        for (int i = j + 1; i < 3; ++i) {
            const float f = a[i][j] / a[j][j];
            for (int k = j; k < 3; ++k)
                a[i][k] -= f * a[j][k];
            rhs[i] -= f * rhs[j];
        }
    }
    float x[3];
    for (int i = 2; i >= 0; --i) {
        float sum = rhs[i];
        for (int k = i + 1; k < 3; ++k)
            sum -= a[i][k] * x[k];
        x[i] = sum / a[i][i];
    }
    b[0] = x[0];
    b[1] = x[1];
    b[2] = x[2];
    return true;
}

} // namespace

// --- Stages -----------------------------------------------------------------

void SiftDoubleImage(const float *in, int width, int height, float *out, float *scratch)
{
    // Along the rows into scratch (2 width x height), then along the columns.
    // Sample 2i is sample i, sample 2i + 1 the mean of samples i and i + 1;
    // the last sample fills the last pair.
    const int w2 = 2 * width;
    for (int y = 0; y < height; ++y) {
        const float *src = in + area(width, y);
        float *dst = scratch + area(w2, y);
        for (int i = 0; i + 1 < width; ++i) {
            dst[2 * i] = src[i];
            dst[2 * i + 1] = (src[i] + src[i + 1]) * 0.5f;
        }
        dst[w2 - 2] = dst[w2 - 1] = src[width - 1];
    }
    for (int i = 0; i < height; ++i) {
        const float *upper = scratch + area(w2, i);
        const float *lower = i + 1 < height ? upper + w2 : upper;
        float *even = out + area(w2, 2 * i);
        float *odd = even + w2;
        for (int x = 0; x < w2; ++x) {
            even[x] = upper[x];
            odd[x] = (upper[x] + lower[x]) * 0.5f;
        }
    }
}

namespace {

// One pass of the separable filter: every row of the width x height input is
// filtered and written as a column of the height x width output. Samples
// beyond a row's ends repeat the end sample.
//
// Rows go in groups of eight, interleaved sample by sample, so that the eight
// sums of one output position are independent lanes the compiler can compute
// side by side, each still adding its taps in order, and each output row
// receives its eight values in one store.
void filterTransposed(const float *in, float *out, int width, int height, const float kernel[taps])
{
    constexpr int group = 8;
    const int paddedWidth = width + 2 * radius;
    std::vector<float> lanes(std::size_t(paddedWidth) * group);
    for (int y0 = 0; y0 < height; y0 += group) {
        const int rows = std::min(group, height - y0);
        for (int r = 0; r < group; ++r) {
            const float *row = in + area(width, y0 + std::min(r, rows - 1));
            for (int x = 0; x < paddedWidth; ++x)
                lanes[std::size_t(x) * group + std::size_t(r)] = row[std::clamp(x - radius, 0, width - 1)];
        }
        for (int x = 0; x < width; ++x) {
            float sum[group] = {};
            const float *p = lanes.data() + std::size_t(x) * group;
            for (int i = 0; i < taps; ++i)
                for (int r = 0; r < group; ++r)
                    sum[r] += kernel[i] * p[i * group + r];
            std::copy_n(sum, rows, out + area(height, x) + y0);
        }
    }
}

} // namespace

void SiftSmooth(const float *src, float *dst, int width, int height, double sigma, float *scratch)
{
    float kernel[taps];
    float sum = 0.0f;
    for (int i = 0; i < taps; ++i) {
        const double d = i - radius;
        kernel[i] = float(std::exp(-d * d / (2.0 * sigma * sigma)));
        sum += kernel[i];
    }
    for (float &k : kernel)
        k /= sum;
    filterTransposed(src, scratch, width, height, kernel);
    filterTransposed(scratch, dst, height, width, kernel);
}

int SiftOrientationPeaks(float histogram[36], float out[4])
{
    const int n = orientationBins;
    for (int pass = 0; pass < 3; ++pass) {
        float previous[orientationBins];
        std::copy(histogram, histogram + n, previous);
        for (int k = 0; k < n; ++k)
            histogram[k] = (previous[(k + n - 1) % n] + 2.0f * previous[k] + previous[(k + 1) % n]) / 4.0f;
    }
    float maximum = 0.0f;
    for (int k = 0; k < n; ++k)
        maximum = std::max(maximum, histogram[k]);
    int count = 0;
    for (int k = 0; k < n && count < maxPeaks; ++k) {
        const float h0 = histogram[(k + n - 1) % n];
        const float h1 = histogram[k];
        const float h2 = histogram[(k + 1) % n];
        if (!(h1 > 0.8f * maximum && h1 > h0 && h1 > h2))
            continue;
        // The vertex of the parabola through the peak and its neighbours;
        // the strict peak keeps it within half a bin.
        const float delta = -0.5f * (h2 - h0) / (h0 + h2 - 2.0f * h1);
        out[count++] = twoPi * (float(k) + 0.5f + delta) / float(n);
    }
    return count;
}

void SiftQuantizeDescriptor(float values[128], std::uint8_t out[128])
{
    auto normalise = [values] {
        float length = 0.0f;
        for (int i = 0; i < descriptorLength; ++i)
            length += values[i] * values[i];
        length = std::sqrt(length);
        if (length > 0.0f)
            for (int i = 0; i < descriptorLength; ++i)
                values[i] /= length;
    };
    normalise();
    for (int i = 0; i < descriptorLength; ++i)
        values[i] = std::min(values[i], 0.2f);
    normalise();
    // The byte keeps the low eight bits: a value of 0.5 or more wraps. The
    // stored descriptors of every region share this, so distances between
    // them stay consistent.
    for (int i = 0; i < descriptorLength; ++i)
        out[i] = std::uint8_t(int(512.0f * values[i]) & 0xff);
}

// --- The object -------------------------------------------------------------

SIFTObject::SIFTObject(const SiftImage &source)
    : m_width(source.width)
    , m_height(source.height)
{
    m_grey.resize(area(m_width, m_height));
    for (int y = 0; y < m_height; ++y) {
        const std::uint8_t *p = source.pixels + std::ptrdiff_t(y) * source.stride;
        float *g = m_grey.data() + area(m_width, y);
        for (int x = 0; x < m_width; ++x, p += 3)
            g[x] = float(0.11 * p[0] + 0.59 * p[1] + 0.3 * p[2]) / 255.0f;
    }
    SetDefaultParams();
}

void SIFTObject::SetDefaultParams()
{
    const int shortest = std::min(m_width, m_height);
    int octaves = int(std::floor(std::log2(double(std::max(shortest, 1))))) - 3;
    ssParam.O = std::clamp(octaves, 1, 3);
    ssParam.S = 3;
    ssParam.omin = -1;
    ssParam.omax = ssParam.omin + ssParam.O - 1;
    ssParam.smin = -1;
    ssParam.smax = 4;
    ssParam.sigma0 = 1.6f;
}

void SIFTObject::SetProgress(void *user, SiftProgressCallback progress)
{
    m_user = user;
    m_progress = progress;
}

std::int64_t SIFTObject::WorkingBytes(int width, int height)
{
    // Octave -1 is the doubled region; the Gaussian levels of every octave,
    // the difference levels of octave -1, and the larger of the smoothing
    // intermediate and one level's gradient maps are held at once, beside the
    // grey image. The levels of octaves 0 and 1 add at most 1.25 x those of -1.
    const std::int64_t pixels = std::int64_t(width) * height;
    const std::int64_t first = 4 * pixels;
    const std::int64_t levels = 6 * first + 6 * first / 4 + 6 * first / 16 + 5 * first + 2 * first;
    return std::int64_t(sizeof(float)) * (levels + pixels);
}

int SIFTObject::OctaveWidth(int o) const
{
    assert(ssParam.omin <= o && o < ssParam.omin + ssParam.O);
    return o < 0 ? m_width << -o : m_width >> o;
}

int SIFTObject::OctaveHeight(int o) const
{
    assert(ssParam.omin <= o && o < ssParam.omin + ssParam.O);
    return o < 0 ? m_height << -o : m_height >> o;
}

float *SIFTObject::Gauss(int o, int s)
{
    assert(ssParam.omin <= o && o < ssParam.omin + ssParam.O);
    assert(ssParam.smin <= s && s <= ssParam.smax);
    Octave &octave = m_octaves[std::size_t(o - ssParam.omin)];
    return octave.gauss.data() + area(octave.width, octave.height) * std::size_t(s - ssParam.smin);
}

float *SIFTObject::Dog(int o, int s)
{
    assert(ssParam.omin <= o && o < ssParam.omin + ssParam.O);
    assert(ssParam.smin <= s && s < ssParam.smax);
    Octave &octave = m_octaves[std::size_t(o - ssParam.omin)];
    return octave.dog.data() + area(octave.width, octave.height) * std::size_t(s - ssParam.smin);
}

bool SIFTObject::Report(double percent)
{
    if (!m_progress)
        return false;
    bool cancel = false;
    m_progress(unsigned(int(percent)), &cancel, m_user);
    return cancel;
}

void SIFTObject::ReleaseWork()
{
    std::vector<float>().swap(m_grey);
    std::vector<Octave>().swap(m_octaves);
    std::vector<float>().swap(m_scratch);
    std::vector<Keypoint>().swap(m_candidates);
    m_gradReady = false;
}

int SIFTObject::Cancel()
{
    ReleaseWork();
    return -1;
}

int SIFTObject::Compute(int fromPercent, int toPercent)
{
    // The gradient maps belong to this run only.
    m_gradReady = false;
    const double a = fromPercent;
    const double b = toPercent;
    const double p1 = int(a + 0.2 * (b - a));
    if (Report(a))
        return Cancel();
    if (m_grey.empty()) // detected before: nothing left to work on
        return 0;

    if (!BuildScaleSpace(a, p1))
        return Cancel();
    if (Report(p1))
        return Cancel();

    // Extrema and refinement octave by octave; an octave's difference levels
    // are dropped once its candidates are refined.
    for (int o = ssParam.omin; o < ssParam.omin + ssParam.O - 1; ++o) {
        Octave &octave = m_octaves[std::size_t(o - ssParam.omin)];
        const std::size_t size = area(octave.width, octave.height);
        octave.dog.resize(size * std::size_t(ssParam.smax - ssParam.smin));
        for (int s = ssParam.smin; s < ssParam.smax; ++s) {
            const float *g0 = Gauss(o, s);
            const float *g1 = Gauss(o, s + 1);
            float *d = Dog(o, s);
            for (std::size_t i = 0; i < size; ++i)
                d[i] = g1[i] - g0[i];
        }
        const std::size_t first = m_candidates.size();
        FindExtrema(o);
        RefineCandidates(o, first);
        std::vector<float>().swap(octave.dog);
    }

    const std::size_t count = m_candidates.size();
    const double step = count ? (b - p1) / double(count) : 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        if (Report(p1 + double(i) * step))
            return Cancel();
        const Keypoint &candidate = m_candidates[i];
        if (!m_gradReady || candidate.o != m_gradOctave || candidate.is != m_gradLevel)
            PrepareGradients(candidate.o, candidate.is);
        AddOrientedKeypoints(candidate);
    }
    ReleaseWork();
    return 0;
}

bool SIFTObject::BuildScaleSpace(double a, double p1)
{
    const int O = ssParam.O;
    const int S = ssParam.S;
    const double k = std::pow(2.0, 1.0 / S);
    const double sigmaStart = ssParam.sigma0 / k;

    m_octaves.assign(std::size_t(O), Octave());
    for (int o = ssParam.omin; o < ssParam.omin + O; ++o) {
        Octave &octave = m_octaves[std::size_t(o - ssParam.omin)];
        octave.width = OctaveWidth(o);
        octave.height = OctaveHeight(o);
    }
    const Octave &base = m_octaves.front();
    const std::size_t baseSize = area(base.width, base.height);
    m_octaves.front().gauss.resize(baseSize * std::size_t(ssParam.smax - ssParam.smin + 1));
    m_scratch.resize(baseSize);
    if (Report(a + 0.08 * (p1 - a)))
        return false;

    float *level = Gauss(ssParam.omin, ssParam.smin);
    SiftDoubleImage(m_grey.data(), m_width, m_height, level, m_scratch.data());
    std::vector<float>().swap(m_grey);
    SiftSmooth(level, level, base.width, base.height, sigmaStart, m_scratch.data());
    const double a1 = a + 0.2 * (p1 - a);
    if (Report(a1))
        return false;

    const double octaveShare = (p1 - a1) / O;
    const int steps = ssParam.smax - ssParam.smin;
    for (int index = 0; index < O; ++index) {
        const int o = ssParam.omin + index;
        const double start = a1 + index * octaveShare;
        if (Report(start))
            return false;
        Octave &octave = m_octaves[std::size_t(index)];
        if (index > 0) {
            // Level smin + S of the octave below, every second sample.
            octave.gauss.resize(area(octave.width, octave.height) * std::size_t(steps + 1));
            const Octave &below = m_octaves[std::size_t(index - 1)];
            const float *src = Gauss(o - 1, ssParam.smin + S);
            float *dst = Gauss(o, ssParam.smin);
            for (int y = 0; y < octave.height; ++y)
                for (int x = 0; x < octave.width; ++x)
                    dst[area(octave.width, y) + std::size_t(x)] = src[area(below.width, 2 * y) + std::size_t(2 * x)];
        }
        for (int s = ssParam.smin + 1; s <= ssParam.smax; ++s) {
            if (Report(start + (s - ssParam.smin - 1) * octaveShare / steps))
                return false;
            // The whole nominal sigma of level s, applied to level s - 1.
            const double sigma = sigmaStart * std::pow(k, s - ssParam.smin);
            SiftSmooth(Gauss(o, s - 1), Gauss(o, s), octave.width, octave.height, sigma, m_scratch.data());
        }
    }
    std::vector<float>().swap(m_scratch);
    return true;
}

void SIFTObject::FindExtrema(int o)
{
    const Octave &octave = m_octaves[std::size_t(o - ssParam.omin)];
    const int w = octave.width;
    const int h = octave.height;
    for (int s = ssParam.smin + 1; s <= ssParam.smax - 2; ++s) {
        const float *levels[3] = { Dog(o, s - 1), Dog(o, s), Dog(o, s + 1) };
        for (int y = borderWidth; y <= h - 1 - borderWidth; ++y) {
            for (int x = borderWidth; x <= w - 1 - borderWidth; ++x) {
                const std::size_t at = area(w, y) + std::size_t(x);
                const float v = levels[1][at];
                const bool high = v >= contrastThreshold;
                if (!high && !(v <= -contrastThreshold))
                    continue;
                bool extremum = true;
                for (int l = 0; l < 3 && extremum; ++l) {
                    for (int dy = -1; dy <= 1 && extremum; ++dy) {
                        const float *row = levels[l] + at + std::ptrdiff_t(dy) * w;
                        for (int dx = -1; dx <= 1; ++dx) {
                            if (l == 1 && dy == 0 && dx == 0)
                                continue;
                            if (high ? !(v > row[dx]) : !(v < row[dx])) {
                                extremum = false;
                                break;
                            }
                        }
                    }
                }
                if (!extremum)
                    continue;
                Keypoint candidate;
                candidate.o = o;
                candidate.ix = x;
                candidate.iy = y;
                candidate.is = s;
                m_candidates.push_back(std::move(candidate));
            }
        }
    }
}

void SIFTObject::RefineCandidates(int o, std::size_t first)
{
    const Octave &octave = m_octaves[std::size_t(o - ssParam.omin)];
    const int w = octave.width;
    const int h = octave.height;
    std::size_t kept = first;
    for (std::size_t i = first; i < m_candidates.size(); ++i) {
        Keypoint &c = m_candidates[i];
        const int x = c.ix;
        const int y = c.iy;
        const int s = c.is;
        const std::size_t at = area(w, y) + std::size_t(x);
        const float *d0 = Dog(o, s - 1) + at;
        const float *d1 = Dog(o, s) + at;
        const float *d2 = Dog(o, s + 1) + at;
        const float D = d1[0];
        const float Dx = (d1[1] - d1[-1]) / 2.0f;
        const float Dy = (d1[w] - d1[-w]) / 2.0f;
        const float Ds = (d2[0] - d0[0]) / 2.0f;
        const float Dxx = d1[1] + d1[-1] - 2.0f * D;
        const float Dyy = d1[w] + d1[-w] - 2.0f * D;
        const float Dss = d2[0] + d0[0] - 2.0f * D;
        const float Dxy = (d1[w + 1] + d1[-w - 1] - d1[w - 1] - d1[-w + 1]) / 4.0f;
        const float Dxs = (d2[1] + d0[-1] - d2[-1] - d0[1]) / 4.0f;
        const float Dys = (d2[w] + d0[-w] - d2[-w] - d0[w]) / 4.0f;

        float H[3][3] = { { Dxx, Dxy, Dxs }, { Dxy, Dyy, Dys }, { Dxs, Dys, Dss } };
        float rhs[3] = { -Dx, -Dy, -Ds };
        float b[3] = { 0.0f, 0.0f, 0.0f };
        solve3(H, rhs, b);

        const float value = D + (Dx * b[0] + Dy * b[1] + Ds * b[2]) / 2.0f;
        const float edge = (Dxx + Dyy) * (Dxx + Dyy) / (Dxx * Dyy - Dxy * Dxy);
        const float rx = float(x) + b[0];
        const float ry = float(y) + b[1];
        const float rs = float(s) + b[2];
        // Written so that NaN (a flat or degenerate spot) fails every test.
        const bool keep = std::fabs(value) > contrastThreshold && edge >= 0.0f && edge < edgeThreshold
            && std::fabs(b[0]) < 1.5f && std::fabs(b[1]) < 1.5f && std::fabs(b[2]) < 1.5f && rx >= borderWidth
            && rx <= w - borderWidth && ry >= borderWidth && ry <= h - borderWidth && rs >= ssParam.smin
            && rs <= ssParam.smax;
        if (!keep)
            continue;
        const int t = int(rs); // toward zero
        c.x = scaled(rx, o);
        c.y = scaled(ry, o);
        c.s = rs;
        c.sigma = float(
            ssParam.sigma0 * std::pow(2.0, double(o - ssParam.omin) + double(t - ssParam.smin) / double(ssParam.S)));
        if (kept != i)
            m_candidates[kept] = std::move(c);
        ++kept;
    }
    m_candidates.resize(kept);
}

void SIFTObject::PrepareGradients(int o, int s)
{
    const Octave &octave = m_octaves[std::size_t(o - ssParam.omin)];
    const int w = octave.width;
    const int h = octave.height;
    const std::size_t size = area(w, h);
    // Octaves come in ascending order: the levels of octaves below are done.
    for (int below = ssParam.omin; below < o; ++below)
        std::vector<float>().swap(m_octaves[std::size_t(below - ssParam.omin)].gauss);
    m_scratch.assign(2 * size, 0.0f);
    float *modulus = m_scratch.data();
    float *angle = modulus + size;
    const float *g = Gauss(o, s);
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            const std::size_t at = area(w, y) + std::size_t(x);
            const float dx = (g[at + 1] - g[at - 1]) / 2.0f;
            const float dy = (g[at + std::size_t(w)] - g[at - std::size_t(w)]) / 2.0f;
            modulus[at] = std::sqrt(dx * dx + dy * dy);
            angle[at] = wrapAngle(std::atan2(dy, dx) + twoPi);
        }
    }
    m_gradOctave = o;
    m_gradLevel = s;
    m_gradReady = true;
}

namespace {

// The columns (or rows) first..last of a window clipped to the octave's inner
// pixels 1 .. size - 2, and exp(-d^2 / divisor) for the offset d of each from
// the keypoint. A Gaussian of the distance is the product of the two
// factors, which saves an exponential per pixel.
struct WindowAxis
{
    int first = 0;
    int last = -1;
    std::vector<float> factors;

    WindowAxis(int centre, int reach, int size, float position, float divisor)
        : first(std::max(1, centre - reach))
        , last(std::min(size - 2, centre + reach))
    {
        for (int i = first; i <= last; ++i) {
            const float d = float(i) - position;
            factors.push_back(std::exp(-d * d / divisor));
        }
    }
    float Factor(int i) const { return factors[std::size_t(i - first)]; }
};

} // namespace

void SIFTObject::AddOrientedKeypoints(const Keypoint &candidate)
{
    const Octave &octave = m_octaves[std::size_t(candidate.o - ssParam.omin)];
    const int w = octave.width;
    const int h = octave.height;
    const std::size_t size = area(w, h);
    const float *modulus = m_scratch.data();
    const float *angle = modulus + size;

    // Position and scale in the octave's grid (Q = 2^o).
    const float px = scaled(candidate.x, -candidate.o);
    const float py = scaled(candidate.y, -candidate.o);
    const float sigmaQ = scaled(candidate.sigma, -candidate.o);
    const int xi = int(px + 0.5f);
    const int yi = int(py + 0.5f);

    float histogram[orientationBins] = {};
    {
        const float sigmaW = 1.5f * sigmaQ;
        const int W = int(std::ceil(3.0f * sigmaW));
        const float limit = float(W) * float(W) + 0.5f;
        const float divisor = 2.0f * sigmaW * sigmaW;
        const WindowAxis columns(xi, W, w, px, divisor), rows(yi, W, h, py, divisor);
        for (int y = rows.first; y <= rows.last; ++y) {
            const float ry = float(y) - py;
            for (int x = columns.first; x <= columns.last; ++x) {
                const float rx = float(x) - px;
                if (rx * rx + ry * ry > limit)
                    continue;
                const std::size_t at = area(w, y) + std::size_t(x);
                const int bin = std::min(int(float(orientationBins) * angle[at] / twoPi), orientationBins - 1);
                histogram[bin] += modulus[at] * (columns.Factor(x) * rows.Factor(y));
            }
        }
    }
    float orientations[maxPeaks];
    const int peaks = SiftOrientationPeaks(histogram, orientations);
    if (peaks == 0)
        return;

    // The descriptor's 4 x 4 spatial bins are sbp pixels wide; its Gaussian
    // has a sigma of two bins: exp(-(nx^2 + ny^2) / 8) with n = r / sbp.
    const float sbp = 3.0f * sigmaQ;
    const float inverse = 1.0f / sbp;
    const int W = int(std::floor(std::sqrt(2.0f) * sbp * 5.0f / 2.0f + 0.5f));
    const float divisor = 8.0f * sbp * sbp;
    const WindowAxis columns(xi, W, w, px, divisor), rows(yi, W, h, py, divisor);
    for (int p = 0; p < peaks; ++p) {
        const float theta = orientations[p];
        const float ct = std::cos(theta);
        const float st = std::sin(theta);
        // The turned square |nx|, |ny| < 2.5 reaches 2.5 sbp (|cos| + |sin|)
        // from the keypoint along either axis; nothing beyond it contributes.
        const int reach = std::min(W, int(std::ceil(2.5f * sbp * (std::fabs(ct) + std::fabs(st)))) + 1);
        const int x0 = std::max(columns.first, xi - reach), x1 = std::min(columns.last, xi + reach);
        const int y0 = std::max(rows.first, yi - reach), y1 = std::min(rows.last, yi + reach);
        float values[descriptorLength] = {};
        for (int y = y0; y <= y1; ++y) {
            const float ry = float(y) - py;
            const float gy = rows.Factor(y);
            for (int x = x0; x <= x1; ++x) {
                const float rx = float(x) - px;
                const float nx = (ct * rx + st * ry) * inverse;
                const float ny = (-st * rx + ct * ry) * inverse;
                // Beyond 2.5 bins from the centre every share below is zero
                // or lands outside the 4 x 4 grid.
                if (!(std::fabs(nx) < 2.5f && std::fabs(ny) < 2.5f))
                    continue;
                const std::size_t at = area(w, y) + std::size_t(x);
                const float nt = wrapAngle(theta - angle[at]) * (8.0f / twoPi);
                const float weight = modulus[at] * (columns.Factor(x) * gy);
                // floor(n - 0.5) for n > -2.5: truncation of a positive value.
                const int bx = int(nx + 2.5f) - 3;
                const int by = int(ny + 2.5f) - 3;
                const int bt = int(nt);
                const float fx = nx - (float(bx) + 0.5f);
                const float fy = ny - (float(by) + 0.5f);
                const float ft = nt - float(bt);
                for (int ey = 0; ey < 2; ++ey) {
                    const int row = by + ey + 2;
                    if (row < 0 || row > 3)
                        continue;
                    const float wy = std::fabs(1.0f - float(ey) - fy);
                    for (int ex = 0; ex < 2; ++ex) {
                        const int column = bx + ex + 2;
                        if (column < 0 || column > 3)
                            continue;
                        const float wxy = weight * std::fabs(1.0f - float(ex) - fx) * wy;
                        float *bins = values + row * 32 + column * 8;
                        bins[bt % 8] += wxy * (1.0f - ft);
                        bins[(bt + 1) % 8] += wxy * ft;
                    }
                }
            }
        }
        Keypoint keypoint = candidate;
        keypoint.orientation = theta;
        keypoint.itsOriFV.resize(descriptorLength);
        SiftQuantizeDescriptor(values, keypoint.itsOriFV.data());
        m_keypoints.push_back(std::move(keypoint));
    }
}

// --- Entry points -----------------------------------------------------------

SIFTObject *SiftCreate(const SiftImage *source)
{
    if (!source || source->kind != 0 || !source->pixels || source->width < 1 || source->height < 1
        || source->stride < 3 * std::int64_t(source->width))
        return nullptr;
    // Octave -1 doubles both sides; its pixel indexes stay within int.
    if (4 * std::int64_t(source->width) * source->height > std::numeric_limits<std::int32_t>::max())
        return nullptr;
    if (!zt::fitsInAvailableMemory(SIFTObject::WorkingBytes(source->width, source->height)))
        return nullptr;
    return new SIFTObject(*source);
}

void SiftDestroy(SIFTObject **object)
{
    if (!object)
        return;
    delete *object;
    *object = nullptr;
}

int SiftDetect(SIFTObject *object, int fromPercent, int toPercent, void *user, SiftProgressCallback progress)
{
    if (!object)
        return -2;
    object->SetProgress(user, progress);
    return object->Compute(fromPercent, toPercent);
}
