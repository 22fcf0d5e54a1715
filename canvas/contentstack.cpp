#include "contentstack.h"

namespace ContentStack {

std::optional<int> destination(int count, int index, const QList<int> &overlapping, int opcode)
{
    if (count < 2 || index < 0 || index >= count)
        return std::nullopt;

    int above = count - 1;
    int below = 0;
    for (const int position : overlapping) {
        if (index < position && position < above)
            above = position;
        else if (below < position && position < index)
            below = position;
    }

    switch (opcode) {
    case ToFront:
        return count - 1;
    case Raise:
        if (index >= count - 1)
            return std::nullopt;
        // Taken out first, the content at `above` moves down one place, so
        // this puts the content directly above it.
        return above;
    case Lower:
        if (index < 1)
            return std::nullopt;
        return below;
    case ToBack:
        return 0;
    default:
        return index;
    }
}

} // namespace ContentStack
