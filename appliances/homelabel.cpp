#include "homelabel.h"

#include "homeframe.h"

#include <QFocusEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPropertyAnimation>

namespace {

constexpr double swollenScale = 1.1;
constexpr int swellDuration = 300;

} // namespace

HomeLabel::HomeLabel(const QPixmap &pixmap, QGraphicsScene *scene)
    : AbstractContent(scene, false, true, 0)
    , m_pixmap(pixmap)
    , m_devicePixelRatio(float(qApp->devicePixelRatio()))
    , m_highDensity(m_devicePixelRatio >= 1.001f)
{
    m_pixmap.setDevicePixelRatio(m_devicePixelRatio);
    // Also makes the home frame's class the default of new canvas items.
    setFrame(new HomeFrame);
    setFlag(ItemIsMovable, false);
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsFocusable, true);
    setFlag(ItemClipsChildrenToShape, true);

    // On a high-density screen one picture pixel meets one device pixel; on a
    // plain screen the picture shows at half its pixel size. Either way the
    // rectangle is centred on the item's origin, about which it swells.
    int w = int(m_pixmap.width() / m_devicePixelRatio);
    int h = int(m_pixmap.height() / m_devicePixelRatio);
    if (!m_highDensity) {
        w /= 2;
        h /= 2;
    }
    setContentRect(QRect(-(w / 2), -(h / 2), w, h), false);
}

HomeLabel::~HomeLabel() = default;

QString HomeLabel::displayName() const
{
    return QStringLiteral("HomeLabel");
}

void HomeLabel::paintBody(QPainter *painter, const QRect &target, Qt::AspectRatioMode mode) const
{
    Q_UNUSED(mode);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->drawPixmap(target, m_pixmap);
}

void HomeLabel::resetSwell()
{
    if (m_swell)
        m_swell->stop();
    setScale(1.0);
}

void HomeLabel::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event);
    swellTo(swollenScale);
}

void HomeLabel::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event);
    swellTo(1.0);
}

void HomeLabel::focusInEvent(QFocusEvent *event)
{
    event->accept();
    swellTo(swollenScale);
}

void HomeLabel::focusOutEvent(QFocusEvent *event)
{
    event->accept();
    swellTo(1.0);
}

void HomeLabel::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    emit requestEditing();
}

void HomeLabel::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // The first press of the double click has started the mode already; a
    // second start would build the mode again and throw the first away.
    event->accept();
}

void HomeLabel::swellTo(double scale)
{
    // The newest swell owns the scale: one still running from an earlier
    // pointer move would otherwise keep writing it.
    if (m_swell)
        m_swell->stop();
    auto *animation = new QPropertyAnimation(this, "scale", this);
    animation->setEasingCurve(QEasingCurve::OutBack);
    animation->setDuration(swellDuration);
    animation->setStartValue(this->scale());
    animation->setEndValue(scale);
    m_swell = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
