#include "mosaictile.h"

#include "imagefilereader.h"

QSize coverSize(int w, int h, int tw, int th)
{
    if (w == 0 || h == 0)
        return QSize(w, h);
    const double s = std::max(double(th) / h, double(tw) / w);
    return QSize(int(w * s + 0.5), int(h * s + 0.5));
}

bool MosaicTile::load(int tw, int th)
{
    // Read the application's way: a special file fails at once instead of
    // blocking the loading thread, a cut JPEG counts as unreadable.
    ImageFileReader file(path);
    QImageReader &reader = file.reader();

    // The header gives the stored size; a reader rotates after the scaled
    // decode, so the cover size is worked out on the upright size and the
    // requested decode size is turned back to the stored orientation.
    const QSize stored = reader.size();
    const bool transposed = reader.transformation() & QImageIOHandler::TransformationRotate90;
    QImage image;
    QSize upright;
    if (stored.width() > 0 && stored.height() > 0) {
        upright = transposed ? stored.transposed() : stored;
    } else {
        image = file.read();
        upright = image.size();
    }

    const QSize cover = coverSize(upright.width(), upright.height(), tw, th);
    if (image.isNull() && cover.width() > 0 && cover.height() > 0) {
        reader.setScaledSize(transposed ? cover.transposed() : cover);
        image = file.read();
    }
    avgRed = avgGreen = avgBlue = 1;
    tile = QImage();
    if (image.isNull() || tw < 1 || th < 1)
        return false;
    if (image.size() != cover)
        image = image.scaled(cover, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    tile = image.copy((image.width() - tw) / 2, (image.height() - th) / 2, tw, th);
    tile.convertTo(QImage::Format_BGR888);
    if (tile.isNull())
        return false;
    qint64 sumB = 0, sumG = 0, sumR = 0;
    for (int y = 0; y < th; ++y) {
        const uchar *p = tile.constScanLine(y);
        for (int x = 0; x < tw; ++x, p += 3) {
            sumB += p[0];
            sumG += p[1];
            sumR += p[2];
        }
    }
    const qint64 area = qint64(tw) * th;
    const auto mean = [area](qint64 sum) { return uchar(std::max<qint64>(1, sum / area)); };
    avgBlue = mean(sumB);
    avgGreen = mean(sumG);
    avgRed = mean(sumR);
    return true;
}
