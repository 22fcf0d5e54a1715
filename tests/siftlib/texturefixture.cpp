/*
 * Paints a repeatable picture from a seed and copies regions or a quarter turn out of it. Blobs
 * are summed in floating point and turned into bytes once at the end, so overlaps are not clipped
 * on the way.
 */
#include "texturefixture.h"

#include "rand15.h"

#include <algorithm>
#include <cmath>

TexturePicture makeTexture(int width, int height, std::uint32_t seed, bool wrapX)
{
    TexturePicture picture;
    picture.width = width;
    picture.height = height;
    std::vector<float> sum(std::size_t(width) * height * 3, 110.0f);
    zt::Rand15 random(seed);
    // Dividing by the largest draw, 32767, lets the result reach both ends. The order of calls is
    // part of the picture: an extra draw would change all later blobs.
    auto uniform = [&random](float from, float to) { return from + (to - from) * float(random.next()) / 32767.0f; };
    // About one blob per 150 pixels, radii from 1.5 to 9 pixels, bright and dark.
    const int blobs = width * height / 150;
    for (int i = 0; i < blobs; ++i) {
        const float cx = uniform(-10.0f, float(width) + 10.0f);
        const float cy = uniform(-10.0f, float(height) + 10.0f);
        const float s = uniform(1.5f, 9.0f);
        float colour[3];
        for (float &c : colour)
            c = uniform(-90.0f, 90.0f);
        // At three times s the weight has dropped to exp(-4.5), about 0.011, so cutting off there
        // changes a channel by at most one level or so.
        const int reach = int(std::ceil(3.0f * s));
        for (int y = std::max(0, int(cy) - reach); y <= std::min(height - 1, int(cy) + reach); ++y) {
            const int x0 = wrapX ? int(cx) - reach : std::max(0, int(cx) - reach);
            const int x1 = wrapX ? int(cx) + reach : std::min(width - 1, int(cx) + reach);
            for (int x = x0; x <= x1; ++x) {
                // Uses x before wrapping, so a blob crosses the seam without a break.
                const float r2 = (float(x) - cx) * (float(x) - cx) + (float(y) - cy) * (float(y) - cy);
                const float g = std::exp(-r2 / (2.0f * s * s));
                // The remainder of a negative x is negative, hence the second step: with width
                // 480, -3 becomes 477.
                const int column = ((x % width) + width) % width;
                float *p = sum.data() + (std::size_t(y) * width + column) * 3;
                for (int c = 0; c < 3; ++c)
                    p[c] += colour[c] * g;
            }
        }
    }
    picture.pixels.resize(sum.size());
    for (std::size_t i = 0; i < sum.size(); ++i)
        picture.pixels[i] = std::uint8_t(std::clamp(std::lround(sum[i]), 0L, 255L));
    return picture;
}

// Only columns wrap: left must not be negative, and the rows must lie inside the picture.
TexturePicture cropTexture(const TexturePicture &picture, int left, int top, int width, int height)
{
    TexturePicture region;
    region.width = width;
    region.height = height;
    region.pixels.resize(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::copy_n(picture.at((left + x) % picture.width, top + y), 3,
                region.pixels.data() + (std::size_t(y) * width + x) * 3);
    return region;
}

// Width and height swap; the bottom left pixel becomes the top left one.
TexturePicture rotateQuarter(const TexturePicture &picture)
{
    TexturePicture turned;
    turned.width = picture.height;
    turned.height = picture.width;
    turned.pixels.resize(picture.pixels.size());
    for (int y = 0; y < turned.height; ++y)
        for (int x = 0; x < turned.width; ++x)
            std::copy_n(picture.at(y, picture.height - 1 - x), 3,
                turned.pixels.data() + (std::size_t(y) * turned.width + x) * 3);
    return turned;
}
