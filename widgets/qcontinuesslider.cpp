#include "qcontinuesslider.h"

#include "sliderjump.h"

#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QWheelEvent>

QContinuesSlider::QContinuesSlider(QWidget *parent)
    : QSlider(parent)
{
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractSlider::sliderMoved, this, [this](int position) { emit valueChanging(position); });
}

void QContinuesSlider::setValue(int value, bool block)
{
    const bool wasBlocked = signalsBlocked();
    blockSignals(true);
    QAbstractSlider::setValue(value);
    blockSignals(false);
    if (!block)
        emit valueChanged(value);
    blockSignals(wasBlocked);
}

void QContinuesSlider::setValue(int value)
{
    setValue(value, false);
}

void QContinuesSlider::mousePressEvent(QMouseEvent *event)
{
    jumped = false;
    QStyleOptionSlider option;
    initStyleOption(&option);
    if (SliderJump::onHandle(this, option, event->position())) {
        QSlider::mousePressEvent(event);
        if (!tracking)
            blockSignals(true);
        return;
    }
    // Off the handle: no drag starts, so moves until the release do nothing.
    const int target = SliderJump::valueAt(this, option, event->position());
    event->accept();
    jumped = true;
    setValue(target, false);
}

void QContinuesSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    if (!tracking)
        blockSignals(false);
    // A release after a drag (or a plain click on the handle) reports the
    // final value, so owners that stayed silent during the drag catch up.
    if (!jumped)
        emit valueChanged(value());
    jumped = false;
}

void QContinuesSlider::mouseMoveEvent(QMouseEvent *event)
{
    QSlider::mouseMoveEvent(event);
}

void QContinuesSlider::wheelEvent(QWheelEvent *event)
{
    // Left unaccepted, so the panel around the slider scrolls instead.
    QWidget::wheelEvent(event);
}
