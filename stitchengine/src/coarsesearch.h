#pragma once

// CCoarseSearch: where a neighbour photo B lies on photo A, before any
// feature is matched, by trying every shift of a window at the coarsest
// pyramid level.
//
// Each shift is scored by how well the two photos agree where both have
// edges: over the overlap, a pixel that is an edge in both scores the
// similarity of the two pixels' fine detail (the value less its 3 x 3 mean),
// a pixel that is an edge in only one scores -1, flat pixels do not count.
// The promising shifts are then scored again with B turned by 1 to 5 degrees
// either way. The similarity of details a and b is 256 sin 2θ for the angle θ
// of the vector (a, b): 256 for equal values, -256 for opposite ones, from a
// table T[a][b] = trunc(512 a b / (a² + b²)).

#include "wincompat.h"

#include <cstdint>
#include <vector>

class CImage;

// The edge magnitude and the detail of every pixel of one photo.
struct CoarseFeatures
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t edgeThreshold = 26;
    std::vector<std::uint8_t> magnitude; // 0 .. 254, row 0 first
    std::vector<std::int16_t> detail; // blue, green, red per pixel
};

// B's features turned by an angle about its centre, on the grid of the turned
// bounding box; magnitude 255 marks a cell outside the photo.
struct RotatedFeatures
{
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    double angle = 0.0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t edgeThreshold = 26;
    std::vector<std::uint8_t> magnitude;
    std::vector<std::int16_t> detail;
};

class CCoarseSearch
{
public:
    // A and B: locked 24-bit images of one pyramid level.
    CCoarseSearch(const CImage &a, const CImage &b);

    // Searches the window of shifts (all bounds inclusive; shift (dx, dy)
    // puts B's pixel (0, 0) on A's pixel (dx, dy)). Gives the shift, B's turn
    // in radians (0 unless a turned copy won) and the score; shifts on the
    // window's border are never the answer. Always 0.
    int Search(int *dx, int *dy, double *angle, RECT window, double *score) const;

    // The similarity of two details; values beyond ±226 count as ±226.
    int Similarity(int a, int b) const;
    // Scores of one shift, straight and with a turned copy of B (turn index
    // 0 .. 9 for +1, -1, +2, -2 ... -5 degrees); strong counts pixels whose
    // three channels agree by more than half.
    double StraightScore(int dx, int dy, int *strong) const;
    double TurnedScore(int dx, int dy, int turn, int *strong) const;

    static CoarseFeatures MakeFeatures(const CImage &image);
    static RotatedFeatures Turn(const CoarseFeatures &b, double angle);

    static constexpr int TurnCount = 10;
    static constexpr int DetailLimit = 226;

private:
    // T[0][0]; rows are 2 x 226 + 1 long.
    const std::int16_t *Table() const;

    CoarseFeatures m_a;
    CoarseFeatures m_b;
    std::vector<std::int16_t> m_similarity; // (2 x 226 + 1)², row a + 226
    RotatedFeatures m_turned[TurnCount];
};
