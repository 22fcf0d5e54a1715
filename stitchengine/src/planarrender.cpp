// The planar model's renderer: every photo drawn straight into the canvas
// through the inverse of its affine camera, fading in linearly across a
// band centred on the middle of its overlap with the left and the upper
// neighbour. No work files, no seams.

#include "panoengine.h"
#include "stitchblend.h"
#include "warpsampler.h"
#include "warpwalk.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int32_t noBandStart = -1073741823;
constexpr std::int32_t noLimit = 1073741823;

// Band width against a neighbour: a fortieth of the smaller of the two
// sides, made odd so that the band has a middle pixel.
int BandWidth(int own, int neighbour)
{
    return 2 * (std::min(own, neighbour) / 40) + 1;
}

std::int32_t Middle(std::int32_t a, std::int32_t b)
{
    return std::int32_t((std::int64_t(a) + b) / 2);
}

void CrossFade(std::uint8_t *canvas, const std::uint8_t *pixel, int weight)
{
    for (int c = 0; c < 3; ++c)
        canvas[c] = std::uint8_t((pixel[c] * weight + canvas[c] * (256 - weight)) >> 8);
}

} // namespace

void CStitchBlend::PlanarBands(const PanoImageEntry &entry, int col, int row, RECT &rect, PlanarBandLimits &bands) const
{
    const PanoImageGrid &grid = engine->grid;
    const int s = PanoLevelScale(level);
    const bool gridLayout = grid.layout == PanoLayoutGrid;
    const RECT own = rect;
    auto footprint = [&](int c, int r) -> const RECT * {
        return grid.Item(c, r) ? &placements[std::size_t(r) * grid.cols + c].rect : nullptr;
    };
    // How far a photo draws into the overlap with its right (lower)
    // neighbour: to the end of that neighbour's band, or, in a grid, twice
    // the band width past its middle.
    auto reach = [&](int ov) { return gridLayout ? 2 * ov : (ov - 1) / 2; };

    bands.leftStart = noBandStart;
    bands.leftEnd = noBandStart + 1;
    if (const RECT *left = footprint(col - 1, row)) {
        const int ov = BandWidth(entry.width / s, grid.Item(col - 1, row)->width / s);
        bands.leftStart = Middle(own.left, left->right) - (ov - 1) / 2;
        bands.leftEnd = bands.leftStart + ov;
    }
    bands.topStart = noBandStart;
    bands.topEnd = noBandStart + 1;
    if (const RECT *upper = footprint(col, row - 1)) {
        const int ov = BandWidth(entry.height / s, grid.Item(col, row - 1)->height / s);
        bands.topStart = Middle(own.top, upper->bottom) - (ov - 1) / 2;
        bands.topEnd = bands.topStart + ov;
    }
    bands.lastColumn = noLimit;
    if (const RECT *right = footprint(col + 1, row)) {
        const int ov = BandWidth(entry.width / s, grid.Item(col + 1, row)->width / s);
        bands.lastColumn = Middle(own.right, right->left) + reach(ov);
    }
    bands.lastRow = noLimit;
    if (const RECT *lower = footprint(col, row + 1)) {
        const int ov = BandWidth(entry.height / s, grid.Item(col, row + 1)->height / s);
        bands.lastRow = Middle(own.bottom, lower->top) + reach(ov);
    }

    rect.left = std::max(rect.left, bands.leftStart);
    rect.top = std::max(rect.top, bands.topStart);
    rect.right = std::min(rect.right, bands.lastColumn + 1);
    rect.bottom = std::min(rect.bottom, bands.lastRow + 1);
}

int CStitchBlend::WarpPlanar(PanoImageEntry &entry, int col, int row, const RECT &rect, const PlanarBandLimits &bands,
    CImage &canvasImage, CMask &canvasMask, int progressFrom, int progressTo)
{
    if (PanoProgress(unsigned(progressFrom)))
        return PanoCancelled;
    const PanoDibHandle level = entry.LevelImage(this->level);
    if (!level)
        return PanoBadInput;
    CImage source;
    if (source.Attach(level) != PanoOk || source.Lock() != PanoOk) {
        entry.ReleaseLevel(this->level);
        return PanoMissingArgument;
    }
    auto finish = [&](int code) {
        source.Unlock();
        source.Release();
        entry.ReleaseLevel(this->level);
        return code;
    };

    // The camera takes level pixel (x, y) to canvas (m00 x + m01 y + m02,
    // m10 x + m11 y + m12); its inverse takes canvas (c, r) back:
    //   x = (m11 (c - m02) - m01 (r - m12)) / det,
    //   y = (m00 (r - m12) - m10 (c - m02)) / det,
    // which along a column grows by (-m01, m00) / det per row. A singular
    // camera gives no numbers, and the sampler draws nothing then.
    const auto &m = entry.camera.m;
    const double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    const double dxPerRow = -m[0][1] / det, dyPerRow = m[0][0] / det;
    const CWarpSampler sampler(source);
    const int stepH = 256 / (bands.leftEnd - bands.leftStart);
    const int stepV = 256 / (bands.topEnd - bands.topStart);
    const CImagePlacement &placement = placements[std::size_t(row) * engine->grid.cols + col];
    // What is drawn stays within the footprint and the canvas.
    RECT area;
    IntersectRect(&area, &rect, &placement.rect);
    IntersectRect(&area, &area, &canvas);
    area.top = std::max(area.top, bands.topStart);
    area.bottom = std::min(area.bottom, bands.lastRow + 1);
    struct ColumnStart
    {
        double x, y;
        int first;
    };
    std::array<ColumnStart, stripWidth> starts;
    const bool completed = WalkStrips(
        placement, true, area, progressFrom, progressTo,
        [&](int k, int c, int first, int) {
            starts[std::size_t(k)] = ColumnStart { (m[1][1] * (c - m[0][2]) - m[0][1] * (first - m[1][2])) / det,
                (m[0][0] * (first - m[1][2]) - m[1][0] * (c - m[0][2])) / det, first };
        },
        [&](int k, int c, int r) {
            const ColumnStart &start = starts[std::size_t(k)];
            std::uint8_t pixel[3];
            if (!sampler.Sample(start.x + (r - start.first) * dxPerRow, start.y + (r - start.first) * dyPerRow, nullptr,
                    entry.brightnessOffset, pixel))
                return;
            const int x = c - canvas.left, y = r - canvas.top;
            std::uint8_t *target = canvasImage.Row(y) + 3 * std::ptrdiff_t(x);
            const bool covered = canvasMask.GetBit(y, x);
            const bool inLeftBand = c < bands.leftEnd;
            if (inLeftBand && covered)
                CrossFade(target, pixel, stepH * (c - bands.leftStart));
            else if (!inLeftBand && r < bands.topEnd && covered)
                CrossFade(target, pixel, stepV * (r - bands.topStart));
            else {
                std::copy(pixel, pixel + 3, target);
                canvasMask.SetBit(y, x, true);
            }
        });
    if (!completed)
        return finish(PanoCancelled);
    const bool cancelled = PanoProgress(unsigned(progressTo));
    return finish(cancelled ? PanoCancelled : PanoOk);
}

int CStitchBlend::RenderPlanar()
{
    std::unique_ptr<CImage> image;
    CMask mask;
    bool locked = false;
    if (const int code = CreateCanvas(image, mask, canvas, locked); code != PanoOk)
        return code;

    const PanoImageGrid &grid = engine->grid;
    const std::int64_t cells = std::int64_t(grid.cols) * grid.rows;
    for (std::int64_t k = 0; k < cells; ++k) {
        const int e = int(100 * k / cells);
        if (PanoProgress(unsigned(e))) {
            image->Unlock();
            return PanoCancelled;
        }
        const int col = int(k % grid.cols), row = int(k / grid.cols);
        PanoImageEntry *entry = engine->grid.Item(col, row);
        if (!entry)
            continue;
        RECT rect = placements[std::size_t(k)].rect;
        PlanarBandLimits bands;
        PlanarBands(*entry, col, row, rect, bands);
        const int h = int(100 * (k + 1) / cells);
        if (const int code = WarpPlanar(*entry, col, row, rect, bands, *image, mask, e + (h - e) / 5, h);
            code != PanoOk) {
            image->Unlock();
            return code;
        }
    }
    Publish(std::move(image), std::move(mask), nullptr);
    return PanoOk;
}
