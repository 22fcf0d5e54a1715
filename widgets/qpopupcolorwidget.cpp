#include "qpopupcolorwidget.h"

#include "qcolorwidget.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

QPopupColorWidget::QPopupColorWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QPopupColorWidget"));
    resize(220, 34);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumWidth(220);
    setMaximumWidth(220);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setContentsMargins(12, 12, 12, 12);
    m_colorWidget = new QColorWidget(this);
    m_colorWidget->setObjectName(QStringLiteral("colorWidget"));
    verticalLayout->addWidget(m_colorWidget);

    setWindowFlags(Qt::Popup);
    setAttribute(Qt::WA_NoMousePropagation);
    setWindowFlag(Qt::FramelessWindowHint);
    hide();
    m_colorWidget->setTitle(QString());
    connect(m_colorWidget, &QColorWidget::colorChanged, this, [this](QColor c) { emit colorChanged(c); });
    m_colorWidget->setMaximumWidth(220);
    m_colorWidget->setMinimumWidth(200);
}

void QPopupColorWidget::setColor(const QColor &color)
{
    m_colorWidget->setColor(color);
}

QColor QPopupColorWidget::color() const
{
    return m_colorWidget->color();
}

void QPopupColorWidget::showAt(QPoint pos)
{
    // Settle the layout first: it grows the popup past its starting size,
    // and the placement must use the size the popup will be shown at.
    ensurePolished();
    if (layout())
        layout()->activate();
    setGeometry(QRect(pos, size()));
    show();
}

void QPopupColorWidget::setGeometry(QRect geom)
{
    const QPoint cursor = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(cursor);
    // With the cursor on no screen (between monitors of different sizes, or
    // a stale position) the primary screen holds the popup, pulled fully
    // onto it, rather than opening somewhere nobody can see it.
    const bool fallback = screen == nullptr;
    if (fallback)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        if (geom.bottom() > area.bottom())
            geom.moveBottom(fallback ? area.bottom() : cursor.y());
        if (geom.right() > area.right())
            geom.moveRight(area.right());
        if (fallback) {
            if (geom.top() < area.top())
                geom.moveTop(area.top());
            if (geom.left() < area.left())
                geom.moveLeft(area.left());
        }
    }
    QWidget::setGeometry(geom);
}

void QPopupColorWidget::mousePressEvent(QMouseEvent *event)
{
    // For a popup the base class closes it on a press outside; a press on the
    // popup's own margin hides it too.
    QWidget::mousePressEvent(event);
    hide();
}

void QPopupColorWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::darkGray);
    painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
}

void QPopupColorWidget::closeEvent(QCloseEvent *event)
{
    emit colorSelected(m_colorWidget->color());
    QWidget::closeEvent(event);
}
