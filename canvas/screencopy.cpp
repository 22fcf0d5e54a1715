#include "screencopy.h"

#include "backdropcache.h"
#include "devicepixels.h"

#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

// Device pixels kept beyond each edge of the device, so that a small scroll
// still finds its pixels in the copy.
constexpr int margin = 256;

// The device's pixels in device coordinates; empty when the device has no
// extent it can tell.
QRect deviceBounds(const QPainter *painter)
{
    const QPaintDevice *device = painter->device();
    if (!device)
        return {};
    QSizeF size(device->width(), device->height());
    // A widget measures itself in logical pixels, images and pixmaps in
    // their own.
    if (device->devType() == QInternal::Widget)
        size *= device->devicePixelRatio();
    return QRect(QPoint(0, 0), size.toSize());
}

// The rectangle with each coordinate multiplied by (sx, sy).
QRectF scaledRect(const QRectF &rect, double sx, double sy)
{
    return QRectF(rect.left() * sx, rect.top() * sy, rect.width() * sx, rect.height() * sy);
}

bool isFinite(const QRectF &rect)
{
    return std::isfinite(rect.left()) && std::isfinite(rect.top()) && std::isfinite(rect.width())
        && std::isfinite(rect.height());
}

void paintDirectly(QPainter *painter, const QPixmap &picture, const QRect &target)
{
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QRectF(target), picture, QRectF(picture.rect()));
    painter->restore();
}

} // namespace

qint64 ScreenCopy::mostBytes(qint64 pixels, const QSize &device)
{
    // The copy is at most the picture scaled down (an enlarged one is drawn
    // from itself), and holds at most the device with its margins; four
    // bytes a pixel.
    const qint64 devicePixels = qint64(device.width() + 2 * margin) * (device.height() + 2 * margin);
    return 4 * std::min(pixels, devicePixels);
}

void ScreenCopy::clear()
{
    m_copy = QImage();
    m_part = QRect();
    m_pictureKey = 0;
    m_fullSize = QSize();
    m_direct = false;
}

void ScreenCopy::paintWithoutCopy(QPainter *painter, const QPixmap &picture, const QRect &target)
{
    clear();
    m_direct = true;
    paintDirectly(painter, picture, target);
}

void ScreenCopy::paint(QPainter *painter, const QPixmap &picture, const QRect &target)
{
    if (picture.isNull() || target.isEmpty())
        return;
    const QRect bounds = deviceBounds(painter);
    const QTransform toDevice = painter->deviceTransform();
    if (bounds.isEmpty()) {
        paintWithoutCopy(painter, picture, target);
        return;
    }
    if (DevicePixels::keepsGrid(toDevice))
        paintAligned(painter, picture, target, bounds);
    else
        paintTransformed(painter, picture, target, bounds);
}

bool ScreenCopy::paintStretched(QPainter *painter, const QPixmap &picture, const QRect &target) const
{
    if (m_direct) {
        paintDirectly(painter, picture, target);
        return true;
    }
    if (m_copy.isNull())
        return false;
    const double sx = double(target.width()) / m_fullSize.width();
    const double sy = double(target.height()) / m_fullSize.height();
    painter->drawImage(scaledRect(m_part, sx, sy).translated(target.topLeft()), m_copy);
    return true;
}

bool ScreenCopy::makeCopy(const QPixmap &picture, const QSize &fullSize, const QRect &needed, const QRect &wanted)
{
    const qint64 key = picture.cacheKey();
    if (!m_copy.isNull() && key == m_pictureKey && fullSize == m_fullSize && m_part.contains(needed))
        return true;
    clear();
    QImage copy;
    QRect part;
    if (wanted.size() == fullSize) {
        // The whole picture, as it would be scaled directly.
        copy = picture.scaled(fullSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
        part = wanted;
    } else {
        // The picture's pixels under the wanted part, widened to whole
        // pixels, and the part of the full size they cover.
        const double sx = double(picture.width()) / fullSize.width();
        const double sy = double(picture.height()) / fullSize.height();
        const QRect source = scaledRect(wanted, sx, sy).toAlignedRect() & picture.rect();
        part = DevicePixels::snapped(scaledRect(source, 1 / sx, 1 / sy)) & QRect(QPoint(0, 0), fullSize);
        if (!part.isEmpty())
            copy = BackdropCache::scaledCopy(picture.toImage(), source, part.size());
    }
    // Without memory for a copy the picture is drawn from itself.
    if (copy.isNull())
        return false;
    copy.setDevicePixelRatio(1.0);
    m_copy = copy;
    m_part = part;
    m_pictureKey = key;
    m_fullSize = fullSize;
    return true;
}

void ScreenCopy::paintAligned(QPainter *painter, const QPixmap &picture, const QRect &target, const QRect &bounds)
{
    // The target on whole device pixels.
    const QRect full = DevicePixels::snapped(painter->deviceTransform().mapRect(QRectF(target)));
    const QRect needed = full & bounds;
    if (needed.isEmpty())
        return;
    if (full.width() > picture.width() || full.height() > picture.height()) {
        paintWithoutCopy(painter, picture, target);
        return;
    }
    const QRect wanted = full & bounds.adjusted(-margin, -margin, margin, margin);
    const QPoint origin = full.topLeft();
    if (!makeCopy(picture, full.size(), needed.translated(-origin), wanted.translated(-origin))) {
        paintWithoutCopy(painter, picture, target);
        return;
    }
    // One copy pixel on one device pixel: no resampling at all.
    DevicePixels::drawAt(painter, origin + m_part.topLeft(), m_copy);
}

void ScreenCopy::paintTransformed(QPainter *painter, const QPixmap &picture, const QRect &target, const QRect &bounds)
{
    // Device pixels along each axis of the target: the longer of the two
    // edges, which differ under a tilt.
    const QTransform toDevice = painter->deviceTransform();
    const QRectF area(target);
    auto length
        = [&toDevice](const QPointF &a, const QPointF &b) { return QLineF(toDevice.map(a), toDevice.map(b)).length(); };
    const double across
        = std::max(length(area.topLeft(), area.topRight()), length(area.bottomLeft(), area.bottomRight()));
    const double down
        = std::max(length(area.topLeft(), area.bottomLeft()), length(area.topRight(), area.bottomRight()));
    if (!std::isfinite(across) || !std::isfinite(down) || across < 1 || down < 1)
        return;
    if (across > picture.width() || down > picture.height()) {
        paintWithoutCopy(painter, picture, target);
        return;
    }

    // The part of the target on the device, as far as the transform can be
    // turned back; all of it where it cannot.
    bool invertible = false;
    const QTransform fromDevice = toDevice.inverted(&invertible);
    auto onDevice = [&](const QRect &deviceRect) {
        const QRectF mapped = invertible ? fromDevice.mapRect(QRectF(deviceRect)) : QRectF();
        return isFinite(mapped) && !mapped.isEmpty() ? (mapped & area) : area;
    };
    const QRectF needed = onDevice(bounds);
    const QRectF wanted = onDevice(bounds.adjusted(-margin, -margin, margin, margin));
    if (needed.isEmpty())
        return;

    // A tilt that cannot be turned back could ask for the whole target: no
    // copy ever holds more than the device and its margin.
    const double limit = double(bounds.width() + 2 * margin) * (bounds.height() + 2 * margin);
    const double pixels = wanted.width() * across / area.width() * wanted.height() * down / area.height();
    const double shrink = pixels > limit ? std::sqrt(limit / pixels) : 1.0;
    const QSize fullSize(std::max(1, int(std::ceil(across * shrink))), std::max(1, int(std::ceil(down * shrink))));
    const double sx = fullSize.width() / area.width();
    const double sy = fullSize.height() / area.height();
    auto inGrid = [&](const QRectF &rect) { return scaledRect(rect.translated(-area.topLeft()), sx, sy); };
    if (!makeCopy(picture, fullSize, inGrid(needed).toAlignedRect() & QRect(QPoint(0, 0), fullSize),
            inGrid(wanted).toAlignedRect() & QRect(QPoint(0, 0), fullSize))) {
        paintWithoutCopy(painter, picture, target);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(scaledRect(m_part, 1 / sx, 1 / sy).translated(area.topLeft()), m_copy);
    painter->restore();
}
