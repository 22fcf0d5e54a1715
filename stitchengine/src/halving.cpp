/*
 * Shrinks an image to half size by averaging 2 x 2 blocks, with both images locked while rows are
 * read and written and unlocked on every way out.
 */
#include "halving.h"

#include "image.h"

#include <cstdint>

int PanoHalveImage(CImage &source, CImage &dest, int fromPercent, int toPercent)
{
    if (PanoProgress(unsigned(fromPercent)))
        return PanoCancelled;
    if (source.BitCount() != 24)
        return PanoBadInput;
    const int width = source.Width() / 2;
    const int height = source.Height() / 2;
    // Every pixel of dest is written below.
    if (dest.CreateForWriting(width, height, 24) != PanoOk)
        return PanoMissingArgument;
    if (source.Lock() != PanoOk)
        return PanoMissingArgument;
    if (dest.Lock() != PanoOk) {
        source.Unlock();
        return PanoMissingArgument;
    }
    const int bytes = 3 * width;
    for (int y = 0; y < height; ++y) {
        // y stays below height, so toPercent itself is reported only after the last row; a height
        // of 0 skips the loop and its division.
        if (PanoProgress(unsigned(fromPercent + y * (toPercent - fromPercent) / height))) {
            dest.Unlock();
            source.Unlock();
            return PanoCancelled;
        }
        const std::uint8_t *upper = source.Row(2 * y);
        const std::uint8_t *lower = source.Row(2 * y + 1);
        std::uint8_t *out = dest.Row(y);
        // The output pixel at byte x averages the source pixels at bytes 2x
        // and 2x + 3 of both rows.
        for (int x = 0; x < bytes; x += 3) {
            // For the second output pixel x = 3 gives s = 6, so source pixels 2 and 3 (bytes 6 and
            // 9) are averaged.
            const int s = 2 * x;
            for (int c = 0; c < 3; ++c)
                out[x + c] = std::uint8_t(
                    (unsigned(upper[s + c]) + upper[s + 3 + c] + lower[s + c] + lower[s + 3 + c] + 2) >> 2);
        }
    }
    dest.Unlock();
    source.Unlock();
    // A cancel here still returns PanoCancelled, although dest is complete.
    return PanoProgress(unsigned(toPercent)) ? PanoCancelled : PanoOk;
}
