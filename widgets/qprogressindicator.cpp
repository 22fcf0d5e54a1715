/*
 * Draws a turning ring of capsules driven by a QObject timer. A timer tick only advances m_angle
 * and asks for a repaint; paintEvent derives the whole picture from that angle, the colour and the
 * widget's size. The timer id doubles as the running flag, so the methods that start or stop the
 * timer must keep it in step.
 */
#include "qprogressindicator.h"

#include <QPainter>

QProgressIndicator::QProgressIndicator(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

QSize QProgressIndicator::sizeHint() const
{
    return { 20, 20 };
}

int QProgressIndicator::heightForWidth(int w) const
{
    return w;
}

void QProgressIndicator::startAnimation()
{
    m_angle = 0;
    // A second start only resets the angle; starting another timer would lose the id of the first,
    // which could then not be killed.
    if (m_timerId == -1)
        m_timerId = startTimer(m_delay);
}

void QProgressIndicator::stopAnimation()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = -1;
    update();
}

void QProgressIndicator::setAnimationDelay(int delay)
{
    // m_timerId keeps its old value after the kill, so the second test still knows the spinner was
    // running and restarts it at the new delay.
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_delay = delay;
    if (m_timerId != -1)
        m_timerId = startTimer(m_delay);
}

void QProgressIndicator::setDisplayedWhenStopped(bool state)
{
    m_displayedWhenStopped = state;
    update();
}

void QProgressIndicator::setColor(QColor color)
{
    m_color = color;
    update();
}

void QProgressIndicator::timerEvent(QTimerEvent *)
{
    m_angle = (m_angle + 30) % 360;
    update();
}

void QProgressIndicator::paintEvent(QPaintEvent *)
{
    if (!m_displayedWhenStopped && !isAnimated())
        return;

    const int side = qMin(width(), height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // With side 20 the radii are 9 and 3, so a capsule is 6 long, int(6 * 0.35) = 2 wide and has a
    // corner radius of 1.
    const int outerRadius = int((side - 1) * 0.5);
    const int innerRadius = int((side - 1) * 0.5 * 0.38);
    const int capsuleHeight = outerRadius - innerRadius;
    const int capsuleWidth = side > 32 ? int(capsuleHeight * 0.23) : int(capsuleHeight * 0.35);
    const int capsuleRadius = capsuleWidth / 2;
    const QPoint centre = rect().center();

    for (int i = 0; i < 12; ++i) {
        QColor capsule = m_color;
        // Alpha falls from 1 at i = 0 to 1/12 at i = 11, while each capsule lies 30 degrees
        // further back, so the tail trails the clockwise turn.
        capsule.setAlphaF(1.0f - float(i) / 12.0f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(capsule);
        // Saving and restoring keeps the translation and rotation of one capsule from adding to
        // the next.
        painter.save();
        painter.translate(centre);
        painter.rotate(m_angle - 30 * i);
        painter.drawRoundedRect(
            int(-0.5 * capsuleWidth), -outerRadius, capsuleWidth, capsuleHeight, capsuleRadius, capsuleRadius);
        painter.restore();
    }
}
