#pragma once

#include "framelesshittest.h"

#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>

class QMouseEvent;
class QWindow;

// A main window without the system's title bar and frame. It is resized from an
// invisible band inside its edges and dragged by the empty parts of the title
// strip widgets registered with addTitleBarWidget (plus the children registered
// with addIgnoredWidget, such as an icon or a title label); a double click there
// toggles maximised. Moving and resizing are handed to the window manager and
// done here, following the pointer, when the window manager refuses.
//
// Subclasses that override event() or eventFilter() must pass what they do not
// handle on to this class.
class CFramelessWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CFramelessWindow(QWidget *parent = nullptr);
    ~CFramelessWindow() override;

    void setResizable(bool resizable);
    bool isResizable() const { return m_resizable; }

    // The width of the resize band in physical pixels; at least 1.
    void setBorderWidth(int width);
    int borderWidth() const { return m_borderWidth; }

    void addTitleBarWidget(QWidget *widget);
    void addIgnoredWidget(QWidget *widget);

    // The contents margins the application asks for. While maximised the window
    // adds the thickness of a frame the platform would hang off screen; a
    // window manager here places a maximised frameless window exactly on the
    // work area, so that extra thickness is zero.
    void setContentsMargins(const QMargins &margins);
    void setContentsMargins(int left, int top, int right, int bottom);
    QMargins contentsMargins() const;
    void getContentsMargins(int *left, int *top, int *right, int *bottom) const;
    QRect contentsRect() const;

    // The region under a point given in this window's logical coordinates,
    // which on a scaled screen are fractions, as mouse events give them.
    FramelessHitTest::Region hitTest(QPointF windowPos) const;

public slots:
    void showFullScreen();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Drag { None, PendingMove, Move, Resize };

    void watchWindowHandle();
    bool handleMouse(QMouseEvent *event);
    void updateCursor(FramelessHitTest::Region region);
    void endDrag();

    QList<QPointer<QWidget>> m_titleBarWidgets;
    QList<QWidget *> m_ignoredWidgets;
    int m_borderWidth = 8;
    QMargins m_margins;
    QMargins m_frameMargins;
    bool m_justMaximized = false;
    bool m_resizable = true;

    // The native window whose mouse events are watched; it changes when Qt
    // recreates the window (changing the window flags does).
    QPointer<QWindow> m_handle;
    Drag m_drag = Drag::None;
    Qt::Edges m_dragEdges;
    QPoint m_dragStartGlobal;
    QRect m_dragStartGeometry;
    bool m_cursorSet = false;
};
