/*
 * Shows a plane of colours and turns mouse positions on it into a hue, saturation and value
 * triple. The letter in m_checkedColor decides which component stays fixed, and renderSquare and
 * pick must map the axes the same way for each letter, or the colour under the pointer would
 * differ from the one picked. Setters announce colorChanged alone, while pick also emits
 * colorSelected, so a listener can tell a user's choice from a programmed change.
 */
#include "qcolorsquare.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Clamps to 0..1; anything not greater than 0 (NaN included) gives 0.
double unit(double x)
{
    if (!(x > 0))
        return 0;
    return x > 1 ? 1 : x;
}

} // namespace

QColorSquare::QColorSquare(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("border:1px; border-style:solid;border-color:black;"));
}

QColor QColorSquare::color() const
{
    return QColor::fromHsvF(float(m_hue), float(m_saturation), float(m_value), 1.0f);
}

void QColorSquare::setColor(QColor c)
{
    // hueF() is -1 for a colour without a hue, such as a grey; it is stored as 0 to stay in range.
    const float h = c.hueF();
    m_hue = h < 0 ? 0 : h;
    m_saturation = c.saturationF();
    m_value = c.valueF();
    // The marker is placed for the hue plane, with saturation across and value down.
    m_markerX = m_saturation;
    m_markerY = m_value;
    update();
    emit colorChanged(c);
}

void QColorSquare::setHue(double h)
{
    m_hue = unit(h);
    update();
    emit colorChanged(color());
}

void QColorSquare::setSaturation(double s)
{
    m_saturation = unit(s);
    update();
    emit colorChanged(color());
}

void QColorSquare::setValue(double v)
{
    m_value = unit(v);
    update();
    emit colorChanged(color());
}

void QColorSquare::setCheckedColor(char checked)
{
    m_checkedColor = checked;
    update();
}

void QColorSquare::renderSquare()
{
    const int w = width();
    const int h = height();
    // The image is reallocated only when the widget's size changes, but its pixels are recomputed
    // on every paint.
    if (m_field.size() != size())
        m_field = QImage(size(), QImage::Format_RGB32);
    if (w <= 0 || h <= 0)
        return;
    const QColor base = QColor::fromHsvF(float(m_hue), float(m_saturation), float(m_value));
    const float r = base.redF();
    const float g = base.greenF();
    const float b = base.blueF();
    for (int j = 0; j < h; ++j) {
        // Value grows downwards, so in the hue plane the top row is black. Dividing by h keeps y
        // below 1: with 100 rows the last one is 0.99.
        const float y = float(j) / h;
        for (int i = 0; i < w; ++i) {
            const float x = float(i) / w;
            QColor c;
            switch (m_checkedColor) {
            case 'S':
                c = QColor::fromHsvF(x, float(m_saturation), y);
                break;
            case 'V':
                c = QColor::fromHsvF(x, y, float(m_value));
                break;
            case 'R':
                c = QColor::fromRgbF(r, x, y);
                break;
            case 'G':
                c = QColor::fromRgbF(x, g, y);
                break;
            case 'B':
                c = QColor::fromRgbF(x, y, b);
                break;
            default: // 'H', and any other letter shows the hue plane too
                c = QColor::fromHsvF(float(m_hue), x, y);
                break;
            }
            m_field.setPixel(i, j, c.rgb());
        }
    }
}

void QColorSquare::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    renderSquare();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QRectF(1, 1, width(), height()), m_field);
    painter.setBrush(Qt::NoBrush);
    // The ring is black on bright colours and white on dark ones, so that it stays visible.
    painter.setPen(QPen(m_value > 0.5 ? Qt::black : Qt::white, 1));
    painter.drawEllipse(QRectF(width() * m_markerX - 6, height() * m_markerY - 6, 12, 12));
}

void QColorSquare::mousePressEvent(QMouseEvent *event)
{
    // A press alone picks nothing; the release picks, so a click still counts.
    event->accept();
}

void QColorSquare::mouseMoveEvent(QMouseEvent *event)
{
    pick(event->position());
}

void QColorSquare::mouseReleaseEvent(QMouseEvent *event)
{
    pick(event->position());
}

// Shared by drag and release. It moves the marker, recomputes the two components on the axes and
// keeps the third.
void QColorSquare::pick(const QPointF &position)
{
    const QPoint p = position.toPoint();
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    // Positions are measured from the centre: with w = 100, x = 75 gives 25 / 100 + 0.5 = 0.75. A
    // drag can leave the widget, so x = -10 gives -0.1, which is clamped to 0.
    m_markerX = unit(double(p.x() - w / 2) / w + 0.5);
    m_markerY = unit(double(p.y() - h / 2) / h + 0.5);

    // Taken before the switch changes any component, because the RGB planes need the old value of
    // their fixed channel.
    const QColor current = QColor::fromHsvF(float(m_hue), float(m_saturation), float(m_value));
    // For a grey hueF() is -1, which fromHsvF reads back as "no hue".
    auto takeRgb = [this](const QColor &c) {
        m_hue = c.hueF();
        m_saturation = c.saturationF();
        m_value = c.valueF();
    };
    switch (m_checkedColor) {
    case 'S':
        m_hue = m_markerX;
        m_value = m_markerY;
        break;
    case 'V':
        m_hue = m_markerX;
        m_saturation = m_markerY;
        break;
    case 'R':
        takeRgb(QColor::fromRgbF(current.redF(), float(m_markerX), float(m_markerY)));
        break;
    case 'G':
        takeRgb(QColor::fromRgbF(float(m_markerX), current.greenF(), float(m_markerY)));
        break;
    case 'B':
        takeRgb(QColor::fromRgbF(float(m_markerX), float(m_markerY), current.blueF()));
        break;
    default:
        m_saturation = m_markerX;
        m_value = m_markerY;
        break;
    }
    // Slots connected directly to colorSelected run before colorChanged is emitted, and color() is
    // read afresh for the second signal.
    emit colorSelected(color());
    emit colorChanged(color());
    update();
}
