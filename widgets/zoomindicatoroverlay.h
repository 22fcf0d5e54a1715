#pragma once

#include "overlaywidget.h"

#include <QFontMetrics>
#include <QTimer>

class QHBoxLayout;
class QLabel;

// The zoom percentage shown centred over a canvas while the user zooms; it
// fades out shortly after the last change. Its look comes from the style sheet.
class ZoomIndicatorOverlay : public OverlayWidget
{
    Q_OBJECT

public:
    explicit ZoomIndicatorOverlay(FloatingWidgetContainer *container);

    void showFor(int msec);
    void setScale(double scale);

    QLabel *label() const { return m_label; }
    bool hidePending() const { return m_hideTimer.isActive(); }

    // "123%" for 1.2345: the scale in whole percent, halves rounded up, as
    // the default locale writes a percentage.
    static QString scaleText(double scale);

private:
    QFontMetrics m_fontMetrics;
    QHBoxLayout *m_layout = nullptr;
    QLabel *m_label = nullptr;
    QTimer m_hideTimer;
    int m_hideDelay = 2000;
};
