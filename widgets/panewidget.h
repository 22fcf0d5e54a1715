#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>

class QEnterEvent;
class QEvent;
class QMouseEvent;
class QPaintEvent;

// A two-dimensional pad: the widget's area maps onto range (top-left pixel at
// range.topLeft(), y growing downwards) and a marker shows value. The mouse
// eases the value towards the pointer, clamped to the range; values set
// through the property are stored unclamped.
class PaneWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPointF value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QRectF range READ range WRITE setRange NOTIFY rangeChanged)

public:
    explicit PaneWidget(QWidget *parent = nullptr);

    QPointF value() const { return m_value; }
    void setValue(const QPointF &value);
    QRectF range() const { return m_range; }
    void setRange(const QRectF &range);

    QPointF valueToPoint(const QPointF &value) const;
    // Starts easing the value towards the range point under the widget point
    // pt; a newer call replaces a running ease.
    void animateToPoint(const QPointF &pt);

signals:
    void valueChanged(QPointF value);
    void rangeChanged(QRectF range);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRectF m_range { -1, -1, 2, 2 };
    QPointF m_value { 0, 0 };
    bool m_hovered = false;
    bool m_pressed = false;
};
