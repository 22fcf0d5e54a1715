#pragma once

#include "graphicsimageviewer.h"
#include "viewerdeleter.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QWidget>

#include <memory>
#include <vector>

// Two GraphicsImageViewers side by side for comparing two pictures ("before"
// on the left, "after" on the right). The right pane is always shown while
// the widget is active, the left one only side by side. While both pictures
// have the same size the panes are synchronised: a zoom or a scroll in one
// is mirrored in the other.
class BAImageViewerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BAImageViewerWidget(QWidget *parent = nullptr);
    // Takes ownership of the given viewers.
    BAImageViewerWidget(GraphicsImageViewer *left, GraphicsImageViewer *right, QWidget *parent = nullptr);
    ~BAImageViewerWidget() override;

    // The left pixmap is copied; the right one is taken.
    bool displayImages(const QPixmap *left, std::unique_ptr<QPixmap> right);
    void setRightImage(std::unique_ptr<QPixmap> pixmap, bool display);
    void setLeftImage(std::unique_ptr<QPixmap> pixmap, bool display);
    bool sizesMatch() const;
    void setSynchronized(bool on);
    bool synchronized() const { return m_synchronized; }
    void setSideBySide(bool on);
    bool sideBySide() const { return m_sideBySide; }
    void activate(bool withLeft);
    void deactivate();
    bool active() const { return m_viewersActive; }
    void enableControls();
    void disableControls();
    bool controlsEnabled() const { return m_controlsOn; }

    QRect imageRect() const;
    double currentScale() const;
    double minScale() const;
    double maxScale() const;
    ImageFitMode fitMode() const;
    ScalingFilter scalingFilter() const;
    bool lockZoomEnabled() const;
    bool lockViewEnabled() const;
    QSize sourceSize() const;
    QImage rightImage() const;
    QImage leftImage() const;
    void setZoomStep(double step);
    void setDirection(QBoxLayout::Direction direction);
    void setLayoutMargins(int left, int top, int right, int bottom);

    GraphicsImageViewer *rightViewer() const { return m_rightViewer.get(); }
    GraphicsImageViewer *leftViewer() const { return m_leftViewer.get(); }

signals:
    void scalingRequested(QSize size, ScalingFilter filter);
    void zoom(double scale);
    void zoomIn();
    void zoomOut();
    void zoomInCursor();
    void zoomOutCursor();
    void scrollUp();
    void scrollDown();
    void scrollLeft();
    void scrollRight();
    void fitWindow();
    void fitWidth();
    void fitOriginal();
    void toggleTransparencyGrid();
    void draggedOut();
    void setFilterNearest();
    void setFilterBilinear();
    void playbackFinished();
    void toggleLockZoom();
    void toggleLockView();
    void scaleChanged(double scale);
    void scaleRangeChanged(double minScale, double maxScale);

public slots:
    void setFitMode(ImageFitMode mode);
    void slotZoomIn();
    void slotZoomOut();
    void slotZoom(double scale);
    void closeImage();
    void onFullscreenModeChanged(bool mode);
    void showContextMenu();
    virtual void showContextMenu(QPoint pos);
    virtual void hideContextMenu();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double minScale, double maxScale);
    void onPositionChanged(int x, int y);

private:
    void setUp();
    void setupViewer(GraphicsImageViewer *viewer);
    void connectControls(GraphicsImageViewer *viewer);
    void disconnectControls(GraphicsImageViewer *viewer);
    GraphicsImageViewer *otherViewer(const QObject *viewer) const;
    // While synchronised a step goes to one pane, the one under the pointer
    // (else the right one); mirroring brings the other along.
    GraphicsImageViewer *stepTarget() const;
    template <typename Step> void forwardStep(Step step);

    QHBoxLayout m_layout;
    std::unique_ptr<GraphicsImageViewer, ViewerDeleter> m_rightViewer;
    std::unique_ptr<GraphicsImageViewer, ViewerDeleter> m_leftViewer;
    bool m_viewersActive = false;
    bool m_controlsOn = false;
    bool m_sideBySide = false;
    bool m_synchronized = false;
    // Set while one pane's change is being copied to the other, so that the
    // copy is not mirrored back.
    bool m_mirroring = false;
    std::vector<QMetaObject::Connection> m_stepConnections;
};
