#pragma once

#include "abstractscene.h"

#include <QList>

class HomeLabel;

// The dark scene of the home screen: one tile per mode, laid out in a grid
// over the whole viewport, at least 600 x 200. It never zooms.
class HomeScene : public AbstractScene
{
    Q_OBJECT

public:
    static constexpr int MinimumWidth = 600;
    static constexpr int MinimumHeight = 200;

    explicit HomeScene(QObject *parent = nullptr);
    ~HomeScene() override;

    // The tiles in creation order: the mosaic, then the collage.
    QList<HomeLabel *> labels() const { return m_labels; }

    void resizeScene(const QSize &size) override;
    bool allowsWheelZoom() const override;

signals:
    void keyPressed(int qtKey);
    void startCanvas();
    void startTarmeno();
    void startPanorama();

public slots:
    void slotStartCanvas();
    void slotStartTarmeno();
    void slotStartPanorama();

protected:
    // Tab moves the focus from tile to tile (the scene's own chain knows only
    // widget items), then out of the scene.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    HomeLabel *addLabel(const QString &picture, void (HomeScene::*start)());
    void layoutLabels();
    void resetSender();

    QList<HomeLabel *> m_labels;
};
