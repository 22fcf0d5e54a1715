/*
 * Presents an integer slider as one over doubles by scaling with factor on the way in and dividing
 * on the way out. The integer valueChanged signal is relayed through setValue(int) as a double,
 * and sliderMoved becomes valueChanging. The mouse handlers separate a jump, reported at the
 * press, from a handle drag, reported at the release.
 */
#include "qdoubleslider.h"

#include "sliderjump.h"

#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <cmath>

QDoubleSlider::QDoubleSlider(QWidget *parent)
    : QSlider(parent)
{
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(setValue(int)));
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractSlider::sliderMoved, this, [this](int position) { emit valueChanging(position / factor); });
}

int QDoubleSlider::toInt(double value) const
{
    // Truncation goes towards zero, so 1.23456 becomes 12345. The product must fit an int, which
    // limits values to about 214748 either way.
    return int(std::trunc(value * factor));
}

void QDoubleSlider::setRange(double min, double max)
{
    QAbstractSlider::setRange(toInt(min), toInt(max));
    emit rangeChanged(min, max);
}

void QDoubleSlider::setMinimum(double min)
{
    QAbstractSlider::setMinimum(toInt(min));
    // Both ends are read back, because raising the minimum above the maximum moves the maximum as
    // well.
    emit rangeChanged(minimum(), maximum());
}

void QDoubleSlider::setMaximum(double max)
{
    QAbstractSlider::setMaximum(toInt(max));
    emit rangeChanged(minimum(), maximum());
}

double QDoubleSlider::value() const
{
    return QAbstractSlider::value() / factor;
}

double QDoubleSlider::minimum() const
{
    return QAbstractSlider::minimum() / factor;
}

double QDoubleSlider::maximum() const
{
    return QAbstractSlider::maximum() / factor;
}

// An integer argument selects this overload: setValue(5) reports 0.0005 and leaves the handle
// alone, so a position must be passed as a double.
void QDoubleSlider::setValue(int value)
{
    emit valueChanged(value / factor);
}

void QDoubleSlider::setValue(double value, bool block)
{
    // Blocking also stops the integer signal, so the relay stays quiet.
    if (block)
        blockSignals(true);
    QAbstractSlider::setValue(toInt(value));
    if (!block)
        emit valueChanged(value);
    blockSignals(false);
}

void QDoubleSlider::setValue(double value)
{
    setValue(value, false);
}

void QDoubleSlider::mousePressEvent(QMouseEvent *event)
{
    jumped = false;
    QStyleOptionSlider option;
    initStyleOption(&option);
    if (SliderJump::onHandle(this, option, event->position())) {
        QSlider::mousePressEvent(event);
        // This silences the whole slider until the release, valueChanging included.
        if (!tracking)
            blockSignals(true);
        return;
    }
    const int target = SliderJump::valueAt(this, option, event->position());
    event->accept();
    jumped = true;
    blockSignals(false);
    // The integer is set directly: going through trunc(target / 10000 x 10000)
    // can land one step low in floating point, and then the reported double
    // would no longer match the slider's own value.
    QAbstractSlider::setValue(target);
    emit valueChanged(target / factor);
    blockSignals(false);
}

void QDoubleSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    if (!tracking)
        blockSignals(false);
    // After a jump the value was already reported at the press.
    if (!jumped)
        emit valueChanged(QAbstractSlider::value() / factor);
    jumped = false;
}

void QDoubleSlider::mouseMoveEvent(QMouseEvent *event)
{
    QSlider::mouseMoveEvent(event);
}

void QDoubleSlider::wheelEvent(QWheelEvent *event)
{
    // QWidget's handler ignores the event, so it passes to the parent and the value stays put.
    QWidget::wheelEvent(event);
}
