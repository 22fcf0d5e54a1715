#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QObject>
#include <QPixmap>
#include <QRect>

class QTimeLine;

// A colour chooser on a graphics scene: a hue/saturation square beside a
// brightness bar, picked with the left button. When animated it rests at a
// fifth of its size under a swatch of the colour and grows, slightly tilted,
// while hovered.
class CColorPickerItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    // Which edges stay in place while collapsed; none on an axis centres it.
    enum AnchorFlag { AnchorLeft = 1, AnchorRight = 2, AnchorTop = 8, AnchorBottom = 16 };

    CColorPickerItem(int width, int height, QGraphicsItem *parent = nullptr);

    QColor color() const;
    void setColor(const QColor &color);

    bool isAnimated() const { return m_animated; }
    void setAnimated(bool animated);
    int anchorFlags() const { return m_anchorFlags; }
    void setAnchorFlags(int flags);

    double scaleProgress() const { return m_scaleProgress; }
    QRect hueSatRect() const { return m_hueSatRect; }
    QRect valueRect() const { return m_valueRect; }
    QTimeLine *timeLine() const { return m_timeLine; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void colorChanged(QColor color);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private slots:
    void slotAnimateScale(int step);

private:
    void pickColor(const QPoint &pos);
    void applyTransform();
    void renderHueSat();
    void renderValue();

    double m_hue = 0.0;
    double m_saturation = 1.0;
    double m_value = 1.0;
    int m_width;
    int m_height;
    QRect m_hueSatRect;
    QRect m_valueRect;
    QPixmap m_hueSatPixmap;
    QPixmap m_valuePixmap;
    bool m_animated = false;
    QTimeLine *m_timeLine = nullptr;
    double m_scaleProgress = 0.0;
    int m_anchorFlags = 0;
};
