#pragma once

#include <QObject>
#include <QPointer>

class PixmapButton;
class QDoubleSlider;
class SceneView;

// The zoom controls of a canvas mode's bottom bar, kept in step with the
// view: the slider (0.05 to 4) sets the view's scale and follows every change
// of it without echoing, "Fit in" fits the canvas into the view, "1:1" shows
// it at its own size.
class CanvasZoomBar : public QObject
{
    Q_OBJECT

public:
    static constexpr double MinimumZoom = 0.05;
    static constexpr double MaximumZoom = 4.0;

    CanvasZoomBar(SceneView *view, PixmapButton *fitButton, PixmapButton *actualButton, QDoubleSlider *slider,
        QObject *parent = nullptr);

    // Fits the canvas into the view and shows the scale on the slider.
    void fitToView();
    // Loads the view's scale into the slider without a signal.
    void showScale();
    void setVisible(bool visible);

private:
    QPointer<SceneView> m_view;
    PixmapButton *m_fitButton;
    PixmapButton *m_actualButton;
    QDoubleSlider *m_slider;
};
