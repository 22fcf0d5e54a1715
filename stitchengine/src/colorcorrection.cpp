/*
 * Evens out the tones of neighbouring photos in two separate ways. CColorCorrection counts
 * histograms where neighbours overlap, picks a reference photo, gives it identity tables and works
 * outwards, building each photo's lookup tables from those of the neighbour before it; it writes
 * tables, not pixels. The order matters there, because a photo's tables must be finished before
 * the next photo is chained to them. MatchPairColors instead compares one image with its neighbour
 * under their masks and rewrites the image's pixels at once. Both leave the matching itself to
 * CHistogramMatcher.
 */
#include "colorcorrection.h"

#include "image.h"
#include "levellock.h"
#include "mask.h"
#include "panoengine.h"

#include <algorithm>
#include <cmath>

namespace {

// A pixel brighter than this (channel sum) is near white: clipped highlights
// carry no tone to match.
constexpr int nearWhite = 752;

// The start of a chain: with identity tables as the source, ChainTables gives the next photo its
// plain match.
void setIdentity(PanoImageEntry &entry)
{
    for (int v = 0; v < 256; ++v)
        entry.lutBlue[v] = entry.lutGreen[v] = entry.lutRed[v] = std::uint8_t(v);
}

// Channels run blue, green, red, the order in which OverlapHistograms fills each half of a pair.
std::uint8_t *lut(PanoImageEntry &entry, int channel)
{
    return channel == 0 ? entry.lutBlue : channel == 1 ? entry.lutGreen : entry.lutRed;
}

// The photo of set k along a chain of pairs: set 0 is the first photo, sets
// 2i - 1 and 2i both photo i.
int photoOfSet(int k)
{
    // Pair i holds photo i in set 2i and photo i + 1 in set 2i + 1. With three photos, sets 0, 1,
    // 2, 3 belong to photos 0, 1, 1, 2.
    return k == 0 ? 0 : (k - 1) / 2 + 1;
}

// A first or second choice over the sets, leaving out `skip` and `sibling`.
int chooseAmong(const std::vector<PanoToneSpread> &spread, int skip, int sibling)
{
    // While best is 0, the first set with a non-zero range is taken whatever its median. If there
    // is none, the answer is set 0, even when that set was to be left out.
    int chosen = 0, best = 0;
    for (int i = 0; i < int(spread.size()); ++i) {
        if (i == skip || i == sibling)
            continue;
        const int e = spread[std::size_t(i)].range;
        const int t = e / 10;
        const bool higher = spread[std::size_t(chosen)].median < spread[std::size_t(i)].median;
        // A clearly wider range wins alone; within about a tenth either way the brighter median
        // decides. Against a best of 200, a range of 230 wins outright (200 < 207), while 210 and
        // 190 win only with a higher median and 180 not at all. The best range can therefore
        // shrink along the way.
        const bool take = e > best ? (best < e - t || higher) : (e > best - t && higher);
        if (take) {
            chosen = i;
            best = e;
        }
    }
    return chosen;
}

} // namespace

PanoToneSpread ToneSpread(const std::uint32_t *blue, const std::uint32_t *green, const std::uint32_t *red)
{
    std::uint32_t grey[256];
    std::uint64_t total = 0;
    for (int v = 0; v < 256; ++v) {
        // The division drops remainders, so a value seen fewer than three times over all channels
        // counts as absent and cannot stretch the range.
        grey[v] = std::uint32_t((std::uint64_t(blue[v]) + green[v] + red[v]) / 3);
        total += grey[v];
    }
    int median = 0;
    // Stops at the first value where more than half of the pixels lie at or below it. Without any
    // pixels the loop runs to 256, which becomes 0 as a byte.
    for (std::uint64_t running = 0; median < 256; ++median) {
        running += grey[median];
        if (running > total / 2)
            break;
    }
    int low = 0;
    while (low < 256 && grey[low] == 0)
        ++low;
    int high = 255;
    while (high >= 0 && grey[high] == 0)
        --high;
    // Bytes, as compared: an empty set wraps to low 0, high 255.
    const auto byte = [](int v) { return std::uint8_t(v & 0xff); };
    // For an empty set the difference is -1 - 256 = -257, so its range wraps to 255.
    return PanoToneSpread { byte(median), byte(low), byte(high), byte(high - low) };
}

int ChooseReference(const std::vector<PanoPairHistograms> &pairs, int sets)
{
    // Each pair supplies two sets, so a larger request would read past the end of pairs.
    sets = std::clamp(sets, 0, int(pairs.size()) * 2);
    std::vector<PanoToneSpread> spread;
    for (int k = 0; k < sets; ++k) {
        const PanoPairHistograms &pair = pairs[std::size_t(k / 2)];
        // Even sets are the pair's first photo, in histograms 0 to 2; odd sets its second, in 3 to
        // 5.
        const int half = 3 * (k % 2);
        spread.push_back(ToneSpread(pair[half].data(), pair[half + 1].data(), pair[half + 2].data()));
    }
    if (sets == 0)
        return 0;
    const int first = chooseAmong(spread, -1, -1);
    // From three sets on, the first choice only decides which photo to leave out, and the second
    // choice is the answer.
    if (sets < 3)
        return first;
    // Leave out both sets of the first choice's photo.
    const int sibling = first == 0 || first == sets - 1 ? -1 : first % 2 == 0 ? first - 1 : first + 1;
    const int second = chooseAmong(spread, first, sibling);
    return second >= sets ? 0 : second;
}

// Fills out[0..2] from a and out[3..5] from b. The rectangles come from a's pair fields, so a must
// be the left or upper photo. out is cleared only after the checks, so on an error it keeps what
// it held.
int CColorCorrection::OverlapHistograms(
    PanoPairHistograms &out, PanoImageEntry &a, PanoImageEntry &b, int level, bool horizontal)
{
    const PanoPairFields fields = a.PairFields(horizontal);
    if (IsRectEmpty(&fields.overlap) || IsRectEmpty(&fields.overlapNext))
        return PanoFailure;
    PanoLevelLock lockA(a, level), lockB(b, level);
    if (!lockA.IsLocked() || !lockB.IsLocked())
        return PanoBadInput;
    for (auto &h : out)
        h.fill(0);
    const int scale = PanoLevelScale(level);
    const auto count = [&](CImage &image, const RECT &overlap, std::array<std::uint32_t, 256> *bins) {
        // The rectangles are in full-size pixels: at a scale of 4, left 402 and right 799 become
        // 100 and 199, the right one excluded. Clamping to the picture keeps the row pointers in
        // range.
        const int left = std::max(overlap.left / scale, 0), right = std::min(overlap.right / scale, image.Width());
        const int top = std::max(overlap.top / scale, 0), bottom = std::min(overlap.bottom / scale, image.Height());
        for (int y = top; y < bottom; ++y) {
            const std::uint8_t *p = image.Row(y) + 3 * left;
            for (int x = left; x < right; ++x, p += 3) {
                ++bins[0][p[0]];
                ++bins[1][p[1]];
                ++bins[2][p[2]];
            }
        }
    };
    count(lockA.Image(), fields.overlap, &out[0]);
    count(lockB.Image(), fields.overlapNext, &out[3]);
    return PanoOk;
}

bool CColorCorrection::Report(float percent)
{
    // A non-zero answer from PanoProgress means stop, and callers turn it into PanoCancelled. A
    // silent run reports nothing and so cannot be cancelled here.
    return !m_silent && PanoProgress(unsigned(std::trunc(percent + 0.5f)));
}

// Gives `to` the tables that carry its tones to the reference by way of `from`, whose tables must
// be final. fromIsA tells which half of the pair belongs to `from`.
int CColorCorrection::ChainTables(
    PanoImageEntry &from, PanoImageEntry &to, const PanoPairHistograms &pair, bool fromIsA)
{
    for (int c = 0; c < 3; ++c) {
        std::uint8_t match[256];
        const auto &reference = pair[std::size_t(fromIsA ? c : 3 + c)];
        const auto &toCorrect = pair[std::size_t(fromIsA ? 3 + c : c)];
        m_matcher.MatchChannel(reference.data(), toCorrect.data(), match);
        const std::uint8_t *source = lut(from, c);
        std::uint8_t *target = lut(to, c);
        // Two steps in one table: if 100 in `to` matches 110 in `from`, and `from` maps 110 to
        // 115, then 100 becomes 115.
        for (int v = 0; v < 256; ++v)
            target[v] = source[match[v]];
        m_progress += m_step;
        // On cancelling, the channels done so far keep their new tables while the rest keep their
        // old ones.
        if (Report(m_progress))
            return PanoCancelled;
    }
    return PanoOk;
}

int CColorCorrection::CorrectStrip(int level, bool horizontal)
{
    PanoImageGrid &grid = m_engine->grid;
    const int n = horizontal ? grid.cols : grid.rows;
    std::vector<PanoImageEntry *> photos;
    for (int i = 0; i < n; ++i) {
        PanoImageEntry *entry = horizontal ? grid.Item(i, 0) : grid.Item(0, i);
        // A strip has no way round a gap, so one missing photo ends the run before any table is
        // written.
        if (!entry)
            return PanoBadInput;
        photos.push_back(entry);
    }
    // Must come before the vector below, whose size n - 1 would turn into a huge number for n = 0.
    if (n < 1)
        return PanoOk;
    std::vector<PanoPairHistograms> stats(std::size_t(n - 1));
    // All overlaps are counted before any table changes, so a failure here leaves every photo's
    // tables as they were.
    for (int p = 0; p + 1 < n; ++p) {
        const int code = OverlapHistograms(
            stats[std::size_t(p)], *photos[std::size_t(p)], *photos[std::size_t(p) + 1], level, horizontal);
        if (code != PanoOk)
            return code;
    }

    // The first photo marked as colour reference is used, and the histograms choose only if none
    // is. A single photo has no pairs and becomes its own reference.
    const auto marked = std::find_if(photos.begin(), photos.end(), [](auto *e) { return e->colourReference != 0; });
    const int r = marked != photos.end() ? int(marked - photos.begin())
                                         : std::min(photoOfSet(ChooseReference(stats, 2 * (n - 1))), n - 1);
    setIdentity(*photos[std::size_t(r)]);
    // Shares the last 20 percent among the three channels of n - 1 photos: for five photos 20 /
    // 12, about 1.67 a channel.
    m_step = n > 1 ? 20.0f / float(3 * n - 3) : 0.0f;
    // Towards the start, the finished neighbour i + 1 is the second photo of pair i, hence false;
    // in the loop after this one it is the first photo of pair i - 1.
    for (int i = r - 1; i >= 0; --i)
        if (const int code
            = ChainTables(*photos[std::size_t(i) + 1], *photos[std::size_t(i)], stats[std::size_t(i)], false))
            return code;
    for (int i = r + 1; i < n; ++i)
        if (const int code
            = ChainTables(*photos[std::size_t(i) - 1], *photos[std::size_t(i)], stats[std::size_t(i) - 1], true))
            return code;
    return PanoOk;
}

// A ring is not chained: each photo gets identity tables. Five columns report 85, 90, 95 and 100
// percent.
int CColorCorrection::IdentityRing()
{
    PanoImageGrid &grid = m_engine->grid;
    for (int t = 0; t < grid.cols; ++t) {
        if (PanoImageEntry *entry = grid.Item(t, 0))
            setIdentity(*entry);
        if (t >= 1 && Report(80.0f + float(20 * t / std::max(grid.cols - 1, 1))))
            return PanoCancelled;
    }
    return PanoOk;
}

int CColorCorrection::CorrectGrid(int level)
{
    PanoImageGrid &grid = m_engine->grid;
    const int cols = grid.cols, rows = grid.rows;
    if (cols * rows == 0 || rows < 2)
        return PanoNoArrangement;

    // Horizontal pairs in slots y (cols - 1) + x; skipped pairs stay empty.
    const int perRow = cols - 1;
    // Skipped pairs must be all zeros, since ChooseReference reads every slot.
    std::vector<PanoPairHistograms> across(std::size_t(rows * perRow), PanoPairHistograms {});
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x + 1 < cols; ++x) {
            PanoImageEntry *a = grid.Item(x, y), *b = grid.Item(x + 1, y);
            if (!a || !b)
                continue;
            if (const int code = OverlapHistograms(across[std::size_t(y * perRow + x)], *a, *b, level, true))
                return code;
        }
    }

    int refCol = 0, refRow = 0;
    bool marked = false;
    for (int y = 0; y < rows && !marked; ++y)
        for (int x = 0; x < cols && !marked; ++x)
            if (const PanoImageEntry *e = grid.Item(x, y); e && e->colourReference) {
                refCol = x;
                refRow = y;
                marked = true;
            }
    // A single column has no horizontal pairs; without this test perRow = 0 would be a divisor
    // below. Its reference is then the top photo unless one is marked.
    if (!marked && perRow > 0) {
        const int k = ChooseReference(across, 2 * rows * perRow);
        refRow = k / (2 * perRow);
        // Each row owns 2 x perRow sets. With four columns, k = 9 gives row 1 and j = 3, the
        // second photo of that row's pair 1, so column 2.
        const int j = k % (2 * perRow);
        refCol = j == 0 ? 0 : (j - 1) / 2 + 1;
    }

    // Vertical pairs along the reference column only.
    std::vector<PanoPairHistograms> down(std::size_t(rows - 1), PanoPairHistograms {});
    for (int y = 0; y + 1 < rows; ++y) {
        PanoImageEntry *a = grid.Item(refCol, y), *b = grid.Item(refCol, y + 1);
        if (!a || !b)
            continue;
        if (const int code = OverlapHistograms(down[std::size_t(y)], *a, *b, level, false))
            return code;
    }

    if (PanoImageEntry *reference = grid.Item(refCol, refRow))
        setIdentity(*reference);
    // There are at least two rows here, so the divisor is at least 3.
    m_step = 20.0f / float(3 * cols * rows - 3);
    const auto chain
        = [&](int fromCol, int fromRow, int toCol, int toRow, const PanoPairHistograms &pair, bool fromIsA) {
              PanoImageEntry *from = grid.Item(fromCol, fromRow), *to = grid.Item(toCol, toRow);
              // A step with a missing photo at either end is skipped without an error and changes
              // no tables.
              return from && to ? ChainTables(*from, *to, pair, fromIsA) : int(PanoOk);
          };
    // The reference column goes first, because every row then starts from that column's finished
    // tables. From (1, 0) the photo at (3, 2) is reached through (1, 1), (1, 2) and (2, 2).
    for (int y = refRow - 1; y >= 0; --y)
        if (const int code = chain(refCol, y + 1, refCol, y, down[std::size_t(y)], false))
            return code;
    for (int y = refRow + 1; y < rows; ++y)
        if (const int code = chain(refCol, y - 1, refCol, y, down[std::size_t(y) - 1], true))
            return code;
    for (int y = 0; y < rows; ++y) {
        for (int x = refCol - 1; x >= 0; --x)
            if (const int code = chain(x + 1, y, x, y, across[std::size_t(y * perRow + x)], false))
                return code;
        for (int x = refCol + 1; x < cols; ++x)
            if (const int code = chain(x - 1, y, x, y, across[std::size_t(y * perRow + x - 1)], true))
                return code;
    }
    return PanoOk;
}

int CColorCorrection::Run(int level, bool silent)
{
    m_silent = silent;
    // Progress picks up at 80 percent; m_silent and m_progress must be set before the layout's
    // method starts reporting.
    m_progress = 80.0f;
    switch (m_engine->grid.layout) {
    case PanoLayoutRow:
        return CorrectStrip(level, true);
    case PanoLayoutColumn:
        return CorrectStrip(level, false);
    case PanoLayoutRing:
        return IdentityRing();
    case PanoLayoutGrid:
        return CorrectGrid(level);
    default:
        // Other layouts succeed with their tables untouched.
        return PanoOk;
    }
}

void PairHistograms(PairColorContext &context, const RECT &overlap, POINT originNeighbour, POINT originImage)
{
    for (auto &h : context.histograms)
        h.fill(0);
    const CImage &image = *context.image;
    const CImage &neighbour = *context.neighbour;
    for (int y = overlap.top; y < overlap.bottom; ++y) {
        // The overlap and both origins share one coordinate system; subtracting an origin gives a
        // position in that picture.
        const int iy = y - originImage.y, ny = y - originNeighbour.y;
        if (iy < 0 || iy >= image.Height() || ny < 0 || ny >= neighbour.Height())
            continue;
        for (int x = overlap.left; x < overlap.right; ++x) {
            const int ix = x - originImage.x, nx = x - originNeighbour.x;
            if (ix < 0 || ix >= image.Width() || nx < 0 || nx >= neighbour.Width())
                continue;
            // TestBit takes the row first, then the column. A pixel counts only where both masks
            // are set.
            if (!context.imageMask->TestBit(iy, ix) || !context.neighbourMask->TestBit(ny, nx))
                continue;
            const std::uint8_t *p = image.Row(iy) + 3 * ix;
            const std::uint8_t *q = neighbour.Row(ny) + 3 * nx;
            // One near-white pixel drops the pair from both histograms, so the two always count
            // the same number of pixels. A sum of 752 still counts; three times 251 makes 753 and
            // does not.
            if (p[0] + p[1] + p[2] > nearWhite || q[0] + q[1] + q[2] > nearWhite)
                continue;
            for (int c = 0; c < 3; ++c) {
                // Pixels are stored blue first but the bins run red, green, blue, hence 2 - c. The
                // neighbour fills bins 0 to 2, the image 3 to 5.
                ++context.histograms[std::size_t(c)][q[2 - c]];
                ++context.histograms[std::size_t(3 + c)][p[2 - c]];
            }
        }
    }
}

// Fits the image to its neighbour, which is only read. The tables come from the overlap alone but
// are applied to the whole image under its mask. As the pixels are changed in place, a second call
// would measure the corrected ones.
int MatchPairColors(PairColorContext &context, const RECT &overlap, POINT originNeighbour, POINT originImage)
{
    PairHistograms(context, overlap, originNeighbour, originImage);
    CHistogramMatcher matcher;
    std::uint8_t tables[3][256]; // red, green, blue
    for (int c = 0; c < 3; ++c)
        matcher.MatchChannel(
            context.histograms[std::size_t(c)].data(), context.histograms[std::size_t(3 + c)].data(), tables[c]);
    CImage &image = *context.image;
    for (int y = 0; y < image.Height(); ++y) {
        std::uint8_t *p = image.Row(y);
        for (int x = 0; x < image.Width(); ++x, p += 3) {
            if (!context.imageMask->TestBit(y, x))
                continue;
            // Near-white pixels, left out of the histograms, go through the tables like the
            // others.
            p[2] = tables[0][p[2]];
            p[1] = tables[1][p[1]];
            p[0] = tables[2][p[0]];
        }
    }
    return PanoOk;
}
