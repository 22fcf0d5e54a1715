#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class QHBoxLayout;

// A frameless popup panel: a rounded body with a downward triangle whose tip
// touches an anchor point. It sits above the anchor, stays inside a bounding
// rectangle horizontally and lays out added widgets in a row.
class TrianglePopupWidget : public QWidget
{
public:
    TrianglePopupWidget(QPoint anchor, QSize contentSize, const QRect &boundRect, QWidget *parent = nullptr);

    void addWidget(QWidget *widget);
    void setContentMargins(int left, int top, int right, int bottom);

    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    QRect boundRect() const { return m_boundRect; }
    void setBoundRect(const QRect &rect) { m_boundRect = rect; }
    QSize triangleSize() const { return m_triangleSize; }
    void setTriangleSize(const QSize &size) { m_triangleSize = size; }

    // The popup's geometry, in screen coordinates, for the given anchor,
    // body size, triangle size and bounding rectangle.
    static QRect placement(QPoint anchor, QSize contentSize, QSize triangleSize, const QRect &boundRect);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_anchor;
    QSize m_triangleSize { 15, 10 };
    QSize m_contentSize;
    QColor m_color = Qt::white;
    QHBoxLayout *m_layout = nullptr;
    QRect m_boundRect;
};
