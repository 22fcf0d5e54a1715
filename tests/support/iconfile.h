#pragma once

#include <QByteArray>

namespace zt::test {

// A Windows icon file with one entry whose directory says width x height
// pixels (1 to 256) and which holds the PNG given, whatever its size.
inline QByteArray iconHolding(const QByteArray &png, int width = 1, int height = 1)
{
    QByteArray icon("\0\0\1\0\1\0", 6);
    QByteArray entry(16, '\0');
    entry[0] = char(width & 0xff); // 256 is written as 0
    entry[1] = char(height & 0xff);
    entry[4] = 1; // planes
    entry[6] = 32; // bits
    const quint32 size = quint32(png.size());
    const quint32 offset = 6 + 16;
    for (int i = 0; i < 4; ++i) {
        entry[8 + i] = char((size >> (8 * i)) & 0xff);
        entry[12 + i] = char((offset >> (8 * i)) & 0xff);
    }
    return icon + entry + png;
}

} // namespace zt::test
