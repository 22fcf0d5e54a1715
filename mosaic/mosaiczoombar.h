#pragma once

#include <QObject>
#include <QPointer>

class PixmapButton;
class QDoubleSlider;
class SceneView;

// The zoom controls of a canvas step's bottom bar, kept in step with the
// view: the slider sets the view's scale and follows every change of it, the
// fit button fits the canvas into the view, the 1:1 button shows it at its
// own size.
class MosaicZoomBar : public QObject
{
    Q_OBJECT

public:
    MosaicZoomBar(SceneView *view, PixmapButton *fitButton, PixmapButton *actualButton, QDoubleSlider *slider,
        QObject *parent = nullptr);

    // Fits the canvas into the view and shows the scale on the slider.
    void fitToView();
    // Shows or hides the three controls.
    void setVisible(bool visible);

private:
    void showScale();

    QPointer<SceneView> m_view;
    PixmapButton *m_fitButton;
    PixmapButton *m_actualButton;
    QDoubleSlider *m_slider;
};
