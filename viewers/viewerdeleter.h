#pragma once

#include <QWidget>

// Owners let go of a GraphicsImageViewer with deleteLater(): its smooth
// scrolling processes events, so it may be inside one of its own frames when
// its owner goes. Detached from the owner first so that the owner's
// destruction does not take it along at once.
struct ViewerDeleter
{
    void operator()(QWidget *viewer) const
    {
        viewer->hide();
        viewer->setParent(nullptr);
        viewer->deleteLater();
    }
};
