#pragma once

#include "mosaicparameters.h"
#include "mosaictile.h"
#include "rand15.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <array>
#include <vector>

// The result of a mosaic run.
enum MosaicError {
    MosaicSuccess = 0,
    MosaicNotPainted = 1, // no mosaic painted: no memory for it, or nothing to paint
    MosaicNoMaster = 2,
    MosaicNoReadableTile = 3, // not one tile photo could be read
};

// The process-wide mosaic state the three mosaic steps share: the master
// picture and the tile photos. Only one run may use it at a time.
class MosaicGenerator
{
public:
    static MosaicGenerator *instance();

    void setMaster(const QImage &image) { master = image; }

    QImage master;
    QStringList tileFiles;
    // The tile indices chosen in the previous and the current row of a run.
    std::array<std::array<int, 65535>, 2> rowTiles {};

private:
    MosaicGenerator() = default;
};

// What a run will paint: worked out before any photo is decoded, since the
// choice of tiles never depends on their pixels.
struct MosaicPlan
{
    QImage small; // BGR888, one pixel per cell
    QImage mask; // null when no mask shapes the mosaic
    int columns = 0;
    int rows = 0;
    QSize outputSize;
    // The tile index of every cell, row by row.
    std::vector<int> picks;
    // Interlaced odd rows end with a half tile of their own choice; -1 elsewhere.
    std::vector<int> edgePicks;

    // The distinct tile indices the plan uses, ascending.
    std::vector<int> usedTiles() const;
};

// The stages of a run, each usable alone; generateMosaic drives them.
namespace MosaicStages {

// The size (w, h) fitted into (maxW, maxH), keeping its aspect.
QSize fitSize(int w, int h, int maxW, int maxH);

// Returns a MosaicError; fills the plan on success, its tiles chosen among
// all the tile photos.
int plan(MosaicGenerator *generator, const MosaicParameters &params, MosaicPlan *plan);

// Chooses the tile of every cell of a laid-out plan among the tile photos
// at `candidates` (indices into tileFiles, ascending, not empty), as a run
// over a list of just those photos would.
void pickTiles(MosaicGenerator *generator, const std::vector<int> &candidates, bool interlace, MosaicPlan *plan);

// Decodes the photos at `indices`, in parallel, each once. The photos that
// cannot be read are missing from the result.
MosaicTileCache loadTiles(const QStringList &files, const std::vector<int> &indices, int tileWidth, int tileHeight);

// Decodes the photos the plan uses into `cache`. A photo that cannot be read
// is left out and the tiles are chosen again without it, until every chosen
// photo reads. Returns MosaicSuccess, or MosaicNoReadableTile when none reads.
int loadChosenTiles(
    MosaicGenerator *generator, const MosaicParameters &params, MosaicPlan *plan, MosaicTileCache *cache);

// Paints the mosaic in `bands` row bands at once (0: one per core); the
// result is the same for any number of bands. A null image when the output
// cannot be allocated.
QImage compose(const MosaicPlan &plan, const MosaicTileCache &cache, const MosaicParameters &params, int bands = 0);

// Bytes the output and its pixmap copy need at once.
qint64 requiredBytes(const MosaicPlan &plan);

} // namespace MosaicStages

// The tile index for column c: a draw from the run's own generator, avoiding
// the cell above (previousRow may be null) and the left neighbour when there
// are three photos or more.
int pickTileIndex(const int *currentRow, const int *previousRow, int c, int count, zt::Rand15 &random);

// Scratch = tile colour-corrected towards the master pixel (b, g, r).
void colorCorrectTile(QImage &scratch, const MosaicTile &tile, const uchar *masterPixel, bool matchColor);

// One run. Stores the mosaic and the mask that shaped it; returns a MosaicError.
// Tile photos that cannot be read are left out: the mosaic is the one the
// remaining photos give.
int generateMosaic(MosaicGenerator *generator, const MosaicParameters &params, QPixmap *pixmapOut, QImage *maskOut);
