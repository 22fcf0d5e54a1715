#pragma once

// The engine record and the records it holds: the image grid, one entry per
// photo with its level pyramid, control points, models, colour tables,
// placement and work files, plus the engine-wide settings and outputs. Every
// stage of the engine reads and writes these.
//
// Levels: level k of a photo is the photo halved k times; a length at level k
// times 2^k (PanoLevelScale) is a level-0 length. Rows count stored rows of
// the bottom-up DIBs.

#include "cachestore.h"
#include "entrywork.h"
#include "matrix3.h"
#include "panocallbacks.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

struct PanoEngine;

constexpr int PanoMaxPairs = 40;

// Up to 40 point pairs; cleared, copied and saved as a whole.
struct PanoPairList
{
    std::int32_t count = 0;
    PanoPointPair pairs[PanoMaxPairs] = {};

    void Clear() { count = 0; }
};

// Cells in the order they were added.
class PanoCellList
{
public:
    // Room for n cells, none in use.
    void Init(int n);
    void Free();
    void Clear() { m_cells.clear(); }
    int Count() const { return int(m_cells.size()); }
    // Appends a cell; returns the new count.
    int Add(int col, int row);
    void At(int i, int *col, int *row) const;
    PanoCell At(int i) const { return m_cells[std::size_t(i)]; }
    bool Contains(int col, int row) const;

private:
    std::vector<PanoCell> m_cells;
};

// A neighbour pair of the grid: A on the left of (above) B, or a ring's last
// photo and its first.
struct PanoNeighbourPair
{
    PanoCell a;
    PanoCell b;
    bool horizontal = true;
};

// The fields of A's entry that belong to its pair with the right
// (horizontal) or the lower neighbour.
struct PanoPairFields
{
    PanoPairList &pairs;
    CMatrix3 &model;
    double &angle;
    double &score;
    RECT &overlap; // in A's level-0 pixels, right and bottom inclusive
    RECT &overlapNext; // the same part in B's level-0 pixels
    double &fitError;
    std::uint8_t &fallback;
    std::uint8_t &rejected;
};

// A candidate neighbour found by the arrangement detection.
struct PanoNeighbourCandidate
{
    std::int32_t col = 0;
    std::int32_t row = 0;
    // Position of the neighbour's pixel (0, 0) in this photo at the coarsest level.
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    double cost = 0.0;
};

// One photo. A default-made entry is an empty cell (not valid); an entry made
// from a path is a new photo: valid and distinct, no work files, no layout cell,
// everything else zero.
struct PanoImageEntry : PanoEntryWork
{
    PanoImageEntry() = default;
    explicit PanoImageEntry(const QString &path);

    // Slot k holds level k, or null when it is not present.
    std::vector<PanoDibHandle> levels;
    std::int32_t levelCount = 0;
    // Size of level 0 in pixels.
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Levels below this count are released after use and fetched again on demand.
    std::int32_t reloadLevels = 0;
    QString sourcePath;
    std::uint8_t valid = 0;
    std::uint8_t distinct = 1;
    std::uint8_t colourReference = 0;
    PanoPairList rightPairs; // with the neighbour to the right (the first photo for a ring's last)
    PanoPairList bottomPairs;
    CMatrix3 camera;
    CMatrix3 rightModel;
    CMatrix3 bottomModel;
    double rightAngle = 0.0;
    double bottomAngle = 0.0;
    std::uint8_t lutBlue[256] = {};
    std::uint8_t lutGreen[256] = {};
    std::uint8_t lutRed[256] = {};
    double rightScore = 0.0;
    double bottomScore = 0.0;
    RECT rightOverlap {};
    RECT rightOverlapNext {};
    RECT bottomOverlap {};
    RECT bottomOverlapNext {};
    std::int32_t brightnessOffset = 0;
    std::int32_t rightBrightnessDiff = 0;
    std::int32_t bottomBrightnessDiff = 0;
    double rightFitError = 0.0;
    double bottomFitError = 0.0;
    std::uint8_t rightFallback = 0;
    std::uint8_t bottomFallback = 0;
    // Set when the pair failed the alignment's check: a grid places its
    // photos without that pair's model.
    std::uint8_t rightRejected = 0;
    std::uint8_t bottomRejected = 0;
    std::vector<PanoNeighbourCandidate> rightCandidates;
    std::vector<PanoNeighbourCandidate> downCandidates;
    std::int32_t rightCandidateCount = 0;
    std::int32_t downCandidateCount = 0;
    std::int32_t layoutCol = -1;
    std::int32_t layoutRow = -1;

    // Decodes the photo and builds its pyramid up to the engine's coarse
    // level, reporting progress over [fromPercent, toPercent). Returns the
    // decode callback's own code, -3 without a path or for a picture that is
    // not a usable 24-bit DIB, -2 when a level cannot be made, -1 when cancelled.
    int BuildLevels(PanoEngine *engine, int fromPercent, int toPercent);
    // Level k's DIB; level 0 is decoded again when it was released. Null for a
    // dropped reduced level, or when level 0 cannot be decoded as before.
    PanoDibHandle LevelImage(int k);
    // Releases level k after use when it is a reloadable one (level 0).
    void ReleaseLevel(int k);
    // Releases level k for good: level 0 through releaseSource, others through free.
    void DropLevel(int k);
    void DropAllLevels();
    // Exchanges the level arrays, level counts, sizes, reload counts and paths.
    void Swap(PanoImageEntry &other);
    // Swap, plus the right candidates, their count and the layout cell.
    void SwapAll(PanoImageEntry &other);
    // Copies every field; level handles are shared, not duplicated.
    void CopyFrom(const PanoImageEntry &other);
    // Frees the level array (not the handles in it) and the path.
    void Clear();
    PanoPairFields PairFields(bool horizontal);
};

struct PanoImageGrid
{
    // cols x rows entries, row-major: column c of row r is element r x cols + c.
    std::vector<PanoImageEntry> entries;
    std::int32_t layout = PanoLayoutRow;
    std::int32_t cols = 0;
    std::int32_t rows = 0;
    // Photos; below cols x rows when a grid is not full.
    std::int32_t count = 0;

    // The valid entry at (col, row), or null outside the grid or the entry array.
    PanoImageEntry *Item(int col, int row);
    const PanoImageEntry *Item(int col, int row) const;
    PanoImageEntry *Item(PanoCell cell) { return Item(cell.col, cell.row); }
    const PanoImageEntry *Item(PanoCell cell) const { return Item(cell.col, cell.row); }
    // Calls visit(col, row, entry) for every valid cell, row by row.
    template <typename Visit> void ForEachPhoto(Visit visit)
    {
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col)
                if (PanoImageEntry *entry = Item(col, row))
                    visit(col, row, *entry);
    }
    // The neighbour pairs of the layout in visiting order: consecutive photos
    // of a row or a column; of a ring, ending with its last photo and its
    // first; of a grid, the horizontal pairs row by row, then the vertical
    // pairs column by column, including those with an empty cell, which
    // callers skip but count.
    std::vector<PanoNeighbourPair> NeighbourPairs() const;
    bool HasPair(const PanoNeighbourPair &pair) const { return Item(pair.a) && Item(pair.b); }
    // The valid neighbour of a cell on one side (in the order photos are
    // placed from: 0 left, 1 upper, 2 right, 3 lower), or null when there is
    // none or the pair between them was rejected. The pair's A is the cell
    // for the right and lower sides, the neighbour for the others.
    PanoImageEntry *LinkedNeighbour(PanoCell cell, int side, PanoCell *at = nullptr);
    static constexpr int Sides = 4;
    // Every photo reaches every other through pairs that were not rejected.
    bool LinksConnect();
    // The valid cells in visiting order: (0, r0) for the first row r0 whose
    // column-0 cell is valid, then row-major order until the image count is
    // reached or the first gap ends the walk.
    void ListCells(PanoCellList &list) const;
    // A grid layout of at least 2 x 2 with a valid cell in every row and
    // column, whose ListCells reaches every photo.
    bool IsComplete() const;
    // Builds every photo's pyramid (grid: valid cells row by row; other
    // layouts: entries 0..count-1), each over its share of 0..100 percent.
    int PrepareLevels(int reloadLevels, PanoEngine *engine);
    // Drops level k (levels first..last) of every valid entry for good.
    void DropLevel(int k);
    void DropLevels(int first, int last);
};

// A fine-tuned pair's state, saved before the pair's points change.
struct PanoPairBackup
{
    PanoPairList pairs;
    std::int32_t modelMode = 0;
    double focal = 0.0;
    // Every pair model of the grid in model order (see PanoEngine::BackupPair).
    std::vector<CMatrix3> models;
};

struct PanoEngine
{
    PanoEngine() = default;
    PanoEngine(const PanoEngine &) = delete;
    PanoEngine &operator=(const PanoEngine &) = delete;
    // Releases every level, output and work file still held (not the folder).
    ~PanoEngine();

    std::int32_t renderMode = PanoRenderRows;
    // 0, 1 or 2: upper bound of the working level.
    std::int32_t levelOption = 0;
    std::uint8_t balanceBrightness = 1;
    std::uint8_t autoLayout = 1;
    std::int32_t modelMode = PanoModelRotation;
    // Focal length in level-0 pixels.
    double focal = 0.0;
    std::int32_t finetuning = 0;
    PanoImageGrid grid;
    // Canvas colour, 0x00BBGGRR.
    std::uint32_t background = 0xFFFFFF;
    PanoDibHandle keptCanvas = nullptr;
    PanoDibHandle output = nullptr;
    RECT canvasRect {};
    RECT blendRect {};
    RECT cropRect {};
    // The arrays last handed out by GetPairRects and GetOutlines.
    std::vector<RECT> pairRects;
    std::vector<std::uint16_t *> outlines;
    std::int32_t outlineCount = 0;
    std::int32_t coarseLevel = -1;
    std::int32_t workLevel = -1;
    PanoCacheStore cache;
    QString workFolder;
    std::int32_t siftLevel = -1;
    // The user value of the table the engine was made with: PanoDestroy
    // makes sure no later call hands it to a callback as the previous user
    // value once its owner may be gone.
    void *callbackUser = nullptr;

    // The writable cache location + "/Panorama", made when missing. False
    // (and no work folder) when there is no writable cache location.
    bool MakeWorkFolder();
    // Removes the work folder and everything in it; symbolic links inside it,
    // or the folder itself being one, are removed without being followed.
    void RemoveWorkFolder();
    void RemoveCacheFile(int n);
    // Deletes every work file the entry names and sets the numbers to -1.
    void RemoveEntryCacheFiles(PanoImageEntry &entry);
    void RemoveAllCacheFiles();
    // Frees keptCanvas and output, then removes every entry's work files.
    void FreeOutputs();
    // The overlaps of neighbouring photos on the canvas, the canvas's top-left
    // corner as origin, and the seam outlines of the neighbour pairs; the
    // arrays stay the engine's until the next call.
    void GetPairRects(RECT **out, int *count);
    void GetOutlines(std::uint16_t ***out, int *count);

    // Saves the pair list of the entry at cell (its right list when
    // horizontal), the model mode, the focal length and every pair model.
    bool BackupPair(PanoCell cell, bool horizontal, PanoPairBackup &backup);
    // Puts the saved list, model mode, focal length and, unless keepModels,
    // the models back; the backup's models are freed.
    void RestorePair(PanoCell cell, bool horizontal, bool keepModels, PanoPairBackup &backup);
    // True (reject) when a side of the triangle of the three A points and the
    // same side of the B points differ by more than 300 pixels.
    static bool CheckUserPoints(const PanoPointPair points[3]);
    // Removes every work file and level of every entry and the entries
    // themselves; cols and rows stay.
    void ClearEntries();
    // Removes the entry's work files and levels and frees its level array.
    void ReleaseEntryFiles(PanoImageEntry &entry);
    // After a strip shrank from oldCols x oldRows, releases the entries left
    // behind it.
    void TrimToShape(int oldCols, int oldRows);
    // Gives the grid the shape cols x rows back and the entries the order of paths.
    void RestoreGridShape(int cols, int rows, const QStringList &paths);

private:
    // Every pair model of the grid in model order; null where a cell is empty.
    std::vector<CMatrix3 *> ModelSlots();
};

// 2^k: the factor between level-k and level-0 pixels.
inline std::int32_t PanoLevelScale(int k)
{
    return std::int32_t(1) << k;
}

// The centre of a photo's pixels at level k, ((width - 1) / 2, (height -
// 1) / 2) of level 0 scaled down: the origin of its camera rays there.
inline CPoint2D PanoLevelCentre(const PanoImageEntry &entry, int k)
{
    const double s = PanoLevelScale(k);
    return CPoint2D { (entry.width - 1) / 2.0 / s, (entry.height - 1) / 2.0 / s };
}

// Sets the engine's coarseLevel (the first level at which the smallest photo
// has fewer than 3600 pixels) and workLevel (at most the level option, at most 2).
void PanoChooseLevels(PanoEngine *engine, int count, const PanoImageSize *sizes);

// True when the three points lie on a line within one pixel.
bool PanoPointsCollinear(POINT p0, POINT p1, POINT p2);
