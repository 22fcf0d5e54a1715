/*
 * Works out from plain coordinates which part of a frameless window a point lies on, and what
 * dragging its edges does to the geometry. hitTest asks borderRegion first and looks at the
 * title-bar widgets only when no resize band was hit. The resulting region can then be turned into
 * a pointer shape, or into the edges that resizedGeometry moves. Nothing is kept between calls.
 */
#include "framelesshittest.h"

#include <QWidget>

#include <algorithm>

namespace FramelessHitTest {

Region borderRegion(const Frame &frame, QPoint cursor)
{
    if (!frame.resizable)
        return Client;

    // Window rectangles here are half-open: [left, right) x [top, bottom).
    const int l = frame.window.x();
    const int t = frame.window.y();
    const int r = l + frame.window.width();
    const int b = t + frame.window.height();
    const int w = frame.borderWidth;
    const int x = cursor.x();
    const int y = cursor.y();

    // With l = 100, r = 500 and w = 8 the left band covers 100 to 107 and the right band 492 to
    // 499; 500 is already outside.
    const bool inLeft = x >= l && x < l + w;
    const bool inRight = x >= r - w && x < r;
    const bool inTop = y >= t && y < t + w;
    const bool inBottom = y >= b - w && y < b;

    // Each test that holds overwrites the earlier result, which gives the
    // precedence: right over left, top over bottom, corners over edges.
    Region result = Client;
    if (frame.horizontal) {
        if (inLeft)
            result = Left;
        if (inRight)
            result = Right;
    }
    if (frame.vertical) {
        if (inBottom)
            result = Bottom;
        if (inTop)
            result = Top;
    }
    // A corner needs both directions: with a fixed height the top-left corner stays Left, a purely
    // horizontal drag.
    if (frame.horizontal && frame.vertical) {
        if (inLeft && inBottom)
            result = BottomLeft;
        if (inRight && inBottom)
            result = BottomRight;
        if (inLeft && inTop)
            result = TopLeft;
        if (inRight && inTop)
            result = TopRight;
    }
    return result;
}

Region hitTest(const Frame &frame, QPoint cursor, qreal ratio, const QWidget *window,
    const QList<QPointer<QWidget>> &titleBarWidgets, const QList<QWidget *> &ignoredWidgets)
{
    // The bands come first, so a title bar that reaches the window's edge does not block resizing
    // there.
    const Region border = borderRegion(frame, cursor);
    if (border != Client || !window)
        return border;

    // Zero would divide by zero below, and a negative ratio would mirror the point.
    if (ratio <= 0)
        ratio = 1;
    // Logical coordinates, truncated toward zero.
    const QPoint logical(int((cursor.x() - frame.window.x()) / ratio), int((cursor.y() - frame.window.y()) / ratio));

    for (const QPointer<QWidget> &titleBar : titleBarWidgets) {
        // A destroyed widget stays in the list as an empty reference; one moved
        // out of this window or hidden is not under the pointer either.
        if (!titleBar || !window->isAncestorOf(titleBar) || !titleBar->isVisibleTo(window))
            continue;
        const QPoint local = titleBar->mapFrom(window, logical);
        if (!titleBar->rect().contains(local))
            continue;
        // childAt returns the deepest visible child, so a label inside an ignored container counts
        // as ignored only if it is listed itself.
        QWidget *child = titleBar->childAt(local);
        if (!child || ignoredWidgets.contains(child))
            return Caption;
    }
    return Client;
}

Qt::Edges edges(Region region)
{
    switch (region) {
    case Left:
        return Qt::LeftEdge;
    case Right:
        return Qt::RightEdge;
    case Top:
        return Qt::TopEdge;
    case Bottom:
        return Qt::BottomEdge;
    case TopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case TopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case BottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case BottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    case Client:
    case Caption:
        break;
    }
    return {};
}

Qt::CursorShape cursorShape(Region region)
{
    switch (region) {
    case Left:
    case Right:
        return Qt::SizeHorCursor;
    case Top:
    case Bottom:
        return Qt::SizeVerCursor;
    case TopLeft:
    case BottomRight:
        return Qt::SizeFDiagCursor;
    case TopRight:
    case BottomLeft:
        return Qt::SizeBDiagCursor;
    case Client:
    case Caption:
        break;
    }
    return Qt::ArrowCursor;
}

QRect resizedGeometry(const QRect &start, Qt::Edges dragged, QPoint delta, QSize minimum, QSize maximum)
{
    const int minW = std::max(0, minimum.width());
    const int minH = std::max(0, minimum.height());
    // A maximum below the minimum is raised to it, because std::clamp is undefined when its lower
    // bound exceeds the upper one.
    const int maxW = std::max(minW, maximum.width());
    const int maxH = std::max(minH, maximum.height());

    int left = start.x();
    int top = start.y();
    int width = start.width();
    int height = start.height();

    if (dragged & Qt::LeftEdge) {
        // The right edge is held and the left one derived from the clamped width. From left 100
        // and width 400, a delta of 50 gives width 350 and left 150; with a minimum of 380 they
        // stop at 380 and 120.
        const int right = left + width;
        width = std::clamp(width - delta.x(), minW, maxW);
        left = right - width;
    } else if (dragged & Qt::RightEdge) {
        width = std::clamp(width + delta.x(), minW, maxW);
    }
    if (dragged & Qt::TopEdge) {
        const int bottom = top + height;
        height = std::clamp(height - delta.y(), minH, maxH);
        top = bottom - height;
    } else if (dragged & Qt::BottomEdge) {
        height = std::clamp(height + delta.y(), minH, maxH);
    }
    return QRect(left, top, width, height);
}

} // namespace FramelessHitTest
