/*
 * Runs an item's entrance and exit by animating its contentOpacity and scale properties. The
 * opacity is only stored and a repaint requested, so the painting code has to apply it. The
 * constructor keeps the fade-in for disposeItem, which must end it before fading out.
 */
#include "abstractdisposeable.h"

#include <QPropertyAnimation>

AbstractDisposeable::AbstractDisposeable(bool fadeIn, QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
    if (!fadeIn)
        return;

    auto *opacity = new QPropertyAnimation(this, "contentOpacity");
    opacity->setDuration(150);
    opacity->setStartValue(0.01);
    opacity->setEndValue(1.0);
    opacity->setEasingCurve(QEasingCurve::OutQuad);
    opacity->start(QAbstractAnimation::DeleteWhenStopped);
    // The guarded pointer becomes null once the finished animation deletes itself.
    m_fadeIn = opacity;

    auto *scale = new QPropertyAnimation(this, "scale");
    scale->setDuration(500);
    scale->setStartValue(0.2);
    scale->setEndValue(1.0);
    // Overshoots full size briefly before settling at 1.0.
    scale->setEasingCurve(QEasingCurve::OutElastic);
    scale->start(QAbstractAnimation::DeleteWhenStopped);

    show();
}

void AbstractDisposeable::setContentOpacity(double opacity)
{
    if (opacity == m_contentOpacity)
        return;
    m_contentOpacity = opacity;
    update();
    emit contentOpacityChanged();
}

void AbstractDisposeable::disposeItem(bool animate)
{
    if (!animate) {
        deleteLater();
        return;
    }
    // A fade-in still running would keep raising the opacity again.
    if (m_fadeIn)
        m_fadeIn->stop();
    auto *fade = new QPropertyAnimation(this, "contentOpacity");
    fade->setDuration(300);
    // Starting from the present opacity avoids a jump when a fade-in is cut short, say at 0.4.
    fade->setStartValue(m_contentOpacity);
    fade->setEndValue(0.0);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade, &QAbstractAnimation::finished, this, &QObject::deleteLater);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
