#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>

class QPainter;
class QPixmap;

// A picture item's body as a view shows it. Smoothly scaling a photo on every
// repaint is slow, so the screen is painted from a copy scaled to the device
// pixels it covers. The copy holds only the part of the item that lies on
// the painter's device, with a margin for small scrolls, so an item stored
// far larger than the picture or the screen (55,000 units wide, zoomed out
// or in) never costs more than about a screenful of pixels.
//
// Where the item is neither rotated nor tilted the copy lands on whole device
// pixels, one copy pixel on one device pixel: the photo shows as sharp as if
// it had been scaled to that size directly, on plain and high-density
// screens alike. A picture enlarged beyond its own pixels has no detail to
// keep: it is drawn from the picture itself, which costs only the exposed
// pixels.
class ScreenCopy
{
public:
    // Draws picture stretched over target (the painter's coordinates).
    void paint(QPainter *painter, const QPixmap &picture, const QRect &target);
    // The last copy stretched as the item moves and resizes, without any
    // scaling work (a picture last drawn from itself is drawn so again);
    // false when there is nothing to stretch.
    bool paintStretched(QPainter *painter, const QPixmap &picture, const QRect &target) const;
    void clear();

    // The copy's size in pixels; empty when the last paint needed none.
    QSize size() const { return m_copy.size(); }

    // The most a copy of a picture of `pixels` pixels can hold when it is
    // painted on a device of `device` pixels.
    static qint64 mostBytes(qint64 pixels, const QSize &device);

private:
    // Draws the picture itself, keeping no copy.
    void paintWithoutCopy(QPainter *painter, const QPixmap &picture, const QRect &target);
    void paintAligned(QPainter *painter, const QPixmap &picture, const QRect &target, const QRect &bounds);
    void paintTransformed(QPainter *painter, const QPixmap &picture, const QRect &target, const QRect &bounds);
    // Keeps or makes a copy of the picture scaled to fullSize that holds at
    // least needed and, when made anew, wanted (both in fullSize's pixels);
    // false when no copy could be made.
    bool makeCopy(const QPixmap &picture, const QSize &fullSize, const QRect &needed, const QRect &wanted);

    QImage m_copy;
    // The picture scaled to m_fullSize pixels would hold the copy at m_part.
    QRect m_part;
    qint64 m_pictureKey = 0;
    QSize m_fullSize;
    // The last paint drew the picture itself: it needed no copy.
    bool m_direct = false;
};
