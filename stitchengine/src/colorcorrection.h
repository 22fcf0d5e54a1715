#pragma once

// CColorCorrection: per-photo tone tables that match every photo's colours,
// through the chains of neighbouring pairs, to those of one reference photo
// whose tables stay the identity. Each link matches the histograms of the two
// photos over their overlap (CHistogramMatcher); tables compose along the
// chain, so a photo two links away gets its neighbour's table applied after
// its own match.
//
// MatchPairColors recolours one warped photo against a placed neighbour over
// their common canvas area, for the renderers.

#include "histogrammatcher.h"
#include "wincompat.h"

#include <array>
#include <cstdint>
#include <vector>

class CImage;
class CMask;
struct PanoEngine;
struct PanoImageEntry;

// Blue, green and red histograms of A over its overlap, then B's over its own.
using PanoPairHistograms = std::array<std::array<std::uint32_t, 256>, 6>;

// The grey median, lowest and highest level and the range of a histogram set,
// each a byte as the reference choice compares them (an empty set has
// median 0, low 0, high 255 and range 255).
struct PanoToneSpread
{
    std::uint8_t median = 0;
    std::uint8_t low = 0;
    std::uint8_t high = 0;
    std::uint8_t range = 0;
};

// Set k of the statistics of a chain of pairs is A's half of pair k / 2 for
// even k and B's half for odd k. The set of the widest tonal range, the
// higher median deciding between ranges within a tenth of each other; with
// three sets or more, the best other than the first choice's photo.
int ChooseReference(const std::vector<PanoPairHistograms> &pairs, int sets);
PanoToneSpread ToneSpread(const std::uint32_t *blue, const std::uint32_t *green, const std::uint32_t *red);

class CColorCorrection
{
public:
    explicit CColorCorrection(PanoEngine *engine)
        : m_engine(engine)
    {
    }

    // Fills every photo's tables from the overlaps at this level: 0, -1
    // (cancelled), -3 (a level image is unavailable), -4 (a pair without
    // overlap) or -5 (a grid of fewer than two rows). With silent set no
    // progress is reported and nothing cancels.
    int Run(int level, bool silent);
    // The six histograms of the pair's two overlap rectangles at this level.
    int OverlapHistograms(PanoPairHistograms &out, PanoImageEntry &a, PanoImageEntry &b, int level, bool horizontal);

private:
    int CorrectStrip(int level, bool horizontal);
    int CorrectGrid(int level);
    int IdentityRing();
    // table(to) = table(from) after to's levels are matched to from's.
    int ChainTables(PanoImageEntry &from, PanoImageEntry &to, const PanoPairHistograms &pair, bool fromIsA);
    bool Report(float percent);

    PanoEngine *m_engine;
    bool m_silent = false;
    float m_progress = 80.0f;
    float m_step = 0.0f;
    CHistogramMatcher m_matcher;
};

// What a renderer hands over to recolour one warped photo against a placed
// neighbour: histograms (red, green, blue of the neighbour, then of the photo
// to recolour), and the two images with their coverage masks.
struct PairColorContext
{
    std::array<std::array<std::uint32_t, 256>, 6> histograms {};
    CImage *image = nullptr;
    const CMask *imageMask = nullptr;
    const CImage *neighbour = nullptr;
    const CMask *neighbourMask = nullptr;
};

// The histograms over the canvas rectangle where both masks are set and
// neither pixel is near white (channel sum above 752). The origins are the
// canvas positions of the neighbour's and the image's pixel (0, 0).
void PairHistograms(PairColorContext &context, const RECT &overlap, POINT originNeighbour, POINT originImage);
// Recolours every covered pixel of the image by the tables that match it to
// the neighbour. Always 0.
int MatchPairColors(PairColorContext &context, const RECT &overlap, POINT originNeighbour, POINT originImage);
