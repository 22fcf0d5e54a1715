// The stitch engine's image container on a 24-megapixel photo (6000 x 4000,
// 24 bits): halving, 8.8 resampling, and BMP save and load, each beside a
// plain memcpy of the same buffer and Qt's own BMP writer and reader in the
// same run. Then the bytes a photo's level pyramid holds while it is built
// and once it is built, for each level option.
//
//   bench_engineimage [width height]

#include "benchtiming.h"
#include "blockaccounting.h"
#include "halving.h"
#include "image.h"
#include "panoengine.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The timings in main are the median of this many runs, so one slow run, such as the first, does
// not shift the figure.
constexpr int runs = 7;

// Memory callbacks that count the bytes held, for the pyramid figures.
using Accounting = BlockAccounting;
// Decoded photos and the engine's own blocks go through this one counter, so its peak covers both
// kinds held at the same moment.
Accounting accounting;
QByteArray photoDib;

// Ignores the path and hands out a fresh counted copy of photoDib, which stays in the live figure
// until releasePhoto gives it back.
int decodePhoto(const QString *, PanoDibHandle *out, void *)
{
    void *block = accounting.take(photoDib.size());
    std::memcpy(block, photoDib.constData(), std::size_t(photoDib.size()));
    *out = block;
    return 0;
}

void releasePhoto(PanoDibHandle *slot, void *)
{
    accounting.give(*slot);
    *slot = nullptr;
}

PanoDibHandle allocBlock(std::uint32_t size)
{
    return accounting.take(size);
}

void freeBlock(PanoDibHandle block)
{
    accounting.give(block);
}

void pyramidFigures(int width, int height)
{
    CImage photo;
    check(photo.Create(width, height, 24) == 0 && photo.Lock() == 0, "photo");
    // The 40 header bytes and the rows are copied as one run: at 6000 x 4000 with a stride of
    // 18000 that is 72,000,040 bytes. The array owns its copy, so photo can be unlocked right
    // after.
    photoDib = QByteArray(reinterpret_cast<const char *>(photo.header), 40 + photo.stride * height);
    photo.Unlock();

    PanoInstallCallbacks(PanoCallbacks { nullptr, nullptr, decodePhoto, releasePhoto, nullptr, allocBlock,
        PanoDefaultLock, PanoDefaultUnlock, freeBlock });
    for (int option = 0; option <= 2; ++option) {
        // Only the peak starts afresh. The live count runs on, so each option's figures rely on
        // the previous pass's engine, destroyed at the end of the loop body, having returned its
        // blocks.
        accounting.peak = 0;
        PanoEngine engine;
        engine.levelOption = option;
        const PanoImageSize size { width, height };
        PanoChooseLevels(&engine, 1, &size);
        engine.grid.layout = PanoLayoutRow;
        engine.grid.cols = engine.grid.rows = engine.grid.count = 1;
        engine.grid.entries.emplace_back(QStringLiteral("photo.jpg"));
        check(engine.grid.PrepareLevels(1, &engine) == 0, "pyramid");
        // Printed while engine is still in scope, so live is what the finished pyramid holds.
        // Levels count from 0, hence the + 1.
        std::printf("pyramid, level option %d: %d levels, at most %.1f MB held while building, %.1f MB once built\n",
            option, engine.coarseLevel + 1, accounting.peak / 1e6, accounting.live / 1e6);
    }
    // The images in main and photo above were created before the counting callbacks went in and
    // are destroyed after this line, so their blocks stay out of the accounting.
    PanoInstallCallbacks(PanoCallbacks {});
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A size counts only when both numbers are given; a lone width is ignored and the default is
    // used.
    const int width = argc >= 3 ? std::atoi(argv[1]) : 6000;
    const int height = argc >= 3 ? std::atoi(argv[2]) : 4000;
    QTemporaryDir dir;
    check(dir.isValid(), "temporary folder");

    CImage photo;
    check(photo.Create(width, height, 24) == 0 && photo.Lock() == 0, "photo");
    // The sum wraps at 256: byte 40 of row 2 is 280 + 26 = 306, stored as 50.
    for (int y = 0; y < height; ++y)
        for (int i = 0; i < 3 * width; ++i)
            photo.Row(y)[i] = std::uint8_t(i * 7 + y * 13);
    const std::size_t bytes = std::size_t(photo.stride) * height;
    // The vector zeroes its memory here, so the memcpy runs write to pages already touched.
    std::vector<std::uint8_t> copy(bytes);
    std::printf("%d x %d, 24 bits (%.1f MB), medians of %d runs\n", width, height, bytes / 1e6, runs);

    const double memcpyMs = medianMs(runs, [&] { std::memcpy(copy.data(), photo.bits, bytes); });
    std::printf("memcpy of the rows            %8.1f ms\n", memcpyMs);

    CImage half;
    const double halveMs = medianMs(runs, [&] { check(PanoHalveImage(photo, half, 0, 100) == 0, "halving"); });
    std::printf("halving                       %8.1f ms  (%.2fx memcpy)\n", halveMs, halveMs / memcpyMs);

    CImage resized;
    const double resizeMs
        = medianMs(runs, [&] { check(photo.ResizeTo(resized, width * 2 / 3, height * 2 / 3) == 0, "resize"); });
    std::printf("ResizeTo 2/3                  %8.1f ms  (%.2fx memcpy)\n", resizeMs, resizeMs / memcpyMs);

    // Qt's side: the same pixels in a QImage, written and read as BMP.
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), photo.Row(height - 1 - y), std::size_t(3) * width);
    const QString ours = dir.filePath(QStringLiteral("ours.bmp"));
    const QString theirs = dir.filePath(QStringLiteral("qt.bmp"));

    // Each run overwrites the same file, and the load runs below read what the last one left, so
    // saving must come first.
    const double saveMs = medianMs(runs, [&] { check(photo.Save(ours) == 0, "save"); });
    const double qtSaveMs = medianMs(runs, [&] { check(picture.save(theirs, "BMP"), "Qt save"); });
    std::printf("BMP save                      %8.1f ms  (Qt %.1f ms, %.2fx)\n", saveMs, qtSaveMs, saveMs / qtSaveMs);

    CImage loaded;
    const double loadMs = medianMs(runs, [&] { check(loaded.Load(ours) == 0, "load"); });
    QImage read;
    const double qtLoadMs = medianMs(runs, [&] { check(read.load(theirs, "BMP"), "Qt load"); });
    std::printf("BMP load                      %8.1f ms  (Qt %.1f ms, %.2fx)\n", loadMs, qtLoadMs, loadMs / qtLoadMs);
    photo.Unlock();

    pyramidFigures(width, height);
    return 0;
}
