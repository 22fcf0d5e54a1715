/*
 * Shows a popup panel whose body may slide sideways to fit its bounds while the triangle keeps
 * pointing at the anchor. The constructor sets the geometry through placement(), and painting
 * works back from the widget's position to find the tip. Added widgets go into a row layout that
 * is made on first use.
 */
#include "trianglepopupwidget.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

TrianglePopupWidget::TrianglePopupWidget(QPoint anchor, QSize contentSize, const QRect &boundRect, QWidget *parent)
    : QWidget(parent)
    , m_anchor(anchor)
    , m_contentSize(contentSize)
    , m_boundRect(boundRect)
{
    // Set before the geometry: the popup flag makes this a window of its own, so its position is
    // in screen coordinates even with a parent.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background:transparent;border:0px solid transparent;"));
    setGeometry(placement(m_anchor, m_contentSize, m_triangleSize, m_boundRect));
}

QRect TrianglePopupWidget::placement(QPoint anchor, QSize contentSize, QSize triangleSize, const QRect &boundRect)
{
    const int w = contentSize.width();
    const int h = contentSize.height();
    const int th = triangleSize.height();
    const int t2 = triangleSize.width() / 2;
    const int ax = anchor.x();

    int left = ax - w / 2;
    const int right = left + w;
    if (left <= boundRect.left() + 9)
        left = boundRect.left() + 10;
    const int boundRight = boundRect.left() + boundRect.width();
    // A body 200 px wide at anchor x 950, in bounds from 0 to 1000, would span 850 to 1050; it
    // moves left by 60 and ends at 990.
    if (right >= boundRight - 9)
        left -= right - (boundRight - 10);
    // Keep the triangle's base at least 5 px inside the body at either end,
    // even when that crosses the bounding rectangle.
    if (left + t2 + 4 >= ax)
        left = ax - t2 - 5;
    if (left + w - t2 - 4 <= ax)
        left += t2 + 5;
    return { left, anchor.y() - th - h, w, h + th };
}

void TrianglePopupWidget::addWidget(QWidget *widget)
{
    if (!m_layout) {
        m_layout = new QHBoxLayout(this);
        m_layout->setSpacing(10);
        // 10 px more at the bottom for the triangle.
        m_layout->setContentsMargins(10, 10, 10, 20);
    }
    m_layout->addWidget(widget);
}

void TrianglePopupWidget::setContentMargins(int left, int top, int right, int bottom)
{
    // Has no effect before the first addWidget(), which makes the layout with its own margins.
    if (m_layout)
        m_layout->setContentsMargins(left, top, right, bottom + 10);
}

void TrianglePopupWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);

    // Taken from screen to widget coordinates, so the tip stays on the anchor however far the body
    // was shifted.
    const QPoint tip = m_anchor - pos();
    const int t2 = m_triangleSize.width() / 2;
    const int th = m_triangleSize.height();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(0, 0, m_contentSize.width(), m_contentSize.height()), 5, 5, Qt::AbsoluteSize);
    path.addPolygon(
        QPolygonF({ QPointF(tip), QPointF(tip.x() + t2, tip.y() - th), QPointF(tip.x() - t2, tip.y() - th) }));
    painter.drawPath(path);
}
