#include "zoomindicatorholder.h"

#include "floatingwidgetcontainer.h"
#include "zoomindicatoroverlay.h"

ZoomIndicatorHolder::ZoomIndicatorHolder(FloatingWidgetContainer *container)
    : container(container)
{
}

ZoomIndicatorHolder::~ZoomIndicatorHolder()
{
    if (overlay)
        overlay->deleteLater();
}

void ZoomIndicatorHolder::setScale(double newScale)
{
    // Kept even while an overlay exists, so one made again later starts right.
    scale = newScale;
    if (overlay)
        overlay->setScale(newScale);
}

void ZoomIndicatorHolder::ensureOverlay()
{
    // Without its container there is nowhere to show an overlay.
    if (overlay || !container)
        return;
    overlay = new ZoomIndicatorOverlay(container);
    overlay->setScale(scale);
}

void ZoomIndicatorHolder::showFor(int msec)
{
    ensureOverlay();
    if (overlay)
        overlay->showFor(msec);
}

void ZoomIndicatorHolder::show()
{
    ensureOverlay();
    if (overlay)
        overlay->show();
}

void ZoomIndicatorHolder::hide()
{
    if (overlay)
        overlay->hide();
}
