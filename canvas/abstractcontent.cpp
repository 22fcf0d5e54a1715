/*
 * Gives canvas items their common behaviour: a content rectangle inside an optional frame, with
 * handles, buttons, shadow, opacity and tilt around a body that paintBody() draws. Changes of size
 * go through setContentRect(), which derives the frame rectangle, places the controls and reports
 * the edit. Moves, rotation and stacking come back from Qt through itemChange(), which also holds
 * the position inside the scene. Both paths end in the edited() signal, as do the property signals
 * that the constructor connects to it. Removal and restacking are only requested by signal, for a
 * listener to carry out.
 */
#include "abstractcontent.h"

#include "abstractscene.h"
#include "buttonitem.h"
#include "clippedshadoweffect.h"
#include "contentproperties.h"
#include "contentstack.h"
#include "corneritem.h"
#include "framecatalog.h"
#include "standardframe.h"

#include "qcolorselectorbutton.h"
#include "qpopupcolorwidget.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Ties the button made in the constructor to its place in layoutChildren(). Kinds 1 to 3 have
// places of their own there, so this value must stay distinct from them.
constexpr int removeButtonKind = 4;

// The remove button's icon, shared by every item: an icon reads its file's
// format as it is made, which a project of many items would pay for each.
// Made once and never destroyed, so that none of its pixmaps is let go
// after the application.
const QIcon &removeIcon()
{
    static const QIcon *const icon = new QIcon(QStringLiteral(":/data/action-delete-content.png"));
    return *icon;
}

// The area must not have a negative width or height, since std::clamp() is undefined when the
// lower limit exceeds the upper. In an area of 400 x 300 at the origin, (500, 20) becomes (400,
// 20).
QPointF clampedInto(const QPointF &point, const QRectF &area)
{
    return QPointF(std::clamp(point.x(), area.left(), area.left() + area.width()),
        std::clamp(point.y(), area.top(), area.top() + area.height()));
}

} // namespace

// The frame rectangle starts as a copy of the content rectangle, which therefore has to be
// declared before it in the class. Virtual functions called from here run this class's versions,
// not those of a derived class.
AbstractContent::AbstractContent(
    QGraphicsScene *scene, bool fadeIn, bool rotateOnly, int frameClass, QGraphicsItem *parent)
    : AbstractDisposeable(fadeIn, parent)
    , m_handleColor(QStringLiteral("#439cf3"))
    , m_frameRect(m_contentRect)
{
    // Without ItemSendsGeometryChanges Qt would not announce moves and rotation to itemChange(),
    // so positions would go unclamped and those edits unreported.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable | ItemSendsGeometryChanges);
    setFlag(ItemClipsChildrenToShape, false);
    setAcceptHoverEvents(true);
    setCacheMode(NoCache);

    addCornerItem(Qt::TopRightCorner, rotateOnly);
    addCornerItem(Qt::BottomLeftCorner, rotateOnly);
    addCornerItem(Qt::BottomRightCorner, rotateOnly);

    auto *remove = new ButtonItem(removeButtonKind, QBrush(QColor(232, 17, 35)), removeIcon(), this);
    remove->setSelectsParent(false);
    remove->setToolTip(tr("Remove"));
    // The click only asks for removal; whoever listens to requestRemoval() decides what happens to
    // the item.
    connect(remove, &ButtonItem::clicked, this, &AbstractContent::requestRemoval);
    addButtonItem(remove);

    setFrame(FrameCatalog::createFrame(uint(frameClass)));
    // Joining the scene reaches itemChange(), which starts following the view's scale. An item
    // made without a scene does the same when it is added to one later.
    if (scene)
        scene->addItem(this);
    layoutChildren();

    // Place, rotation and stacking report through itemChange(), the
    // rectangle and the frame where they are set.
    for (auto signal : { &AbstractContent::contentChanged, &AbstractContent::perspectiveChanged,
             &AbstractContent::shadowRadiusChanged, &AbstractContent::shadowColorChanged })
        connect(this, signal, this, &AbstractContent::edited);
    connect(this, &AbstractDisposeable::contentOpacityChanged, this, &AbstractContent::edited);
}

// The handles and buttons go while this class's part of the item still exists. Each one leaves its
// parent as it is deleted, so the base class does not delete it a second time.
AbstractContent::~AbstractContent()
{
    qDeleteAll(m_cornerItems);
    m_cornerItems.clear();
    qDeleteAll(m_buttonItems);
    m_buttonItems.clear();
}

// Deselects first, while the buttons are still there to be told through itemChange(). Clearing the
// flags then stops the user from moving or selecting an item that is on its way out, and makes
// keyPressEvent() ignore its keys. The emptied lists keep later hover events, layouts and the
// destructor away from deleted controls.
void AbstractContent::disposeItem(bool animate)
{
    setSelected(false);
    setFlags(GraphicsItemFlags());
    qDeleteAll(m_cornerItems);
    m_cornerItems.clear();
    qDeleteAll(m_buttonItems);
    m_buttonItems.clear();
    m_controlsVisible = false;
    AbstractDisposeable::disposeItem(animate);
}

// Draws the body alone, without frame, shadow, opacity or selection. The fill is needed because a
// new pixmap starts with undefined pixels, which would show wherever the body paints nothing.
QPixmap AbstractContent::snapshot(const QSize &size, Qt::AspectRatioMode mode) const
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintBody(&painter, QRect(QPoint(0, 0), size), mode);
    return pixmap;
}

// The height setContentRect() uses when asked to fit; by default the item becomes square. A
// derived class that returns 1 or less keeps the height it was given.
int AbstractContent::fittingHeight(int width) const
{
    return width;
}

bool AbstractContent::isOpaqueBody() const
{
    return false;
}

QWidget *AbstractContent::buildPropertyPanel(const QString &title, QWidget *parent)
{
    return new ContentProperties(this, title, parent);
}

QMap<QString, QWidget *> AbstractContent::extraPropertySections()
{
    return {};
}

QRectF AbstractContent::boundingRect() const
{
    // Shaped frames stroke their outline on the frame's edge, half of a pen
    // up to 2 px wide outside it.
    if (m_frame && m_frame->isShapedFrame())
        return m_frameRect.adjusted(-1, -1, 1, 1);
    return m_frameRect;
}

// Paints the frame, then the body clipped to the frame's shape, then the selection outline if
// there is no frame to draw it. While the scene is being rendered the selection is left out and
// smoothing is switched on.
void AbstractContent::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    const bool rendering = AbstractScene::isRendering();
    const bool drawSelection = isSelected() && !rendering;

    painter->save();
    if (rendering)
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The content's opacity multiplies what the painter already has: 0.5 on a painter at 0.5 draws
    // at 0.25. The original value is kept so that the outline below is not faded along with the
    // body.
    const double baseOpacity = painter->opacity();
    const bool translucent = contentOpacity() < 1.0;
    if (translucent)
        painter->setOpacity(baseOpacity * contentOpacity());

    if (m_frame) {
        m_frame->paintFrame(painter, m_frameRect.toRect(), drawSelection, isOpaqueBody());
        // Intersected rather than replaced, so a render into part of a
        // target never paints outside the part it was given.
        if (m_frame->clipsContents())
            painter->setClipPath(m_frame->clipPath(m_contentRect), Qt::IntersectClip);
    }
    // The body paints from (0, 0) whatever the content rectangle's origin. The clip path above is
    // in item coordinates, so it has to be set before this shift.
    painter->translate(m_contentRect.topLeft());
    const int w = m_contentRect.width();
    const int h = m_contentRect.height();
    paintBody(painter, QRect(0, 0, w, h), Qt::IgnoreAspectRatio);

    if (translucent)
        painter->setOpacity(baseOpacity);
    // A frame draws its own selection.
    if (drawSelection && !m_frame) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(m_handleColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        // The outline stays inside the body: with w = 100 its lines run at x = 1 and x = 99, and
        // the pen of 2 covers 0 to 2 and 98 to 100.
        painter->drawRect(QRect(QPoint(1, 1), QPoint(w - 2, h - 2)));
    }
    painter->restore();
}

// Rejects an empty rectangle and leaves the old one in place. With fitHeight the given top and
// height are replaced by the fitted height, centred on the item's origin, while left and width
// stay.
void AbstractContent::setContentRect(const QRect &rect, bool fitHeight)
{
    if (rect.right() < rect.left() || rect.bottom() < rect.top())
        return;
    QRect contentRect = rect;
    if (fitHeight) {
        const int h = fittingHeight(contentRect.width());
        if (h > 1) {
            // QRect's bottom is inclusive, hence the 1 taken off below. A height of 101 runs from
            // -50 to 50, a height of 100 from -50 to 49.
            const int top = -(h / 2);
            contentRect.setTop(top);
            contentRect.setBottom(top + h - 1);
        }
    }
    const QRectF frameRect = m_frame ? QRectF(m_frame->outerRect(contentRect)) : QRectF(contentRect);
    // Layouts re-apply the rectangle they already gave; that edits nothing.
    if (contentRect == m_contentRect && frameRect == m_frameRect)
        return;
    // Has to come before the rectangles change: boundingRect() reads m_frameRect, and the scene
    // needs the old bounds to repaint and index the item correctly.
    prepareGeometryChange();
    m_contentRect = contentRect;
    m_frameRect = frameRect;
    layoutChildren();
    update();
    emit edited();
}

// For use when the result of fittingHeight() may have changed: the width stays and the height is
// worked out again.
void AbstractContent::refitContentRect()
{
    setContentRect(m_contentRect, true);
}

// Limits the item's position, not its outline, so the edges may still reach beyond the area.
void AbstractContent::keepInside(const QRectF &area)
{
    const QPointF inside = clampedInto(pos(), area);
    if (inside != pos())
        setPos(inside);
}

// Takes ownership of the frame and deletes the previous one; null leaves the item without a frame.
// Each call also makes the class of this frame the catalog's default, including the call from the
// constructor. When the outer rectangle changes too, edited() is emitted twice.
void AbstractContent::setFrame(Frame *frame)
{
    // The bounds depend on the frame's kind, not only on its rectangle.
    prepareGeometryChange();
    m_frame.reset(frame);
    FrameCatalog::setDefaultClass(frameClass());
    setContentRect(m_contentRect, false);
    // A frame of another kind may keep the rectangle and still look different.
    update();
    emit edited();
}

int AbstractContent::frameClass() const
{
    return m_frame ? m_frame->classId() : 0;
}

// Null when there is no frame or it is of another kind. The colour, opacity and margin functions
// below rely on this: their getters then return white, 255 and 0, and their setters do nothing.
StandardFrame *AbstractContent::standardFrame() const
{
    return dynamic_cast<StandardFrame *>(m_frame.get());
}

QColor AbstractContent::frameColor() const
{
    const StandardFrame *frame = standardFrame();
    if (!frame)
        return QColor(Qt::white);
    // Reported as fully opaque, because the opacity is a separate property read through
    // frameAlpha().
    QColor color = frame->color1;
    color.setAlpha(255);
    return color;
}

void AbstractContent::setFrameColor(const QColor &color)
{
    StandardFrame *frame = standardFrame();
    if (!frame)
        return;
    // The frame's own setter would put the style's alpha back and lose an
    // opacity the user chose.
    const int alpha = frame->colorAlpha();
    frame->setColor(color);
    frame->setColorAlpha(alpha);
    update();
    emit edited();
}

int AbstractContent::frameAlpha() const
{
    const StandardFrame *frame = standardFrame();
    return frame ? frame->colorAlpha() : 255;
}

void AbstractContent::setFrameAlpha(int alpha)
{
    if (StandardFrame *frame = standardFrame()) {
        frame->setColorAlpha(alpha);
        update();
        emit edited();
    }
}

int AbstractContent::frameMargin() const
{
    const StandardFrame *frame = standardFrame();
    return frame ? frame->margin : 0;
}

void AbstractContent::setFrameMargin(int margin)
{
    StandardFrame *frame = standardFrame();
    if (!frame)
        return;
    frame->setMargin(margin);
    // The content keeps its rectangle, but the frame is asked again for its outer one.
    // setContentRect() reports an edit only if that changed, so setting the same margin again is
    // no edit.
    setContentRect(m_contentRect, false);
    if (scene())
        scene()->update();
}

// Leaves the handle unplaced; the constructor lays out the children after adding all three.
void AbstractContent::addCornerItem(int corner, bool rotateOnly)
{
    auto *handle = new CornerItem(Qt::Corner(corner), m_handleColor, rotateOnly, this);
    handle->setZValue(2);
    handle->setVisible(m_controlsVisible);
    handle->setToolTip(tr("Drag with Left or Right mouse button.\n"
                          " - Hold down SHIFT for free resize\n"
                          " - Hold down COMMAND to scale only\n"
                          " - Hold down ALT to rotate only\n"
                          " - Double click to restore rotation."));
    m_cornerItems.append(handle);
}

// Takes ownership: disposeItem() and the destructor delete each button in the list, so a caller
// must not delete one itself. The new button takes on the current visibility, and its stacking
// value puts it above the corner handles where they overlap.
void AbstractContent::addButtonItem(ButtonItem *button)
{
    m_buttonItems.append(button);
    button->setVisible(m_controlsVisible);
    button->setZValue(3);
    layoutChildren();
}

// Places the controls from the current rectangles, so it has to run after a change of either
// rectangle, of the buttons or of the view's scale. Kinds 1, 2 and the bottom row follow the
// frame, while kind 3 and the remove button follow the content.
void AbstractContent::layoutChildren()
{
    for (CornerItem *corner : std::as_const(m_cornerItems))
        corner->relayout(m_contentRect);

    // The frame rectangle's edges, truncated.
    const int l = int(m_frameRect.left());
    const int t = int(m_frameRect.top());
    const int r = int(m_frameRect.right());
    const int b = int(m_frameRect.bottom());
    // With r = 200 and two buttons 24 wide, the row starts at 184. The first is placed at 172, the
    // next start is 184 - 28 = 156, and the second is placed at 144, which leaves a gap of 4.
    int rowX = r - 16;
    for (ButtonItem *button : std::as_const(m_buttonItems)) {
        const int w = button->width();
        const int h = button->height();
        switch (button->kind()) {
        case 1:
            button->setPos((l + r) / 2, t + h / 2);
            break;
        case 2:
            button->setPos(r - w / 2, (t + b) / 2);
            break;
        case 3:
            button->setPos(m_contentRect.right(), (m_contentRect.top() + m_contentRect.bottom()) / 2);
            break;
        case removeButtonKind:
            button->setPos(m_contentRect.topLeft());
            break;
        default:
            // A row along the bottom edge, from the right.
            button->setPos(rowX - w / 2, b - h / 2);
            rowX -= w + 4;
            break;
        }
        button->updateRadius();
    }
}

void AbstractContent::setControlsVisible(bool visible)
{
    // Remembered so that a button added later appears or stays hidden along with the rest.
    m_controlsVisible = visible;
    for (CornerItem *corner : std::as_const(m_cornerItems))
        corner->setVisible(visible);
    for (ButtonItem *button : std::as_const(m_buttonItems))
        button->setVisible(visible);
}

// Each call restarts the single timer, so the state ends only when calls have stopped for the
// given time. With 400 ms, calls at 0 and 300 end it at about 700.
void AbstractContent::markTransforming(int ms)
{
    m_transforming = true;
    if (!m_transformTimer) {
        m_transformTimer = new QTimer(this);
        m_transformTimer->setSingleShot(true);
        connect(m_transformTimer, &QTimer::timeout, this, &AbstractContent::slotDirtyEnded);
    }
    m_transformTimer->start(ms);
}

void AbstractContent::toggleShadowColorPopup(QColorSelectorButton *button)
{
    if (!m_shadowPopup) {
        m_shadowPopup = std::make_unique<QPopupColorWidget>();
        connect(m_shadowPopup.get(), &QPopupColorWidget::colorChanged, this, [this](QColor color) {
            if (m_shadowColorButton)
                m_shadowColorButton->setColor(color, false);
        });
    }
    if (button) {
        // Loading the button's colour into the popup is not a choice by the user, so
        // colorChanged() must not fire and write it back.
        m_shadowPopup->blockSignals(true);
        m_shadowPopup->setColor(button->color());
        m_shadowPopup->blockSignals(false);
    }
    if (m_shadowPopup->isVisible())
        m_shadowPopup->hide();
    else
        m_shadowPopup->showAt(QCursor::pos());
}

// The transform is in place before the signal goes out, so listeners see the new tilt. The
// constructor passes the signal on to edited(), which is why none is emitted here; the shadow
// setters below work the same way.
void AbstractContent::setPerspective(const QPointF &perspective)
{
    if (perspective == m_perspective) // fuzzy in Qt 6
        return;
    m_perspective = perspective;
    applyTransform();
    emit perspectiveChanged();
}

void AbstractContent::setShadowRadius(double radius)
{
    if (radius == m_shadowRadius)
        return;
    m_shadowRadius = radius;
    updateShadow();
    emit shadowRadiusChanged();
}

void AbstractContent::setShadowColor(const QColor &color)
{
    if (color == m_shadowColor)
        return;
    m_shadowColor = color;
    updateShadow();
    emit shadowColorChanged();
}

// Returns a pixmap of the requested size, padded or cropped evenly where the proportions differ. A
// 200 x 100 source for 100 x 100 scales to 100 x 50 when keeping the ratio and is drawn 25 down on
// a transparent ground. When expanding, it stays 200 x 100 and the middle 100 columns are copied,
// starting at x = 50.
QPixmap AbstractContent::ratioScaledPixmap(const QPixmap &source, const QSize &size, Qt::AspectRatioMode mode)
{
    const QPixmap scaled = source.scaled(size, mode, Qt::SmoothTransformation);
    if (scaled.size() == size)
        return scaled;
    const QSize excess = scaled.size() - size;
    if (mode == Qt::KeepAspectRatio) {
        QPixmap result(size);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        painter.drawPixmap(-excess.width() / 2, -excess.height() / 2, scaled);
        return result;
    }
    if (mode == Qt::KeepAspectRatioByExpanding)
        return scaled.copy(excess.width() / 2, excess.height() / 2, size.width(), size.height());
    return scaled;
}

// Centres the scaled size on the target without cropping. For 200 x 100 in a 100 x 100 target at
// the origin, keeping the ratio gives 100 x 50 at (0, 25). Expanding gives 200 x 100 at (-50, 0),
// which overhangs the target and leaves any clipping to the caller.
QRect AbstractContent::fittedRect(const QSize &size, const QRect &target, Qt::AspectRatioMode mode)
{
    const QSize drawn = size.scaled(target.size(), mode);
    return QRect(target.left() + (target.width() - drawn.width()) / 2,
        target.top() + (target.height() - drawn.height()) / 2, drawn.width(), drawn.height());
}

// Like the three slots after it, this only emits the request, since the order depends on the other
// items as well. The item reports an edit once its Z value really changes, through itemChange().
void AbstractContent::slotStackFront()
{
    emit changeStack(ContentStack::ToFront);
}

void AbstractContent::slotStackRaise()
{
    emit changeStack(ContentStack::Raise);
}

void AbstractContent::slotStackLower()
{
    emit changeStack(ContentStack::Lower);
}

void AbstractContent::slotStackBack()
{
    emit changeStack(ContentStack::ToBack);
}

void AbstractContent::slotSaveAs()
{
}

// Control clears the tilt. Otherwise the distance becomes degrees, at 0.2 without a modifier and
// 0.5 with one: 100 across gives 20 or 50, before the limit of maximumTilt on either side.
void AbstractContent::slotSetPerspective(QPointF sceneRelPoint, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ControlModifier) {
        setPerspective(QPointF(0, 0));
        return;
    }
    const double factor = modifiers != Qt::NoModifier ? 0.5 : 0.2;
    setPerspective(QPointF(std::clamp(factor * sceneRelPoint.x(), -maximumTilt, maximumTilt),
        std::clamp(factor * sceneRelPoint.y(), -maximumTilt, maximumTilt)));
}

void AbstractContent::slotClearPerspective()
{
    // A tilt below 1e-12 on both axes counts as none, so clearing a flat item emits nothing and
    // reports no edit.
    if (std::abs(m_perspective.x()) < 1e-12 && std::abs(m_perspective.y()) < 1e-12)
        return;
    m_perspective = QPointF(0, 0);
    applyTransform();
    emit perspectiveChanged();
}

void AbstractContent::slotDirtyEnded()
{
    m_transforming = false;
    update();
    if (scene())
        scene()->update();
}

void AbstractContent::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    AbstractDisposeable::mouseDoubleClickEvent(event);
}

// Called from itemChange() after the selection has changed, before the buttons are told; a derived
// class can react here.
void AbstractContent::onSelectedChanged(bool selected)
{
    Q_UNUSED(selected);
}

void AbstractContent::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event);
    setControlsVisible(true);
}

void AbstractContent::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event);
    setControlsVisible(false);
}

void AbstractContent::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

void AbstractContent::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

void AbstractContent::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    AbstractDisposeable::mousePressEvent(event);
}

// Arrow keys move by 10, by 50 with Shift or by 1 with Control; Shift wins if both are held. The
// moves use setPos(), so itemChange() limits and reports them like a drag. Keys not handled here
// are ignored, so that Qt can offer them elsewhere.
void AbstractContent::keyPressEvent(QKeyEvent *event)
{
    if (!(flags() & ItemIsSelectable)) {
        event->ignore();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int step = (modifiers & Qt::ShiftModifier) ? 50 : (modifiers & Qt::ControlModifier) ? 1 : 10;
    switch (event->key()) {
    case Qt::Key_Left:
        setPos(x() - step, y());
        break;
    case Qt::Key_Up:
        setPos(x(), y() - step);
        break;
    case Qt::Key_Right:
        setPos(x() + step, y());
        break;
    case Qt::Key_Down:
        setPos(x(), y() + step);
        break;
    case Qt::Key_Delete:
        emit requestRemoval();
        break;
    // Accepted without any effect, so the key goes no further.
    case Qt::Key_Return:
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}

// For ItemPositionChange, the value returned is the position Qt will use, so clamping it here
// covers drags, keys and calls of setPos() alike. The cases ending in HasChanged arrive after the
// fact and only pass the news on.
QVariant AbstractContent::itemChange(GraphicsItemChange change, const QVariant &value)
{
    switch (change) {
    case ItemPositionChange:
        // Only a scene larger than 100 x 100 keeps the item's centre inside.
        if (const QGraphicsScene *s = scene()) {
            const QRectF area = s->sceneRect();
            if (area.width() > 100 && area.height() > 100)
                return AbstractDisposeable::itemChange(change, clampedInto(value.toPointF(), area));
        }
        break;
    case ItemSelectedHasChanged: {
        const bool selected = value.toBool();
        onSelectedChanged(selected);
        for (ButtonItem *button : std::as_const(m_buttonItems))
            button->setParentSelected(selected);
        break;
    }
    // Also arrives when the item leaves its scene, in which case only the old connection is
    // dropped and the children are laid out.
    case ItemSceneHasChanged:
        followViewScale();
        break;
    case ItemPositionHasChanged:
    case ItemRotationHasChanged:
    case ItemZValueHasChanged:
        emit edited();
        break;
    default:
        break;
    }
    return AbstractDisposeable::itemChange(change, value);
}

void AbstractContent::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    AbstractDisposeable::contextMenuEvent(event);
}

// Drops the connection to the previous scene first; otherwise an item moved between scenes would
// keep reacting to the old one's views. A scene that is not an AbstractScene gets no connection,
// and the children are laid out once all the same.
void AbstractContent::followViewScale()
{
    disconnect(m_viewScaleConnection);
    if (auto *s = qobject_cast<AbstractScene *>(scene()))
        m_viewScaleConnection = connect(s, &AbstractScene::viewScaleChanged, this, [this] {
            layoutChildren();
            onViewScaleChanged();
        });
    layoutChildren();
}

// setGraphicsEffect() takes ownership and deletes the effect it replaces, so a new one can be made
// for each change. A radius below 1, such as 0.5, removes the shadow altogether.
void AbstractContent::updateShadow()
{
    m_shadowShown = true;
    if (m_shadowRadius < 1) {
        setGraphicsEffect(nullptr);
        return;
    }
    auto *shadow = new ClippedShadowEffect;
    shadow->setColor(m_shadowColor);
    shadow->setBlurRadius(m_shadowRadius);
    shadow->setOffset(1, 1);
    setGraphicsEffect(shadow);
}

// Builds the transform from identity each time, so repeated calls do not add up. Swapping the two
// rotations would change the result whenever both angles are set.
void AbstractContent::applyTransform()
{
    // Tilt about the horizontal axis by y degrees, then about the vertical
    // axis by x; the item's own rotation stays separate.
    QTransform transform;
    transform.rotate(m_perspective.y(), Qt::XAxis);
    transform.rotate(m_perspective.x(), Qt::YAxis);
    setTransform(transform);
}
