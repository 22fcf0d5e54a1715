#pragma once

// What the row benchmarks share: camera-sized views of a turning camera and
// the memory and decode callbacks that serve them and count what is held.
//
// The scene is a textured sphere around the camera with detail at every
// scale, from 8-pixel cells to 2000-pixel ones, so every pyramid level has
// edges and corners. Decoding is a copy of a ready DIB.

#include "blockaccounting.h"
#include "dibheader.h"
#include "panocallbacks.h"
#include "panoengine.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace turningviews {

inline std::uint32_t mix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// Four layers of flat cells, each with a rectangle of another colour inside,
// from 8 to 2000 pixels across, averaged.
inline void sceneColour(double x, double y, std::uint8_t bgr[3])
{
    static constexpr double cells[4] = { 8.0, 50.0, 300.0, 2000.0 };
    int sum[3] = {};
    for (int layer = 0; layer < 4; ++layer) {
        const double u = x / cells[layer], v = y / cells[layer];
        const double cu = std::floor(u), cv = std::floor(v);
        const std::uint32_t h
            = mix(std::uint32_t(std::int64_t(cu)) * 0x9e3779b1U ^ mix(std::uint32_t(std::int64_t(cv)) + 977U * layer));
        const std::uint32_t g = mix(h + 0x68e31da4U);
        const double fu = u - cu, fv = v - cv;
        const double x0 = (g & 0xff) / 512.0, y0 = ((g >> 8) & 0xff) / 512.0;
        const bool inner = fu >= x0 && fu < x0 + 0.4 && fv >= y0 && fv < y0 + 0.4;
        const std::uint32_t colour = inner ? g : h;
        for (int c = 0; c < 3; ++c)
            sum[c] += int((colour >> (8 * c + 2)) & 0xff);
    }
    for (int c = 0; c < 3; ++c)
        bgr[c] = std::uint8_t(sum[c] / 4);
}

// View i of the turning camera as a bottom-up 24-bit DIB.
inline QByteArray makeView(int i, int width, int height, double focal, double step)
{
    const int stride = (3 * width + 3) & ~3;
    QByteArray dib(40 + stride * height, '\0');
    const BITMAPINFOHEADER header = Rgb24DibHeader(width, height);
    std::memcpy(dib.data(), &header, 40);
    const double turn = i * step;
    const double c = std::cos(turn), s = std::sin(turn);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<std::uint8_t *>(dib.data()) + 40 + std::ptrdiff_t(y) * stride;
        const double ry = y - (height - 1) / 2.0;
        for (int x = 0; x < width; ++x) {
            const double rx = x - (width - 1) / 2.0;
            // The camera's ray turned right by `turn` about the vertical axis.
            const double dx = rx * c + focal * s, dz = rx * s - focal * c;
            sceneColour(focal * std::atan2(dx, -dz), focal * std::atan2(ry, std::hypot(dx, dz)), row + 3 * x);
        }
    }
    return dib;
}

struct Accounting : BlockAccounting
{
    int photos = 0; // decoded photos held now
    int peakPhotos = 0;
};
inline Accounting accounting;
// The views, served by number: the photo path "3" is photos[3].
inline std::vector<QByteArray> photos;

inline int decodePhoto(const QString *path, PanoDibHandle *out, void *)
{
    const QByteArray &dib = photos[std::size_t(path->toInt())];
    void *block = accounting.take(dib.size());
    std::memcpy(block, dib.constData(), std::size_t(dib.size()));
    *out = block;
    accounting.peakPhotos = std::max(accounting.peakPhotos, ++accounting.photos);
    return 0;
}

inline void releasePhoto(PanoDibHandle *slot, void *)
{
    accounting.give(*slot);
    --accounting.photos;
    *slot = nullptr;
}

inline PanoDibHandle allocBlock(std::uint32_t size)
{
    return accounting.take(size);
}

inline void freeBlock(PanoDibHandle block)
{
    accounting.give(block);
}

// An engine holding the views as a row of rotation photos "0", "1", ...,
// their levels chosen for the level option and their pyramids built.
inline int loadRow(PanoEngine &engine, int count, int width, int height, int levelOption)
{
    engine.levelOption = levelOption;
    engine.modelMode = PanoModelRotation;
    engine.grid.layout = PanoLayoutRow;
    engine.grid.cols = engine.grid.count = count;
    engine.grid.rows = 1;
    std::vector<PanoImageSize> sizes(std::size_t(count), PanoImageSize { width, height });
    for (int i = 0; i < count; ++i)
        engine.grid.entries.emplace_back(QString::number(i));
    PanoChooseLevels(&engine, count, sizes.data());
    return engine.grid.PrepareLevels(1, &engine);
}

// The callback table over these, with the given progress slot.
inline PanoCallbacks callbacks(void (*progress)(unsigned, bool *, void *))
{
    return PanoCallbacks { nullptr, progress, decodePhoto, releasePhoto, nullptr, allocBlock, PanoDefaultLock,
        PanoDefaultUnlock, freeBlock };
}

} // namespace turningviews
