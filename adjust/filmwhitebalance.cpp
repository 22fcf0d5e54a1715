/*
 * Corrects the white of a BGR picture. A request's mode picks a temperature and tint, given,
 * preset or measured from the picture, which become a chromaticity and then a matrix and three
 * caps in linear light. These two results live in process-wide variables that the next selection
 * overwrites. filmAddWhiteBalance turns them into fixed-point tables owned by the row step it
 * queues, so a later selection does not alter a step already queued. The colour context must be
 * created first, because measuring and correcting both work on its 12-bit linear values.
 */
#include "filmwhitebalance.h"

#include "filmparallel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace {

// sRGB primaries adapted to D50. The four-decimal matrix builds the
// adaptation, the five-decimal one undoes it; the two are not interchangeable.
const FilmMat3 rgbToXyz { { 0.4361, 0.3851, 0.1431, 0.2225, 0.7169, 0.0606, 0.0139, 0.0971, 0.7141 } };
const FilmMat3 rgbToXyzFine { { 0.43607, 0.38515, 0.14307, 0.22249, 0.71687, 0.06061, 0.01392, 0.09708, 0.7141 } };
// Takes XYZ to the cone-like responses in which FilmBradfordMatrix scales one white to another.
const FilmMat3 bradford { { 0.8951, 0.2664, -0.1614, -0.7502, 1.7135, 0.0367, 0.0389, -0.0685, 1.0296 } };

// Tint units per unit of (u, v) distance along an isotherm. The sign makes a positive tint move
// against the line's direction: tint 150 is an offset of -0.05.
constexpr double TintScale = -3000.0;

// Robertson's isotemperature lines: reciprocal temperature (mired), u, v, slope.
struct Isotherm
{
    double r, u, v, t;
};
const Isotherm isotherms[31] = {
    { 0, 0.18006, 0.26352, -0.24341 },
    { 10, 0.18066, 0.26589, -0.25479 },
    { 20, 0.18133, 0.26846, -0.26876 },
    { 30, 0.18208, 0.27119, -0.28539 },
    { 40, 0.18293, 0.27407, -0.30470 },
    { 50, 0.18388, 0.27709, -0.32675 },
    { 60, 0.18494, 0.28021, -0.35156 },
    { 70, 0.18611, 0.28342, -0.37915 },
    { 80, 0.18740, 0.28668, -0.40955 },
    { 90, 0.18880, 0.28997, -0.44278 },
    { 100, 0.19032, 0.29326, -0.47888 },
    { 125, 0.19462, 0.30141, -0.58204 },
    { 150, 0.19962, 0.30921, -0.70471 },
    { 175, 0.20525, 0.31647, -0.84901 },
    { 200, 0.21142, 0.32312, -1.0182 },
    { 225, 0.21807, 0.32909, -1.2168 },
    { 250, 0.22511, 0.33439, -1.4512 },
    { 275, 0.23247, 0.33904, -1.7298 },
    { 300, 0.24010, 0.34308, -2.0637 },
    { 325, 0.24702, 0.34655, -2.4681 },
    { 350, 0.25591, 0.34951, -2.9641 },
    { 375, 0.26400, 0.35200, -3.5814 },
    { 400, 0.27218, 0.35407, -4.3633 },
    { 425, 0.28039, 0.35577, -5.3762 },
    { 450, 0.28863, 0.35714, -6.7262 },
    { 475, 0.29685, 0.35823, -8.5955 },
    { 500, 0.30505, 0.35907, -11.324 },
    { 525, 0.31320, 0.35968, -15.628 },
    { 550, 0.32129, 0.36011, -23.325 },
    { 575, 0.32931, 0.36038, -40.770 },
    { 600, 0.33724, 0.36051, -116.45 },
};

// Presets of modes 2..7: mode, temperature, tint.
const int presets[6][3]
    = { { 2, 5500, 10 }, { 3, 6500, 10 }, { 4, 7500, 10 }, { 5, 2850, 0 }, { 6, 3800, 21 }, { 7, 5500, 0 } };

// The process-wide white: linear (blue, green, red) to linear (blue, green,
// red), and the caps of blue, green and red as fractions of full scale.
FilmMat3 whiteBalanceMatrix;
// Zero until a white is first set, which would cap every channel to black; filmAddWhiteBalance
// therefore selects a white before it reads them.
double whiteBalanceCaps[3] = { 0, 0, 0 };

double decodeSrgb(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double encodeSrgb(double l)
{
    // The switch point 0.00304 is 0.03928 / 12.92, so this curve changes from line to power where
    // decodeSrgb does.
    return l <= 0.00304 ? 12.92 * l : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
}

// Returns null instead of throwing, so that the caller can answer with a status code. The elements
// are left uninitialised.
template <typename T> T *allocateArray(std::size_t count)
{
    return new (std::nothrow) T[count];
}

// Per input channel and code, its capped linear value times the matrix
// column, the three outputs side by side: a pixel costs nine table reads and
// six additions instead of three reads, three caps and nine multiplications,
// for the same sums. (Vector gathers of these reads measured slower than the
// plain loop, so it is not cloned per instruction set.)
struct WhiteBalanceTables
{
    // Indexed by input channel, code and output channel; the fourth value is zero padding. Terms
    // carry 10 fraction bits: a coefficient of 1 at full scale is 1024 x 4095 = 4193280, which
    // leaves 32-bit sums room for about 500 times that.
    std::int32_t terms[3][256][4];
    uchar encode[4096];
};

void whiteBalanceRow(uchar *p, int width, const WhiteBalanceTables &tables)
{
    const uchar *encode = tables.encode;
    // The three lookups depend on the old bytes, so the row pointers are taken before p is
    // written. With the identity matrix code 255 gives 4193280 >> 10 = 4095, which encodes back to
    // 255. Negative sums and sums past full scale are held to the ends of the encode table.
    for (int x = 0; x < width; ++x, p += 3) {
        const std::int32_t *b = tables.terms[0][p[0]], *g = tables.terms[1][p[1]], *r = tables.terms[2][p[2]];
        p[0] = encode[std::clamp((b[0] + g[0] + r[0]) >> 10, 0, 4095)];
        p[1] = encode[std::clamp((b[1] + g[1] + r[1]) >> 10, 0, 4095)];
        p[2] = encode[std::clamp((b[2] + g[2] + r[2]) >> 10, 0, 4095)];
    }
}

} // namespace

void FilmBuildLinearTable(std::uint16_t table[256])
{
    // Rounds to 12 bits, enough to keep dark codes apart: codes 1, 2 and 3 become 1, 2 and 4, and
    // the table of FilmBuildSrgbTable takes these back to 1, 2 and 3.
    for (int i = 0; i < 256; ++i)
        table[i] = std::uint16_t(int(decodeSrgb(i / 255.0) * 4095.0 + 0.5));
}

void FilmBuildSrgbTable(uchar table[4096])
{
    for (int i = 0; i < 4096; ++i)
        table[i] = uchar(int(encodeSrgb(i / 4095.0) * 255.0 + 0.5));
}

int FilmCreateColorContext(ColorContext **out)
{
    if (!out)
        return FilmBadContext;
    ColorContext *context = new (std::nothrow) ColorContext;
    if (!context)
        return FilmOutOfMemory;
    context->linearTable = allocateArray<std::uint16_t>(256);
    context->encodeTable = allocateArray<uchar>(4096);
    // Both allocations are tried before the check, so both pointers are set when the half-built
    // context is destroyed. The caller's pointer is written only on success.
    if (!context->linearTable || !context->encodeTable) {
        FilmDestroyColorContext(context);
        return FilmOutOfMemory;
    }
    FilmBuildLinearTable(context->linearTable);
    FilmBuildSrgbTable(context->encodeTable);
    *out = context;
    return FilmOk;
}

int FilmDestroyColorContext(ColorContext *context)
{
    if (context) {
        // Deleting a null array does nothing, which lets FilmCreateColorContext use this for a
        // context that got only one of its tables.
        delete[] context->linearTable;
        delete[] context->encodeTable;
        delete context;
    }
    return FilmOk;
}

// ---- 3 x 3 helpers -------------------------------------------------------

void FilmD50White(double xy[2])
{
    xy[0] = 0.3457;
    xy[1] = 0.3585;
}

void FilmMat3Set(
    FilmMat3 *out, double a, double b, double c, double d, double e, double f, double g, double h, double i)
{
    *out = FilmMat3 { { a, b, c, d, e, f, g, h, i } };
}

void FilmMat3Copy(FilmMat3 *out, const FilmMat3 *in)
{
    *out = *in;
}

void FilmMat3CopyReversed(FilmMat3 *out, const FilmMat3 *in)
{
    // Reversing all nine elements swaps the order of rows and columns at once, turning a red,
    // green, blue matrix into a blue, green, red one: element 0, red from red, lands at 8. The
    // copy allows out and in to be the same matrix.
    const FilmMat3 source = *in;
    for (int k = 0; k < 9; ++k)
        out->m[k] = source.m[8 - k];
}

void FilmMat3MulVec(double out[3], const FilmMat3 *m, const double v[3])
{
    // The vector is read before anything is written, so out may be v itself. Matrices are stored
    // row by row.
    const double a = v[0], b = v[1], c = v[2];
    for (int i = 0; i < 3; ++i)
        out[i] = m->m[3 * i] * a + m->m[3 * i + 1] * b + m->m[3 * i + 2] * c;
}

void FilmMat3Mul(FilmMat3 *out, const FilmMat3 *left, const FilmMat3 *right)
{
    // Collected apart from the operands, so out may be either of them. The right matrix acts first
    // on a vector.
    FilmMat3 result;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            result.m[3 * i + j] = left->m[3 * i] * right->m[j] + left->m[3 * i + 1] * right->m[3 + j]
                + left->m[3 * i + 2] * right->m[6 + j];
    *out = result;
}

void FilmMat3Scale(FilmMat3 *out, const FilmMat3 *in, double factor)
{
    for (int k = 0; k < 9; ++k)
        out->m[k] = in->m[k] * factor;
}

void FilmMat3Blend(FilmMat3 *out, double t, const FilmMat3 *a, const FilmMat3 *b)
{
    // A t of 1 gives a, 0 gives b; values outside that range extrapolate.
    for (int k = 0; k < 9; ++k)
        out->m[k] = t * a->m[k] + (1.0 - t) * b->m[k];
}

double FilmMat3MaxElement(const FilmMat3 *m)
{
    // The largest signed value, not the largest magnitude.
    return *std::max_element(m->m, m->m + 9);
}

double FilmVec3Max(const double v[3])
{
    return std::max({ v[0], v[1], v[2] });
}

void FilmMat3NormalizeRows(FilmMat3 *m)
{
    for (int i = 0; i < 3; ++i) {
        const double sum = m->m[3 * i] + m->m[3 * i + 1] + m->m[3 * i + 2];
        // A row whose sum is zero, tiny or negative stays as it is; 2, 1, 1 becomes 0.5, 0.25,
        // 0.25.
        if (sum > 1e-8)
            for (int j = 0; j < 3; ++j)
                m->m[3 * i + j] /= sum;
    }
}

int FilmMat3Invert(FilmMat3 *out, const FilmMat3 *in)
{
    // Inverts through cofactors: the first three also give the determinant, expanded along the top
    // row. A determinant below 1e-10 in magnitude returns 0 and leaves out untouched. The adjugate
    // is complete before out is written, so in and out may be the same.
    const double *a = in->m;
    const double c00 = a[4] * a[8] - a[5] * a[7];
    const double c01 = a[5] * a[6] - a[3] * a[8];
    const double c02 = a[3] * a[7] - a[4] * a[6];
    const double det = a[0] * c00 + a[1] * c01 + a[2] * c02;
    if (std::fabs(det) < 1e-10)
        return 0;
    const FilmMat3 adjugate { { c00, a[2] * a[7] - a[1] * a[8], a[1] * a[5] - a[2] * a[4], c01,
        a[0] * a[8] - a[2] * a[6], a[2] * a[3] - a[0] * a[5], c02, a[1] * a[6] - a[0] * a[7],
        a[0] * a[4] - a[1] * a[3] } };
    FilmMat3Scale(out, &adjugate, 1.0 / det);
    return 1;
}

void FilmXyzToXy(double xy[2], const double xyz[3])
{
    const double sum = xyz[0] + xyz[1] + xyz[2];
    if (sum > 0) {
        xy[0] = xyz[0] / sum;
        xy[1] = xyz[1] / sum;
    } else {
        // Black has no chromaticity, so it takes the D50 white rather than dividing by zero.
        FilmD50White(xy);
    }
}

void FilmXyToXyz(double xyz[3], const double xy[2])
{
    double x = xy[0], y = xy[1];
    // Both coordinates are raised to at least 0.01, which keeps the division by y below finite.
    if (x > 0.01) {
        y = std::max(y, 0.01);
    } else if (y > 0.01) {
        x = 0.01;
    } else {
        x = 0.01;
        y = 0.01;
    }
    // Shrinks the pair so that at least 0.01 remains for z, keeping Z positive.
    if (x + y > 0.99) {
        const double scale = 0.99 / (x + y);
        x *= scale;
        y *= scale;
    }
    // Scaled to Y = 1: the D50 pair 0.3457, 0.3585 becomes about 0.9643, 1, 0.8251.
    xyz[0] = x / y;
    xyz[1] = 1.0;
    xyz[2] = (1.0 - x - y) / y;
}

// ---- temperature, tint and chromaticity ----------------------------------

int FilmCctFromChromaticity(double out[2], const double xy[2])
{
    // Robertson's method: the chromaticity is moved to CIE 1960 (u, v), the isotherms are walked
    // from hot to cool until the point lies between two of them, and the temperature is
    // interpolated in mired. The distance along the line gives the tint.
    const double denominator = 1.5 - xy[0] + 6.0 * xy[1];
    const double u = 2.0 * xy[0] / denominator;
    const double v = 3.0 * xy[1] / denominator;

    double lastDistance = 0, lastDu = 0, lastDv = 0;
    for (int i = 1; i <= 30; ++i) {
        const Isotherm &row = isotherms[i];
        const double du = 1.0 / std::sqrt(1.0 + row.t * row.t);
        const double dv = row.t * du;
        // Signed distance from the isotherm, the cross product of its unit direction with the
        // offset. It is positive while the point lies on the cooler side, so the first value at or
        // below zero ends the search.
        double distance = (v - row.v) * du - (u - row.u) * dv;
        // The last line ends the search whatever the sign, so both results get a value.
        if (distance <= 0 || i == 30) {
            if (distance > 0)
                distance = 0; // beyond the last line
            distance = -distance;
            // The weight of the previous line. With distances 0.003 before and 0.001 past, f is
            // 0.25; between 200 and 225 mired that gives 218.75, or about 4571 K. At the first
            // line there is no earlier distance, so the result stays at 10 mired.
            const double f = i == 1 ? 0.0 : distance / (lastDistance + distance);
            const Isotherm &prev = isotherms[i - 1];
            out[0] = 1.0e6 / (prev.r * f + row.r * (1.0 - f));
            double dirU = du * (1.0 - f) + lastDu * f;
            double dirV = dv * (1.0 - f) + lastDv * f;
            // A mix of two unit vectors is shorter than one, so it is brought back to unit length
            // before the projection.
            const double length = std::sqrt(dirU * dirU + dirV * dirV);
            if (length > 0) {
                dirU /= length;
                dirV /= length;
            }
            const double uOnLine = prev.u * f + row.u * (1.0 - f);
            const double vOnLine = prev.v * f + row.v * (1.0 - f);
            // Projects the offset onto the isotherm's direction; -0.005 gives tint 15.
            out[1] = ((u - uOnLine) * dirU + (v - vOnLine) * dirV) * TintScale;
            break;
        }
        lastDistance = distance;
        lastDu = du;
        lastDv = dv;
    }
    return 1;
}

int FilmChromaticityFromCct(double xy[2], const double in[2])
{
    // The inverse of FilmCctFromChromaticity, for a nonzero temperature: 5000 K is 200 mired.
    const double r = 1.0e6 / in[0];
    const double offset = in[1] / TintScale;
    // The last interval serves when no line lies beyond r; from 600 mired on, f is zero or
    // negative and the line is extrapolated. Selected temperatures start at 2000 K, 500 mired, and
    // stay inside the table.
    int i = 29;
    for (int k = 0; k <= 29; ++k) {
        if (r < isotherms[k + 1].r) {
            i = k;
            break;
        }
    }
    const Isotherm &a = isotherms[i];
    const Isotherm &b = isotherms[i + 1];
    // The weight of the hotter line a. At 200 mired the interval is 200 to 225, f is 1 and only a
    // counts.
    const double f = (b.r - r) / (b.r - a.r);
    double u = a.u * f + b.u * (1.0 - f);
    double v = a.v * f + b.v * (1.0 - f);

    const double la = std::sqrt(1.0 + a.t * a.t), lb = std::sqrt(1.0 + b.t * b.t);
    double su = (1.0 / la) * f + (1.0 / lb) * (1.0 - f);
    double sv = (a.t / la) * f + (b.t / lb) * (1.0 - f);
    const double length = std::sqrt(su * su + sv * sv);
    if (length > 0) {
        su /= length;
        sv /= length;
    }
    u += offset * su;
    v += offset * sv;
    const double denominator = u - 4.0 * v + 2.0;
    xy[0] = 1.5 * u / denominator;
    xy[1] = v / denominator;
    return FilmOk;
}

int FilmEstimateWhiteChromaticity(double xy[2], const double neutral[3])
{
    // The white is the chromaticity of the neutral seen through the fixed
    // primaries; iterating towards it converges at the first step, so it is
    // computed once.
    double xyz[3];
    FilmMat3MulVec(xyz, &rgbToXyz, neutral);
    FilmXyzToXy(xy, xyz);
    return FilmOk;
}

int FilmEstimateTemperatureTint(int *temperature, int *tint, double gainRed, double gainGreen, double gainBlue)
{
    // A neutral grey is the reciprocal of the gains that make it even, in red, green, blue order
    // as rgbToXyz expects. Gains of 1 give about 0.3457, 0.3585, which rounds to 5000 K and tint
    // 10, the pair FilmSetWhiteBalance treats as neutral.
    const double neutral[3] = { 1.0 / gainRed, 1.0 / gainGreen, 1.0 / gainBlue };
    double xy[2];
    FilmEstimateWhiteChromaticity(xy, neutral);
    double cct[2];
    FilmCctFromChromaticity(cct, xy);
    // Rounds to the nearest 50 K: 5432 becomes 5450.
    const double t = std::clamp(double(int(cct[0] / 50.0 + 0.5)) * 50.0, 2000.0, 12000.0);
    const double n = std::clamp(std::round(cct[1]), -150.0, 150.0);
    *temperature = int(t);
    *tint = int(n);
    return FilmOk;
}

// ---- the process-wide matrix ---------------------------------------------

void FilmBradfordMatrix(FilmMat3 *out, const double fromXy[2], const double toXy[2])
{
    // Builds inverse(bradford) x scale x bradford, the matrix that carries XYZ values seen under
    // the first white to the second.
    double from[3], to[3], w1[3], w2[3];
    FilmXyToXyz(from, fromXy);
    FilmXyToXyz(to, toXy);
    FilmMat3MulVec(w1, &bradford, from);
    FilmMat3MulVec(w2, &bradford, to);
    // Only the diagonal is assigned, so the product relies on the other elements of a new FilmMat3
    // being zero.
    FilmMat3 scale;
    // The floor of 0.1 keeps each factor positive, so the scaling stays invertible.
    for (int k = 0; k < 3; ++k)
        scale.m[4 * k] = std::max(w2[k] / w1[k], 0.1);
    FilmMat3 inverse;
    FilmMat3Invert(&inverse, &bradford);
    FilmMat3 temp;
    FilmMat3Mul(&temp, &scale, &bradford);
    FilmMat3Mul(out, &inverse, &temp);
}

int FilmBuildWhiteBalanceMatrix(const double xy[2])
{
    double d50[2], d50Xyz[3];
    FilmD50White(d50);
    FilmXyToXyz(d50Xyz, d50);

    FilmMat3 adapt;
    // Adapts from D50 to the chosen white, the reverse of the correction; the result is inverted
    // further down.
    FilmBradfordMatrix(&adapt, d50, xy);
    FilmMat3 xyzToRgb;
    FilmMat3Invert(&xyzToRgb, &rgbToXyz);
    FilmMat3 q;
    FilmMat3Mul(&q, &xyzToRgb, &adapt);
    // The chosen white in linear red, green and blue. Dividing by its largest channel puts that
    // channel at exactly full scale.
    double s[3];
    FilmMat3MulVec(s, &q, d50Xyz);
    FilmMat3Scale(&q, &q, 1.0 / FilmVec3Max(s));

    FilmMat3 fineInverse, qInverse, f;
    FilmMat3Invert(&fineInverse, &rgbToXyzFine);
    FilmMat3Invert(&qInverse, &q);
    // Undoes q, which brings the chosen white back to D50, then returns to linear RGB, where D50
    // is close to 1, 1, 1.
    FilmMat3Mul(&f, &fineInverse, &qInverse);
    FilmMat3CopyReversed(&whiteBalanceMatrix, &f);

    // With q scaled, this is the brightest form of the chosen white. Capping the input there makes
    // a clipped 255, 255, 255 pixel count as that white and come out neutral instead of tinted.
    double caps[3];
    FilmMat3MulVec(caps, &q, d50Xyz);
    whiteBalanceCaps[0] = caps[2];
    whiteBalanceCaps[1] = caps[1];
    whiteBalanceCaps[2] = caps[0];
    return FilmOk;
}

int FilmSetWhiteBalance(int temperature, int tint)
{
    const double in[2] = { double(temperature), double(tint) };
    double xy[2];
    FilmChromaticityFromCct(xy, in);
    FilmBuildWhiteBalanceMatrix(xy);
    // This pair works out at about 0.3457, 0.3588, next to D50. The exact identity replaces the
    // near-identity just computed, so that neutral settings add no rounding of their own.
    if (temperature == 5000 && tint == 10) {
        FilmMat3Set(&whiteBalanceMatrix, 1, 0, 0, 0, 1, 0, 0, 0, 1);
        whiteBalanceCaps[0] = whiteBalanceCaps[1] = whiteBalanceCaps[2] = 1.0;
    }
    return FilmOk;
}

const FilmMat3 &filmWhiteBalanceMatrix()
{
    // Refers to the live matrix; the next selection changes what a held reference shows.
    return whiteBalanceMatrix;
}

const double *filmWhiteBalanceCaps()
{
    return whiteBalanceCaps;
}

int FilmWhiteBalanceProbe()
{
    // Runs the whole calculation for a warm and a cool white. The second one remains set
    // afterwards.
    FilmSetWhiteBalance(2850, 0);
    FilmSetWhiteBalance(7500, 10);
    return FilmOk;
}

// ---- grey world -----------------------------------------------------------

int FilmGrayWorldMeans(double *gainBlue, double *gainGreen, double *gainRed, const uchar *bgr, int width, int height,
    int stride, const std::uint16_t *linearTable)
{
    constexpr int Block = 128;
    // Only whole blocks count: the remainder at the right and bottom is ignored, and a picture
    // under 128 pixels on either side has none, which ends in gains of 1.
    const int across = width > 0 ? width / Block : 0;
    const int down = height > 0 ? height / Block : 0;
    const std::size_t blocks = std::size_t(across) * std::size_t(down);
    std::vector<double> sums;
    try {
        // Zeros matter beyond the summing: when there is no picture or table to read, the blocks
        // stay zero and are skipped below.
        sums.assign(blocks * 3, 0.0);
    } catch (const std::bad_alloc &) {
        return FilmOutOfMemory;
    }
    if (blocks > 0 && bgr && linearTable) {
        // Each band sums whole block rows, so no block is shared between threads.
        filmForRowBands(down, std::int64_t(across) * Block * Block, [&](int first, int end) {
            for (int by = first; by < end; ++by) {
                for (int bx = 0; bx < across; ++bx) {
                    double b = 0, g = 0, r = 0;
                    for (int y = by * Block; y < (by + 1) * Block; ++y) {
                        const uchar *p = bgr + std::ptrdiff_t(y) * stride + std::ptrdiff_t(bx) * Block * 3;
                        for (int x = 0; x < Block; ++x, p += 3) {
                            b += linearTable[p[0]];
                            g += linearTable[p[1]];
                            r += linearTable[p[2]];
                        }
                    }
                    double *s = &sums[(std::size_t(by) * across + bx) * 3];
                    s[0] = b;
                    s[1] = g;
                    s[2] = r;
                }
            }
        });
    }

    // Prefer blocks that are roughly neutral already; widen the window when
    // none is, and take every block as a last resort.
    const double windows[2][2] = { { 0.5, 2.0 }, { 0.3, 3.0 } };
    double meanBlue = 0, meanGreen = 0, meanRed = 0;
    std::size_t counted = 0;
    for (int pass = 0; pass < 3 && counted == 0; ++pass) {
        double sb = 0, sg = 0, sr = 0;
        for (std::size_t i = 0; i < blocks; ++i) {
            const double b = sums[3 * i], g = sums[3 * i + 1], r = sums[3 * i + 2];
            // A block without blue or red would divide by zero in the ratios.
            if (std::fabs(b) < 1e-6 || std::fabs(r) < 1e-6)
                continue;
            // A block with green / blue 2.4 fails the first window and passes the second. The loop
            // stops after the first pass that accepts a block, and the third pass applies no
            // window.
            if (pass < 2) {
                const double gb = g / b, gr = g / r;
                const double lo = windows[pass][0], hi = windows[pass][1];
                if (!(gb > lo && gb < hi && gr > lo && gr < hi))
                    continue;
            }
            sb += b;
            sg += g;
            sr += r;
            ++counted;
        }
        if (counted > 0) {
            const double pixels = double(counted) * Block * Block;
            meanBlue = sb / pixels;
            meanGreen = sg / pixels;
            meanRed = sr / pixels;
        }
    }
    if (counted == 0)
        meanBlue = 1;

    if (meanBlue == 0)
        meanBlue = 1;
    // Means of zero become 1 so that the gains can be divided. When no block counted, all three
    // end at 1.
    if (meanGreen != 0) {
        if (meanRed == 0)
            meanRed = 1;
    } else if (meanRed != 0) {
        meanGreen = 1;
    } else {
        meanGreen = 1;
        meanRed = 1;
    }
    // The strongest channel keeps gain 1 and the others are raised to it: means 1000, 2000, 1600
    // give 2, 1 and 1.25.
    const double largest = std::max({ meanBlue, meanGreen, meanRed });
    *gainBlue = largest / meanBlue;
    *gainGreen = largest / meanGreen;
    *gainRed = largest / meanRed;
    return FilmOk;
}

// ---- applying ---------------------------------------------------------------

int FilmSelectWhiteBalance(int mode, int temperature, int tint, const uchar *bgr, int width, int height, int stride,
    const std::uint16_t *linearTable)
{
    // The neutral pair, kept by a mode that matches no branch and by a failed measurement.
    int t = 5000, n = 10;
    if (mode == WhiteBalanceGrayWorld) {
        double gainBlue, gainGreen, gainRed;
        // Without a measurement there is nothing to correct towards: neutral.
        if (FilmGrayWorldMeans(&gainBlue, &gainGreen, &gainRed, bgr, width, height, stride, linearTable) == FilmOk) {
            FilmEstimateTemperatureTint(&t, &n, gainRed, gainGreen, gainBlue);
            // A measured white is held to a narrower range than a given one, so a picture
            // dominated by one colour cannot pull the correction to an extreme.
            t = std::clamp(t, 3800, 8500);
            n = std::max(n, 0);
        }
    } else if (mode == WhiteBalanceGiven) {
        t = std::clamp(temperature, 2000, 12000);
        n = std::clamp(tint, -150, 150);
    } else if (mode >= WhiteBalancePreset5500 && mode <= WhiteBalancePreset5500Tint0) {
        // Preset rows start at mode 2, so mode 5 reads row 3: 2850 K, tint 0.
        t = presets[mode - 2][1];
        n = presets[mode - 2][2];
    }
    FilmSetWhiteBalance(t, n);
    return FilmOk;
}

int filmAddWhiteBalance(
    FilmRowOps &ops, ColorContext *context, const WhiteBalanceRequest *request, const FilmImage *image)
{
    // An unknown mode would index past the preset table: refuse it.
    if (!context || !context->linearTable || !context->encodeTable || !request || request->mode < 0
        || request->mode > WhiteBalanceGiven)
        return FilmBadContext;
    // Nothing is queued for a picture that cannot be walked, though the status is still success.
    if (!image || !filmBgrUsable(image->data, image->width, image->height, image->stride))
        return FilmOk;
    // The grey-world measurement reads the picture as it lies in memory, without the steps already
    // waiting in the chain.
    FilmSelectWhiteBalance(request->mode, request->temperature, request->tint, image->data, image->width, image->height,
        image->stride, context->linearTable);

    // Coefficients in units of 1/1024; the shift by 10 in whiteBalanceRow takes the scale out
    // again.
    int m[9];
    for (int k = 0; k < 9; ++k)
        m[k] = int(1024.0 * whiteBalanceMatrix.m[k] + 0.5);
    // Caps on the same 0..4095 scale as the linear table. A negative blue or red cap, possible for
    // a white outside the primaries, is held at 0.
    const int caps[3] = { whiteBalanceCaps[0] < 0 ? 0 : int(whiteBalanceCaps[0] * 4095.0 + 0.5),
        int(whiteBalanceCaps[1] * 4095.0 + 0.5),
        whiteBalanceCaps[2] < 0 ? 0 : int(whiteBalanceCaps[2] * 4095.0 + 0.5) };

    // A byte table just before the correction folds into its lookups.
    uchar codes[256];
    // Points into the chain's last entry, so its 256 bytes must be copied before dropLastTable
    // destroys them.
    const uchar *before = ops.lastTable();
    for (int v = 0; v < 256; ++v)
        codes[v] = before ? before[v] : uchar(v);
    ops.dropLastTable();
    // Shared because the step outlives this call and copies of a std::function would otherwise
    // each duplicate the 16 KB of tables.
    auto tables = std::make_shared<WhiteBalanceTables>();
    for (int in = 0; in < 3; ++in)
        for (int v = 0; v < 256; ++v) {
            // The cap acts on the input channel before the matrix mixes the channels; afterwards
            // it could no longer keep clipped pixels neutral.
            const int linear = std::min<int>(context->linearTable[codes[v]], caps[in]);
            for (int out = 0; out < 3; ++out)
                tables->terms[in][v][out] = m[3 * out + in] * linear;
            tables->terms[in][v][3] = 0;
        }
    std::copy(context->encodeTable, context->encodeTable + 4096, tables->encode);
    ops.add([tables](uchar *p, int width, int) { whiteBalanceRow(p, width, *tables); });
    return FilmOk;
}

int FilmApplyWhiteBalance(ColorContext *context, const WhiteBalanceRequest *request, const FilmImage *image)
{
    FilmRowOps ops;
    const int status = filmAddWhiteBalance(ops, context, request, image);
    // A queued step means the image was present and usable, so it is dereferenced only then.
    if (!ops.empty())
        ops.run(image->data, image->data, image->width, image->height, image->stride);
    return status;
}

// ---- whole-picture transfer -----------------------------------------------

namespace {

int mapSrgb8(uchar *bgr, int width, int height, int stride, double (*curve)(double))
{
    if (!filmBgrUsable(bgr, width, height, stride))
        return FilmPixelOk;
    uchar table[256];
    // The clamp keeps the conversion to a byte in range at the ends of the curve.
    for (int i = 0; i < 256; ++i)
        table[i] = uchar(int(std::clamp(curve(i / 255.0), 0.0, 1.0) * 255.0 + 0.5));
    for (int y = 0; y < height; ++y) {
        uchar *p = bgr + std::ptrdiff_t(y) * stride;
        // Stops at the last pixel, so padding bytes keep their values.
        for (int i = 0; i < width * 3; ++i)
            p[i] = table[p[i]];
    }
    return FilmPixelOk;
}

} // namespace

int FilmEncodeSrgb8(uchar *bgr, int width, int height, int stride)
{
    return mapSrgb8(bgr, width, height, stride, encodeSrgb);
}

int FilmDecodeSrgb8(uchar *bgr, int width, int height, int stride)
{
    // Linear light in eight bits merges dark codes: 10 decodes to 1, which FilmEncodeSrgb8 turns
    // into 13.
    return mapSrgb8(bgr, width, height, stride, decodeSrgb);
}
