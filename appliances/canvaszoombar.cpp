/*
 * Ties a slider and two buttons to one scene view in both directions. Slider moves set the view's
 * scale, and the view's scale signal comes back through showScale(), which loads the slider
 * silently, so the loop ends there. The view is held weakly, and once it is gone the controls no
 * longer act on a scale.
 */
#include "canvaszoombar.h"

#include "pixmapbutton.h"
#include "qdoubleslider.h"
#include "sceneview.h"

CanvasZoomBar::CanvasZoomBar(
    SceneView *view, PixmapButton *fitButton, PixmapButton *actualButton, QDoubleSlider *slider, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_fitButton(fitButton)
    , m_actualButton(actualButton)
    , m_slider(slider)
{
    // The range is set before showScale() loads the first value, so the slider already has its
    // final limits.
    m_slider->setRange(MinimumZoom, MaximumZoom);
    connect(m_slider, qOverload<double>(&QDoubleSlider::valueChanged), this, [this](double scale) {
        if (m_view)
            m_view->setViewScale(scale);
    });
    connect(m_view, &SceneView::viewScaleChanged, this, &CanvasZoomBar::showScale);
    showScale();

    m_fitButton->setPixmap(QPixmap(QStringLiteral(":/data/icon_fit_in.png")));
    m_fitButton->setFixedSize(16, 16);
    m_fitButton->setToolTip(tr("Fit in"));
    connect(m_fitButton, &QPushButton::clicked, this, &CanvasZoomBar::fitToView);

    m_actualButton->setPixmap(QPixmap(QStringLiteral(":/data/icon-actual_size.png")));
    m_actualButton->setFixedSize(16, 16);
    m_actualButton->setToolTip(QStringLiteral("1:1"));
    connect(m_actualButton, &QPushButton::clicked, this, [this] {
        if (m_view)
            m_view->setViewScale(1.0);
        // Set outside the check, so the slider reads 1.0 even without a view.
        m_slider->setValue(1.0, true);
    });
}

void CanvasZoomBar::fitToView()
{
    if (!m_view)
        return;
    m_view->zoomToFit();
    showScale();
}

void CanvasZoomBar::showScale()
{
    if (m_view)
        m_slider->setValue(m_view->viewScale(), true);
}

void CanvasZoomBar::setVisible(bool visible)
{
    m_fitButton->setVisible(visible);
    m_actualButton->setVisible(visible);
    m_slider->setVisible(visible);
}
