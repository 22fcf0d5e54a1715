/*
 * Draws an HSV colour picker in a graphics scene and turns mouse positions into colours. Hue,
 * saturation and value are kept as numbers from 0 to 1: the square picks the first two, the bar
 * the third. Each area is cached as a pixmap that depends on what the other one picks, so a change
 * in one re-renders the other. When animated, hovering runs a time line whose progress scales the
 * item between a fifth and its full size, and applyTransform() combines that progress with the
 * anchor and the tilt.
 */
#include "ccolorpickeritem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTimeLine>
#include <QTransform>

#include <cmath>

// QRect's corner points are inclusive. At 300 x 200 the square covers x 8 to 267 (260 wide) and
// the bar x 276 to 291 (16 wide), with 8 pixels between them and both 184 high. No pixmap is
// rendered here; the first paint() does that.
CColorPickerItem::CColorPickerItem(int width, int height, QGraphicsItem *parent)
    : QObject(nullptr)
    , QGraphicsItem(parent)
    , m_width(width)
    , m_height(height)
    , m_hueSatRect(QPoint(8, 8), QPoint(width - 33, height - 9))
    , m_valueRect(QPoint(width - 24, 8), QPoint(width - 9, height - 9))
{
    // Without this the hover handlers that drive the time line would not be called.
    setAcceptHoverEvents(true);
}

QColor CColorPickerItem::color() const
{
    return QColor::fromHsvF(float(m_hue), float(m_saturation), float(m_value), 1.0f);
}

// Does not emit colorChanged(), so a receiver may hand the colour back without starting a loop.
void CColorPickerItem::setColor(const QColor &color)
{
    // hueF() is -1 for greys, which would put the crosshair far to the left of the square.
    m_hue = qMax(0.0, double(color.hueF()));
    m_saturation = color.saturationF();
    m_value = color.valueF();
    // Both renderers read the fields just set, so they have to come after the assignments.
    renderHueSat();
    renderValue();
    update();
}

void CColorPickerItem::setAnimated(bool animated)
{
    if (animated == m_animated)
        return;
    m_animated = animated;
    if (animated) {
        if (!m_timeLine) {
            // Frames 0 to 100 become a progress of 0.0 to 1.0 in slotAnimateScale().
            m_timeLine = new QTimeLine(300, this);
            m_timeLine->setFrameRange(0, 100);
            m_timeLine->setUpdateInterval(20);
            connect(m_timeLine, SIGNAL(frameChanged(int)), this, SLOT(slotAnimateScale(int)));
        }
        applyTransform();
    } else {
        // The hover handlers test this pointer, so clearing it turns them off. Progress goes back
        // to 1 so that the item is at full size, even when switched off halfway through shrinking.
        delete m_timeLine;
        m_timeLine = nullptr;
        m_scaleProgress = 1.0;
        setTransform(QTransform());
    }
}

// Chooses the edges that stay in place while the item scales; without animation the flags are only
// stored.
void CColorPickerItem::setAnchorFlags(int flags)
{
    if (flags == m_anchorFlags)
        return;
    m_anchorFlags = flags;
    applyTransform();
}

void CColorPickerItem::slotAnimateScale(int step)
{
    m_scaleProgress = step / 100.0;
    applyTransform();
}

// Constant in item coordinates: the scaling is done by the item's transform, so the animation
// never changes this geometry.
QRectF CColorPickerItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

void CColorPickerItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    if (!m_timeLine)
        return;
    // Changing the direction of a running time line makes it turn round from where it is, so
    // start() is needed only when it has stopped.
    m_timeLine->setDirection(QTimeLine::Forward);
    if (m_timeLine->state() != QTimeLine::Running)
        m_timeLine->start();
}

void CColorPickerItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    if (!m_timeLine)
        return;
    m_timeLine->setDirection(QTimeLine::Backward);
    if (m_timeLine->state() != QTimeLine::Running)
        m_timeLine->start();
}

void CColorPickerItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pickColor(event->pos().toPoint());
}

void CColorPickerItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // A move event has no button() of its own, so the held buttons are tested. Each position is
    // judged afresh: a drag can pass from the square to the bar, and between them the last colour
    // stays.
    if (event->buttons() & Qt::LeftButton)
        pickColor(event->pos().toPoint());
}

void CColorPickerItem::pickColor(const QPoint &pos)
{
    const QRect &sq = m_hueSatRect;
    const QRect &bar = m_valueRect;
    if (sq.contains(pos)) {
        // Dividing by the full width keeps hue below 1, which would be the same red as 0: in a
        // 260-pixel square the last column gives 259/260.
        const double hue = double(pos.x() - sq.left()) / sq.width();
        // Dividing by the height less one lets both ends be reached: the top row gives exactly 1,
        // the bottom row exactly 0.
        const double saturation = 1.0 - double(pos.y() - sq.top()) / (sq.bottom() - sq.top());
        if (hue == m_hue && saturation == m_saturation)
            return;
        m_hue = hue;
        m_saturation = saturation;
        // The square's pixmap depends on value alone, so only the bar is rendered again here; the
        // tilt follows hue and saturation, hence the new transform.
        renderValue();
        if (m_animated)
            applyTransform();
        else
            update();
    } else if (bar.contains(pos)) {
        const double value = 1.0 - double(pos.y() - bar.top()) / (bar.bottom() - bar.top());
        if (value == m_value)
            return;
        m_value = value;
        renderHueSat();
        update();
    } else {
        return;
    }
    emit colorChanged(color());
}

void CColorPickerItem::applyTransform()
{
    if (!m_animated) {
        setTransform(QTransform());
        return;
    }
    const double p = m_scaleProgress;
    // At scale s the free space is width * (1 - s), which equals width * 0.8 * (1 - p). A right
    // anchor shifts by all of it, a centred item by half. With width 300 and p 0.5, s is 0.6 and
    // dx 120, so the right edge stays at 120 + 180 = 300. Left wins over right, and top over
    // bottom.
    double dx = 0;
    if (m_anchorFlags & AnchorLeft)
        dx = 0;
    else if (m_anchorFlags & AnchorRight)
        dx = m_width * (1 - p) * 0.8;
    else
        dx = m_width * (1 - p) * 0.4;
    double dy = 0;
    if (m_anchorFlags & AnchorTop)
        dy = 0;
    else if (m_anchorFlags & AnchorBottom)
        dy = m_height * (1 - p) * 0.8;
    else
        dy = m_height * (1 - p) * 0.4;

    QTransform transform;
    transform.translate(dx, dy);
    const double s = 0.2 + 0.8 * p;
    transform.scale(s, s);
    if (p > 0.1) {
        // A slight tilt that follows the picked colour.
        const int cx = (m_hueSatRect.left() + m_hueSatRect.right()) / 2;
        const int cy = (m_hueSatRect.top() + m_hueSatRect.bottom()) / 2;
        // QTransform applies the last call first: points move to the square's centre, tilt, move
        // back, and only then are scaled and shifted.
        transform.translate(cx, cy);
        // No tilt at 0.5; the extremes give 0.25 radians, about 14 degrees, either way.
        transform.rotateRadians((0.5 - m_saturation) * 0.5, Qt::XAxis);
        transform.rotateRadians((m_hue - 0.5) * 0.5, Qt::YAxis);
        transform.translate(-cx, -cy);
    }
    setTransform(transform);
}

void CColorPickerItem::renderHueSat()
{
    const int w = m_hueSatRect.width();
    const int h = m_hueSatRect.height();
    QImage image(w, h, QImage::Format_ARGB32);
    for (int r = 0; r < h; ++r) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(r));
        // Column i has hue i / w, the same mapping pickColor() uses.
        for (int i = 0; i < w; ++i)
            line[i] = QColor::fromHsvF(float(i) / w, float(h - r) / h, float(m_value), 1.0f).rgb();
    }
    m_hueSatPixmap = QPixmap::fromImage(image);
}

void CColorPickerItem::renderValue()
{
    const int w = m_valueRect.width();
    const int h = m_valueRect.height();
    QImage image(w, h, QImage::Format_ARGB32);
    for (int r = 0; r < h; ++r) {
        // The colour is the same along a row, so one conversion per row is enough.
        const QRgb rgb = QColor::fromHsvF(float(m_hue), float(m_saturation), float(h - r) / h, 1.0f).rgb();
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(r));
        std::fill(line, line + w, rgb);
    }
    m_valuePixmap = QPixmap::fromImage(image);
}

void CColorPickerItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const double p = m_scaleProgress;
    // Only frame 0 of the time line is left blank; frame 1 gives exactly 0.01 and is drawn.
    if (m_animated && p < 0.01)
        return;
    if (m_animated) {
        painter->setRenderHint(QPainter::Antialiasing);
        if (p > 0.9)
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
    }
    // Catches pixmaps not rendered yet. Later colour changes keep the size, so they must call the
    // renderers themselves.
    if (m_hueSatPixmap.size() != m_hueSatRect.size())
        renderHueSat();
    if (m_valuePixmap.size() != m_valueRect.size())
        renderValue();

    const QRect &sq = m_hueSatRect;
    const QRect &bar = m_valueRect;
    const QColor current = color();

    // Square, and while collapsing a flat swatch of the colour over it.
    if (!m_animated) {
        painter->drawPixmap(sq.topLeft(), m_hueSatPixmap);
    } else {
        const double squareOpacity = 0.4 * p + 0.5;
        if (squareOpacity > 0.5) {
            painter->setOpacity(squareOpacity);
            painter->drawPixmap(sq.topLeft(), m_hueSatPixmap);
        }
        // The flat colour fades in as the item shrinks: at p 0.5 it covers the square at half
        // opacity. It reaches under the bar, which is drawn later and stays on top.
        if (1 - p > 0.1) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(current);
            painter->setOpacity(1 - p);
            painter->drawRect(QRect(sq.topLeft(), QPoint(bar.right(), sq.bottom())));
        }
        painter->setOpacity(1);
    }

    // drawRect() with a one-pixel pen paints one pixel beyond the rectangle's right() and
    // bottom(), hence the right() - 1: for a square ending at x 267 the line falls on 267.
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::NoBrush);
    if (!m_animated)
        painter->drawRect(QRect(QPoint(sq.left() - 1, sq.top() - 1), QPoint(sq.right() - 1, sq.bottom())));
    else
        painter->drawRect(QRect(sq.topLeft(), QPoint(sq.right() - 1, sq.bottom())));

    // Crosshair with a free centre, in a grey that stands out from the square.
    const int x = sq.left() + int((sq.right() - sq.left()) * m_hue);
    // Reverses the saturation formula of pickColor(): 1 lands on the top row, 0 on the bottom row.
    const int y = sq.top() + int((sq.bottom() - sq.top()) * (1 - m_saturation));
    // Half the range away from the value, wrapped round: 0.2 gives 0.7 and 0.8 gives 0.3.
    double grey = m_value + 0.5;
    if (grey > 1)
        grey -= 1;
    painter->setPen(QPen(QColor::fromRgbF(float(grey), float(grey), float(grey)), 1));
    painter->drawLine(x, y - 6, x, y - 2);
    painter->drawLine(x, y + 2, x, y + 6);
    painter->drawLine(x - 6, y, x - 2, y);
    painter->drawLine(x + 2, y, x + 6, y);

    // Preview swatch beside the crosshair, flipped to stay inside the square.
    const int swatchLeft = x + 79 < sq.right() ? x + 20 : x - 60;
    // With the square's bottom at 191, y 111 puts the swatch below at 131, while y 112 flips it up
    // to 52.
    const int swatchTop = y + 79 < sq.bottom() ? y + 20 : y - 60;
    painter->setPen(QPen(m_animated && p < 0.1 ? current : QColor(Qt::black), 1));
    painter->setBrush(current);
    painter->drawRect(swatchLeft, swatchTop, 40, 40);
    // Otherwise the outline drawn round the bar would fill it with the current colour.
    painter->setBrush(Qt::NoBrush);

    painter->drawPixmap(bar.topLeft(), m_valuePixmap);
    painter->setPen(QPen(Qt::black, 1));
    if (!m_animated)
        painter->drawRect(QRect(QPoint(bar.left(), bar.top() - 1), QPoint(bar.right() - 1, bar.bottom())));
    else
        painter->drawRect(QRect(bar.topLeft(), QPoint(bar.right() - 1, bar.bottom())));

    // Value marker: a small triangle pointing at the bar.
    const int vy = bar.top() + int((bar.bottom() - bar.top()) * (1 - m_value));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    // The tip lies 5 pixels inside the bar and the base in the gap beside it. Value 1 puts the
    // marker at the top row, 0 at the bottom.
    painter->drawPolygon(QPolygonF(
        { QPointF(bar.left() + 5, vy), QPointF(bar.left() - 4, vy + 3.5), QPointF(bar.left() - 4, vy - 3.5) }));
    painter->setRenderHint(QPainter::Antialiasing, false);
}
