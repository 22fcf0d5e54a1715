#pragma once

#include <QImage>
#include <QMap>
#include <QSize>
#include <QString>

// One tile photo prepared for a run: cropped to the tile size, with its means.
struct MosaicTile
{
    uchar avgRed = 1;
    uchar avgGreen = 1;
    uchar avgBlue = 1;
    QImage tile; // BGR888, exactly the tile size
    QString path;

    // Decodes the photo at the size that covers the tile, crops its centre and
    // measures the means. False, with a null tile, when the photo cannot be
    // read.
    bool load(int tileWidth, int tileHeight);
};

// The prepared tiles of one run, by index into the tile-photo list.
using MosaicTileCache = QMap<int, MosaicTile>;

// The size (w, h) scaled so that it covers (tw, th), keeping its aspect.
QSize coverSize(int w, int h, int tw, int th);
