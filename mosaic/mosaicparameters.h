#pragma once

#include <QImage>

enum MosaicLayout {
    Tile = 0, // plain grid
    Interlace = 1, // every odd row shifted left by half a tile
};

enum MosaicMaskMode {
    SourceAlpha = 0, // the master's own alpha channel, when it has one
    MaskImage = 1, // the mask image of the parameters
};

// The options of one mosaic run. A plain value: a run copies it whole.
struct MosaicParameters
{
    int layout = Tile;
    int maskMode = SourceAlpha;
    // Its grey level becomes the mosaic's alpha (white keeps, black removes).
    QImage mask;
    int tileWidth = 20;
    int tileHeight = 20;
    // A run uses at least 60 columns.
    int columns = 100;
    bool matchColor = true;

    // Every field but the mask back to its default.
    void reset()
    {
        const QImage keptMask = mask;
        *this = MosaicParameters();
        mask = keptMask;
    }
};
