#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

class QMouseEvent;
class QPaintEvent;

// A two-dimensional colour field: one component (checkedColor) is fixed and
// the other two run along the axes; a click or a drag picks a colour. The
// colour is kept as hue, saturation and value in 0..1.
class QColorSquare : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double hue READ hue WRITE setHue)
    Q_PROPERTY(double saturation READ saturation WRITE setSaturation)
    Q_PROPERTY(double value READ value WRITE setValue)

public:
    explicit QColorSquare(QWidget *parent = nullptr);

    QColor color() const;
    double hue() const { return m_hue; }
    double saturation() const { return m_saturation; }
    double value() const { return m_value; }
    char checkedColor() const { return m_checkedColor; }
    double markerX() const { return m_markerX; }
    double markerY() const { return m_markerY; }

signals:
    void colorChanged(QColor color);
    void colorSelected(QColor color);

public slots:
    void setColor(QColor c);
    void setHue(double h);
    void setSaturation(double s);
    void setValue(double v);
    void setCheckedColor(char checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void renderSquare();
    void pick(const QPointF &position);

    double m_hue = 0;
    double m_saturation = 0;
    double m_value = 0;
    double m_markerX = 0;
    double m_markerY = 0;
    QImage m_field;
    char m_checkedColor = 'H';
};
