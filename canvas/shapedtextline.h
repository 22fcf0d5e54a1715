#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <optional>

class QPainter;
class QTextBlock;

// One block of a text document shaped by Qt as a single line: no wrapping, no
// alignment, runs in the block's own direction. A line is drawn either whole
// (straight text) or unit by unit (text along a curve), where a unit is a
// grapheme cluster, widened where the shaper drew several clusters as one
// glyph (an Arabic lam-alef), so that no unit splits a surrogate pair, a
// character from its combining marks or a ligature.
class ShapedTextLine
{
public:
    struct Unit
    {
        // The unit's characters in the block's text.
        int start = 0;
        int length = 0;
        // The unit's left edge, from the start of the line.
        qreal x = 0;
        QColor color;
        // The glyphs the shaper chose for the unit, placed with the unit's
        // left edge and the baseline at (0, 0), and their ink's bounds.
        QList<QGlyphRun> glyphs;
        QRectF ink;
    };

    explicit ShapedTextLine(const QTextBlock &block);
    ShapedTextLine(ShapedTextLine &&) noexcept;
    ShapedTextLine &operator=(ShapedTextLine &&) noexcept;
    ~ShapedTextLine();

    QString text() const { return m_text; }
    // Draws the line with the start of its baseline at origin.
    void draw(QPainter *painter, const QPointF &origin) const;
    // Draws a unit's glyphs in its colour, the start of its baseline at the
    // painter's origin.
    static void drawUnit(QPainter *painter, const Unit &unit);
    // The bounds of what draw() inks, relative to the start of the baseline.
    QRectF inkRect() const;
    // The room of each glyph draw() draws, relative to the start of the
    // baseline: from its origin to the next glyph's, as high as its font.
    QList<QRectF> glyphBoxes() const;
    // The units from left to right, made on first use.
    const QList<Unit> &units() const;
    // The pixel size of the line's largest font.
    qreal largestPixelSize() const;

private:
    QString m_text;
    QList<QTextLayout::FormatRange> m_formats;
    Qt::LayoutDirection m_direction;
    std::unique_ptr<QTextLayout> m_layout;
    mutable std::optional<QList<Unit>> m_units;
    // The pixel size of the line's largest font, found on first use; -1
    // before.
    mutable qreal m_largestPixelSize = -1;
};
