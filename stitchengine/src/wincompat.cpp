/*
 * Rectangle arithmetic on plain integer edges, where a null pointer gives false except in
 * IsRectEmpty, whose emptiness test also steers intersection and union.
 */
#include "wincompat.h"

#include <algorithm>

bool SetRect(RECT *rect, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    if (!rect)
        return false;
    *rect = RECT { left, top, right, bottom };
    return true;
}

bool SetRectEmpty(RECT *rect)
{
    return SetRect(rect, 0, 0, 0, 0);
}

bool IsRectEmpty(const RECT *rect)
{
    // Null counts as empty, so a false result means the pointer can be read.
    return !rect || rect->right <= rect->left || rect->bottom <= rect->top;
}

bool IntersectRect(RECT *dst, const RECT *a, const RECT *b)
{
    if (!dst || !a || !b)
        return false;
    // Built in a local, so dst may be a or b. Spans 0..10 and 10..20 give left 10 and right 10,
    // which is empty: touching edges do not overlap.
    const RECT common { std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
        std::min(a->bottom, b->bottom) };
    if (IsRectEmpty(&common)) {
        SetRectEmpty(dst);
        return false;
    }
    *dst = common;
    return true;
}

bool UnionRect(RECT *dst, const RECT *a, const RECT *b)
{
    if (!dst || !a || !b)
        return false;
    const bool aEmpty = IsRectEmpty(a);
    const bool bEmpty = IsRectEmpty(b);
    if (aEmpty && bEmpty) {
        SetRectEmpty(dst);
        return false;
    }
    // An empty rectangle must not reach the min and max below: all zeros joined with 100..200
    // would give 0..200.
    if (aEmpty) {
        *dst = *b;
        return true;
    }
    if (bEmpty) {
        *dst = *a;
        return true;
    }
    *dst = RECT { std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
        std::max(a->bottom, b->bottom) };
    return true;
}

bool OffsetRect(RECT *rect, std::int32_t dx, std::int32_t dy)
{
    if (!rect)
        return false;
    // The sums must fit in 32 bits.
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return true;
}

bool EqualRect(const RECT *a, const RECT *b)
{
    // Edges are compared as stored, so empty rectangles with different edges are unequal, as are
    // two nulls.
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

bool PtInRect(const RECT *rect, POINT point)
{
    return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}
