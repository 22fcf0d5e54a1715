/*
 * Finds a seam through the overlap of two photos and blends photo A into photo B along it, writing
 * the result into B's pixels and mask in place. Init lends the images and has to come first; then
 * Find searches for a new seam, or FindPairSeam reroutes a stored one from its saved difference
 * map. Both reduce the overlap to a map in which the seam runs down the rows, so a seam along
 * columns works on a transposed map. Around the seam a band of 2 * halfBand + 1 columns is blended
 * in levels, one colour channel at a time, and A's pixels before the band are then copied over.
 * The seam, map, band planes and current channel are members that the steps hand on to one
 * another, so their order matters.
 */
#include "seamfinder.h"

#include "image.h"
#include "mask.h"
#include "panoengine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// A seam must cross at least this many rows to be used.
constexpr int minSeamRows = 32;
// Weights are fixed-point shares of photo A: 0 takes B alone, this value takes A alone.
constexpr std::int32_t allA = 4096;

// Half the band: an eighth of the map across, at least 128 pixels of the
// full-size photo, at most what leaves the band inside the map.
int HalfBand(int across, int workLevel)
{
    // At workLevel 0 a map 2000 across gives max(128, 250) = 250. One 100 across gives 128, cut to
    // 99 >> 1 = 49, so the band of 99 columns still fits.
    const int fullSize = 128 >> std::clamp(workLevel, 0, 7);
    return std::min(std::max(fullSize, across >> 3), (across - 1) >> 1);
}

// True means the user cancelled, as with PanoProgress itself; x is rounded to the nearest whole
// step.
bool Report(double x)
{
    return PanoProgress(unsigned(std::trunc(x + 0.5)));
}

// Reports from h to t as level k of 2 is done (single precision, as the
// whole blend run counts its steps).
bool ReportStep(int h, int t, int k)
{
    return PanoProgress(unsigned(std::trunc(float(h) + float(k) * float(t - h) / 2.0f)));
}

// Image and mask are both checked because their sizes may differ; a point has to exist in each.
bool Inside(const CImage &image, const CMask &mask, POINT p)
{
    return p.x >= 0 && p.y >= 0 && p.x < std::min(image.Width(), mask.Width())
        && p.y < std::min(image.Height(), mask.Height());
}

// One photo's pixels along one row of the map: map column c is the image's
// pixel (x0 + c, y0) for a seam along rows and (x0, y0 + c) for one along
// columns. Columns [from, to) lie inside the image and its mask.
class SideLine
{
public:
    // A row outside the image leaves the range [from, to) at 0, 0, so loops over it do nothing and
    // Contains refuses every column.
    SideLine(CImage &image, CMask &mask, const RECT &overlap, bool alongRows, int r)
        : m_image(image)
        , m_mask(mask)
        , m_alongRows(alongRows)
        , m_x0(alongRows ? overlap.left : overlap.left + r)
        , m_y0(alongRows ? overlap.top + r : overlap.top)
    {
        const int w = std::min(image.Width(), mask.Width()), h = std::min(image.Height(), mask.Height());
        const int fixed = alongRows ? m_y0 : m_x0, fixedSize = alongRows ? h : w;
        const int start = alongRows ? m_x0 : m_y0, size = alongRows ? w : h;
        if (fixed < 0 || fixed >= fixedSize)
            return;
        // A start of -5 in a size of 100 gives columns 5 to 104: the first five map columns lie
        // before the image. The max keeps the range empty rather than reversed when the start is
        // past the image's end.
        from = std::max(0, -start);
        to = std::max(from, size - start);
        m_pixelStep = alongRows ? 3 : image.stride;
        // The offset of map column 0, which may itself lie outside the image; only columns in
        // [from, to) give a usable pixel address. It is 64-bit so that large pictures do not
        // overflow it.
        m_pixel0 = std::int64_t(m_y0) * image.stride + 3 * std::int64_t(m_x0);
    }

    bool Contains(int c) const { return c >= from && c < to; }
    // For c in [from, to).
    std::uint8_t *Pixel(int c) const { return m_image.bits + (m_pixel0 + std::int64_t(c) * m_pixelStep); }
    bool Covered(int c) const { return m_alongRows ? m_mask.GetBit(m_y0, m_x0 + c) : m_mask.GetBit(m_y0 + c, m_x0); }
    void Cover(int c) const
    {
        if (m_alongRows)
            m_mask.SetBit(m_y0, m_x0 + c, true);
        else
            m_mask.SetBit(m_y0 + c, m_x0, true);
    }

    int from = 0;
    int to = 0;

private:
    CImage &m_image;
    CMask &m_mask;
    const bool m_alongRows;
    const int m_x0;
    const int m_y0;
    std::int64_t m_pixelStep = 0;
    std::int64_t m_pixel0 = 0;
};

// Takes a fresh work-file number into slot, removing the file it named.
int TakeNumber(PanoEngine &engine, std::int32_t &slot)
{
    // A negative slot means no file has been written yet.
    if (slot >= 0)
        engine.RemoveCacheFile(slot);
    slot = engine.cache.NewIndex();
    return slot;
}

} // namespace

// Fills 2 * halfBand + 1 weights for one band row. A marked row ramps from A to B over the
// low-difference run around the seam, whose lengths are left and right; an unmarked row switches
// at once, with the seam column already B's.
void SeamRowWeights(bool marked, int left, int right, int halfBand, std::int32_t *weights)
{
    const int m = halfBand;
    if (!marked) {
        for (int k = 0; k <= 2 * m; ++k)
            weights[k] = k < m ? allA : 0;
        return;
    }
    weights[m] = allA / 2;
    // With left = 1 and right = 2 the ramp is 3413, 2048, 1228, 409: the shares 0.83, 0.5, 0.3 and
    // 0.1 of 4096, truncated. Past the runs the weight is 4096 on A's side and 0 on B's.
    for (int k = 1; k <= m; ++k) {
        weights[m - k] = k <= left ? std::int32_t(std::trunc((0.5 + double(k) / (2 * left + 1)) * allA)) : allA;
        weights[m + k] = k <= right ? std::int32_t(std::trunc((0.5 - double(k) / (2 * right + 1)) * allA)) : 0;
    }
}

// Borrows the engine, images and masks, which must outlive the following Find or FindPairSeam, and
// drops whatever an earlier run left behind.
void CSeamFinder::Init(PanoEngine *engine, CImage *imageA, CMask *maskA, CImage *imageB, CMask *maskB)
{
    this->engine = engine;
    this->imageA = imageA;
    this->maskA = maskA;
    this->imageB = imageB;
    this->maskB = maskB;
    entry = nullptr;
    seam.clear();
    overlapA = overlapB = RECT {};
    alongRows = true;
    FreeBand();
    mapWidth = mapHeight = halfBand = bandWidth = bandRows = channel = 0;
    std::vector<std::uint16_t>().swap(map);
}

int CSeamFinder::SeamRowAt(int i) const
{
    return SeamFirstRow(seam) + i;
}

// Returns PanoOk with an empty seam, and both photos untouched, when the overlap is too small or
// too large or no usable seam exists. The overlap and both origins share one coordinate system;
// entry receives the seam and its work files and may be null.
int CSeamFinder::Find(const RECT &overlap, const RECT &originA, const RECT &originB, PanoImageEntry *entry,
    bool alongRows, int progressFrom, int progressTo)
{
    if (PanoProgress(unsigned(progressFrom)))
        return PanoCancelled;
    this->alongRows = alongRows;
    this->entry = entry;
    seam.clear();
    const std::int64_t width = std::int64_t(overlap.right) - overlap.left;
    const std::int64_t height = std::int64_t(overlap.bottom) - overlap.top;
    if (width <= 7 || height <= 7)
        return PanoOk;
    // The outline holds 16-bit rows and columns: a longer or wider map gets no seam.
    if ((alongRows ? height : width) > SeamMaxRows || (alongRows ? width : height) > SeamMaxColumns)
        return PanoOk;
    mapWidth = std::int32_t(width);
    mapHeight = std::int32_t(height);
    // The map is not transposed yet, so for a seam along columns its width across the seam is
    // still mapHeight.
    halfBand = HalfBand(alongRows ? mapWidth : mapHeight, engine->workLevel);
    overlapA = overlap;
    // From here on the overlap is in each photo's own pixels. It may start at negative values or
    // reach past the photo, which SideLine and BuildDifferenceMap clip.
    OffsetRect(&overlapA, -originA.left, -originA.top);
    overlapB = overlap;
    OffsetRect(&overlapB, -originB.left, -originB.top);

    // The search gets a tenth of the progress range and the blend the rest: 0 to 100 splits at 10.
    const int mid = progressFrom + (progressTo - progressFrom) / 10;
    if (const int code = OverlapStep(progressFrom, mid); code != PanoOk || seam.empty())
        return code;
    if (const int code = BlendRun(mid, progressTo); code != PanoOk)
        return code;
    return PanoProgress(unsigned(progressTo)) ? PanoCancelled : PanoOk;
}

// Builds the map, searches it, saves both and prepares the band. Saving comes before PrepareBand
// because that releases the map.
int CSeamFinder::OverlapStep(int from, int to)
{
    try {
        BuildDifferenceMap();
    } catch (const std::bad_alloc &) {
        return PanoMissingArgument;
    }
    if (PanoProgress(unsigned(from + (to - from) / 2)))
        return PanoCancelled;
    try {
        seam = SeamSearch(map.data(), mapWidth, mapHeight);
    } catch (const std::bad_alloc &) {
        seam.clear();
        return PanoMissingArgument;
    }
    // The band has two rows fewer than the seam has points, so this leaves at least 32 band rows.
    // A shorter seam is no error: Find stops there and nothing is blended.
    if (SeamCount(seam) < minSeamRows + 2) {
        seam.clear();
        return PanoOk;
    }
    if (const int code = SaveWork(); code != PanoOk) {
        seam.clear();
        return code;
    }
    PrepareBand();
    return PanoProgress(unsigned(to)) ? PanoCancelled : PanoOk;
}

// Needs the seam, halfBand and map in place. The map serves only to mark the band, so its memory
// is given back before the blend planes are allocated.
void CSeamFinder::PrepareBand()
{
    bandWidth = 2 * halfBand + 1;
    bandRows = SeamCount(seam) - 2;
    MarkBand();
    std::vector<std::uint16_t>().swap(map);
}

void CSeamFinder::BuildDifferenceMap()
{
    // Overlap pixel (x, y) is A's (overlapA.left + x, overlapA.top + y) and
    // B's likewise. Along columns the map is stored transposed: map row x,
    // column y.
    const int w = mapWidth, h = mapHeight;
    // w and h keep the untransposed overlap size for the loops below; the members now describe the
    // map as stored.
    if (!alongRows)
        std::swap(mapWidth, mapHeight);
    // Pixels that the loops skip, because one of the photos does not reach them, keep this value.
    map.assign(std::size_t(w) * std::size_t(h), SeamUncovered);
    // Columns of the overlap inside both images and masks.
    const int x0 = std::max({ 0, -overlapA.left, -overlapB.left });
    const int x1 = std::min({ w, std::min(imageA->Width(), maskA->Width()) - overlapA.left,
        std::min(imageB->Width(), maskB->Width()) - overlapB.left });
    for (int y = 0; y < h; ++y) {
        const int ay = overlapA.top + y, by = overlapB.top + y;
        if (ay < 0 || by < 0 || ay >= std::min(imageA->Height(), maskA->Height())
            || by >= std::min(imageB->Height(), maskB->Height()))
            continue;
        const std::uint8_t *rowA = imageA->Row(ay);
        const std::uint8_t *rowB = imageB->Row(by);
        const std::uint8_t *bitsA = maskA->Bits() + std::size_t(ay) * std::size_t(maskA->Stride());
        const std::uint8_t *bitsB = maskB->Bits() + std::size_t(by) * std::size_t(maskB->Stride());
        // Along rows the map row is this overlap row; along columns this
        // overlap row is map column y, one value in each map row.
        std::uint16_t *out = map.data() + (alongRows ? std::size_t(y) * std::size_t(w) : std::size_t(y));
        // An overlap 10 wide and 4 high seamed along columns becomes a map 4 wide and 10 high:
        // pixel (3, 1) goes to index 1 + 3 * 4 = 13, which is map row 3, column 1.
        const std::size_t outStep = alongRows ? 1 : std::size_t(h);
        for (int x = x0; x < x1; ++x) {
            const int ax = overlapA.left + x, bx = overlapB.left + x;
            // Mask rows are packed with the lowest bit first, so column 10 is bit 2 of byte 1.
            // Both photos must cover the pixel for its difference to count.
            const bool both = (bitsA[ax >> 3] >> (ax & 7)) & (bitsB[bx >> 3] >> (bx & 7)) & 1;
            const std::uint8_t *a = rowA + 3 * ax;
            const std::uint8_t *b = rowB + 3 * bx;
            // The sum over three channels is at most 3 * 255 = 765, well within 16 bits.
            const int value = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
            out[std::size_t(x) * outStep] = both ? std::uint16_t(value) : SeamUncovered;
        }
    }
}

int CSeamFinder::SaveWork()
{
    if (!entry)
        return PanoOk;
    PanoCacheStore &cache = engine->cache;
    // In a grid one photo can be the left neighbour of one photo and the upper neighbour of
    // another. Its seam between rows therefore has its own slots, so that neither seam overwrites
    // the other.
    if (!alongRows && engine->grid.layout == PanoLayoutGrid) {
        // The overlap of both photos, untransposed, for the pair preview of
        // a seam between two rows of a grid.
        const int w = mapHeight, h = mapWidth;
        CImage pieceA, pieceB;
        CMask pieceMaskA, pieceMaskB;
        if (pieceA.Create(w, h, 24) != PanoOk || pieceB.Create(w, h, 24) != PanoOk || !pieceMaskA.Create(w, h)
            || !pieceMaskB.Create(w, h) || pieceA.Lock() != PanoOk)
            return PanoMissingArgument;
        if (pieceB.Lock() != PanoOk) {
            pieceA.Unlock();
            return PanoMissingArgument;
        }
        const auto cut = [&](const CImage &image, const CMask &mask, const RECT &o, CImage &piece, CMask &pieceMask) {
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const POINT p { o.left + x, o.top + y };
                    if (!Inside(image, mask, p))
                        continue;
                    std::memcpy(piece.Row(y) + 3 * x, image.Row(p.y) + 3 * p.x, 3);
                    pieceMask.SetBit(y, x, mask.GetBit(p.y, p.x));
                }
            }
        };
        cut(*imageA, *maskA, overlapA, pieceA, pieceMaskA);
        cut(*imageB, *maskB, overlapB, pieceB, pieceMaskB);
        pieceA.Unlock();
        pieceB.Unlock();
        if (!cache.SaveImage(TakeNumber(*engine, entry->downImageFileA), pieceA)
            || !cache.SaveImage(TakeNumber(*engine, entry->downImageFileB), pieceB)
            || !cache.SaveMask(TakeNumber(*engine, entry->downMaskFileA), pieceMaskA)
            || !cache.SaveMask(TakeNumber(*engine, entry->downMaskFileB), pieceMaskB)
            || !cache.SaveDiffMap(TakeNumber(*engine, entry->downSeamFile), map.data(), mapWidth, mapHeight))
            return PanoBadInput;
        // The outline is stored only once its files are saved, since FindPairSeam later reads the
        // two as a pair.
        entry->downSeam = seam;
        return PanoOk;
    }
    if (!cache.SaveDiffMap(TakeNumber(*engine, entry->seamFile), map.data(), mapWidth, mapHeight))
        return PanoBadInput;
    entry->seam = seam;
    return PanoOk;
}

// Marks, in each band row, the unbroken run of low differences around the seam and counts its
// length on either side. Those runs become the ramps of SeamRowWeights, so the photos mix only
// where they already agree.
void CSeamFinder::MarkBand()
{
    marks.assign(std::size_t(bandWidth) * std::size_t(bandRows), 0);
    extents.assign(std::size_t(bandRows), std::array<std::int32_t, 2> { 0, 0 });
    for (int i = 0; i < bandRows; ++i) {
        const int r = SeamRowAt(i);
        const int s = SeamColumnAt(seam, r);
        if (s == SeamNoPoint)
            continue;
        const std::uint16_t *row = map.data() + std::size_t(r) * std::size_t(mapWidth);
        // The seam itself runs over a strong difference here. The row stays unmarked and gets a
        // hard switch instead of a ramp, which would show both photos at once.
        if (row[s] > SeamLowDifference)
            continue;
        // Band column k stands for map column s - halfBand + k.
        std::uint8_t *mark = marks.data() + std::size_t(i) * std::size_t(bandWidth);
        const auto markColumn = [&](int c) { mark[c - s + halfBand] = 1; };
        markColumn(s);
        int &left = extents[std::size_t(i)][0];
        // The run stops at the first high difference, the band's edge or the map's edge. With s =
        // 50, halfBand = 4 and column 47 high, columns 49 and 48 are marked and left is 2.
        for (int c = s - 1; c >= std::max(s - halfBand, 0) && row[c] <= SeamLowDifference; --c, ++left)
            markColumn(c);
        int &right = extents[std::size_t(i)][1];
        for (int c = s + 1; c <= std::min(mapWidth - 1, s + halfBand) && row[c] <= SeamLowDifference; ++c, ++right)
            markColumn(c);
    }
}

// Swapping with empty vectors returns the memory, which clear would keep. Emptying coverage also
// matters to the next run: FillBand rebuilds it only when its size does not fit, so a leftover of
// equal size would be taken as current.
void CSeamFinder::FreeBand()
{
    for (auto *levels : { &bandA, &bandB })
        for (SeamBandPlane &plane : *levels)
            plane.Free();
    for (auto *levels : { &weights, &blended })
        for (SeamWeightPlane &plane : *levels)
            plane.Free();
    std::vector<std::uint8_t>().swap(marks);
    std::vector<std::array<std::int32_t, 2>>().swap(extents);
    std::vector<std::uint8_t>().swap(coverage);
    scratch = SeamScratch();
}

// Blends the prepared band into B. B is changed channel by channel, so a cancel or failure after
// the first channel leaves the finished ones in its pixels; the band's memory is freed on those
// exits too.
int CSeamFinder::BlendRun(int from, int to)
{
    // d is one hundredth of the range. The weights take 4 of them and each channel 32, which makes
    // 4 + 3 * 32 = 100.
    const double a = from, d = (to - from) / 100.0;
    const auto fail = [this](int code) {
        FreeBand();
        return code;
    };
    for (int i = 0; i < SeamLevels; ++i) {
        const int w = bandWidth >> i, h = bandRows >> i;
        if (!bandA[i].Make(w, h) || !bandB[i].Make(w, h) || !weights[i].Make(w, h) || !blended[i].Make(w, h))
            return fail(PanoMissingArgument);
    }
    if (Report(a))
        return fail(PanoCancelled);

    // Level-0 weights from the marks, which are no longer needed then.
    for (int i = 0; i < bandRows; ++i) {
        const std::uint8_t *mark = marks.data() + std::size_t(i) * std::size_t(bandWidth);
        SeamRowWeights(
            mark[halfBand] != 0, extents[std::size_t(i)][0], extents[std::size_t(i)][1], halfBand, weights[0].Row(i));
    }
    std::vector<std::uint8_t>().swap(marks);
    std::vector<std::array<std::int32_t, 2>>().swap(extents);
    if (Report(a + 2 * d))
        return fail(PanoCancelled);
    // The weights are the same for all three channels, so their coarser levels are built once,
    // before the loop.
    if (!SeamReduce(weights[0], weights[1], &scratch) || !SeamReduce(weights[1], weights[2], &scratch))
        return fail(PanoMissingArgument);
    if (Report(a + 4 * d))
        return fail(PanoCancelled);

    // channel is a member because FillBand and WriteBand read it to pick the byte of each pixel.
    for (channel = 0; channel < 3; ++channel) {
        if (const int code = BlendChannel(a + 4 * d + 32 * d * channel, d); code != PanoOk)
            return fail(code);
    }
    CopySideA();
    FreeBand();
    return PanoOk;
}

// Runs one channel through the multi-level blend: fill both bands, reduce them to coarser levels,
// keep only the differences between levels, mix each level by its weights, then add the levels up
// again and write B.
int CSeamFinder::BlendChannel(double x, double d)
{
    FillBand();
    if (Report(x + d))
        return PanoCancelled;
    for (auto *band : { &bandA, &bandB })
        if (!SeamReduce((*band)[0], (*band)[1], &scratch) || !SeamReduce((*band)[1], (*band)[2], &scratch))
            return PanoMissingArgument;
    const int h = int(std::trunc(x + 6 * d + 0.5));
    if (PanoProgress(unsigned(h)))
        return PanoCancelled;

    // Laplacian: each level keeps what the coarser one does not explain.
    const int t = int(std::trunc(x + 23 * d + 0.5));
    // Finest level first: level j - 1 must subtract the expansion of level j while that is still
    // the plain reduced picture, before its own coarser level is taken out of it.
    for (int j = 1; j < SeamLevels; ++j) {
        for (auto *band : { &bandA, &bandB })
            if (!SeamExpandInto((*band)[j], (*band)[j - 1], -1, &scratch))
                return PanoMissingArgument;
        if (ReportStep(h, t, j))
            return PanoCancelled;
    }
    if (PanoProgress(unsigned(t)))
        return PanoCancelled;

    // The two shares add up to 4096, so the mix stays scaled by 4096. With w = 1024, A = 200 and B
    // = 100 it is 3072 * 100 + 1024 * 200 = 512000, which is 125 * 4096.
    for (int j = 0; j < SeamLevels; ++j) {
        const std::size_t n = blended[j].values.size();
        const std::int32_t *w = weights[j].values.data();
        const std::int16_t *valueA = bandA[j].values.data();
        const std::int16_t *valueB = bandB[j].values.data();
        std::int32_t *out = blended[j].values.data();
        for (std::size_t i = 0; i < n; ++i)
            out[i] = (allA - w[i]) * valueB[i] + w[i] * valueA[i];
    }
    if (Report(x + 24 * d))
        return PanoCancelled;

    // Collapse, coarsest level first.
    const int h2 = int(std::trunc(x + 24 * d + 0.5));
    const int t2 = int(std::trunc(x + 31 * d + 0.5));
    // Level j must already hold the sum of all coarser levels when it is expanded into j - 1, so
    // the order is the reverse of the one above.
    for (int j = SeamLevels - 1, k = 1; j >= 1; --j, ++k) {
        if (!SeamExpandInto(blended[j], blended[j - 1], 1, &scratch))
            return PanoMissingArgument;
        if (ReportStep(h2, t2, k))
            return PanoCancelled;
    }
    if (PanoProgress(unsigned(t2)))
        return PanoCancelled;
    WriteBand();
    return Report(x + 32 * d) ? PanoCancelled : PanoOk;
}

// Calls visit with the band row, the map column of band column 0, the first and last map columns
// to handle (both inclusive) and the two photos' lines. Rows without a seam point are left out.
template <typename Visit> void CSeamFinder::ForEachBandRow(Visit visit)
{
    for (int i = 0; i < bandRows; ++i) {
        const int r = SeamRowAt(i);
        const int s = SeamColumnAt(seam, r);
        if (s == SeamNoPoint)
            continue;
        // Band column k stands for map column c = s - halfBand + k; those
        // inside the map are visited.
        const SideLine a(*imageA, *maskA, overlapA, alongRows, r), b(*imageB, *maskB, overlapB, alongRows, r);
        visit(i, s - halfBand, std::max(0, s - halfBand), std::min(s + halfBand, mapWidth - 1), a, b);
    }
}

// Bit 0 stands for A and bit 1 for B, each set where the photo reaches the pixel and its mask
// covers it. Contains goes first because Covered may only be asked inside the photo.
void CSeamFinder::MarkCoverage()
{
    coverage.assign(std::size_t(bandWidth) * std::size_t(bandRows), 0);
    ForEachBandRow([&](int i, int k0, int first, int last, const SideLine &a, const SideLine &b) {
        std::uint8_t *covered = coverage.data() + std::size_t(i) * std::size_t(bandWidth);
        for (int c = first; c <= last; ++c)
            covered[c - k0]
                = std::uint8_t((a.Contains(c) && a.Covered(c) ? 1 : 0) | (b.Contains(c) && b.Covered(c) ? 2 : 0));
    });
}

// Loads the current channel of both photos into level 0. Where only one photo covers a pixel both
// bands take its value, so the blend does not pull in the background; where neither does, both
// take the background.
void CSeamFinder::FillBand()
{
    // Coverage is read from the masks once, on the first channel, and the later channels reuse it.
    if (coverage.size() != std::size_t(bandWidth) * std::size_t(bandRows))
        MarkCoverage();
    // Outside the map, and in rows without a seam point, the band stays 0.
    std::fill(bandA[0].values.begin(), bandA[0].values.end(), 0);
    std::fill(bandB[0].values.begin(), bandB[0].values.end(), 0);
    const int shift = channel == 0 ? 16 : channel == 1 ? 8 : 0;
    const auto background = std::int16_t((engine->background >> shift) & 0xff);
    const bool lastChannel = channel == 2;
    ForEachBandRow([&](int i, int k0, int first, int last, const SideLine &a, const SideLine &b) {
        const std::uint8_t *covered = coverage.data() + std::size_t(i) * std::size_t(bandWidth);
        std::int16_t *outA = bandA[0].Row(i);
        std::int16_t *outB = bandB[0].Row(i);
        for (int c = first; c <= last; ++c) {
            const int k = c - k0;
            const bool coveredA = covered[k] & 1, coveredB = covered[k] & 2;
            const std::int16_t va = coveredA ? a.Pixel(c)[channel] : background;
            const std::int16_t vb = coveredB ? b.Pixel(c)[channel] : background;
            outA[k] = coveredA ? va : vb;
            outB[k] = coveredB ? vb : va;
            // B receives A's colours here, so its mask has to grow to include the pixel. This
            // waits for the last channel, so a cancel before then leaves B's mask as it was.
            if (lastChannel && coveredA && !coveredB && b.Contains(c))
                b.Cover(c);
        }
    });
}

// The range is clipped to B's own columns, so values for map columns that B does not reach are
// dropped.
void CSeamFinder::WriteBand()
{
    ForEachBandRow([&](int i, int k0, int first, int last, const SideLine &, const SideLine &b) {
        const std::int32_t *values = blended[0].Row(i);
        for (int c = std::max(first, b.from); c <= std::min(last, b.to - 1); ++c)
            b.Pixel(c)[channel] = SeamWriteBack(values[c - k0]);
    });
}

// Gives B the pixels on A's side of the band, wherever A covers them, even if B had its own. Rows
// above and below the seam have no band, so there A is copied right up to the column of the
// nearest seam end.
void CSeamFinder::CopySideA()
{
    const int first = SeamFirstRow(seam), last = SeamLastRow(seam);
    const int firstColumn = SeamColumnAt(seam, first), lastColumn = SeamColumnAt(seam, last);
    for (int r = 0; r < mapHeight; ++r) {
        int end = 0;
        if (r < first) {
            end = firstColumn;
        } else if (r > last) {
            end = lastColumn;
        } else {
            const int s = SeamColumnAt(seam, r);
            if (s == SeamNoPoint)
                continue;
            // The copy stops just before the band: with s = 200 and halfBand = 50 it ends at
            // column 149 and the blended band starts at 150.
            end = s - halfBand;
        }
        const SideLine a(*imageA, *maskA, overlapA, alongRows, r), b(*imageB, *maskB, overlapB, alongRows, r);
        // If the row lies outside either photo, that photo's range ends at 0 and nothing is
        // copied.
        const int to = std::min({ end, mapWidth, a.to, b.to });
        for (int c = std::max(a.from, b.from); c < to; ++c) {
            if (!a.Covered(c))
                continue;
            std::memcpy(b.Pixel(c), a.Pixel(c), 3);
            b.Cover(c);
        }
    }
}

// Reroutes a stored seam through the given points and, unless checkOnly is set, blends the pair
// along it. changed works both ways: passed in as false it prevents the blend, and a refused route
// sets it to false. The entry's stored outline is not replaced; the new one goes to seamOut, and
// only after the blend has succeeded.
int CSeamFinder::FindPairSeam(const PanoCell &cell, bool alongRows, const RECT &overlapA, const RECT &overlapB,
    const PanoPointTriple &points, bool checkOnly, bool &changed, SeamOutline &seamOut)
{
    this->alongRows = alongRows;
    entry = engine->grid.Item(cell);
    this->overlapA = overlapA;
    this->overlapB = overlapB;
    seam.clear();
    if (!entry)
        return PanoBadInput;
    // The same choice of slots as in SaveWork, so that the map and the outline read below belong
    // together.
    const bool betweenRows = !alongRows && engine->grid.layout == PanoLayoutGrid;
    if (!engine->cache.LoadDiffMap(betweenRows ? entry->downSeamFile : entry->seamFile, map, mapWidth, mapHeight))
        return PanoBadInput;
    // The stored map must be the one of this overlap (transposed along columns).
    const std::int64_t w = std::int64_t(overlapA.right) - overlapA.left;
    const std::int64_t h = std::int64_t(overlapA.bottom) - overlapA.top;
    // The reroute and the band index the map by these sizes, so a file from another overlap must
    // be turned away before either runs.
    if (w != std::int64_t(overlapB.right) - overlapB.left || h != std::int64_t(overlapB.bottom) - overlapB.top
        || mapWidth != (alongRows ? w : h) || mapHeight != (alongRows ? h : w) || mapWidth > SeamMaxColumns
        || mapHeight > SeamMaxRows)
        return PanoBadInput;
    // The loaded map is already transposed where needed, so its width is the distance across the
    // seam in both directions.
    halfBand = HalfBand(mapWidth, engine->workLevel);

    // Seam points are row first. The picture point (12, 40) becomes row 40, column 12 along rows,
    // but row 12, column 40 along columns. The point (-1, -1) stands for none.
    const auto toMap = [alongRows](POINT p) {
        if (p.x == -1 && p.y == -1)
            return SeamPoint {};
        return alongRows ? SeamPoint { p.y, p.x } : SeamPoint { p.x, p.y };
    };
    const SeamOutline &stored = betweenRows ? entry->downSeam : entry->seam;
    const SeamRerouteResult result = SeamReroute(map.data(), mapWidth, mapHeight, stored, toMap(points.point),
        toMap(points.first), toMap(points.last), checkOnly, seam);
    if (result == SeamRerouteResult::Refused)
        changed = false;
    // A check, a refusal or an unchanged route ends with PanoOk, no pixel touched and seamOut left
    // as it was.
    if (result != SeamRerouteResult::Routed || !changed || checkOnly) {
        seam.clear();
        return PanoOk;
    }
    PrepareBand();
    if (const int code = BlendRun(0, 100); code != PanoOk)
        return code;
    seamOut = seam;
    return PanoOk;
}
