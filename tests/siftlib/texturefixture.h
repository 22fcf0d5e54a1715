#pragma once

// A synthetic photo for feature tests: soft coloured blobs of many sizes on a
// grey ground, the same for the same seed. Regions cut from it at known
// offsets are "photos" of one scene whose true shifts are known.

#include <cstdint>
#include <vector>

struct TexturePicture
{
    int width = 0;
    int height = 0;
    // Blue, green, red per pixel, rows top to bottom, no padding.
    std::vector<std::uint8_t> pixels;

    int stride() const { return 3 * width; }
    const std::uint8_t *at(int x, int y) const { return pixels.data() + (std::size_t(y) * width + x) * 3; }
};

// wrapX: the scene repeats every width columns, as the view around a full turn.
TexturePicture makeTexture(int width, int height, std::uint32_t seed, bool wrapX = false);

// The region of picture whose top-left pixel is (left, top), copied; columns
// beyond the right edge continue from the left edge.
TexturePicture cropTexture(const TexturePicture &picture, int left, int top, int width, int height);

// The picture turned a quarter turn clockwise: pixel (x, y) of the result is
// pixel (y, height - 1 - x) of the picture.
TexturePicture rotateQuarter(const TexturePicture &picture);
