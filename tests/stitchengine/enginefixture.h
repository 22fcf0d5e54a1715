#pragma once

#include "panocallbacks.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// The channel value of pixel (x, y) of the synthetic photos, c = 0 blue,
// 1 green, 2 red (stored rows).
inline std::uint8_t photoValue(int x, int y, int c)
{
    return std::uint8_t((x * 7 + y * 13 + c * 50) & 0xff);
}

struct PanoEngine;

// Blue, green and red of pixel (x, y) (stored rows) of a synthetic picture.
using PixelSource = std::function<void(int x, int y, std::uint8_t bgr[3])>;

// Installs recording callbacks for one test and counts what the engine does
// through them: blocks allocated and freed (with the bytes held at once),
// photos decoded and released, progress reports. Photos are served from
// synthetic pictures or raw blocks registered by path. The destructor puts the
// default memory slots back.
class EngineFixture
{
public:
    EngineFixture();
    ~EngineFixture();
    EngineFixture(const EngineFixture &) = delete;
    EngineFixture &operator=(const EngineFixture &) = delete;

    // A 24-bit bottom-up DIB of photoValue pixels.
    void addPhoto(const QString &path, int width, int height);
    // Delivered as a copy in a block of exactly block.size() bytes.
    void addRawDib(const QString &path, const QByteArray &block);
    // The code decode answers for path instead of a picture.
    void failDecode(const QString &path, int code) { m_decodeFailures.insert(path, code); }

    // Sets the cancel flag at the first report of percent.
    void cancelAt(unsigned percent) { m_cancelPercent = int(percent); }
    // Called at every report, after it is recorded (for looking at the
    // engine's state in the middle of an operation).
    std::function<void(unsigned percent)> onProgress;

    PanoCallbacks table() const;

    // Registers the pictures as photos "P0", "P1", ... of width x height;
    // their paths.
    QStringList addPictures(const QList<PixelSource> &pictures, int width, int height);
    // Registers the pictures as addPictures does, lays them out cols x rows (row-major) in the engine's grid and builds
    // their pyramids for the level option; PrepareLevels' code.
    int loadGrid(PanoEngine &engine, const QList<PixelSource> &pictures, int width, int height, int layout, int cols,
        int rows, int levelOption);
    // The same with a size for each picture.
    int loadGrid(PanoEngine &engine, const QList<PixelSource> &pictures, const QList<QSize> &sizes, int layout,
        int cols, int rows, int levelOption);

    int allocCalls = 0;
    int freeCalls = 0;
    int decodeCalls = 0;
    int releaseCalls = 0;
    std::int64_t allocatedLive = 0; // bytes of alloc blocks still held
    std::int64_t decodedLive = 0; // bytes of decoded photos still held
    std::int64_t peakLive = 0; // most bytes of both kinds held at once
    int peakDecodedPhotos = 0; // most decoded photos held at once
    QList<unsigned> reports;
    QStringList decodedPaths; // every path decode was asked for, in order

    bool holdsDecoded(PanoDibHandle handle) const { return m_decoded.contains(handle); }
    int liveAllocations() const { return int(m_allocated.size()); }

private:
    static void progress(unsigned percent, bool *cancel, void *user);
    static int decode(const QString *path, PanoDibHandle *out, void *user);
    static void releaseSource(PanoDibHandle *slot, void *user);
    static PanoDibHandle alloc(std::uint32_t size);
    static void free(PanoDibHandle dib);
    void notePeak();

    static EngineFixture *s_current;
    QHash<QString, QByteArray> m_photos;
    QHash<QString, int> m_decodeFailures;
    QHash<PanoDibHandle, std::int64_t> m_allocated;
    QHash<PanoDibHandle, std::int64_t> m_decoded;
    int m_cancelPercent = -1;
};

// Turns the process-wide planar switch on or off for one test and off again after.
class PlanarSwitch
{
public:
    explicit PlanarSwitch(bool on);
    ~PlanarSwitch();
};

// A strip of `count` photo records of w x h without pictures (row, column or
// ring along its length): enough for the stages that read only the records.
// The largest photo size is set to w x h.
void makeStripRecords(PanoEngine &engine, int layout, int count, int w, int h);
// The same for a cols x rows grid of any layout, every cell a photo.
void makeGridRecords(PanoEngine &engine, int layout, int cols, int rows, int w, int h);
// A ring of three 640 x 480 photos, focal length 500, each turned a third of
// a circle from the next, except that the second pair's model is no number.
void makeOpenRing(PanoEngine &engine);

struct CMatrix3;
// The angle a rotation matrix turns by, from its trace 1 + 2 cos φ.
double rotationAngle(const CMatrix3 &rotation);
// The rotation by angle about the axis (x, y, z), which need not be a unit vector.
CMatrix3 rotationAbout(double x, double y, double z, double angle);

// A packed 24-bit DIB of width x height pixels (header and rows).
QByteArray makeDib(int width, int height, const PixelSource &pixel);
// The same of photoValue pixels.
QByteArray makePhotoDib(int width, int height);

class CImage;
// Makes image a 24-bit width x height picture of these pixels and leaves it
// locked; false when it cannot be made.
bool makeImage(CImage &image, int width, int height, const PixelSource &pixel);
