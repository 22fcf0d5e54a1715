/*
 * Paints a slider whose groove shows a colour gradient and whose handle is a bar when vertical or
 * a triangle when horizontal. The colours are kept as a plain list without positions; gradient()
 * spaces them evenly each time the widget is painted.
 */
#include "qgradientslider.h"

#include <QPainter>
#include <QPolygon>

QGradientSlider::QGradientSlider(QWidget *parent)
    : QSlider(parent)
{
    setOrientation(Qt::Horizontal);
}

void QGradientSlider::setBackground(const QBrush &background)
{
    m_background = background;
    update();
}

void QGradientSlider::setColors(const QList<QColor> &colors)
{
    m_colors = colors;
    update();
}

QLinearGradient QGradientSlider::gradient() const
{
    QLinearGradient g(0, 0, orientation() == Qt::Horizontal ? 1 : 0, orientation() == Qt::Horizontal ? 0 : 1);
    // Coordinates from 0 to 1 span the whole painted widget, not just the groove.
    g.setCoordinateMode(QGradient::StretchToDeviceMode);
    const qsizetype n = m_colors.size();
    if (n == 1) {
        // One colour paints the groove plainly.
        g.setColorAt(0, m_colors.first());
        g.setColorAt(1, m_colors.first());
    } else {
        // Three colours land at 0, 0.5 and 1. A single colour is handled above because n - 1 would
        // be 0; an empty list adds no stops, and Qt then uses black to white.
        for (qsizetype i = 0; i < n; ++i)
            g.setColorAt(double(i) / double(n - 1), m_colors.at(i));
    }
    return g;
}

void QGradientSlider::setGradient(const QGradient &gradient)
{
    m_colors.clear();
    // Only the colours survive: stops at 0, 0.2 and 1 are later drawn at 0, 0.5 and 1.
    const QGradientStops stops = gradient.stops();
    for (const QGradientStop &stop : stops)
        m_colors.append(stop.second);
    update();
}

QColor QGradientSlider::firstColor() const
{
    return m_colors.isEmpty() ? QColor() : m_colors.first();
}

QColor QGradientSlider::lastColor() const
{
    return m_colors.isEmpty() ? QColor() : m_colors.last();
}

void QGradientSlider::setFirstColor(const QColor &color)
{
    // The whole list is dropped, so setFirstColor has to come before setLastColor.
    m_colors.clear();
    m_colors.append(color);
    update();
}

void QGradientSlider::setLastColor(const QColor &color)
{
    // Appends without replacing: a second call adds another colour to the gradient.
    m_colors.append(color);
    update();
}

void QGradientSlider::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    const int span = maximum() - minimum();
    // An empty range puts the handle at the minimum instead of dividing by zero.
    const double v = span != 0 ? double(value() - minimum()) / span : 0.0;
    const QBrush gradientBrush(gradient());

    if (orientation() == Qt::Vertical)
        setFixedWidth(24);

    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 0.5));
    const int w = width();
    const int h = height();
    if (orientation() == Qt::Vertical) {
        const QRect groove(QPoint(5, 5), QPoint(w - 7, h - 7));
        // The background shows through only where the gradient is translucent.
        painter.fillRect(groove, m_background);
        painter.fillRect(groove, gradientBrush);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(groove);
        // The maximum is at the top.
        const int p = int((1.0 - v) * (h - 10));
        painter.setBrush(Qt::white);
        // With h = 100 the bar covers y 3 to 7 at the maximum and 93 to 97 at the minimum.
        painter.drawRect(QRect(QPoint(4, p + 3), QPoint(w - 6, p + 7)));
    } else {
        const int g = (h - 6) - (h - 5) / 2;
        const QRect groove(QPoint(5, 0), QPoint(w - 6, g));
        painter.fillRect(groove, m_background);
        painter.fillRect(groove, gradientBrush);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(groove);
        const int p = int(v * (w - 10));
        painter.setBrush(Qt::white);
        // The tip points up at the value: with w = 100 and v = 0.5, p is 45 and the tip is at x
        // 50.
        painter.drawPolygon(QPolygon({ QPoint(p + 5, g + 1), QPoint(p, h - 7), QPoint(p + 10, h - 7) }));
    }
}
