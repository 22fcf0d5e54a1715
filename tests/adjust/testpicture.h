#pragma once

#include "rand15.h"

#include <cstdint>
#include <cstring>
#include <vector>

// A BGR test picture with guard bytes before and after it and padding at
// the end of each row, so a step that writes outside the pixels shows.
class TestPicture
{
public:
    static constexpr int Guard = 64;
    static constexpr unsigned char GuardByte = 0xA5;

    TestPicture(int width, int height, int stride = 0)
        : width(width)
        , height(height)
        , stride(stride > 0 ? stride : (width * 3 + 3) / 4 * 4)
        , bytes(std::size_t(Guard * 2) + std::size_t(this->stride) * std::size_t(height), GuardByte)
    {
    }

    // Pixels from the project's generator; smooth gradients plus noise, so
    // every step has edges, mid-tones and colour to work on.
    static TestPicture pattern(int width, int height, std::uint32_t seed, int stride = 0)
    {
        TestPicture picture(width, height, stride);
        zt::Rand15 random(seed);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                unsigned char *p = picture.pixel(x, y);
                p[0] = (unsigned char)((x * 255 / (width > 1 ? width - 1 : 1) + random.next() % 40) % 256);
                p[1] = (unsigned char)((y * 255 / (height > 1 ? height - 1 : 1) + random.next() % 40) % 256);
                p[2] = (unsigned char)(random.next() % 256);
            }
        return picture;
    }

    static TestPicture filled(int width, int height, int b, int g, int r)
    {
        TestPicture picture(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                unsigned char *p = picture.pixel(x, y);
                p[0] = (unsigned char)b;
                p[1] = (unsigned char)g;
                p[2] = (unsigned char)r;
            }
        return picture;
    }

    unsigned char *data() { return bytes.data() + Guard; }
    const unsigned char *data() const { return bytes.data() + Guard; }
    unsigned char *pixel(int x, int y) { return data() + std::ptrdiff_t(y) * stride + 3 * x; }

    // Guards and row padding still hold their fill byte.
    bool untouchedOutside() const
    {
        for (int i = 0; i < Guard; ++i)
            if (bytes[std::size_t(i)] != GuardByte || bytes[bytes.size() - 1 - std::size_t(i)] != GuardByte)
                return false;
        for (int y = 0; y < height; ++y)
            for (int i = width * 3; i < stride; ++i)
                if (data()[std::ptrdiff_t(y) * stride + i] != GuardByte)
                    return false;
        return true;
    }

    bool operator==(const TestPicture &other) const { return bytes == other.bytes; }

    int width;
    int height;
    int stride;
    std::vector<unsigned char> bytes;
};
