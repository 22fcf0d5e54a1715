/*
 * Shows a dialog that fades by animating the opacity of one graphics effect. StartShowAnimation
 * makes the toast visible and fades it in; the show event places it and, if an interval is set,
 * starts a timer that ends in hideNow. hideNow either hides at once or fades out first, and the
 * hide event may then delete the toast. Both animations drive the same effect, so starting one
 * stops the other first.
 */
#include "qtoast.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

QToast::QToast(QWidget *parent)
    : QDialog(parent)
{
    // With a parent the toast stays a child widget over it; without one it is
    // a tool window of its own.
    if (parent)
        setWindowFlags(Qt::FramelessWindowHint);
    else
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_AlwaysStackOnTop);
    setAttribute(Qt::WA_TranslucentBackground);

    auto *effect = new QGraphicsOpacityEffect(this);
    // The toast starts fully transparent, so a plain show() without StartShowAnimation leaves its
    // content invisible.
    effect->setOpacity(0);
    setGraphicsEffect(effect);

    // Neither animation has a start value, so each begins at the current opacity and a fade
    // reversed halfway continues without a jump.
    m_hideAnimation = new QPropertyAnimation(effect, "opacity", this);
    m_hideAnimation->setEasingCurve(QEasingCurve::Linear);
    m_hideAnimation->setDuration(1000);
    m_hideAnimation->setEndValue(0.0);
    // A fade-out stopped before its end does not emit finished(), so showing the toast again
    // during the fade does not hide it.
    connect(m_hideAnimation, SIGNAL(finished()), this, SLOT(hide()));

    m_showAnimation = new QPropertyAnimation(effect, "opacity", this);
    m_showAnimation->setEasingCurve(QEasingCurve::Linear);
    m_showAnimation->setDuration(200);
    m_showAnimation->setEndValue(1.0);
}

QToast::~QToast()
{
    // The content widget may still be in use by whoever handed it over while
    // the toast goes; it is freed from the event loop.
    if (m_contentWidget) {
        // Detaching comes first because the QWidget destructor deletes remaining children at once.
        m_contentWidget->setParent(nullptr);
        m_contentWidget->deleteLater();
    }
}

void QToast::setContentWidget(QWidget *widget)
{
    if (!widget)
        return;
    if (!m_layout) {
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(0);
    }
    // Passing the widget already held must not free it; a different one replaces it and the old
    // one is deleted later.
    if (m_contentWidget && m_contentWidget != widget) {
        m_layout->removeWidget(m_contentWidget);
        m_contentWidget->setParent(nullptr);
        m_contentWidget->deleteLater();
    }
    m_contentWidget = widget;
    m_layout->addWidget(widget);
}

void QToast::setCentredPosition()
{
    m_xRatio = 0.5;
    m_yRatio = 0.5;
}

void QToast::setPositionRatio(double x, double y)
{
    // Negative ratios become -1, the mark for no placement: (-0.2, 1.5) is stored as (-1, 1), and
    // showEvent then skips the move because it needs both ratios.
    auto clamp = [](double r) { return r < 0 ? -1.0 : (r > 1 ? 1.0 : r); };
    m_xRatio = clamp(x);
    m_yRatio = clamp(y);
}

double QToast::fadeOpacity() const
{
    // The cast relies on the effect installed by the constructor; an effect of another type must
    // not replace it.
    return static_cast<QGraphicsOpacityEffect *>(graphicsEffect())->opacity();
}

void QToast::hideNow()
{
    if (m_animatedHide)
        StartHideAnimation();
    else
        hide();
}

void QToast::hideAfter(int msec)
{
    // The timer is tied to the toast: it never fires for a deleted one.
    if (msec > 0)
        QTimer::singleShot(msec, this, &QToast::hideNow);
}

void QToast::StartShowAnimation()
{
    m_hideAnimation->stop();
    setVisible(true);
    // KeepWhenStopped leaves the animation object alive for the next showing.
    m_showAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void QToast::StartHideAnimation()
{
    m_showAnimation->stop();
    m_hideAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void QToast::showEvent(QShowEvent *event)
{
    if (m_xRatio != -1.0 && m_yRatio != -1.0) {
        QSize reference;
        if (QWidget *parent = parentWidget())
            reference = parent->size();
        else if (QScreen *screen = QGuiApplication::primaryScreen())
            reference = screen->size();
        // In a parent 400 wide, a toast 100 wide at ratio 0.5 gets x = 200 - 50 = 150.
        move(int(reference.width() * m_xRatio - width() * 0.5), int(reference.height() * m_yRatio - height() * 0.5));
    }
    QDialog::showEvent(event);
    // The interval counts from the show event, so it includes the fade-in.
    if (m_autoHideInterval > 0)
        QTimer::singleShot(m_autoHideInterval, this, &QToast::hideNow);
}

void QToast::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Deletion is deferred because this object is still handling its own hide event.
    if (m_deleteOnHide)
        deleteLater();
}
