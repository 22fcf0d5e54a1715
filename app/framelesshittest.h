#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <Qt>

class QWidget;

// Which part of a frameless window a point lies on, decided the same way on
// every platform: a resize band inside each edge, then the caption (the empty
// parts of the registered title-bar widgets), else ordinary client area.
namespace FramelessHitTest {

// The numbers are the hit-test codes window systems use for their own frames.
enum Region {
    Client = 0,
    Caption = 2,
    Left = 10,
    Right = 11,
    Top = 12,
    TopLeft = 13,
    TopRight = 14,
    Bottom = 15,
    BottomLeft = 16,
    BottomRight = 17,
};

struct Frame
{
    QRect window; // the window in physical pixels
    int borderWidth = 8; // width of the resize band, physical pixels
    bool resizable = true; // the window may be resized at all
    bool horizontal = true; // minimum and maximum width differ
    bool vertical = true; // minimum and maximum height differ
};

// The resize band under a point (physical pixels), or Client. Where bands
// overlap a corner wins over an edge, the top band over the bottom band and
// the right band over the left band.
Region borderRegion(const Frame &frame, QPoint cursor);

// The full test: the border bands first; then, for a point of `window` (given
// in physical pixels and turned into logical ones by dividing by `ratio`), each
// title-bar widget in order: inside it and either on no child or on one of the
// ignored widgets is Caption; on any other child (a button) the next title-bar
// widget is tried.
Region hitTest(const Frame &frame, QPoint cursor, qreal ratio, const QWidget *window,
    const QList<QPointer<QWidget>> &titleBarWidgets, const QList<QWidget *> &ignoredWidgets);

// The window edges a resize region drags; none for Client and Caption.
Qt::Edges edges(Region region);

// The pointer shape that announces a resize region; Qt::ArrowCursor elsewhere.
Qt::CursorShape cursorShape(Region region);

// The geometry after dragging `dragged` edges of `start` by `delta`, kept within
// the size limits; the opposite edges stay where they were.
QRect resizedGeometry(const QRect &start, Qt::Edges dragged, QPoint delta, QSize minimum, QSize maximum);

} // namespace FramelessHitTest
