#include "cframelesswindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <QtMath>

using namespace FramelessHitTest;

CFramelessWindow::CFramelessWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    setResizable(true);
}

CFramelessWindow::~CFramelessWindow()
{
    if (m_handle)
        m_handle->removeEventFilter(this);
}

void CFramelessWindow::setResizable(bool resizable)
{
    // Changing the window flags hides a window; show it again as it was.
    const bool visible = isVisible();
    m_resizable = resizable;
    // Without the maximise hint the window manager also refuses to maximise it.
    setWindowFlag(Qt::WindowMaximizeButtonHint, resizable);
    if (visible && !isVisible())
        show();
}

void CFramelessWindow::setBorderWidth(int width)
{
    m_borderWidth = width > 0 ? width : 1;
}

void CFramelessWindow::addTitleBarWidget(QWidget *widget)
{
    m_titleBarWidgets.append(QPointer<QWidget>(widget));
}

void CFramelessWindow::addIgnoredWidget(QWidget *widget)
{
    if (widget && !m_ignoredWidgets.contains(widget))
        m_ignoredWidgets.append(widget);
}

void CFramelessWindow::setContentsMargins(const QMargins &margins)
{
    m_margins = margins;
    QMainWindow::setContentsMargins(margins + m_frameMargins);
}

void CFramelessWindow::setContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(QMargins(left, top, right, bottom));
}

QMargins CFramelessWindow::contentsMargins() const
{
    return QMainWindow::contentsMargins() - m_frameMargins;
}

void CFramelessWindow::getContentsMargins(int *left, int *top, int *right, int *bottom) const
{
    QMargins margins = QMainWindow::contentsMargins();
    if (isMaximized())
        margins -= m_frameMargins;
    if (left)
        *left = margins.left();
    if (top)
        *top = margins.top();
    if (right)
        *right = margins.right();
    if (bottom)
        *bottom = margins.bottom();
}

QRect CFramelessWindow::contentsRect() const
{
    return QMainWindow::contentsRect().translated(-m_frameMargins.left(), -m_frameMargins.top());
}

void CFramelessWindow::showFullScreen()
{
    if (isMaximized()) {
        QMainWindow::setContentsMargins(m_margins);
        m_frameMargins = QMargins();
    }
    QMainWindow::showFullScreen();
}

Region CFramelessWindow::hitTest(QPointF windowPos) const
{
    // The band is measured in physical pixels, as on a screen with scaling the
    // frame the user grabs keeps its physical size.
    const qreal ratio = devicePixelRatioF();
    Frame frame;
    frame.window = QRect(0, 0, qRound(width() * ratio), qRound(height() * ratio));
    frame.borderWidth = m_borderWidth;
    // A maximised or full-screen window has no edges to drag.
    frame.resizable = m_resizable && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    frame.horizontal = minimumWidth() != maximumWidth();
    frame.vertical = minimumHeight() != maximumHeight();
    // The physical pixel under the point. A platform reports a whole physical
    // pixel divided by the ratio (pixel 999 at 200 % as 499.5), so rounding to
    // a logical pixel first would put the outermost pixel of the right and
    // bottom bands, and the innermost one of the left and top bands, on the
    // wrong side. The allowance keeps the division's rounding error from
    // dropping a point onto the pixel before.
    constexpr qreal allowance = 1e-6;
    const QPoint physical(qFloor(windowPos.x() * ratio + allowance), qFloor(windowPos.y() * ratio + allowance));
    return FramelessHitTest::hitTest(frame, physical, ratio, this, m_titleBarWidgets, m_ignoredWidgets);
}

bool CFramelessWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WinIdChange:
        watchWindowHandle();
        break;
    case QEvent::WindowStateChange:
        endDrag();
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void CFramelessWindow::watchWindowHandle()
{
    QWindow *handle = windowHandle();
    if (handle == m_handle)
        return;
    if (m_handle)
        m_handle->removeEventFilter(this);
    m_handle = handle;
    // The native window sees every mouse event before any child widget does,
    // so the title strip's labels and the widgets along the edges need no
    // cooperation of their own.
    if (m_handle)
        m_handle->installEventFilter(this);
}

bool CFramelessWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (m_handle && watched == m_handle) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (handleMouse(static_cast<QMouseEvent *>(event)))
                return true;
            break;
        case QEvent::Leave:
            if (m_drag == Drag::None)
                updateCursor(Client);
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool CFramelessWindow::handleMouse(QMouseEvent *event)
{
    if (windowState() & Qt::WindowFullScreen) {
        endDrag();
        return false;
    }
    const QPointF local = event->position();
    const QPoint global = event->globalPosition().toPoint();

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (event->button() != Qt::LeftButton)
            return false;
        const Region region = hitTest(local);
        if (const Qt::Edges dragged = edges(region)) {
            if (!m_handle->startSystemResize(dragged)) {
                m_drag = Drag::Resize;
                m_dragEdges = dragged;
                m_dragStartGlobal = global;
                m_dragStartGeometry = geometry();
            }
            return true;
        }
        // A move starts only once the pointer has travelled, so a click or a
        // double click on the caption stays a click.
        if (region == Caption) {
            m_drag = Drag::PendingMove;
            m_dragStartGlobal = global;
        }
        return false;
    }
    case QEvent::MouseMove:
        if (m_drag == Drag::None) {
            if (event->buttons() == Qt::NoButton)
                updateCursor(hitTest(local));
            return false;
        }
        if (!(event->buttons() & Qt::LeftButton)) {
            // The release went elsewhere (a grab by another application).
            endDrag();
            return false;
        }
        if (m_drag == Drag::PendingMove) {
            if ((global - m_dragStartGlobal).manhattanLength() < QApplication::startDragDistance())
                return false;
            if (m_handle->startSystemMove()) {
                m_drag = Drag::None;
                return true;
            }
            // From here the window follows the pointer, as the window
            // manager's own move would.
            m_drag = Drag::Move;
            m_dragStartGlobal = global;
            m_dragStartGeometry = QRect(pos(), size());
            return true;
        }
        if (m_drag == Drag::Move)
            move(m_dragStartGeometry.topLeft() + (global - m_dragStartGlobal));
        else
            setGeometry(resizedGeometry(
                m_dragStartGeometry, m_dragEdges, global - m_dragStartGlobal, minimumSize(), maximumSize()));
        return true;
    case QEvent::MouseButtonRelease: {
        if (event->button() != Qt::LeftButton || m_drag == Drag::None)
            return false;
        const bool dragged = m_drag == Drag::Move || m_drag == Drag::Resize;
        endDrag();
        return dragged;
    }
    case QEvent::MouseButtonDblClick:
        if (event->button() != Qt::LeftButton || !m_resizable || hitTest(local) != Caption)
            return false;
        endDrag();
        if (isMaximized())
            showNormal();
        else
            showMaximized();
        return true;
    default:
        return false;
    }
}

void CFramelessWindow::updateCursor(Region region)
{
    const Qt::CursorShape shape = cursorShape(region);
    if (shape == Qt::ArrowCursor) {
        if (m_cursorSet) {
            unsetCursor();
            m_cursorSet = false;
        }
        return;
    }
    if (!m_cursorSet || cursor().shape() != shape) {
        setCursor(shape);
        m_cursorSet = true;
    }
}

void CFramelessWindow::endDrag()
{
    m_drag = Drag::None;
    m_dragEdges = {};
}
