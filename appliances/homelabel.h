#pragma once

#include "abstractcontent.h"

#include <QPixmap>
#include <QPointer>

class QPropertyAnimation;

// One picture tile of the home screen. It swells a little while pointed at or
// focused, and a left press asks for the tile's mode through requestEditing().
// It cannot be selected, moved or resized, and shows no handles.
class HomeLabel : public AbstractContent
{
    Q_OBJECT

public:
    enum { Type = HomeLabelType };

    // The tile adds itself to scene. The picture carries its own caption.
    HomeLabel(const QPixmap &pixmap, QGraphicsScene *scene);
    ~HomeLabel() override;

    int type() const override { return Type; }
    QString displayName() const override;
    void paintBody(QPainter *painter, const QRect &target, Qt::AspectRatioMode mode) const override;

    // Stops the swell and shows the tile at its normal size at once.
    void resetSwell();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void swellTo(double scale);

    QPixmap m_pixmap;
    float m_devicePixelRatio = 1.0f;
    bool m_highDensity = false;
    QPointer<QPropertyAnimation> m_swell;
};
