#pragma once

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QSlider>

class QPaintEvent;

// A slider that paints its groove as a linear gradient of its colours over a
// patterned background (the pattern shows through translucent colours).
class QGradientSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(QBrush background READ background WRITE setBackground)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors)
    Q_PROPERTY(QLinearGradient gradient READ gradient WRITE setGradient)
    Q_PROPERTY(QColor firstColor READ firstColor WRITE setFirstColor)
    Q_PROPERTY(QColor lastColor READ lastColor WRITE setLastColor)

public:
    explicit QGradientSlider(QWidget *parent = nullptr);

    QBrush background() const { return m_background; }
    void setBackground(const QBrush &background);
    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors);
    // The colours spread evenly from the left (or top) to the right (or
    // bottom), stretched over the whole widget.
    QLinearGradient gradient() const;
    // Takes the colours of the gradient's stops in order; their positions
    // are dropped, as gradient() spreads the colours evenly again.
    void setGradient(const QGradient &gradient);
    QColor firstColor() const;
    QColor lastColor() const;
    // Makes color the only colour; setLastColor after it gives two.
    void setFirstColor(const QColor &color);
    void setLastColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QBrush m_background { Qt::darkGray, Qt::DiagCrossPattern };
    QList<QColor> m_colors { Qt::black, Qt::white };
};
