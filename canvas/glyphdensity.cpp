/*
 * Finds where a view-sized window over an item would meet the longest glyph box sides. The boxes
 * are cut to the bounds and their sides added up in a grid of half-view cells; then every block of
 * two by two cells is summed and the fullest compared with the top-left one. The result is a view
 * centred on that block, or nothing if the corner is representative enough.
 */
#include "glyphdensity.h"

#include <algorithm>
#include <cmath>
#include <vector>

std::optional<QRectF> GlyphDensity::densestView(const QList<QRectF> &boxes, const QRectF &bounds, const QSizeF &view)
{
    // Written as a negation so that a NaN size is rejected too.
    if (!(view.width() > 0 && view.height() > 0)
        || (bounds.width() <= view.width() && bounds.height() <= view.height()))
        return std::nullopt;
    // Half a view a cell, fewer and larger cells on a vast item.
    const auto cellsAlong
        = [](double length, double half) { return std::clamp(int(std::ceil(length / half)), 1, MaximumCells); };
    const int columns = cellsAlong(bounds.width(), view.width() / 2);
    const int rows = cellsAlong(bounds.height(), view.height() / 2);
    // Bounds 1000 wide with a view of 300 give ceil(1000 / 150) = 7 columns of 150. Where the
    // column count is capped, the cells widen instead so that they still span the bounds.
    const double cellWidth = std::max(view.width() / 2, bounds.width() / columns);
    const double cellHeight = std::max(view.height() / 2, bounds.height() / rows);
    std::vector<double> held(size_t(columns) * size_t(rows), 0.0);
    for (const QRectF &box : boxes) {
        const QRectF cut = box.normalized() & bounds;
        if (cut.isEmpty())
            continue;
        // An edge on the far side of the bounds can index one cell too many: 900 / 150 = 6 with
        // columns 0 to 5, hence the clamp.
        const int left = std::clamp(int((cut.left() - bounds.left()) / cellWidth), 0, columns - 1);
        const int right = std::clamp(int((cut.right() - bounds.left()) / cellWidth), 0, columns - 1);
        const int top = std::clamp(int((cut.top() - bounds.top()) / cellHeight), 0, rows - 1);
        const int bottom = std::clamp(int((cut.bottom() - bounds.top()) / cellHeight), 0, rows - 1);
        // What of the box lies in each cell it crosses: a tall stroke adds a
        // cell's height to every cell down its length.
        const auto overlap = [](double from, double to, double cellFrom, double cellTo) {
            return std::max(0.0, std::min(to, cellTo) - std::max(from, cellFrom));
        };
        for (int column = left; column <= right; ++column) {
            const double x = bounds.left() + column * cellWidth;
            const double across = overlap(cut.left(), cut.right(), x, x + cellWidth);
            for (int row = top; row <= bottom; ++row) {
                const double y = bounds.top() + row * cellHeight;
                const double down = overlap(cut.top(), cut.bottom(), y, y + cellHeight);
                // Adds side lengths, not area. A box 10 wide and 400 high from the top of a cell,
                // with cells 150 high, adds 160, 160 and 110.
                held[size_t(row) * size_t(columns) + size_t(column)] += across + down;
            }
        }
    }
    // A view holds about two cells by two.
    const auto block = [&](int column, int row) {
        double sum = 0;
        for (int r = row; r < std::min(row + 2, rows); ++r)
            for (int c = column; c < std::min(column + 2, columns); ++c)
                sum += held[size_t(r) * size_t(columns) + size_t(c)];
        return sum;
    };
    // Below any possible sum, so the first block is always taken; on a tie the earlier block
    // stays.
    double most = -1;
    int mostColumn = 0;
    int mostRow = 0;
    // The last row only serves as the second half of a block, unless it is the only one.
    for (int row = 0; row < std::max(1, rows - 1); ++row) {
        for (int column = 0; column < std::max(1, columns - 1); ++column) {
            const double sum = block(column, row);
            if (sum > most) {
                most = sum;
                mostColumn = column;
                mostRow = row;
            }
        }
    }
    // Without any glyphs both sides are 0 and nothing is returned.
    if (!(most > CornerFactor * block(0, 0)))
        return std::nullopt;
    // The block's middle, in cells: columns 3 and 4 give (3 + 5) / 2 = 4, a single column gives
    // 0.5.
    const double across = (mostColumn + std::min(mostColumn + 2, columns)) / 2.0;
    const double down = (mostRow + std::min(mostRow + 2, rows)) / 2.0;
    const QPointF centre(bounds.left() + across * cellWidth, bounds.top() + down * cellHeight);
    return QRectF(centre - QPointF(view.width() / 2, view.height() / 2), view);
}
