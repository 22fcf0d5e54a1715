/*
 * Stands in for the host program in engine tests. Constructing the fixture installs a callback
 * table, and from then on the engine's requests for photos and memory land in the static
 * callbacks, which update counters and two tables of live blocks. Photos must be registered by
 * path before the engine decodes them. The free functions build input instead: rotations, DIB
 * blocks, images and grid records that need no pictures.
 */
#include "enginefixture.h"

#include "dibheader.h"
#include "image.h"
#include "panoengine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

// The alloc and free callbacks get no user pointer, so they reach the fixture through this. It
// holds one fixture, which means two must not be alive at once.
EngineFixture *EngineFixture::s_current = nullptr;

double rotationAngle(const CMatrix3 &r)
{
    // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the clamp. The
    // identity has trace 3, so (3 - 1) / 2 = 1 and the angle is 0. The result lies in 0 to pi and
    // carries no direction.
    return std::acos(std::clamp((r.m[0][0] + r.m[1][1] + r.m[2][2] - 1.0) / 2.0, -1.0, 1.0));
}

CMatrix3 rotationAbout(double x, double y, double z, double angle)
{
    CVector3 axis { x, y, z };
    axis.Normalize();
    return CMatrix3::Rotation(axis, angle);
}

PlanarSwitch::PlanarSwitch(bool on)
{
    PanoState().planarSwitch = on;
}

PlanarSwitch::~PlanarSwitch()
{
    // Sets false rather than the earlier value, so of two nested switches the inner one turns
    // planar mode off for the outer as well.
    PanoState().planarSwitch = false;
}

void makeStripRecords(PanoEngine &engine, int layout, int count, int w, int h)
{
    const bool column = layout == PanoLayoutColumn;
    // Only a column runs downwards: 5 photos make 1 x 5, while in any other layout they make 5 x
    // 1.
    makeGridRecords(engine, layout, column ? 1 : count, column ? count : 1, w, h);
}

void makeGridRecords(PanoEngine &engine, int layout, int cols, int rows, int w, int h)
{
    engine.grid.layout = layout;
    engine.grid.cols = cols;
    engine.grid.rows = rows;
    engine.grid.count = cols * rows;
    engine.grid.entries.assign(std::size_t(cols) * std::size_t(rows), PanoImageEntry(QStringLiteral("photo")));
    for (PanoImageEntry &entry : engine.grid.entries) {
        entry.width = w;
        entry.height = h;
    }
    // These sizes are shared state and outlast the engine passed in.
    PanoState().largestWidth = w;
    PanoState().largestHeight = h;
}

void makeOpenRing(PanoEngine &engine)
{
    makeGridRecords(engine, PanoLayoutRing, 3, 1, 640, 480);
    engine.focal = 500.0;
    // Three turns of -2 pi / 3 about the same axis add up to one full circle.
    for (PanoImageEntry &entry : engine.grid.entries)
        entry.rightModel = rotationAbout(0, 1, 0, -2 * std::numbers::pi / 3);
    // Must follow the loop, which would overwrite it. One NaN element is enough to spoil the
    // matrix.
    engine.grid.entries[1].rightModel.m[0][2] = NAN;
}

bool makeImage(CImage &image, int width, int height, const PixelSource &pixel)
{
    if (image.Create(width, height, 24) != PanoOk || image.Lock() != PanoOk)
        return false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixel(x, y, image.Row(y) + 3 * x);
    return true;
}

QByteArray makeDib(int width, int height, const PixelSource &pixel)
{
    const int stride = int(CImage::StrideFor(width, 24));
    // Row bytes past 3 * width are never written and keep this zero fill, so the same picture
    // always gives the same block.
    QByteArray block(int(sizeof(BITMAPINFOHEADER)) + stride * height, '\0');
    const BITMAPINFOHEADER header = Rgb24DibHeader(width, height);
    std::memcpy(block.data(), &header, sizeof header);
    auto *rows = reinterpret_cast<std::uint8_t *>(block.data()) + sizeof header;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixel(x, y, rows + std::ptrdiff_t(y) * stride + 3 * x);
    return block;
}

QByteArray makePhotoDib(int width, int height)
{
    return makeDib(width, height, [](int x, int y, std::uint8_t bgr[3]) {
        for (int c = 0; c < 3; ++c)
            bgr[c] = photoValue(x, y, c);
    });
}

EngineFixture::EngineFixture()
{
    s_current = this;
    PanoInstallCallbacks(table());
}

EngineFixture::~EngineFixture()
{
    // Frees what the engine never gave back. The fixture must therefore outlive any engine that
    // may still return a handle.
    for (auto it = m_decoded.cbegin(); it != m_decoded.cend(); ++it)
        std::free(it.key());
    for (auto it = m_allocated.cbegin(); it != m_allocated.cend(); ++it)
        std::free(it.key());
    PanoInstallCallbacks(PanoCallbacks {});
    s_current = nullptr;
}

PanoCallbacks EngineFixture::table() const
{
    return PanoCallbacks { const_cast<EngineFixture *>(this), progress, decode, releaseSource, nullptr, alloc,
        PanoDefaultLock, PanoDefaultUnlock, free };
}

void EngineFixture::addPhoto(const QString &path, int width, int height)
{
    m_photos.insert(path, makePhotoDib(width, height));
}

void EngineFixture::addRawDib(const QString &path, const QByteArray &block)
{
    m_photos.insert(path, block);
}

void EngineFixture::notePeak()
{
    peakLive = std::max(peakLive, allocatedLive + decodedLive);
}

void EngineFixture::progress(unsigned percent, bool *cancel, void *user)
{
    auto *self = static_cast<EngineFixture *>(user);
    self->reports.append(percent);
    if (self->onProgress)
        self->onProgress(percent);
    // Runs after onProgress, so a cancelAt made in that hook already applies to this report. Only
    // an exact percent matches, and resetting to -1 lets a later operation run to its end.
    if (self->m_cancelPercent >= 0 && percent == unsigned(self->m_cancelPercent)) {
        self->m_cancelPercent = -1;
        *cancel = true;
    }
}

int EngineFixture::decode(const QString *path, PanoDibHandle *out, void *user)
{
    auto *self = static_cast<EngineFixture *>(user);
    ++self->decodeCalls;
    self->decodedPaths.append(*path);
    // A registered failure wins over a photo of the same path, and the call has already been
    // counted and recorded.
    if (self->m_decodeFailures.contains(*path))
        return self->m_decodeFailures.value(*path);
    const auto found = self->m_photos.constFind(*path);
    if (found == self->m_photos.cend())
        return -3;
    // The engine gets its own copy, so changes it makes do not reach the registered photo, and the
    // path can be decoded again.
    void *block = std::malloc(std::size_t(found->size()));
    std::memcpy(block, found->constData(), std::size_t(found->size()));
    self->m_decoded.insert(block, found->size());
    self->peakDecodedPhotos = std::max(self->peakDecodedPhotos, int(self->m_decoded.size()));
    self->decodedLive += found->size();
    self->notePeak();
    *out = block;
    return 0;
}

void EngineFixture::releaseSource(PanoDibHandle *slot, void *user)
{
    auto *self = static_cast<EngineFixture *>(user);
    ++self->releaseCalls;
    const auto found = self->m_decoded.find(*slot);
    // Also catches a second release of the same handle, since the first erased its entry.
    if (found == self->m_decoded.end())
        qFatal("releaseSource of a handle that decode did not hand out");
    self->decodedLive -= found.value();
    self->m_decoded.erase(found);
    std::free(*slot);
    *slot = nullptr;
}

PanoDibHandle EngineFixture::alloc(std::uint32_t size)
{
    EngineFixture *self = s_current;
    ++self->allocCalls;
    void *block = std::malloc(size);
    self->m_allocated.insert(block, size);
    self->allocatedLive += size;
    self->notePeak();
    return block;
}

void EngineFixture::free(PanoDibHandle dib)
{
    EngineFixture *self = s_current;
    ++self->freeCalls;
    const auto found = self->m_allocated.find(dib);
    if (found == self->m_allocated.end())
        qFatal("free of a handle that alloc did not hand out");
    self->allocatedLive -= found.value();
    self->m_allocated.erase(found);
    // Needs the std:: prefix, because plain free here names this method.
    std::free(dib);
}

QStringList EngineFixture::addPictures(const QList<PixelSource> &pictures, int width, int height)
{
    QStringList paths;
    for (int i = 0; i < pictures.size(); ++i) {
        // Numbering restarts at P0 on each call, so a later set replaces earlier photos of the
        // same names.
        paths << QStringLiteral("P%1").arg(i);
        addRawDib(paths.last(), makeDib(width, height, pictures[i]));
    }
    return paths;
}

int EngineFixture::loadGrid(PanoEngine &engine, const QList<PixelSource> &pictures, int width, int height, int layout,
    int cols, int rows, int levelOption)
{
    return loadGrid(
        engine, pictures, QList<QSize>(pictures.size(), QSize(width, height)), layout, cols, rows, levelOption);
}

// Needs a size for every picture. The grid's count is the number of pictures, not cols * rows, so
// callers must keep the two in step.
int EngineFixture::loadGrid(PanoEngine &engine, const QList<PixelSource> &pictures, const QList<QSize> &sizes,
    int layout, int cols, int rows, int levelOption)
{
    engine.levelOption = levelOption;
    engine.grid.layout = layout;
    engine.grid.cols = cols;
    engine.grid.rows = rows;
    engine.grid.count = int(pictures.size());
    engine.grid.entries.clear();
    std::vector<PanoImageSize> photoSizes;
    for (int i = 0; i < pictures.size(); ++i) {
        const QString path = QStringLiteral("P%1").arg(i);
        addRawDib(path, makeDib(sizes[i].width(), sizes[i].height(), pictures[i]));
        engine.grid.entries.emplace_back(path);
        photoSizes.push_back(PanoImageSize { sizes[i].width(), sizes[i].height() });
    }
    // The levels are chosen from the photo sizes and the option set above, so this has to come
    // before PrepareLevels builds them.
    PanoChooseLevels(&engine, int(photoSizes.size()), photoSizes.data());
    return engine.grid.PrepareLevels(1, &engine);
}
