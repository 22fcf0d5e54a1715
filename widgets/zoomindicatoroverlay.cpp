/*
 * Puts a scale into a label as a percentage and hides it again after a delay. setScale changes
 * only text, size and position; showFor makes the overlay visible and arms the single-shot timer,
 * whose timeout starts hideAnimated. A new scale alone therefore doesn't prolong the display.
 */
#include "zoomindicatoroverlay.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

ZoomIndicatorOverlay::ZoomIndicatorOverlay(FloatingWidgetContainer *container)
    : OverlayWidget(container)
    , m_fontMetrics(QApplication::font())
    , m_layout(new QHBoxLayout)
    , m_label(new QLabel(this))
{
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(m_hideDelay);

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setMinimumWidth(120);
    m_layout->addWidget(m_label);
    setLayout(m_layout);

    setPosition(Center);
    setHorizontalMargin(0);
    setVerticalMargin(16);
    // The canvas underneath keeps receiving the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFadeEnabled(true);
    setFadeDuration(300);
    connect(&m_hideTimer, &QTimer::timeout, this, &OverlayWidget::hideAnimated);

    if (QWidget *parent = parentWidget())
        setContainerSize(parent->size());
}

QString ZoomIndicatorOverlay::scaleText(double scale)
{
    const QLocale locale;
    // The locale also groups digits: 12.5 gives "1,250%" in US English.
    return locale.toString(qRound(scale * 100)) + locale.percent();
}

void ZoomIndicatorOverlay::showFor(int msec)
{
    // Each call restarts the countdown, so an earlier, shorter delay can't cut this one off.
    m_hideTimer.stop();
    show();
    m_hideTimer.setInterval(msec);
    m_hideTimer.start();
}

void ZoomIndicatorOverlay::setScale(double scale)
{
    m_label->setText(scaleText(scale));
    // Text 50 pixels wide gives 74, raised to 80; 70 gives 94.
    const int width = qMax(80, m_fontMetrics.horizontalAdvance(m_label->text()) + 24);
    m_label->setFixedSize(width, m_fontMetrics.height() + 12);
    updatePosition();
}
