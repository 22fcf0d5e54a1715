/*
 * Places one photo on another by scoring every shift in a window, then retrying the promising ones
 * with the second photo slightly turned. The constructor does the preparation: edge strengths and
 * fine detail of both photos, a table of detail similarities and ten turned copies of B. Search
 * only reads these; it fills a grid of scores for the window, improves it from the turned copies
 * and settles on one peak. Straight and turned scoring both go through comparePixels and
 * ScoreSums, so their results can be compared directly.
 */
#include "coarsesearch.h"

#include "image.h"
#include "panocallbacks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

// Details from -226 to 226 make 453 values a side.
constexpr int tableSide = 2 * CCoarseSearch::DetailLimit + 1;
// Three channels agreeing by more than half of 3 x 256.
constexpr int strongMatch = 384;
// This becomes -1 once Score has divided by 256, against +3 for a pixel whose three channels agree
// fully.
constexpr int oneSidedEdge = -256;
// MakeFeatures caps magnitudes at 254 and interpolation cannot exceed its inputs, so 255 never
// appears as a real edge strength.
constexpr std::uint8_t outside = 255;

// The turns of B, in the order they are tried.
constexpr double turnDegrees[CCoarseSearch::TurnCount] = { 1, -1, 2, -2, 3, -3, 4, -4, 5, -5 };

// 10-bit bilinear sample of a plane at (px + u / 1024, py + v / 1024); the
// right (lower) samples are read only with a non-zero weight.
template <typename T> int bilinear(const T *plane, int stride, int step, int px, int py, int u, int v)
{
    // step is the distance between neighbouring values of one channel: 1 for magnitudes, 3 for the
    // interleaved details.
    const auto at = [&](int x, int y) { return int(plane[(std::ptrdiff_t(y) * stride + x) * step]); };
    const int p00 = at(px, py);
    // On the last column or row the weight in that direction is zero, so the early returns keep
    // the reads inside the plane.
    if (u == 0 && v == 0)
        return p00;
    if (u == 0)
        return (p00 * (1024 - v) + v * at(px, py + 1)) >> 10;
    if (v == 0)
        return ((1024 - u) * p00 + u * at(px + 1, py)) >> 10;
    const int top = (1024 - u) * p00 + u * at(px + 1, py);
    const int bottom = (1024 - u) * at(px, py + 1) + u * at(px + 1, py + 1);
    // Two 10-bit weights have been multiplied in, hence the shift by 20. Inputs within ±255 keep
    // the sum below 2^28, well inside an int.
    return (top * (1024 - v) + v * bottom) >> 20;
}

// The running sums of one score.
struct ScoreSums
{
    std::int64_t sum = 0;
    int counted = 0;
    int strong = 0;

    // The integer division drops the fraction before scaling: a sum of 1000 over 3 pixels gives
    // 333 / 256, about 1.30. With nothing counted the score is 0, which still ranks above a shift
    // with a negative score.
    double Score() const { return counted > 0 ? double(sum / counted) / 256.0 : 0.0; }
};

// One pixel pair: both edges add the similarity of their details, one edge
// alone -256, no edge nothing. table points at T[0][0] of rows tableSide long.
inline void comparePixels(const std::int16_t *table, int threshold, int magA, const std::int16_t *detailA, int magB,
    const std::int16_t *detailB, ScoreSums &sums)
{
    // The comparison is strict, so at the default threshold of 26 a magnitude of 27 is the first
    // to count as an edge.
    const bool edgeA = magA > threshold, edgeB = magB > threshold;
    if (edgeA && edgeB) {
        int value = 0;
        for (int c = 0; c < 3; ++c) {
            // A lone 255 among eight zeros has the detail 255 - 28 = 227, one past the table's
            // limit; without the clamp the index would leave its row.
            const int a = std::clamp(int(detailA[c]), -CCoarseSearch::DetailLimit, CCoarseSearch::DetailLimit);
            const int b = std::clamp(int(detailB[c]), -CCoarseSearch::DetailLimit, CCoarseSearch::DetailLimit);
            value += table[a * tableSide + b];
        }
        sums.sum += value;
        sums.strong += value > strongMatch ? 1 : 0;
        ++sums.counted;
    } else if (edgeA || edgeB) {
        // A one-sided edge also enters the divisor, so structure seen in only one photo pulls the
        // average down.
        sums.sum += oneSidedEdge;
        ++sums.counted;
    }
}

} // namespace

CoarseFeatures CCoarseSearch::MakeFeatures(const CImage &image)
{
    CoarseFeatures f;
    // An unsuitable image leaves width and height at 0. Turn then returns an empty grid and both
    // scoring loops find no pixels, so every shift scores 0.
    if (image.BitCount() != 24 || !image.bits)
        return f;
    const int w = image.Width(), h = image.Height();
    f.width = w;
    f.height = h;
    f.magnitude.assign(std::size_t(w) * std::size_t(h), 0);
    f.detail.assign(std::size_t(w) * std::size_t(h) * 3, 0);
    const auto value
        = [&](int x, int y, int c) { return int(image.Row(std::clamp(y, 0, h - 1))[3 * std::clamp(x, 0, w - 1) + c]); };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int strongest = 0;
            // The magnitude is taken from the strongest channel, not from their sum, so an edge
            // visible in one colour only still counts in full.
            for (int c = 0; c < 3; ++c) {
                // Sobel over the 3 x 3 neighbourhood, the border repeated.
                const int gx = value(x + 1, y - 1, c) + 2 * value(x + 1, y, c) + value(x + 1, y + 1, c)
                    - value(x - 1, y - 1, c) - 2 * value(x - 1, y, c) - value(x - 1, y + 1, c);
                const int gy = value(x - 1, y + 1, c) + 2 * value(x, y + 1, c) + value(x + 1, y + 1, c)
                    - value(x - 1, y - 1, c) - 2 * value(x, y - 1, c) - value(x + 1, y - 1, c);
                strongest = std::max(strongest, std::abs(gx) + std::abs(gy));

                // Detail: the value less the mean of its neighbourhood within the photo.
                int sum = 0, n = 0;
                // n ends at 9 inside the photo, 6 along a side and 4 in a corner, because these
                // loops stop at the border instead of repeating it as the Sobel does.
                for (int yy = std::max(y - 1, 0); yy <= std::min(y + 1, h - 1); ++yy)
                    for (int xx = std::max(x - 1, 0); xx <= std::min(x + 1, w - 1); ++xx, ++n)
                        sum += value(xx, yy, c);
                f.detail[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3 + std::size_t(c)]
                    = std::int16_t(value(x, y, c) - sum / n);
            }
            // Halving and capping fit the strength into a byte: a gradient sum of 54 is stored as
            // 27, and 508 or more as 254, which leaves 255 free as the outside mark.
            f.magnitude[std::size_t(y) * std::size_t(w) + std::size_t(x)] = std::uint8_t(std::min(strongest >> 1, 254));
        }
    }
    return f;
}

// Works backwards from the result: the turned corners give the bounding box, then each cell of
// that box is turned back into B and sampled there. Going through the target cells leaves no
// holes, which pushing B's pixels forward could do. Coordinates are relative to B's centre until
// cx and cy are added.
RotatedFeatures CCoarseSearch::Turn(const CoarseFeatures &b, double angle)
{
    RotatedFeatures r;
    r.angle = angle;
    r.edgeThreshold = b.edgeThreshold;
    if (b.width < 1 || b.height < 1)
        return r;
    const double c = std::cos(angle), s = std::sin(angle);
    const double cx = (b.width - 1) / 2.0, cy = (b.height - 1) / 2.0;
    // The corners turned by x' = x cos a + y sin a, y' = -x sin a + y cos a.
    const double xs[2] = { -cx, b.width - 1 - cx }, ys[2] = { -cy, b.height - 1 - cy };
    r.minX = r.minY = 1e300;
    r.maxX = r.maxY = -1e300;
    for (double x : xs) {
        for (double y : ys) {
            const double tx = x * c + y * s, ty = -x * s + y * c;
            r.minX = std::min(r.minX, tx);
            r.maxX = std::max(r.maxX, tx);
            r.minY = std::min(r.minY, ty);
            r.maxY = std::max(r.maxY, ty);
        }
    }
    // One column is for counting both ends, the other covers the fraction that int() cuts off: an
    // extent of 4.3 gives 6 columns, at offsets 0 to 5.
    r.width = int(r.maxX - r.minX + 2);
    r.height = int(r.maxY - r.minY + 2);
    r.magnitude.assign(std::size_t(r.width) * std::size_t(r.height), outside);
    r.detail.assign(std::size_t(r.width) * std::size_t(r.height) * 3, 0);
    for (int row = 0; row < r.height; ++row) {
        const double yr = r.minY + row;
        for (int col = 0; col < r.width; ++col) {
            const double xr = r.minX + col;
            // This is the inverse of the corner formula above; the two signs of s must change
            // together.
            const double sx = xr * c - yr * s + cx, sy = xr * s + yr * c + cy;
            // Cells that fall outside B keep the 255 they were filled with, which TurnedScore
            // skips.
            if (!(sx >= 0.0 && sx <= b.width - 1 && sy >= 0.0 && sy <= b.height - 1))
                continue;
            const int px = int(sx), py = int(sy);
            // A weight can round up to 1024, which takes the next sample whole. That sample
            // exists: a non-zero fraction means px lies before the last column, and likewise for
            // py.
            const int u = int((sx - px) * 1024 + 0.5), v = int((sy - py) * 1024 + 0.5);
            const std::size_t cell = std::size_t(row) * std::size_t(r.width) + std::size_t(col);
            r.magnitude[cell] = std::uint8_t(bilinear(b.magnitude.data(), b.width, 1, px, py, u, v));
            for (int k = 0; k < 3; ++k)
                r.detail[cell * 3 + std::size_t(k)]
                    = std::int16_t(bilinear(b.detail.data() + k, b.width, 3, px, py, u, v));
        }
    }
    return r;
}

// m_turned is filled in the body because Turn reads m_b, which must be complete by then.
CCoarseSearch::CCoarseSearch(const CImage &a, const CImage &b)
    : m_a(MakeFeatures(a))
    , m_b(MakeFeatures(b))
    , m_similarity(std::size_t(tableSide) * tableSide, 0)
{
    // Only the pair (0, 0) would divide by zero; the other pairs with a zero detail come to 0
    // anyway, the value already stored. For 10 and 20 the entry is 512 x 200 / 500 = 204.
    for (int x = -DetailLimit; x <= DetailLimit; ++x)
        for (int y = -DetailLimit; y <= DetailLimit; ++y)
            if (x != 0 && y != 0)
                m_similarity[std::size_t(x + DetailLimit) * tableSide + std::size_t(y + DetailLimit)]
                    = std::int16_t(512 * x * y / (x * x + y * y));
    for (int i = 0; i < TurnCount; ++i)
        m_turned[i] = Turn(m_b, turnDegrees[i] * std::numbers::pi / 180.0);
}

const std::int16_t *CCoarseSearch::Table() const
{
    // The middle element of the table, so callers may index it with negative details as long as
    // both stay within ±226.
    return m_similarity.data() + DetailLimit * tableSide + DetailLimit;
}

int CCoarseSearch::Similarity(int a, int b) const
{
    a = std::clamp(a, -DetailLimit, DetailLimit);
    b = std::clamp(b, -DetailLimit, DetailLimit);
    return Table()[a * tableSide + b];
}

double CCoarseSearch::StraightScore(int dx, int dy, int *strong) const
{
    // The overlap less a one-pixel border of both photos.
    const int x0 = std::max(1, dx + 1), x1 = std::min(dx + m_b.width - 2, m_a.width - 2);
    const int y0 = std::max(1, dy + 1), y1 = std::min(dy + m_b.height - 2, m_a.height - 2);
    const std::int16_t *table = Table();
    ScoreSums sums;
    for (int y = y0; y <= y1; ++y) {
        const std::size_t rowA = std::size_t(y) * std::size_t(m_a.width);
        const std::size_t rowB = std::size_t(y - dy) * std::size_t(m_b.width);
        for (int x = x0; x <= x1; ++x) {
            const std::size_t a = rowA + std::size_t(x), b = rowB + std::size_t(x - dx);
            comparePixels(table, m_a.edgeThreshold, m_a.magnitude[a], &m_a.detail[a * 3], m_b.magnitude[b],
                &m_b.detail[b * 3], sums);
        }
    }
    *strong = sums.strong;
    return sums.Score();
}

double CCoarseSearch::TurnedScore(int dx, int dy, int turn, int *strong) const
{
    // The shift joins the two centres here: A's pixel x meets the turned
    // grid's column x - (dx + cA + minX).
    const RotatedFeatures &r = m_turned[turn];
    // With A 101 wide, dx = 10 and minX = -51.3 this is trunc(10 + 50 - 51.3) = 8: the grid's
    // column 0 lies on A's column 8.
    const int offsetX = int(std::trunc(dx + (m_a.width - 1) / 2.0 + r.minX));
    const std::int16_t *table = Table();
    ScoreSums sums;
    for (int y = 0; y < m_a.height; ++y) {
        // The grid is already turned, so a row of A meets a single row of it and this is worked
        // out once per row.
        const int row = int(std::trunc(y - (m_a.height - 1) / 2.0 - dy - r.minY));
        if (row < 0 || row >= r.height)
            continue;
        const int xFirst = std::max(0, offsetX), xLast = std::min(m_a.width - 1, offsetX + r.width - 1);
        for (int x = xFirst; x <= xLast; ++x) {
            const std::size_t cell = std::size_t(row) * std::size_t(r.width) + std::size_t(x - offsetX);
            // This test must come before comparePixels, where 255 would pass for a strong edge of
            // B and add a penalty for pixels B does not have.
            if (r.magnitude[cell] == outside)
                continue;
            const std::size_t a = std::size_t(y) * std::size_t(m_a.width) + std::size_t(x);
            comparePixels(table, m_a.edgeThreshold, m_a.magnitude[a], &m_a.detail[a * 3], r.magnitude[cell],
                &r.detail[cell * 3], sums);
        }
    }
    *strong = sums.strong;
    return sums.Score();
}

int CCoarseSearch::Search(int *dx, int *dy, double *angle, RECT window, double *score) const
{
    const int columns = window.right - window.left + 1;
    const int rows = window.bottom - window.top + 1;
    *dx = (window.left + window.right) / 2;
    *dy = (window.top + window.bottom) / 2;
    *angle = 0.0;
    *score = 0.0;
    // An empty window reports success with its middle shift, no turn and score 0.
    if (columns < 1 || rows < 1)
        return PanoOk;
    // Scores are stored column by column, y running fastest.
    const auto index
        = [&](int x, int y) { return std::size_t(x - window.left) * std::size_t(rows) + std::size_t(y - window.top); };
    const auto inside
        = [&](int x, int y) { return x >= window.left && x <= window.right && y >= window.top && y <= window.bottom; };
    const auto interior
        = [&](int x, int y) { return window.left < x && x < window.right && window.top < y && y < window.bottom; };
    // S holds the best score of a shift so far, C the strong matches behind it and phi the turn
    // that gave it. The three are replaced together, since step 4 multiplies S by C and returns
    // phi.
    std::vector<double> S(std::size_t(columns) * std::size_t(rows));
    std::vector<int> C(S.size());
    std::vector<double> phi(S.size(), 0.0);

    // 1. Every shift straight.
    for (int x = window.left; x <= window.right; ++x)
        for (int y = window.top; y <= window.bottom; ++y)
            S[index(x, y)] = StraightScore(x, y, &C[index(x, y)]);
    // Lower than any real score, which cannot go below -3. A window less than three shifts wide or
    // high has no interior, so there the middle shift stays and the score comes out as -1024.
    double g = -1024.0;
    for (int x = window.left; x <= window.right; ++x) {
        for (int y = window.top; y <= window.bottom; ++y) {
            // Being strict, this keeps the first of equal scores: the smallest x, then the
            // smallest y.
            if (interior(x, y) && S[index(x, y)] > g) {
                g = S[index(x, y)];
                *dx = x;
                *dy = y;
            }
        }
    }

    // 2. Around every strict maximum of its 5 x 5 neighbourhood, the shifts
    // two across and one along are worth turning B for.
    std::vector<std::uint8_t> marked(S.size(), 0);
    for (int x = window.left; x <= window.right; ++x) {
        for (int y = window.top; y <= window.bottom; ++y) {
            // An equal neighbour is enough to rule a shift out, so a flat area of equal scores
            // marks nothing and costs no turned scoring.
            bool strict = true;
            for (int i = -2; i <= 2 && strict; ++i)
                for (int j = -2; j <= 2 && strict; ++j)
                    if ((i || j) && inside(x + i, y + j) && S[index(x + i, y + j)] >= S[index(x, y)])
                        strict = false;
            if (!strict)
                continue;
            // Up to 15 shifts a maximum; the flags make sure that a shift near two maxima is
            // scored only once.
            for (int i = -2; i <= 2; ++i)
                for (int j = -1; j <= 1; ++j)
                    if (inside(x + i, y + j))
                        marked[index(x + i, y + j)] = 1;
        }
    }

    // 3. The marked shifts with B turned: the turned scores first, then
    // taken in order.
    std::vector<POINT> turnedShifts;
    for (int x = window.left; x <= window.right; ++x)
        for (int y = window.top; y <= window.bottom; ++y)
            if (marked[index(x, y)])
                turnedShifts.push_back(POINT { x, y });
    std::vector<double> turnedScores(turnedShifts.size() * TurnCount);
    std::vector<int> turnedStrong(turnedScores.size());
    for (std::size_t i = 0; i < turnedShifts.size(); ++i)
        for (int t = 0; t < TurnCount; ++t) {
            const std::size_t k = i * TurnCount + std::size_t(t);
            turnedScores[k] = TurnedScore(turnedShifts[i].x, turnedShifts[i].y, t, &turnedStrong[k]);
        }
    for (std::size_t i = 0; i < turnedShifts.size(); ++i) {
        const int x = turnedShifts[i].x, y = turnedShifts[i].y;
        for (int t = 0; t < TurnCount; ++t) {
            const std::size_t k = i * TurnCount + std::size_t(t);
            const double u = turnedScores[k];
            // A turned copy must beat the straight score outright, and on a tie between turns the
            // earlier, no larger one stays.
            if (u > S[index(x, y)]) {
                S[index(x, y)] = u;
                C[index(x, y)] = turnedStrong[k];
                phi[index(x, y)] = m_turned[t].angle;
            }
            if (u > g && interior(x, y)) {
                g = u;
                *dx = x;
                *dy = y;
                *angle = m_turned[t].angle;
            }
        }
    }

    // 4, 5. Local maxima scoring near the best are weighed by their strong
    // matches as well: a shift with many pixels in close agreement beats a
    // slightly better average over few.
    const bool planar = PanoState().planarSwitch;
    // The bar lies below g for either sign. With g = 2.0 it is 0.6, or 1.8 in the planar case;
    // with g = -0.5 it is -1.0, or -0.55, since a negative g needs a factor above 1 to let other
    // shifts in.
    const double factor = g > 0.0 ? (planar ? 0.9 : 0.3) : g == 0.0 ? 0.0 : (planar ? 1.1 : 2.0);
    double retained = g;
    double retainedWeight = 0.0;
    bool any = false;
    if (window.left + 1 < window.right) {
        for (int x = window.left + 1; x < window.right; ++x) {
            for (int y = window.top + 1; y < window.bottom; ++y) {
                const double s = S[index(x, y)];
                // retained is 0 only when g is 0; the shift found so far then stands.
                if (!(s > factor * g) || retained == 0.0)
                    continue;
                // Unlike step 2, equal neighbours are allowed here, so a plateau keeps its
                // candidates. The window's border takes part in the comparison though it cannot
                // win.
                bool peak = true;
                for (int i = -1; i <= 1 && peak; ++i)
                    for (int j = -1; j <= 1 && peak; ++j)
                        if ((i || j) && inside(x + i, y + j) && S[index(x + i, y + j)] > s)
                            peak = false;
                if (!peak)
                    continue;
                const double weight = double(C[index(x, y)]) * s;
                // The first candidate is taken whatever its weight; after that 90 strong matches
                // at 1.0 (90) beat 40 at 1.2 (48). Below zero the products are negative, so of two
                // equal scores the smaller product has more strong matches. Candidates all share
                // the sign of g, so the two cases never mix.
                if (any && !(retained > 0.0 ? weight > retainedWeight : weight < retainedWeight))
                    continue;
                any = true;
                retainedWeight = weight;
                retained = s;
                *dx = x;
                *dy = y;
                *angle = phi[index(x, y)];
            }
        }
    }
    *score = retained;
    return PanoOk;
}
