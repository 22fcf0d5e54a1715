#pragma once

#include "abstractscene.h"

#include <QGraphicsView>
#include <QPixmap>

// The view of every scene: the canvas of each canvas mode and the home
// screen. It zooms (snapping to 100 % near 100 %), fits the scene into the
// viewport and keeps fitting while the window is resized, zooms with
// Ctrl+wheel between a minimum scale and 4, applies the scene's rotation and
// tilt, lets the scene follow the viewport's size, allows hand dragging only
// when the scene does not fit, draws soft shadows along the top and right
// edges and hands "Paste" to the scene.
class SceneView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(bool openGL READ openGL WRITE setOpenGL)
    Q_PROPERTY(double viewScale READ viewScale WRITE setViewScale NOTIFY viewScaleChanged)

public:
    static constexpr double MaximumScale = AbstractScene::MaximumViewScale;

    explicit SceneView(QWidget *parent = nullptr);
    ~SceneView() override;

    // Not owned; a destroyed scene is forgotten. Null detaches the view.
    void setScene(AbstractScene *scene);
    AbstractScene *abstractScene() const { return m_scene; }

    double viewScale() const { return m_viewScale; }
    void setViewScale(double scale);
    // The largest scale at which the whole scene shows, never above 1; kept
    // while the view is resized, until the scale is changed another way.
    void zoomToFit();
    bool isFitMode() const { return m_fitMode; }

    // The lower bound of Ctrl+wheel zooming.
    double minimumScale() const { return m_minimumScale; }
    void setMinimumScale(double scale);

    bool openGL() const { return m_openGL; }
    void setOpenGL(bool enabled);

    bool edgeShadow() const { return m_edgeShadow; }
    void setEdgeShadow(bool enabled);

    // A scale snapped to exactly 1 when it lies strictly between 0.999 and
    // 1.0111.
    static double snapped(double scale);

signals:
    void viewScaleChanged();

private slots:
    void slotLayoutScene();
    void slotUpdateViewTransform();
    void slotPasteActionTriggered();
    void slotSceneDestroyed(QObject *object);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void applyScale(double scale);
    void updateSceneLayout();
    void setTransparentBase();
    void makeShadowStrips();

    bool m_openGL = false;
    double m_viewScale = 1.0;
    double m_minimumScale = 0.05;
    AbstractScene *m_scene = nullptr;
    QPixmap m_topShadow;
    QPixmap m_rightShadow;
    bool m_edgeShadow = true;
    bool m_fitMode = false;
};
