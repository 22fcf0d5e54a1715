#include "mosaicgenerator.h"

#include "availablememory.h"
#include "mosaicmask.h"

#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <set>

MosaicGenerator *MosaicGenerator::instance()
{
    static MosaicGenerator generator;
    return &generator;
}

std::vector<int> MosaicPlan::usedTiles() const
{
    std::set<int> used(picks.begin(), picks.end());
    for (int pick : edgePicks) {
        if (pick >= 0)
            used.insert(pick);
    }
    return std::vector<int>(used.begin(), used.end());
}

int pickTileIndex(const int *currentRow, const int *previousRow, int c, int count, zt::Rand15 &random)
{
    if (count < 2)
        return 0;
    if (count == 2)
        return random.next() <= 16383 ? 0 : 1;
    for (;;) {
        const int i = random.next() % count;
        if (previousRow && i == previousRow[c])
            continue;
        if (c > 0 && i == currentRow[c - 1])
            continue;
        return i;
    }
}

void colorCorrectTile(QImage &scratch, const MosaicTile &tile, const uchar *p, bool matchColor)
{
    const QImage &source = tile.tile;
    const int w = std::min(source.width(), scratch.width());
    const int h = std::min(source.height(), scratch.height());
    if (!matchColor) {
        for (int y = 0; y < h; ++y)
            std::memcpy(scratch.scanLine(y), source.constScanLine(y), size_t(w) * 3);
        return;
    }
    // A gain in fixed point with 10 fractional bits per channel: the tile keeps
    // its texture while its mean moves to the master pixel's colour.
    const int fb = p[0] * 1024 / tile.avgBlue;
    const int fg = p[1] * 1024 / tile.avgGreen;
    const int fr = p[2] * 1024 / tile.avgRed;
    for (int y = 0; y < h; ++y) {
        const uchar *s = source.constScanLine(y);
        uchar *d = scratch.scanLine(y);
        for (int x = 0; x < w; ++x, s += 3, d += 3) {
            d[0] = uchar(std::min(255, (s[0] * fb) >> 10));
            d[1] = uchar(std::min(255, (s[1] * fg) >> 10));
            d[2] = uchar(std::min(255, (s[2] * fr) >> 10));
        }
    }
}

namespace MosaicStages {

QSize fitSize(int w, int h, int maxW, int maxH)
{
    if (w <= 0 || h <= 0)
        return QSize(0, 0);
    const double s = std::min(double(maxH) / h, double(maxW) / w);
    return QSize(int(w * s + 0.5), int(h * s + 0.5));
}

namespace {

// The run's own workers. Qt's image code on the GUI thread (smooth scaling,
// conversions of large pictures, as a view paints) splits its work over the
// global pool and waits for it: a run that filled that pool would freeze the
// window until the run ended.
QThreadPool *runWorkers()
{
    static QThreadPool pool;
    return &pool;
}

// Copies the columns [from, from + width) of the scratch to (x, y) without the
// painter's stretch; in a 32-bit output the pixels are fully opaque.
void copyPixels(QImage &out, const QImage &scratch, int from, int width, int x, int y)
{
    width = std::min(width, out.width() - x);
    const int height = std::min(scratch.height(), out.height() - y);
    if (width <= 0 || height <= 0)
        return;
    const bool wide = out.depth() == 32;
    for (int row = 0; row < height; ++row) {
        const uchar *s = scratch.constScanLine(row) + from * 3;
        uchar *d = out.scanLine(y + row);
        if (wide) {
            auto *px = reinterpret_cast<QRgb *>(d) + x;
            for (int i = 0; i < width; ++i, s += 3)
                px[i] = qRgb(s[2], s[1], s[0]);
        } else {
            std::memcpy(d + x * 3, s, size_t(width) * 3);
        }
    }
}

} // namespace

int plan(MosaicGenerator *generator, const MosaicParameters &params, MosaicPlan *plan)
{
    const QImage &master = generator->master;
    if (master.isNull())
        return MosaicNoMaster;
    if (generator->tileFiles.isEmpty() || params.tileWidth < 1 || params.tileHeight < 1)
        return MosaicNotPainted;

    const int cols = std::max(params.columns, 60);
    if (cols > int(generator->rowTiles[0].size()))
        return MosaicNotPainted;
    const QSize fitted = fitSize(master.width(), master.height(), cols, 65535);
    if (fitted.isEmpty())
        return MosaicNotPainted; // a master so flat that no row of cells remains
    QImage small = master.scaled(fitted, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    small.convertTo(QImage::Format_BGR888);
    if (small.isNull() || small.width() < cols)
        return MosaicNotPainted; // so tall that the grid would read beyond the small picture
    const int rows = small.height() * cols / small.width();
    if (rows < 1 || rows > small.height())
        return MosaicNotPainted;

    QImage mask;
    QSize output(cols * params.tileWidth, rows * params.tileHeight);
    if (params.maskMode == SourceAlpha) {
        if (master.hasAlphaChannel())
            mask = MosaicMask::invertedAlpha(master);
    } else if (params.maskMode == MaskImage) {
        mask = params.mask;
    } else {
        output = QSize(0, 0);
    }
    if (output.isEmpty())
        return MosaicNotPainted;

    plan->small = small;
    plan->mask = mask;
    plan->columns = cols;
    plan->rows = rows;
    plan->outputSize = output;
    // A mosaic the memory cannot hold must fail here: allocating it would
    // succeed and the process be killed later, when the pages are touched.
    if (!zt::fitsInAvailableMemory(requiredBytes(*plan)))
        return MosaicNotPainted;
    std::vector<int> all(size_t(generator->tileFiles.size()));
    std::iota(all.begin(), all.end(), 0);
    pickTiles(generator, all, params.layout == Interlace, plan);
    return MosaicSuccess;
}

void pickTiles(MosaicGenerator *generator, const std::vector<int> &candidates, bool interlace, MosaicPlan *plan)
{
    // The run's own generator, seeded the same way at the start of every
    // run, so equal inputs give equal mosaics.
    zt::Rand15 random(1);
    int *rows[2] = { generator->rowTiles[0].data(), generator->rowTiles[1].data() };
    int *current = rows[0];
    int *previous = nullptr;
    const int cols = plan->columns;
    const int count = int(candidates.size());
    plan->picks.assign(size_t(cols) * size_t(plan->rows), 0);
    plan->edgePicks.assign(size_t(plan->rows), -1);
    // The row memory holds positions in `candidates`, the plan tile indices.
    for (int r = 0; r < plan->rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            current[c] = pickTileIndex(current, previous, c, count, random);
            plan->picks[size_t(r) * cols + c] = candidates[size_t(current[c])];
        }
        if (interlace && (r % 2) == 1) {
            // The half tile at the right edge is a second choice for the last
            // column; it stands in the row memory in place of the first.
            const int c = cols - 1;
            current[c] = pickTileIndex(current, previous, c, count, random);
            plan->edgePicks[size_t(r)] = candidates[size_t(current[c])];
        }
        previous = current;
        current = current == rows[0] ? rows[1] : rows[0];
    }
}

MosaicTileCache loadTiles(const QStringList &files, const std::vector<int> &indices, int tileWidth, int tileHeight)
{
    // Decoding dominates a run. Each photo is decoded on its own and the result
    // does not depend on the order, so all cores may share the work.
    std::vector<MosaicTile> tiles(indices.size());
    std::vector<char> read(indices.size(), 0);
    for (size_t i = 0; i < indices.size(); ++i)
        tiles[i].path = files.at(indices[i]);
    QtConcurrent::blockingMap(runWorkers(), tiles,
        [&](MosaicTile &tile) { read[size_t(&tile - tiles.data())] = tile.load(tileWidth, tileHeight); });
    MosaicTileCache cache;
    for (size_t i = 0; i < indices.size(); ++i) {
        if (read[i])
            cache.insert(indices[i], std::move(tiles[i]));
    }
    return cache;
}

qint64 requiredBytes(const MosaicPlan &plan)
{
    // The output (4 or 3 bytes a pixel) and the pixmap made from it (4 bytes a
    // pixel) are alive at once, plus the mask's grey copy when one is applied.
    const qint64 pixels = qint64(plan.outputSize.width()) * plan.outputSize.height();
    const qint64 outBytes = plan.mask.isNull() ? 3 : 4;
    return pixels * (outBytes + 4);
}

namespace {

// Paints the cells of rows [firstRow, lastRow) into `band`, an image over the
// output's pixel rows from firstRow x th on. A cell's one-pixel overhang into
// the next band is clipped away; sequentially the next row's cells would have
// painted over it anyway, so the bands together give the sequential result.
void composeRows(const MosaicPlan &plan, const MosaicTileCache &cache, const MosaicParameters &params, QImage &band,
    int firstRow, int lastRow)
{
    const int tw = params.tileWidth;
    const int th = params.tileHeight;
    const int half = tw / 2;
    QPainter painter(&band);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    QImage scratch(tw, th, QImage::Format_BGR888);
    const QRect source(0, 0, tw, th);
    const bool interlace = params.layout == Interlace;
    for (int r = firstRow; r < lastRow; ++r) {
        const uchar *smallRow = plan.small.constScanLine(r);
        const bool shifted = interlace && (r % 2) == 1;
        const int y = (r - firstRow) * th;
        for (int c = 0; c < plan.columns; ++c) {
            const uchar *p = smallRow + c * 3;
            colorCorrectTile(scratch, *cache.constFind(plan.picks[size_t(r) * plan.columns + c]), p, params.matchColor);
            if (!shifted) {
                painter.drawImage(QRect(c * tw, y, tw + 1, th + 1), scratch, source);
            } else if (c == 0) {
                copyPixels(band, scratch, 0, half, 0, y);
            } else {
                painter.drawImage(QRect((c - 1) * tw + half, y, tw + 1, th + 1), scratch, source);
            }
            if (shifted && c == plan.columns - 1) {
                colorCorrectTile(scratch, *cache.constFind(plan.edgePicks[size_t(r)]), p, params.matchColor);
                copyPixels(band, scratch, 0, tw - half, (plan.columns - 1) * tw + half, y);
            }
        }
    }
}

} // namespace

QImage compose(const MosaicPlan &plan, const MosaicTileCache &cache, const MosaicParameters &params, int bands)
{
    const QImage::Format format = plan.mask.isNull() ? QImage::Format_BGR888 : QImage::Format_ARGB32_Premultiplied;
    QImage out(plan.outputSize, format);
    if (out.isNull())
        return QImage();

    if (bands <= 0)
        bands = std::max(1, QThread::idealThreadCount());
    bands = std::min(bands, plan.rows);
    // Each band is an image over its own rows of the output's memory, painted
    // by its own painter.
    struct Band
    {
        int firstRow;
        int lastRow;
        QImage image;
    };
    std::vector<Band> work;
    const int th = params.tileHeight;
    for (int b = 0; b < bands; ++b) {
        const int firstRow = plan.rows * b / bands;
        const int lastRow = plan.rows * (b + 1) / bands;
        const int pixelRows = std::min(out.height(), lastRow * th) - firstRow * th;
        if (pixelRows <= 0)
            continue;
        work.push_back({ firstRow, lastRow,
            QImage(out.scanLine(firstRow * th), out.width(), pixelRows, out.bytesPerLine(), format) });
    }
    QtConcurrent::blockingMap(runWorkers(), work,
        [&](Band &band) { composeRows(plan, cache, params, band.image, band.firstRow, band.lastRow); });
    work.clear();

    if (!plan.mask.isNull())
        out.setAlphaChannel(plan.mask);
    return out;
}

int loadChosenTiles(
    MosaicGenerator *generator, const MosaicParameters &params, MosaicPlan *plan, MosaicTileCache *cache)
{
    // A photo that cannot be read is known only once it is decoded. The
    // tiles are chosen again without it until every chosen photo reads; the
    // choice depends on nothing but the list, so the result stays the same
    // for the same inputs, and each photo is still decoded once.
    std::vector<int> candidates(size_t(generator->tileFiles.size()));
    std::iota(candidates.begin(), candidates.end(), 0);
    for (;;) {
        std::vector<int> fresh;
        for (int index : plan->usedTiles()) {
            if (!cache->contains(index))
                fresh.push_back(index);
        }
        MosaicTileCache loaded
            = MosaicStages::loadTiles(generator->tileFiles, fresh, params.tileWidth, params.tileHeight);
        const size_t before = candidates.size();
        for (int index : fresh) {
            if (loaded.contains(index))
                cache->insert(index, loaded.take(index));
            else
                candidates.erase(std::find(candidates.begin(), candidates.end(), index));
        }
        if (candidates.size() == before)
            return MosaicSuccess;
        if (candidates.empty())
            return MosaicNoReadableTile;
        MosaicStages::pickTiles(generator, candidates, params.layout == Interlace, plan);
    }
}

} // namespace MosaicStages

int generateMosaic(MosaicGenerator *generator, const MosaicParameters &params, QPixmap *pixmapOut, QImage *maskOut)
{
    MosaicPlan plan;
    const int planned = MosaicStages::plan(generator, params, &plan);
    if (planned != MosaicSuccess)
        return planned;

    MosaicTileCache cache;
    const int loaded = MosaicStages::loadChosenTiles(generator, params, &plan, &cache);
    if (loaded != MosaicSuccess)
        return loaded;

    const QImage out = MosaicStages::compose(plan, cache, params);
    if (out.isNull())
        return MosaicNotPainted;
    *maskOut = plan.mask;
    *pixmapOut = QPixmap::fromImage(out);
    return pixmapOut->isNull() ? MosaicNotPainted : MosaicSuccess;
}
