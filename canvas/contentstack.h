#pragma once

#include <QList>

#include <optional>

// The stacking order of a canvas's contents, back (position 0) to front.
namespace ContentStack {

// What AbstractContent::changeStack() asks the canvas for.
enum Opcode : int { ToFront = 1, Raise = 2, Lower = 3, ToBack = 4 };

// The position the content at index of a stack of count contents takes when
// opcode restacks it, the contents between its old and new place shifting by
// one (as QList::move does). overlapping holds the stack positions of the
// contents whose shapes meet its bounds; its own position and -1 (a content
// outside the stack) count as none. Raise puts it directly above the nearest
// overlapping content higher up (on top without one), Lower directly beneath
// the nearest one lower down (at the bottom without one); any other opcode
// leaves it in place. Empty when nothing changes at all, the numbering of the
// stack included: fewer than two contents, an index outside the stack, Raise
// on the top content and Lower on the bottom one.
std::optional<int> destination(int count, int index, const QList<int> &overlapping, int opcode);

} // namespace ContentStack
