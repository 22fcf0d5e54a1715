#pragma once

#include <QGraphicsScene>
#include <QPointF>
#include <QRectF>
#include <QSize>

// The base of every scene shown in a scene view: an integer size driven by
// the view, a copy of the view's zoom for the item handles, two view-transform
// properties and the process-wide flag that tells a render for output from an
// on-screen paint.
class AbstractScene : public QGraphicsScene
{
    Q_OBJECT
    Q_PROPERTY(QPointF perspective READ perspective WRITE setPerspective NOTIFY scenePerspectiveChanged)
    Q_PROPERTY(double rotation READ rotation WRITE setRotation NOTIFY sceneRotationChanged)

public:
    // The largest zoom a view shows a scene at.
    static constexpr double MaximumViewScale = 4.0;

    explicit AbstractScene(QObject *parent = nullptr);

    QSize sceneSize() const { return m_sceneSize; }
    QRectF sceneRectF() const { return m_sceneRectF; }

    // The zoom of the view that shows the scene; handles keep their size on
    // screen from it. The view writes it after every zoom change.
    double viewScale() const { return m_viewScale; }
    void setViewScale(double scale);

    QPointF perspective() const { return m_perspective; }
    void setPerspective(const QPointF &perspective);
    double rotation() const { return m_rotation; }
    void setRotation(double rotation);

    // Stores the size and sets the scene rect to (0, 0, size) when the size
    // differs from the stored one, then calls sceneResized().
    virtual void resizeScene(const QSize &size);
    virtual bool allowsWheelZoom() const;
    virtual void pasteFromClipboard();

    // Sizes the scene to the items' bounding rectangle, at least 10 x 10.
    void fitSceneToItems();

    // True only while a canvas renders itself for output: selection outlines,
    // handles, buttons and the checker are then left out. Rendering is
    // synchronous and never nested, so one flag serves every scene.
    static bool isRendering();
    static void setRendering(bool rendering);

signals:
    // Emitted by whoever changed the size mode of the scene; the view lays the
    // scene out again.
    void sceneSizeChanged();
    void scenePerspectiveChanged();
    void sceneRotationChanged();
    void viewScaleChanged(double scale);

protected:
    virtual void sceneResized();

private:
    QSize m_sceneSize { -1, -1 };
    QRectF m_sceneRectF { 0, 0, 0, 0 };
    double m_viewScale = 1.0;
    QPointF m_perspective { 0, 0 };
    double m_rotation = 0;
};
