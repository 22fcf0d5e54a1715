#pragma once

#include <QSlider>

class QMouseEvent;
class QWheelEvent;

// A side-panel slider over a double range. The underlying integer slider
// holds value x 10000; every double read back is the integer / 10000.
// It jumps on a press off the handle and ignores the wheel like
// QContinuesSlider.
class QDoubleSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QDoubleSlider(QWidget *parent = nullptr);

    void setRange(double min, double max);
    void setMinimum(double min);
    void setMaximum(double max);
    double value() const;
    double minimum() const;
    double maximum() const;

    const double factor = 10000.0;
    bool tracking = true;
    bool jumped = false;

signals:
    void valueChanged(double value);
    void valueChanging(double value);
    void rangeChanged(double min, double max);

public slots:
    // The relay of the integer slider's own valueChanged(int): reports
    // value / 10000 and does not move the slider.
    void setValue(int value);
    // Moves the slider to trunc(value x 10000); unless block is set, emits
    // valueChanged(value) with the value as passed.
    void setValue(double value, bool block);
    void setValue(double value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int toInt(double value) const;
};
