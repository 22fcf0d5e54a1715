#include "backdropcache.h"

#include "abstractcontent.h"
#include "devicepixels.h"

#include <QPainter>
#include <QPixmap>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace {

// Beyond this many device pixels a copy of the whole picture costs more
// memory than it saves time: the view then shows a small part of a picture
// enlarged far beyond the screen, and sampling it directly is bounded by the
// exposed area.
constexpr qint64 copyPixelBudget = qint64(4096) * 4096;

} // namespace

BackdropCache::BackdropCache(QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<QImage>::finished, this, &BackdropCache::collect);
}

BackdropCache::~BackdropCache()
{
    // A running job only reads its own reference to the picture and hands
    // the copy to its future, so it may finish after the cache is gone.
    disconnect(&m_watcher, nullptr, this, nullptr);
}

QImage BackdropCache::scaledCopy(const QImage &source, const QRect &sourceRect, const QSize &size)
{
    const QRect part = sourceRect & source.rect();
    if (part.isEmpty() || size.isEmpty())
        return QImage();
    QImage view;
    if (part == source.rect()) {
        view = source;
    } else if (source.depth() >= 8) {
        // The rows of the part, read where they are.
        const uchar *first = source.constScanLine(part.top()) + qsizetype(part.left()) * (source.depth() / 8);
        view = QImage(first, part.width(), part.height(), source.bytesPerLine(), source.format());
        if (source.format() == QImage::Format_Indexed8)
            view.setColorTable(source.colorTable());
    } else {
        view = source.copy(part);
    }
    QImage scaled = view.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Detached from the source's rows, which only the caller keeps alive.
    if (!scaled.isNull() && scaled.constBits() == view.constBits())
        scaled = scaled.copy();
    scaled.setDevicePixelRatio(1.0);
    return scaled;
}

void BackdropCache::paint(QPainter *painter, const QPixmap &picture, const QRect &box, Qt::AspectRatioMode mode)
{
    m_lastPaintExact = false;
    if (picture.isNull() || box.isEmpty())
        return;
    const QRect area = AbstractContent::fittedRect(picture.size(), box, mode);
    const QRect visible = area & box;
    if (visible.isEmpty())
        return;

    // The picture's pixels under the visible part, widened to whole pixels,
    // and where they land on the canvas.
    const double toPictureX = double(picture.width()) / area.width();
    const double toPictureY = double(picture.height()) / area.height();
    const QRect sourceRect
        = QRectF((visible.left() - area.left()) * toPictureX, (visible.top() - area.top()) * toPictureY,
              visible.width() * toPictureX, visible.height() * toPictureY)
              .toAlignedRect()
        & picture.rect();
    const QRectF target(area.left() + sourceRect.left() / toPictureX, area.top() + sourceRect.top() / toPictureY,
        sourceRect.width() / toPictureX, sourceRect.height() / toPictureY);

    // The device transform includes a high-density screen's pixel ratio.
    const QTransform toDevice = painter->deviceTransform();
    const QRectF onDevice = toDevice.mapRect(target);
    // Whole device pixels, not counting the transform's rounding noise.
    auto pixels = [](double length) { return std::max(1, int(std::ceil(length - 1e-6))); };
    const QSize size(pixels(onDevice.width()), pixels(onDevice.height()));
    // Where the grid is kept the copy is drawn one pixel on one device pixel
    // from the nearest pixel corner: resampling it again to the target's
    // fraction of a pixel would soften all of it.
    const bool onGrid = DevicePixels::keepsGrid(toDevice);
    const QRect devicePixels(DevicePixels::snapped(onDevice).topLeft(), size);

    painter->save();
    painter->setClipRect(box, Qt::IntersectClip);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const bool shrinks = size.width() < sourceRect.width() && size.height() < sourceRect.height();
    if (!shrinks || qint64(size.width()) * size.height() > copyPixelBudget) {
        painter->drawPixmap(target, picture, QRectF(sourceRect));
        painter->restore();
        return;
    }

    const Key key { picture.cacheKey(), sourceRect, size };
    if (key == m_key && !m_copy.isNull()) {
        if (onGrid && m_copy.size() == devicePixels.size())
            DevicePixels::drawAt(painter, devicePixels.topLeft(), m_copy);
        else
            painter->drawImage(target, m_copy);
        m_lastPaintExact = true;
    } else if (m_key.pictureKey == key.pictureKey && m_key.sourceRect == key.sourceRect && !m_copy.isNull()) {
        // The same pixels at another zoom: the old copy, stretched.
        painter->drawImage(target, m_copy);
        request(key, picture);
    } else {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawPixmap(target, picture, QRectF(sourceRect));
        request(key, picture);
    }
    painter->restore();
}

void BackdropCache::clear()
{
    m_key = Key();
    m_copy = QImage();
    m_nextKey = Key();
    m_nextSource = QImage();
    m_jobStale = m_watcher.isRunning();
}

void BackdropCache::remake(const QPixmap &picture, const LongWorkRunner &run)
{
    const Key key { picture.cacheKey(), m_key.sourceRect, m_key.size };
    if (m_copy.isNull() || key == m_key || !picture.rect().contains(key.sourceRect))
        return;
    const QImage source = picture.toImage();
    QImage copy;
    run([&] { copy = scaledCopy(source, key.sourceRect, key.size); });
    // A job running or waiting is for the picture as it was.
    clear();
    if (!copy.isNull()) {
        m_key = key;
        m_copy = copy;
    }
}

void BackdropCache::request(const Key &key, const QPixmap &picture)
{
    if (m_watcher.isRunning()) {
        // One job at a time: the latest wish waits for the running one.
        if (!(key == m_jobKey)) {
            m_nextKey = key;
            m_nextSource = picture.toImage();
        } else {
            m_nextKey = Key();
            m_nextSource = QImage();
        }
        return;
    }
    start(key, picture.toImage());
}

void BackdropCache::start(const Key &key, const QImage &source)
{
    m_jobKey = key;
    m_jobStale = false;
    m_watcher.setFuture(QtConcurrent::run(
        QThreadPool::globalInstance(), [source, key] { return scaledCopy(source, key.sourceRect, key.size); }));
}

void BackdropCache::collect()
{
    const QImage copy = !m_jobStale && m_watcher.future().resultCount() > 0 ? m_watcher.result() : QImage();
    // A null copy (no memory for it) leaves the quick frames in place.
    if (!copy.isNull()) {
        m_key = m_jobKey;
        m_copy = copy;
    }
    m_jobKey = Key();
    if (!m_nextSource.isNull()) {
        const Key next = m_nextKey;
        const QImage source = m_nextSource;
        m_nextKey = Key();
        m_nextSource = QImage();
        start(next, source);
    }
    if (!copy.isNull())
        emit ready();
}
