/*
 * Places an overlay at its anchor in the container and can fade it out before hiding it. The
 * position and margin setters store their value and call updatePosition(), which takes the size
 * hint and has placement() work out the corner. A fade runs one reusable animation on the opacity
 * property, so its steps go through setOpacity() into the graphics effect, and the widget is
 * hidden once the animation finishes.
 */
#include "overlaywidget.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

OverlayWidget::OverlayWidget(FloatingWidgetContainer *container)
    : FloatingWidget(container)
    , m_opacityEffect(new QGraphicsOpacityEffect(this))
    , m_fadeAnimation(std::make_unique<QPropertyAnimation>(this, "opacity"))
{
    m_opacityEffect->setOpacity(1.0);
    setGraphicsEffect(m_opacityEffect);

    m_fadeAnimation->setDuration(120);
    m_fadeAnimation->setStartValue(1.0);
    m_fadeAnimation->setEndValue(0.0);
    m_fadeAnimation->setEasingCurve(QEasingCurve::OutQuad);
    // finished comes only when the fade reaches its end, so the stop() in show() or hide() does
    // not trigger this hide.
    connect(
        m_fadeAnimation.get(), &QAbstractAnimation::finished, m_fadeAnimation.get(), [this] { QWidget::hide(); },
        Qt::DirectConnection);
}

// The animation goes first: it must not write the opacity of a half-destroyed widget.
OverlayWidget::~OverlayWidget() = default;

void OverlayWidget::setHorizontalMargin(int margin)
{
    m_horizontalMargin = margin;
    updatePosition();
}

void OverlayWidget::setVerticalMargin(int margin)
{
    m_verticalMargin = margin;
    updatePosition();
}

void OverlayWidget::setPosition(OverlayPosition position)
{
    m_position = position;
    updatePosition();
}

void OverlayWidget::setFadeDuration(int msec)
{
    m_fadeAnimation->setDuration(msec);
}

void OverlayWidget::show()
{
    m_fadeAnimation->stop();
    // An interrupted or finished fade leaves the effect partly or fully transparent; without this
    // the widget would come back faded.
    m_opacityEffect->setOpacity(1.0);
    QWidget::show();
}

void OverlayWidget::hide()
{
    m_fadeAnimation->stop();
    FloatingWidget::hide();
}

void OverlayWidget::hideAnimated()
{
    if (!m_fadeEnabled || isHidden()) {
        FloatingWidget::hide();
        return;
    }
    // start() does nothing on a running animation, so stopping first makes a second call restart
    // the fade from 1.0.
    m_fadeAnimation->stop();
    m_fadeAnimation->start();
}

void OverlayWidget::setOpacity(double opacity)
{
    m_opacityEffect->setOpacity(opacity);
    update();
}

double OverlayWidget::opacity() const
{
    return m_opacityEffect->opacity();
}

QPoint OverlayWidget::placement(
    OverlayPosition position, const QSize &size, const QSize &container, int horizontalMargin, int verticalMargin)
{
    const int w = size.width();
    const int h = size.height();
    const int cw = container.width();
    const int ch = container.height();
    const int mh = horizontalMargin;
    const int mv = verticalMargin;
    // A margin counts only from an edge the overlay is anchored to; a centred axis ignores it. A
    // 100x20 overlay at Bottom in a 400x300 container with a vertical margin of 35 lands at (150,
    // 245).
    switch (position) {
    case Left:
        return { mh, (ch - h) / 2 };
    case Right:
        return { cw - w - mh, (ch - h) / 2 };
    case Bottom:
        return { (cw - w) / 2, ch - h - mv };
    case Top:
        return { (cw - w) / 2, mv };
    case TopLeft:
        return { mh, mv };
    case TopRight:
        return { cw - w - mh, mv };
    case BottomLeft:
        return { mh, ch - h - mv };
    case BottomRight:
        return { cw - w - mh, ch - h - mv };
    case Center:
        return { (cw - w) / 2, (ch - h) / 2 };
    }
    return { 0, 0 };
}

void OverlayWidget::updatePosition()
{
    const QSize hint = sizeHint();
    const QPoint topLeft = placement(m_position, hint, containerSize(), m_horizontalMargin, m_verticalMargin);
    setGeometry(topLeft.x(), topLeft.y(), hint.width(), hint.height());
}
