// The crop of a rendered canvas and the publishing of the render.
//
// The crop looks for the largest rectangle the photos cover, cheaply: the
// covered rows near the top and bottom fifths (and, for a column, columns
// near the left and right fifths) fix the edges across the strip, the
// others follow from rows and columns that are covered over that range, and
// each edge then walks outwards over covered rows, or inwards to one.

#include "mask.h"
#include "panoengine.h"
#include "stitchblend.h"

#include <bit>
#include <functional>

namespace {

// Bit scans of one mask row or column.
class MaskLines
{
public:
    explicit MaskLines(const CMask &mask)
        : W(mask.Width())
        , H(mask.Height())
        , m_mask(mask)
    {
    }

    // The first x in [from, end) of row y whose bit is value, or end.
    int NextInRow(int y, int from, int end, bool value) const
    {
        const std::uint8_t *row = m_mask.Bits() + std::size_t(y) * std::size_t(m_mask.Stride());
        const std::uint8_t skip = value ? 0x00 : 0xFF; // a byte of eight pixels that are not value
        int x = from;
        while (x < end && (x & 7))
            if (Bit(row, x) == value)
                return x;
            else
                ++x;
        while (x + 8 <= end && row[x >> 3] == skip)
            x += 8;
        for (; x < end; ++x)
            if (Bit(row, x) == value)
                return x;
        return end;
    }

    int NextInColumn(int x, int from, int end, bool value) const
    {
        for (int y = from; y < end; ++y)
            if (m_mask.GetBit(y, x) == value)
                return y;
        return end;
    }

    // The length of the first covered run of a row, 0 for a row with none,
    // -1 when a second run follows it.
    int RowRun(int y) const
    {
        return Run([&](int from, bool value) { return NextInRow(y, from, W, value); }, W);
    }
    int ColumnRun(int x) const
    {
        return Run([&](int from, bool value) { return NextInColumn(x, from, H, value); }, H);
    }

    int RowCovered(int y) const
    {
        const std::uint8_t *row = m_mask.Bits() + std::size_t(y) * std::size_t(m_mask.Stride());
        int count = 0;
        for (int i = 0; i < W / 8; ++i)
            count += std::popcount(row[i]);
        for (int x = W & ~7; x < W; ++x)
            count += Bit(row, x);
        return count;
    }
    int ColumnCovered(int x) const
    {
        int count = 0;
        for (int y = 0; y < H; ++y)
            count += m_mask.GetBit(y, x);
        return count;
    }

    // Every pixel of the range covered (an empty range is).
    bool RowFull(int y, int from, int end) const { return NextInRow(y, from, end, false) >= end; }
    bool ColumnFull(int x, int from, int end) const { return NextInColumn(x, from, end, false) >= end; }

    const int W;
    const int H;

private:
    static bool Bit(const std::uint8_t *row, int x) { return (row[x >> 3] >> (x & 7)) & 1; }

    static int Run(const std::function<int(int, bool)> &next, int end)
    {
        const int start = next(0, true);
        if (start >= end)
            return 0;
        const int stop = next(start, false);
        if (stop < end && next(stop, true) < end)
            return -1;
        return stop - start;
    }

    const CMask &m_mask;
};

// The first index where test holds, walking up from `from` to `to` (Up) or
// down from `from` to `to` (Down), both included; none when there is none
// or the walk is empty.
int Up(int from, int to, int none, const std::function<bool(int)> &test)
{
    for (int i = from; i <= to; ++i)
        if (test(i))
            return i;
    return none;
}

int Down(int from, int to, int none, const std::function<bool(int)> &test)
{
    for (int i = from; i >= to; --i)
        if (test(i))
            return i;
    return none;
}

// The two edges of a crop along one direction of n lines: the first line
// of the first fifth for which nearStart holds (0 when n <= 4, the fifth's
// end when none does) and one past the last line of the last fifth for which
// nearEnd holds (n when that fifth is at most one line, 4n/5 + 1 when none).
void FifthEdges(int n, const std::function<bool(int)> &nearStart, const std::function<bool(int)> &nearEnd,
    std::int32_t &from, std::int32_t &to)
{
    const int n5 = n / 5, n45 = int(4LL * n / 5);
    from = n <= 4 ? 0 : Up(0, n5 - 1, n5, nearStart);
    to = n45 >= n - 1 ? n : Down(n - 1, n45 + 1, n45, nearEnd) + 1;
}

// A line qualifies by its first run when that is 99% as long as the whole
// coverage of the line at the fifth.
std::function<bool(int)> LongRun(const MaskLines &lines, bool rows, int fifth)
{
    const int threshold = 99 * (rows ? lines.RowCovered(fifth) : lines.ColumnCovered(fifth)) / 100;
    return [&lines, rows, threshold](int i) { return (rows ? lines.RowRun(i) : lines.ColumnRun(i)) >= threshold; };
}

RECT CropRowsOrGrid(const MaskLines &lines)
{
    const int W = lines.W, H = lines.H;
    RECT crop {};
    FifthEdges(H, LongRun(lines, true, H / 5), LongRun(lines, true, int(4LL * H / 5)), crop.top, crop.bottom);
    const auto columnFull = [&](int x) { return lines.ColumnFull(x, crop.top, crop.bottom); };
    FifthEdges(W, columnFull, columnFull, crop.left, crop.right);

    auto rowFull = [&](int y) { return lines.RowFull(y, crop.left, crop.right); };
    // The top edge moves up over covered rows to the last one below an
    // uncovered row; when it cannot (no covered row above it, or every row
    // above it covered) it moves down to the first covered row.
    bool shrink = true;
    if (crop.top > 0 && rowFull(crop.top - 1)) {
        const int g = Down(crop.top - 1, 0, -1, [&](int y) { return !rowFull(y); });
        if (g >= 0) {
            crop.top = g + 1;
            shrink = false;
        }
    }
    if (shrink)
        crop.top = Up(crop.top, crop.bottom - 1, crop.top, rowFull);
    if (crop.bottom < H) {
        if (rowFull(crop.bottom)) {
            const int g = Up(crop.bottom, H - 1, H, [&](int y) { return !rowFull(y); });
            if (g < H)
                crop.bottom = g;
        } else {
            crop.bottom = Down(crop.bottom - 1, crop.top + 1, crop.bottom - 1, rowFull) + 1;
        }
    }
    return crop;
}

RECT CropRing(const MaskLines &lines)
{
    const auto whole = [&](int y) { return lines.RowRun(y) == lines.W; };
    RECT crop { 0, 0, lines.W, 0 };
    FifthEdges(lines.H, whole, whole, crop.top, crop.bottom);
    return crop;
}

RECT CropColumn(const MaskLines &lines)
{
    const int W = lines.W;
    RECT crop {};
    FifthEdges(W, LongRun(lines, false, W / 5), LongRun(lines, false, int(4LL * W / 5)), crop.left, crop.right);
    const auto rowFull = [&](int y) { return lines.RowFull(y, crop.left, crop.right); };
    FifthEdges(lines.H, rowFull, rowFull, crop.top, crop.bottom);

    // The side edges move out over covered columns to the last one before an
    // uncovered column.
    auto columnOpen = [&](int x) { return !lines.ColumnFull(x, crop.top, crop.bottom); };
    if (W > 4) {
        const int g = Down(crop.left - 1, 0, -1, columnOpen);
        if (g >= 0)
            crop.left = g + 1;
    }
    const int g = Up(crop.right, W - 1, W, columnOpen);
    if (g < W)
        crop.right = g;
    return crop;
}

} // namespace

void CStitchBlend::ComputeCropRect(RECT &crop, const CMask *mask) const
{
    crop = RECT {};
    if (!mask || mask->IsEmpty())
        return;
    const MaskLines lines(*mask);
    switch (engine->grid.layout) {
    case PanoLayoutRow:
    case PanoLayoutGrid:
        crop = CropRowsOrGrid(lines);
        break;
    case PanoLayoutRing:
        crop = CropRing(lines);
        break;
    case PanoLayoutColumn:
        crop = CropColumn(lines);
        break;
    default:
        break;
    }
}

void CStitchBlend::Publish(std::unique_ptr<CImage> canvasImage, CMask canvasMask, PanoSavedWork *saved)
{
    canvasImage->Unlock();
    ComputeCropRect(engine->cropRect, &canvasMask);
    PanoFree(engine->output);
    engine->output = canvasImage->Detach();
    canvasImage.reset();
    canvasMask = CMask();
    if (saved)
        saved->Commit();
    PanoProgress(100);
    if (saved)
        engine->grid.DropLevels(engine->workLevel + 1, engine->coarseLevel - 1);
    else
        engine->grid.DropLevels(engine->workLevel, engine->coarseLevel);
}
