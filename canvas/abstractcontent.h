#pragma once

#include "abstractdisposeable.h"
#include "canvasitemtype.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>

#include <memory>

class ButtonItem;
class CornerItem;
class Frame;
class QColorSelectorButton;
class QDir;
class QDomElement;
class QPopupColorWidget;
class QTimer;
class StandardFrame;

// The base of every movable item of a canvas or of the home screen: a body
// rectangle centred on the item's position, an optional frame, corner handles
// and a remove button shown while hovered, a fade-in and a fading disposal, a
// drop shadow, a perspective tilt, keyboard nudging, a selection outline, its
// part of the project XML and its property panel. Subclasses paint the body.
//
// The item never acts on other items or on its canvas: restacking, removal
// and frame changes for the selection are requested through signals that the
// canvas connects.
class AbstractContent : public AbstractDisposeable
{
    Q_OBJECT
    Q_PROPERTY(QPointF perspective READ perspective WRITE setPerspective NOTIFY perspectiveChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY shadowColorChanged)
    Q_PROPERTY(double shadowRadius READ shadowRadius WRITE setShadowRadius NOTIFY shadowRadiusChanged)

public:
    enum { Type = ContentItemType };

    // rotateOnly makes the corner handles rotate without resizing; frameClass
    // is a frame class id (0 for none). The item adds itself to scene.
    AbstractContent(
        QGraphicsScene *scene, bool fadeIn, bool rotateOnly, int frameClass, QGraphicsItem *parent = nullptr);
    ~AbstractContent() override;

    int type() const override { return Type; }

    // Strips the handles and buttons, then fades out (animate) and deletes.
    void disposeItem(bool animate) override;
    // The translated kind name, the property panel's title.
    virtual QString displayName() const = 0;
    // The common part of the item's project element.
    virtual bool readXml(QDomElement &element, const QDir &baseDir);
    virtual void writeXml(QDomElement &element, const QDir &baseDir);
    // Draws the body into target.
    virtual void paintBody(QPainter *painter, const QRect &target, Qt::AspectRatioMode mode) const = 0;
    // The body drawn into a transparent pixmap of size.
    virtual QPixmap snapshot(const QSize &size, Qt::AspectRatioMode mode) const;
    // The body's height for width; the base answers width (a square).
    virtual int fittingHeight(int width) const;
    // Whether the body covers its rectangle completely.
    virtual bool isOpaqueBody() const;
    // A new panel editing this item, owned by the caller.
    virtual QWidget *buildPropertyPanel(const QString &title, QWidget *parent = nullptr);
    // Further titled sections of the property panel, which takes the widgets
    // over and shows them in ascending key order.
    virtual QMap<QString, QWidget *> extraPropertySections();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QColor handleColor() const { return m_handleColor; }

    QRect contentRect() const { return m_contentRect; }
    // Rectangles of no width or height are ignored. With fitHeight the height
    // becomes fittingHeight(width), centred on the origin, when above 1.
    void setContentRect(const QRect &rect, bool fitHeight);
    void refitContentRect();
    // Moves the item's position to the nearest point of area.
    void keepInside(const QRectF &area);

    // Takes the frame over; null removes the frame. Every call makes the
    // frame's class the default for new items.
    void setFrame(Frame *frame);
    int frameClass() const;
    // The frame's style; without a frame white, 255 and 0, and the setters do
    // nothing.
    QColor frameColor() const;
    // Keeps the frame's current alpha.
    void setFrameColor(const QColor &color);
    int frameAlpha() const;
    void setFrameAlpha(int alpha);
    int frameMargin() const;
    void setFrameMargin(int margin);

    void addCornerItem(int corner, bool rotateOnly);
    void addButtonItem(ButtonItem *button);
    void layoutChildren();
    bool controlsVisible() const { return m_controlsVisible; }
    void setControlsVisible(bool visible);

    // Marks the item as being dragged by a handle until ms after the last
    // call, so subclasses can paint cheaply meanwhile.
    void markTransforming(int ms);
    bool isTransforming() const { return m_transforming; }

    // Opens or closes the shadow colour picker of the panel's swatch.
    void toggleShadowColorPopup(QColorSelectorButton *button);

    QPointF perspective() const { return m_perspective; }
    void setPerspective(const QPointF &perspective);
    double shadowRadius() const { return m_shadowRadius; }
    void setShadowRadius(double radius);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &color);

    // source scaled smoothly to exactly size: centred on a transparent pixmap
    // for KeepAspectRatio, centre-cropped for KeepAspectRatioByExpanding.
    static QPixmap ratioScaledPixmap(const QPixmap &source, const QSize &size, Qt::AspectRatioMode mode);
    // Where a body of size lands when fitted into target by mode: centred,
    // the offsets truncated toward zero. With KeepAspectRatioByExpanding it
    // reaches beyond the target.
    static QRect fittedRect(const QSize &size, const QRect &target, Qt::AspectRatioMode mode);

signals:
    // opcode is a ContentStack::Opcode.
    void changeStack(int opcode);
    void requestProertyMenu(QPoint scenePoint);
    void requestEditing();
    void requestRemoval();
    void contentChanged();
    void changeFrame(quint32 frameClass, bool all);
    void changeShapeAlpha(int alpha);
    void changeShapeMargin(int margin);
    void changeShapeColor(QColor color);
    void perspectiveChanged();
    void shadowRadiusChanged();
    void shadowColorChanged();
    // After every change of what the item's project element records: place,
    // rectangle, rotation, stacking, opacity, frame, shadow, perspective and
    // body. The canvas counts it as an edit of its document.
    void edited();

protected slots:
    void slotStackFront();
    void slotStackRaise();
    void slotStackLower();
    void slotStackBack();
    void slotSaveAs();

private slots:
    void slotSetPerspective(QPointF sceneRelPoint, Qt::KeyboardModifiers modifiers);
    void slotClearPerspective();
    void slotDirtyEnded();

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    virtual void onSelectedChanged(bool selected);
    // The view showing the scene zoomed; the handles already follow.
    virtual void onViewScaleChanged() { }
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    friend class ContentProperties;

    // The perspective pad's range: at 90 degrees the projection degenerates.
    static constexpr double maximumTilt = 70;

    StandardFrame *standardFrame() const;
    void updateShadow();
    void applyTransform();
    void followViewScale();

    QColor m_handleColor;
    QRect m_contentRect { -100, -75, 200, 150 };
    QRectF m_frameRect;
    std::unique_ptr<Frame> m_frame;
    QList<ButtonItem *> m_buttonItems;
    QList<CornerItem *> m_cornerItems;
    bool m_controlsVisible = false;
    bool m_transforming = false;
    QTimer *m_transformTimer = nullptr;
    QPointF m_perspective { 0, 0 };
    QColor m_shadowColor { Qt::black };
    double m_shadowRadius = 10;
    // A new item carries the shadow's radius and colour but draws no shadow
    // until either is set; the project element records which.
    bool m_shadowShown = false;
    // Owned by the item; its picks reach the panel's swatch, if still there.
    std::unique_ptr<QPopupColorWidget> m_shadowPopup;
    QPointer<QColorSelectorButton> m_shadowColorButton;
    QMetaObject::Connection m_viewScaleConnection;
};
