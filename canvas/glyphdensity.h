#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <optional>

// Where a view over a text item meets the most of its glyphs' edges. The
// raster engine's work for a glyph it fills grows with the rows and columns
// of it that show, so the view where the glyphs' boxes, cut to the view, have
// the longest sides together is where a paint of the item costs most; a
// crafted text can keep every glyph out of its corner and crowd them where
// no corner shows.
class GlyphDensity
{
public:
    // How much more the densest view must hold than the one at the item's
    // top-left corner to be worth a paint of its own.
    static constexpr double CornerFactor = 1.5;
    static constexpr int MaximumCells = 256;

    // The view-sized part of bounds whose glyph boxes hold the most, found
    // on a grid of half views (at most MaximumCells a side); nothing where
    // the part at bounds' top-left corner holds at least 1 / CornerFactor
    // of that, or bounds fit in one view.
    static std::optional<QRectF> densestView(const QList<QRectF> &boxes, const QRectF &bounds, const QSizeF &view);
};
