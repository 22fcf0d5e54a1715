/*
 * Decodes a photo, builds its chain of successively halved pictures and manages the memory of each
 * level. BuildLevels fills the levels vector; LevelImage then hands pictures out, decoding level 0
 * again if it was let go. The two kinds of level are given back differently: level 0 came from the
 * decoder and goes to PanoReleaseSource, while DropLevel sends the higher ones to PanoFree. The
 * remaining methods move or expose an entry's state.
 */
#include "panoengine.h"

#include "halving.h"
#include "image.h"

#include <algorithm>
#include <utility>

namespace {

// A decoded photo the pyramid can be built on: a usable DIB header of 24 bits.
bool acceptDecoded(PanoDibHandle handle, int *width, int *height)
{
    CImage probe;
    if (probe.Attach(handle) != PanoOk)
        return false;
    const bool usable = probe.BitCount() == 24;
    *width = probe.Width();
    *height = probe.Height();
    // Detaching resets the probe, so the size and bit count are read before this. The handle stays
    // with the caller, accepted or not.
    probe.Detach();
    return usable;
}

} // namespace

PanoImageEntry::PanoImageEntry(const QString &path)
    : sourcePath(path)
    , valid(1)
{
}

int PanoImageEntry::BuildLevels(PanoEngine *engine, int fromPercent, int toPercent)
{
    if (PanoProgress(unsigned(fromPercent)))
        return PanoCancelled;
    if (sourcePath.isEmpty())
        return PanoBadInput;

    PanoDibHandle decoded = nullptr;
    const int result = PanoDecode(sourcePath, &decoded);
    if (result != 0)
        return result;
    // A decoder that reports success without a picture is not treated as an error; the entry keeps
    // the levels and size it had.
    if (!decoded)
        return PanoOk;
    if (PanoProgress(unsigned(fromPercent + 2))) {
        PanoReleaseSource(&decoded);
        return PanoCancelled;
    }
    int decodedWidth = 0, decodedHeight = 0;
    if (!acceptDecoded(decoded, &decodedWidth, &decodedHeight)) {
        PanoReleaseSource(&decoded);
        return PanoBadInput;
    }
    width = decodedWidth;
    height = decodedHeight;
    PanoProcessState &state = PanoState();
    state.largestWidth = std::max(state.largestWidth, width);
    state.largestHeight = std::max(state.largestHeight, height);

    // Old levels go only once the new picture is accepted, so a failed decode leaves them in
    // place.
    DropAllLevels();
    const int coarse = std::max(engine->coarseLevel, 0);
    // Slots not yet built hold null, which LevelImage passes on for levels above 0. With coarse 0
    // the loop below does not run and the decoded picture stays in slot 0.
    levels.assign(std::size_t(coarse) + 1, nullptr);
    levels[0] = decoded;
    levelCount = 1;

    // Level m reports over (to - from - 2) / 2^m percent after level m - 1,
    // so the levels fill [from + 2, to) geometrically.
    const int span = toPercent - fromPercent - 2;
    int start = fromPercent + 2;
    while (levelCount <= coarse) {
        const int m = levelCount;
        // From 0 to 34 the span is 32 and start is 2; the steps are 16, 8 and 4, so levels end at
        // 18, 26 and 30. The cap of 30 keeps the power of two within an int.
        const int length = span / PanoLevelScale(std::min(m, 30));
        // Attached, not owned: source's destructor does not free the level, so the level can be
        // released below while source still exists.
        CImage source(levels[std::size_t(m) - 1]);
        CImage half;
        const int code = PanoHalveImage(source, half, start, start + length);
        if (code != PanoOk)
            return code;
        // Level 0 comes again from the decoder when needed; with level option
        // 2 the working level is at least 2, so level 1 is not needed again.
        if (m == 1)
            PanoReleaseSource(&levels[0]);
        if (m == 2 && engine->levelOption == 2)
            DropLevel(1);
        // Detach passes ownership to the entry; otherwise half would free the picture at the end
        // of this pass.
        levels[std::size_t(m)] = half.Detach();
        // Counts levels built, not levels in memory: a released level 0 is still included.
        ++levelCount;
        start += length;
    }
    return PanoProgress(unsigned(toPercent)) ? PanoCancelled : PanoOk;
}

PanoDibHandle PanoImageEntry::LevelImage(int k)
{
    if (k < 0 || std::size_t(k) >= levels.size())
        return nullptr;
    // Only level 0 can be fetched again from the path; a higher level that was dropped comes back
    // as null.
    if (levels[std::size_t(k)] || k != 0)
        return levels[std::size_t(k)];
    PanoDibHandle decoded = nullptr;
    if (PanoDecode(sourcePath, &decoded) != 0 || !decoded)
        return nullptr;
    // The pyramid and every coordinate derived from it assume the picture
    // first delivered; another one is not used in its place.
    int decodedWidth = 0, decodedHeight = 0;
    if (!acceptDecoded(decoded, &decodedWidth, &decodedHeight) || decodedWidth != width || decodedHeight != height) {
        qCWarning(lcStitchEngine, "photo %s no longer decodes as it did", qPrintable(sourcePath));
        PanoReleaseSource(&decoded);
        return nullptr;
    }
    // Kept in the slot, so later calls return it without decoding. The entry remains the owner;
    // callers give it up through ReleaseLevel or DropLevel.
    levels[0] = decoded;
    return decoded;
}

void PanoImageEntry::ReleaseLevel(int k)
{
    if (k >= 0 && k < reloadLevels && std::size_t(k) < levels.size())
        PanoReleaseSource(&levels[std::size_t(k)]);
}

void PanoImageEntry::DropLevel(int k)
{
    if (k < 0 || std::size_t(k) >= levels.size() || !levels[std::size_t(k)])
        return;
    if (k == 0) {
        PanoReleaseSource(&levels[0]);
    } else {
        PanoFree(levels[std::size_t(k)]);
        levels[std::size_t(k)] = nullptr;
    }
}

// The vector keeps its length and levelCount its value; only the pictures go.
void PanoImageEntry::DropAllLevels()
{
    for (int k = 0; k < int(levels.size()); ++k)
        DropLevel(k);
}

// Exchanges the pictures with their size and path. The pairing results to the right and below stay
// with each entry, as they do in SwapAll, which adds only the candidates and the layout position.
void PanoImageEntry::Swap(PanoImageEntry &other)
{
    std::swap(levels, other.levels);
    std::swap(levelCount, other.levelCount);
    std::swap(width, other.width);
    std::swap(height, other.height);
    std::swap(reloadLevels, other.reloadLevels);
    std::swap(sourcePath, other.sourcePath);
}

void PanoImageEntry::SwapAll(PanoImageEntry &other)
{
    Swap(other);
    std::swap(rightCandidates, other.rightCandidates);
    std::swap(rightCandidateCount, other.rightCandidateCount);
    std::swap(layoutCol, other.layoutCol);
    std::swap(layoutRow, other.layoutRow);
}

void PanoImageEntry::CopyFrom(const PanoImageEntry &other)
{
    if (this != &other)
        *this = other;
}

// Swapping with an empty vector also gives up its storage. The pictures are not freed here, so an
// entry that still owns them needs DropAllLevels first.
void PanoImageEntry::Clear()
{
    std::vector<PanoDibHandle>().swap(levels);
    levelCount = 0;
    sourcePath.clear();
}

// The pointers lead into this object, so writing through them changes its fields and they last
// only as long as it does.
std::array<std::int32_t *, 10> PanoEntryWork::WorkFiles()
{
    return { &imageFile, &maskFile, &seamFile, &downImageFileA, &downMaskFileA, &downImageFileB, &downMaskFileB,
        &downSeamFile, &wrapImageFile, &wrapMaskFile };
}

// Lets one piece of code handle either neighbour. Both lists must keep the same order of fields,
// because they are matched by position.
PanoPairFields PanoImageEntry::PairFields(bool horizontal)
{
    if (horizontal)
        return { rightPairs, rightModel, rightAngle, rightScore, rightOverlap, rightOverlapNext, rightFitError,
            rightFallback, rightRejected };
    return { bottomPairs, bottomModel, bottomAngle, bottomScore, bottomOverlap, bottomOverlapNext, bottomFitError,
        bottomFallback, bottomRejected };
}
