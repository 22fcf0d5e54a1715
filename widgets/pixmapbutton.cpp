/*
 * Draws an icon button entirely by hand instead of through the push button style. Setters store
 * state and request a repaint, the mouse handlers keep a hover flag, and painting turns both into
 * a background, a centred icon and a focus frame. The screen ratio is read once at construction,
 * and setPixmap derives the drawing ratio from it, so the icon branch in paintEvent depends on the
 * last setPixmap call.
 */
#include "pixmapbutton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

PixmapButton::PixmapButton(QWidget *parent)
    : QPushButton(parent)
{
    QWidget::setFixedSize(32, 32);
    m_screenRatio = devicePixelRatioF();
}

void PixmapButton::setFixedSize(const QSize &size)
{
    // Calling QWidget::setFixedSize directly would resize the button but leave the fixedSize
    // property at its old value.
    m_fixedSize = size;
    QWidget::setFixedSize(size);
}

void PixmapButton::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    if (m_screenRatio >= 1.001) {
        // Icons are made at double resolution: on fractional screens below 2
        // they are still drawn at ratio 2, above it at the screen's ratio.
        m_hiDpi = true;
        // A screen ratio of 1.25 gives 2.0, so a 64 px icon covers 32 logical pixels; a ratio of 3
        // is used as it is.
        m_pixmapRatio = m_screenRatio >= 1.999 ? m_screenRatio : 2.0;
        m_pixmap.setDevicePixelRatio(m_pixmapRatio);
    } else {
        m_hiDpi = false;
        m_pixmapRatio = m_screenRatio;
    }
    update();
}

void PixmapButton::setFadeInactive(bool fade)
{
    if (fade == m_fadeInactive)
        return;
    m_fadeInactive = fade;
    update();
}

void PixmapButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    m_hovered = true;
    update();
}

void PixmapButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    m_hovered = false;
    update();
}

void PixmapButton::mousePressEvent(QMouseEvent *event)
{
    // A menu takes the mouse, so no leave event would clear the hover.
    if (menu())
        m_hovered = false;
    // The hover flag has to be cleared before this call, because QPushButton opens its menu in
    // response to the press.
    QAbstractButton::mousePressEvent(event);
}

void PixmapButton::paintBackground(QPainter &painter, bool hoverWhenDisabled) const
{
    const int w = width();
    const int h = height();
    const bool hover = m_hovered && (isEnabled() || hoverWhenDisabled);
    auto hoverBackground = [&] {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(Qt::darkGray));
        painter.drawRoundedRect(QRect(0, 0, w, h), 2, 2);
        painter.restore();
    };

    if (isChecked()) {
        painter.save();
        painter.setPen(QPen(Qt::lightGray, 1));
        painter.setBrush(Qt::NoBrush);
        // The pen adds a pixel to the right and bottom: on a 32 px button the outline runs from 1
        // to 31, the last visible column.
        painter.drawRoundedRect(QRect(1, 1, w - 2, h - 2), 2, 2);
        painter.restore();
        if (hover)
            hoverBackground();
    } else if (hover) {
        if (isCheckable())
            hoverBackground();
        else
            painter.fillRect(QRect(0, 0, w, h), Qt::darkGray);
    }
}

void PixmapButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBackground(painter, false);

    const int w = width();
    const int h = height();
    if (!m_pixmap.isNull()) {
        const int d = isDown() ? 1 : 0;
        if (m_fadeInactive && !isDown() && !m_hovered && !hasFocus())
            painter.setOpacity(0.4);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const int pw = m_pixmap.width();
        const int ph = m_pixmap.height();
        if (m_hiDpi) {
            // The pixmap's width is in device pixels, so dividing by twice the ratio gives half
            // its logical width: 64 px at ratio 2 starts 16 left of the centre. While pressed, d
            // shifts the icon by one pixel.
            const QPointF at(d + w / 2 - pw / (2 * m_pixmapRatio), h / 2 + d - ph / (2 * m_pixmapRatio));
            painter.drawPixmap(at, m_pixmap);
        } else {
            painter.drawPixmap(QRect(d + w / 2 - pw / 4, h / 2 + d - ph / 4, pw / 2, ph / 2), m_pixmap);
        }
        // Full opacity is restored so that the fade cannot reach the focus frame.
        painter.setOpacity(1.0);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
