#pragma once

// PanoCacheStore: the engine's numbered work files in its work folder, named
// "Panorama" followed by the number in decimal. Numbers come from one
// process-wide counter that only grows, so a number is never handed out twice
// in a process.
//
// Mask file: int32 width, height, stride, the bounding rect as four int32
// (28 bytes), then stride x height bytes of bits. Difference-map file: int32
// width and height, then width x height unsigned 16-bit values row after row.
// Little-endian throughout.

#include <QString>

#include <cstdint>
#include <vector>

class CImage;
class CMask;

class PanoCacheStore
{
public:
    // The work folder, without a separator at its end.
    QString folder;

    QString FilePath(int n) const;
    // Reserves a fresh number by creating its empty file. Numbers whose file
    // exists are skipped; -1 when the folder is not set or a file cannot be
    // created there for any other reason, or after 100,000 taken names.
    int NewIndex();
    bool SaveImage(int n, CImage &image);
    bool LoadImage(int n, CImage &image);
    bool SaveMask(int n, const CMask &mask);
    // Replaces mask by file n; false (and an empty mask) when the file cannot
    // be read or does not hold a whole mask.
    bool LoadMask(int n, CMask &mask);
    // True when the whole map was written.
    bool SaveDiffMap(int n, const std::uint16_t *values, int width, int height);
    // True when the file held a whole map; values then has width x height entries.
    bool LoadDiffMap(int n, std::vector<std::uint16_t> &values, int &width, int &height);
    // Deletes file n (a symbolic link of that name is removed, not followed).
    bool Remove(int n);
};
