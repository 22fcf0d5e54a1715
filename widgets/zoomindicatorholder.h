#pragma once

#include <QPointer>

class FloatingWidgetContainer;
class ZoomIndicatorOverlay;

// Creates a canvas's zoom indicator on first use. Both pointers are guarded:
// the overlay is a child of the container and goes with it, and the holder may
// outlive either.
struct ZoomIndicatorHolder
{
    explicit ZoomIndicatorHolder(FloatingWidgetContainer *container);
    ~ZoomIndicatorHolder();
    ZoomIndicatorHolder(const ZoomIndicatorHolder &) = delete;
    ZoomIndicatorHolder &operator=(const ZoomIndicatorHolder &) = delete;

    void setScale(double scale);
    void showFor(int msec);
    void show();
    void hide();
    void ensureOverlay();

    QPointer<FloatingWidgetContainer> container;
    QPointer<ZoomIndicatorOverlay> overlay;
    double scale = 1.0;
};
