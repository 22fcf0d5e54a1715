/*
 * Finds pairs of points that show the same spot in two images, given the keypoints of both.
 * SiftMatch runs the stages in order: nearest descriptors, Hough voting, RANSAC with a final
 * affine fit, then rounding to distinct pixel pairs. One list of matches is passed along and
 * thinned in place, and its order decides which matches survive the limits on removal and which of
 * two close pairs is kept. The matches point into the keypoints of both objects, so these must
 * stay alive and unchanged throughout.
 */
#include "SIFTAffine.h"

#include "rand15.h"
#include "solvers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr double pi = 3.14159265358979323846;
// Squared descriptor distance of an acceptable nearest neighbour.
constexpr std::int64_t maxBestDistance = 80000;
// Orientations further apart are not compared (no wrap at 2 pi).
constexpr float orientationGate = 0.2f;
// Hough voting runs above this many matches and never leaves fewer.
constexpr std::size_t houghFloor = 41;
// The factors 512, 64 and 8 in SiftHoughFilter are powers of this number and must change with it.
constexpr int cells = 8;
constexpr double ransacThreshold = 100.0; // squared pixels: within 10 pixels
constexpr double ransacConfidence = 0.95;
constexpr int ransacRounds = 500;
constexpr std::uint32_t ransacSeed = 2008;
constexpr int minimumPairs = 5;

// The two cells a vote at v (cell centres at 0.5 .. 7.5) is shared between
// and the share of each; values beyond the outer centres stay in the end cell.
struct Shares
{
    int cell[2];
    double share[2];
};

// At 2.3, between the centres 1.5 and 2.5, low is 1 and f is 0.8, so cell 1 gets 0.2 and cell 2
// gets 0.8. At the ends both halves name the same cell, so the shares still add up to 1.
Shares clampedShares(double v)
{
    if (v <= 0.5)
        return { { 0, 0 }, { 0.5, 0.5 } };
    if (v >= cells - 0.5)
        return { { cells - 1, cells - 1 }, { 0.5, 0.5 } };
    const double low = std::floor(v - 0.5);
    const double f = v - 0.5 - low;
    return { { int(low), int(low) + 1 }, { 1.0 - f, f } };
}

// As clampedShares, but the orientation axis is a circle: beyond the outer
// centres the vote is shared between the first and the last cell.
Shares circularShares(double v)
{
    // At 0.1 the first cell gets 0.6 and the last 0.4.
    if (v < 0.5)
        return { { 0, cells - 1 }, { 0.5 + v, 0.5 - v } };
    // At 7.8 the last cell gets 0.7 and the first 0.3.
    if (v >= cells - 0.5)
        return { { cells - 1, 0 }, { cells + 0.5 - v, v - (cells - 0.5) } };
    return clampedShares(v);
}

// Values of B minus those of A: position, sigma and orientation.
struct Differences
{
    double dx, dy, ds, dt;
};

Differences differences(const KeypointMatch &m)
{
    // One turn is added or taken off to bring the result into -pi .. pi: 6.2 - 0.1 = 6.1 becomes
    // about -0.18.
    double dt = double(m.b->orientation) - double(m.a->orientation);
    if (dt > pi)
        dt -= 2.0 * pi;
    else if (dt < -pi)
        dt += 2.0 * pi;
    return { double(m.b->x) - double(m.a->x), double(m.b->y) - double(m.a->y), double(m.b->sigma) - double(m.a->sigma),
        dt };
}

// Removes the items for which drop holds, in list order, until only keep remain.
template <typename Drop> void removeInOrder(std::vector<KeypointMatch> &matches, std::size_t keep, Drop drop)
{
    std::size_t size = matches.size();
    std::size_t out = 0;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        // Once only keep items remain, drop is no longer asked and the rest stay whatever it would
        // say: of 50 items with keep = 41, at most the first 9 that fail go. The index i is the
        // position before any removal, so callers can look it up in arrays parallel to the
        // original list.
        if (size > keep && drop(i)) {
            --size;
            continue;
        }
        matches[out++] = matches[i];
    }
    matches.resize(out);
}

} // namespace

bool SiftAffineMap::Fit(int n, const KeypointMatch *matches)
{
    if (n < 3) {
        *this = SiftAffineMap();
        return true;
    }
    // Two equations per match in p = (a, b, c, d, e, f):
    // (xA, yA, 0, 0, 1, 0) . p = xB and (0, 0, xA, yA, 0, 1) . p = yB.
    const int rows = 2 * n;
    std::vector<float> A(std::size_t(rows) * 6, 0.0f);
    std::vector<float> rhs(static_cast<std::size_t>(rows));
    for (int i = 0; i < n; ++i) {
        // Each match owns 12 floats, two rows of six; the coefficients not set here rely on the
        // zero fill above.
        float *x = A.data() + std::size_t(12) * i;
        float *y = x + 6;
        x[0] = matches[i].a->x;
        x[1] = matches[i].a->y;
        x[4] = 1.0f;
        y[2] = matches[i].a->x;
        y[3] = matches[i].a->y;
        y[5] = 1.0f;
        rhs[std::size_t(2) * i] = matches[i].b->x;
        rhs[std::size_t(2) * i + 1] = matches[i].b->y;
    }
    // Solved into a local array, so the map changes only after every check has passed.
    float p[6];
    if (!SolveLeastSquares(p, A.data(), rhs.data(), rows, 6))
        return false;
    for (float v : p)
        if (!std::isfinite(v))
            return false;
    // The negated comparison also rejects a NaN determinant, which overflowing products can give.
    if (!(std::fabs(p[0] * p[3] - p[1] * p[2]) > 1.0e-10f))
        return false;
    *this = SiftAffineMap { p[0], p[1], p[2], p[3], p[4], p[5] };
    return true;
}

RansacAffine::RansacAffine()
{
    zt::srand15(ransacSeed);
}

// Left squared to match ransacThreshold: a miss of 6 pixels across and 8 down gives 100.
double RansacAffine::Error(const KeypointMatch &match)
{
    const double xA = match.a->x, yA = match.a->y;
    const double ex = double(map.a) * xA + double(map.b) * yA + double(map.e) - double(match.b->x);
    const double ey = double(map.c) * xA + double(map.d) * yA + double(map.f) - double(match.b->y);
    return ex * ex + ey * ey;
}

// Stores the fit in map, which Error then measures against; after a failed fit map still holds the
// previous one.
bool RansacAffine::Fit(int n, const KeypointMatch *sample)
{
    return map.Fit(n, sample);
}

// Compares every keypoint of b with every one of a. Several keypoints of b may pick the same one
// of a; SiftPointPairs later drops such repeats.
std::vector<KeypointMatch> SiftNearestMatches(const SIFTObject &a, const SIFTObject &b)
{
    std::vector<KeypointMatch> matches;
    const std::vector<Keypoint> &ka = a.Keypoints();
    const std::vector<Keypoint> &kb = b.Keypoints();
    if (ka.empty() || kb.empty())
        return matches;
    // Starting value for both distances, as if every descriptor entry differed by 255. A lone
    // candidate keeps it as its second distance. Reading front() needs the check for empty lists
    // above.
    const std::int64_t worst = std::int64_t(ka.front().itsOriFV.size()) * 255 * 255;
    for (const Keypoint &q : kb) {
        std::int64_t best = worst, second = worst;
        const Keypoint *nearest = nullptr;
        for (const Keypoint &k : ka) {
            if (!(std::fabs(k.orientation - q.orientation) <= orientationGate))
                continue;
            const std::int64_t d = k.DistanceSquared(&q);
            // An equal distance goes to second, so two equally near neighbours make best and
            // second the same and the ratio test fails.
            if (d < best) {
                second = best;
                best = d;
                nearest = &k;
            } else {
                second = std::min(second, d);
            }
        }
        // The ratio 0.6 becomes 0.36 on squared distances, kept in integers: with second = 9000, a
        // best of 3000 passes (300000 < 324000) and 3500 does not.
        if (nearest && best <= maxBestDistance && 100 * best < 36 * second)
            matches.push_back(KeypointMatch { nearest, &q, std::int32_t(best), std::int32_t(second) });
    }
    return matches;
}

void SiftHoughFilter(std::vector<KeypointMatch> &matches)
{
    if (matches.size() <= houghFloor)
        return;
    std::vector<Differences> diffs;
    diffs.reserve(matches.size());
    Differences low { std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
        std::numeric_limits<double>::max(), 0.0 };
    Differences high { std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
        std::numeric_limits<double>::lowest(), 0.0 };
    for (const KeypointMatch &m : matches) {
        const Differences d = differences(m);
        diffs.push_back(d);
        // Orientation keeps 0 here because its axis has the fixed range -pi .. pi.
        low = { std::min(low.dx, d.dx), std::min(low.dy, d.dy), std::min(low.ds, d.ds), 0.0 };
        high = { std::max(high.dx, d.dx), std::max(high.dy, d.dy), std::max(high.ds, d.ds), 0.0 };
    }
    // The lower limits prevent a division by zero when all matches share the same difference.
    const double rangeX = std::max(high.dx - low.dx, 1.0);
    const double rangeY = std::max(high.dy - low.dy, 1.0);
    const double rangeS = std::max(high.ds - low.ds, 0.001);
    const double turn = 2.0 * pi;

    // Every match votes 1, spread linearly over the two nearest cells of
    // each of the four axes: 16 cells.
    std::vector<double> accumulator(std::size_t(cells) * cells * cells * cells, 0.0);
    for (const Differences &d : diffs) {
        // Each difference is mapped to 0 .. 8 along its axis, the scale on which the share
        // functions work.
        const Shares sx = clampedShares((d.dx - low.dx) * cells / rangeX);
        const Shares sy = clampedShares((d.dy - low.dy) * cells / rangeY);
        const Shares ss = clampedShares((d.ds - low.ds) * cells / rangeS);
        const Shares st = circularShares((d.dt + pi) * cells / turn);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 2; ++k)
                    for (int l = 0; l < 2; ++l)
                        accumulator[std::size_t(512 * sx.cell[i] + 64 * sy.cell[j] + 8 * ss.cell[k] + st.cell[l])]
                            += sx.share[i] * sy.share[j] * ss.share[k] * st.share[l];
    }
    // The first of equal totals wins.
    const std::size_t peak
        = std::size_t(std::max_element(accumulator.begin(), accumulator.end()) - accumulator.begin());
    // Undoes the index used for voting: peak 1234 gives cells 2, 3, 2 and 2.
    const int px = int(peak / 512), py = int(peak / 64 % 8), ps = int(peak / 8 % 8), pt = int(peak % 8);

    // Consistent: within one cell width of the peak cell's centre on every axis.
    auto near = [](double v, double low, double width, int cell) {
        // For cell 3 of width 10 this accepts 25 to 45 above low, around the centre at 35.
        return v >= low + (cell - 0.5) * width && v <= low + (cell + 1.5) * width;
    };
    removeInOrder(matches, houghFloor, [&](std::size_t i) {
        const Differences &d = diffs[i];
        const bool consistent = near(d.dx, low.dx, rangeX / cells, px) && near(d.dy, low.dy, rangeY / cells, py)
            && near(d.ds, low.ds, rangeS / cells, ps) && near(d.dt, -pi, turn / cells, pt);
        return !consistent;
    });
}

bool SiftPlausibleSimilarity(const SiftAffineMap &map)
{
    float a = map.a, b = map.b, c = map.c, d = map.d;
    const float det = a * d - b * c;
    if (!(std::fabs(det) > 1.0e-10f))
        return false;
    float sign = 1.0f;
    if (det < 0.0f) {
        a = -a;
        b = -b;
        c = -c;
        d = -d;
        sign = -1.0f;
    }
    // The rotation nearest the map, then the scale along each of its axes
    // and the shear between them.
    const float p = a + d, q = b - c;
    // This is zero when a = -d and b = c, as in a plain mroror image; the divisions then give NaN
    // and the last test rejects the map.
    const float h = std::sqrt(p * p + q * q);
    const float cosine = p / h, sine = q / h;
    // A map that doubles all lengths, whatever its rotation, gives sx = sy = 2 and k = 0.
    const float sx = a * cosine - c * sine;
    const float sy = d * cosine + b * sine;
    const float k = (a * sine + c * cosine) * sign / h;
    auto inRange = [](float s) { return std::fabs(s) >= 0.1f && std::fabs(s) <= 10.0f; };
    // Written so that NaN fails.
    return inRange(sx) && inRange(sy) && std::fabs(k / sx) <= 2.0f && std::fabs(k / sy) <= 2.0f;
}

bool SiftVerifyMatches(std::vector<KeypointMatch> &matches, SiftAffineMap &map)
{
    if (matches.size() <= 2)
        return false;
    SiftHoughFilter(matches);
    if (matches.size() > 3) {
        // RANSAC reads from a copy, so its items stay in place while the list itself is compacted
        // by the original indices.
        const std::vector<KeypointMatch> copy = matches;
        RansacAffine ransac;
        ransac.count = std::int32_t(copy.size());
        ransac.sampleSize = 3;
        ransac.items = copy.data();
        if (!ransac.Run(ransacThreshold, ransacConfidence, ransacRounds)) {
            matches.clear();
            return false;
        }
        // Keeps at least the three matches that the final fit needs for a real solution.
        removeInOrder(matches, 3, [&](std::size_t i) { return !ransac.inliers[i]; });
    }
    // Reset first, so a failed fit leaves the caller with the identity.
    map = SiftAffineMap();
    if (!map.Fit(int(matches.size()), matches.data()))
        return false;
    return SiftPlausibleSimilarity(map) && matches.size() >= 4;
}

std::vector<SiftPointPair> SiftPointPairs(
    const std::vector<KeypointMatch> &matches, int widthA, int heightA, int widthB, int heightB)
{
    std::vector<SiftPointPair> pairs;
    for (const KeypointMatch &m : matches) {
        // Adding a half and truncating rounds positive positions: 12.7 becomes 13. In a width of
        // 100 the columns 1 to 98 are accepted.
        const SiftPointPair pair { int(m.a->x + 0.5f), int(m.a->y + 0.5f), int(m.b->x + 0.5f), int(m.b->y + 0.5f) };
        if (!(pair.xA > 0 && pair.xA < widthA - 1 && pair.yA > 0 && pair.yA < heightA - 1 && pair.xB > 0
                && pair.xB < widthB - 1 && pair.yB > 0 && pair.yB < heightB - 1))
            continue;
        // Being close in just one region is enough to count as repeated. Only pairs already kept
        // are compared, so the earlier match wins: after (10, 10), a point at (11, 9) is dropped,
        // while (12, 10) may stay.
        const bool repeated = std::any_of(pairs.begin(), pairs.end(), [&pair](const SiftPointPair &earlier) {
            return (std::abs(earlier.xA - pair.xA) <= 1 && std::abs(earlier.yA - pair.yA) <= 1)
                || (std::abs(earlier.xB - pair.xB) <= 1 && std::abs(earlier.yB - pair.yB) <= 1);
        });
        if (!repeated)
            pairs.push_back(pair);
    }
    return pairs;
}

int SiftMatch(SIFTObject *a, SIFTObject *b, std::vector<SiftPointPair> &pairs)
{
    // Returns before pairs is cleared, so with a null object the caller's list is left as it was.
    if (!a || !b)
        return -2;
    pairs.clear();
    std::vector<KeypointMatch> matches = SiftNearestMatches(*a, *b);
    SiftAffineMap map;
    if (!SiftVerifyMatches(matches, map))
        return 0;
    pairs = SiftPointPairs(matches, a->Width(), a->Height(), b->Width(), b->Height());
    // Four matches can pass verification, yet five distinct pairs are needed here, and rounding or
    // the borders may have removed some.
    if (int(pairs.size()) < minimumPairs) {
        pairs.clear();
        return 0;
    }
    return int(pairs.size());
}
