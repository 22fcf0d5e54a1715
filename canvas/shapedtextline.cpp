#include "shapedtextline.h"

#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace {

// Finding one cluster's glyphs costs time in proportion to the whole line, so
// the units of longer lines come from pieces of at most this many characters,
// each shaped alone and placed after the previous one in the block's
// direction. Pieces end after a blank where they can: Qt shapes no run across
// a blank, so such a cut changes no glyph; only a phrase of the other
// direction that a cut divides keeps its order within each piece.
constexpr int maximumPiece = 512;

QColor foregroundColor(const QTextCharFormat &format)
{
    const QBrush brush = format.foreground();
    return brush.style() == Qt::NoBrush ? QColor(Qt::black) : brush.color();
}

std::unique_ptr<QTextLayout> layoutOneLine(
    const QString &text, const QList<QTextLayout::FormatRange> &formats, Qt::LayoutDirection direction)
{
    auto layout = std::make_unique<QTextLayout>(text, QFont());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(direction);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid())
        line.setLineWidth(0);
    layout->endLayout();
    return layout;
}

// The formats of the characters from..from + length, moved to start at 0.
QList<QTextLayout::FormatRange> formatsOfPiece(const QList<QTextLayout::FormatRange> &formats, int from, int length)
{
    QList<QTextLayout::FormatRange> piece;
    for (const QTextLayout::FormatRange &range : formats) {
        const int start = std::max(range.start, from);
        const int end = std::min(range.start + range.length, from + length);
        if (start < end)
            piece.append({ start - from, end - start, range.format });
    }
    return piece;
}

QList<int> graphemeBoundaries(const QString &text)
{
    QList<int> boundaries { 0 };
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary())
        boundaries.append(next);
    if (boundaries.last() != text.size())
        boundaries.append(text.size());
    return boundaries;
}

// The glyphs' bounds, and the line's height from ascent to descent around
// baseline, where underlines go.
QRectF inkOf(const QList<QGlyphRun> &runs, const QTextLine &line, qreal baseline)
{
    QRectF ink;
    for (const QGlyphRun &run : runs)
        ink |= run.boundingRect();
    if (ink.isNull())
        return ink;
    return ink | QRectF(ink.left(), baseline - line.ascent(), ink.width(), line.ascent() + line.descent());
}

bool splitsLigature(const QList<QGlyphRun> &runs)
{
    return std::any_of(runs.cbegin(), runs.cend(),
        [](const QGlyphRun &run) { return run.flags().testFlag(QGlyphRun::SplitLigature); });
}

// Appends the units of a line laid out from text; offset is where text starts
// in the block, x where the line starts.
void appendUnits(QList<ShapedTextLine::Unit> &units, const QTextLayout &layout, const QString &text, int offset,
    qreal x, const QList<QTextLayout::FormatRange> &formats)
{
    const QTextLine line = layout.lineAt(0);
    if (!line.isValid())
        return;
    const QList<int> boundaries = graphemeBoundaries(text);
    const qreal baseline = line.y() + line.ascent();
    int format = 0;
    for (int first = 0; first + 1 < boundaries.size();) {
        int last = first + 1;
        QList<QGlyphRun> runs = line.glyphRuns(boundaries[first], boundaries[last] - boundaries[first]);
        while (splitsLigature(runs) && last + 1 < boundaries.size()) {
            ++last;
            runs = line.glyphRuns(boundaries[first], boundaries[last] - boundaries[first]);
        }

        ShapedTextLine::Unit unit;
        unit.start = offset + boundaries[first];
        unit.length = boundaries[last] - boundaries[first];
        // Runs come in visual order; the leftmost glyph origin is the unit's
        // left edge (a unit without glyphs, a zero-width character, sits at
        // its cursor position).
        qreal left = 0;
        bool anyGlyph = false;
        for (const QGlyphRun &run : std::as_const(runs))
            for (const QPointF &position : run.positions()) {
                left = anyGlyph ? std::min(left, position.x()) : position.x();
                anyGlyph = true;
            }
        if (!anyGlyph)
            left = line.cursorToX(boundaries[first]);
        unit.x = x + left;
        for (QGlyphRun &run : runs) {
            // The run keeps its bounds (which decorations follow) apart from
            // its positions.
            const QRectF bounds = run.boundingRect();
            QList<QPointF> positions = run.positions();
            for (QPointF &position : positions)
                position -= QPointF(left, baseline);
            run.setPositions(positions);
            run.setBoundingRect(bounds.translated(-left, -baseline));
        }
        unit.glyphs = runs;
        unit.ink = inkOf(runs, line, 0);

        while (format + 1 < formats.size() && formats[format].start + formats[format].length <= unit.start - offset)
            ++format;
        unit.color = formats.isEmpty() ? QColor(Qt::black) : foregroundColor(formats[format].format);
        units.append(unit);
        first = last;
    }
}

// Where the pieces of a long text end: after the last blank before the limit,
// else at the last cluster boundary before it.
QList<int> pieceEnds(const QString &text)
{
    const QList<int> boundaries = graphemeBoundaries(text);
    QList<int> ends;
    int start = 0;
    int lastFit = 0;
    int lastBlank = 0;
    for (int boundary : boundaries) {
        if (boundary - start > maximumPiece && lastFit > start) {
            const int end = lastBlank > start ? lastBlank : lastFit;
            ends.append(end);
            start = end;
        }
        lastFit = boundary;
        if (boundary > 0 && text.at(boundary - 1).isSpace())
            lastBlank = boundary;
    }
    if (ends.isEmpty() || ends.last() != text.size())
        ends.append(int(text.size()));
    return ends;
}

// The largest glyph, in device pixels, that Qt's raster engine draws from its
// glyph cache rather than as an outline.
constexpr qreal largestCachedGlyph = 64;

// Whether the raster engine would take a glyph of pixelSize under transform
// from its glyph cache although one axis stretches it past the cache's size.
// The engine measures a glyph by the transform's area alone, so a glyph
// squeezed flat and stretched long (a text item resized far out of its
// proportions) passes as small; FreeType cannot rasterise it, and Qt then
// reads past the failed bitmap. Such glyphs are drawn as outlines.
qreal longestAxis(const QTransform &transform)
{
    return std::max(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
}

// The side of the square the transform maps a unit square's area to.
qreal meanAxis(const QTransform &transform)
{
    return std::sqrt(std::abs(transform.determinant()));
}

bool stretchedPastCache(const QTransform &transform, qreal pixelSize)
{
    if (transform.type() > QTransform::TxShear)
        return false; // a projection is always drawn as outlines
    return pixelSize * meanAxis(transform) <= largestCachedGlyph
        && pixelSize * longestAxis(transform) > largestCachedGlyph;
}

// Draws run's glyphs as filled outlines with decorations, at origin (the
// run's positions are relative to it).
void drawOutlines(QPainter *painter, const QPointF &origin, const QGlyphRun &run, const QColor &color)
{
    const QRawFont font = run.rawFont();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    // Only the glyphs that may show: the painter's device, or its clip,
    // mapped back onto the run, and a glyph taken as wide as two of its
    // font's lines are high either side of its origin.
    const QRectF device = painter->hasClipping() ? painter->clipBoundingRect()
                                                 : painter->combinedTransform().inverted().mapRect(QRectF(
                                                     0, 0, painter->device()->width(), painter->device()->height()));
    const qreal reach = 2 * (font.ascent() + font.descent());
    // A glyph's outline is loaded (and hinted) once, however often the run
    // holds it.
    QHash<quint32, QPainterPath> loaded;
    QPainterPath outlines;
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
        const QPointF at = origin + positions.at(i);
        if (!device.intersects(QRectF(at.x() - reach, at.y() - reach, 2 * reach, 2 * reach)))
            continue;
        auto glyph = loaded.find(indexes.at(i));
        if (glyph == loaded.end())
            glyph = loaded.insert(indexes.at(i), font.pathForGlyph(indexes.at(i)));
        outlines.addPath(glyph->translated(at));
    }
    if (run.underline() || run.overline() || run.strikeOut()) {
        // Along the run's width, at the baseline of its first glyph, where
        // the painter would draw them.
        const QRectF bounds = run.boundingRect().translated(origin);
        const qreal baseline = origin.y() + (positions.isEmpty() ? 0 : positions.first().y());
        const qreal thickness = std::max<qreal>(font.lineThickness(), 1);
        const auto line = [&](qreal y) { outlines.addRect(bounds.left(), y, bounds.width(), thickness); };
        if (run.underline())
            line(baseline + font.underlinePosition());
        if (run.overline())
            line(baseline - font.ascent() + 1);
        if (run.strikeOut())
            line(baseline - font.ascent() / 3);
    }
    painter->fillPath(outlines, color);
}

bool anyStretchedPastCache(const QTransform &transform, const QList<QGlyphRun> &runs)
{
    return std::any_of(runs.cbegin(), runs.cend(),
        [&transform](const QGlyphRun &run) { return stretchedPastCache(transform, run.rawFont().pixelSize()); });
}

// Whether the transform stretches one axis more than the other, the only
// case in which stretchedPastCache() can hold.
bool stretchesUnevenly(const QTransform &transform)
{
    return longestAxis(transform) > meanAxis(transform) * (1 + 1e-9);
}

} // namespace

ShapedTextLine::ShapedTextLine(const QTextBlock &block)
    : m_text(block.text())
    , m_direction(block.textDirection())
{
    // A line break inside the block (a <br>) would start a second line; the
    // block is drawn as one.
    m_text.replace(QChar::LineSeparator, QChar(0x200b));
    // Only the font and the colour count: no backgrounds, no outlines.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        QTextCharFormat format;
        format.setFont(fragment.charFormat().font());
        format.setForeground(foregroundColor(fragment.charFormat()));
        m_formats.append({ fragment.position() - block.position(), fragment.length(), format });
    }
    m_layout = layoutOneLine(m_text, m_formats, m_direction);
}

ShapedTextLine::ShapedTextLine(ShapedTextLine &&) noexcept = default;
ShapedTextLine &ShapedTextLine::operator=(ShapedTextLine &&) noexcept = default;
ShapedTextLine::~ShapedTextLine() = default;

void ShapedTextLine::draw(QPainter *painter, const QPointF &origin) const
{
    const QTextLine line = m_layout->lineAt(0);
    if (!line.isValid())
        return;
    const QPointF position = origin - QPointF(0, line.ascent());
    const QTransform transform = painter->combinedTransform();
    if (!stretchesUnevenly(transform) || !anyStretchedPastCache(transform, line.glyphRuns())) {
        m_layout->draw(painter, position);
        return;
    }
    for (const QTextLayout::FormatRange &range : m_formats) {
        const QColor color = foregroundColor(range.format);
        for (const QGlyphRun &run : line.glyphRuns(range.start, range.length))
            drawOutlines(painter, position, run, color);
    }
}

void ShapedTextLine::drawUnit(QPainter *painter, const Unit &unit)
{
    const QTransform transform = painter->combinedTransform();
    const bool outlines = stretchesUnevenly(transform) && anyStretchedPastCache(transform, unit.glyphs);
    painter->setPen(unit.color);
    for (const QGlyphRun &run : unit.glyphs) {
        if (outlines)
            drawOutlines(painter, QPointF(0, 0), run, unit.color);
        else
            painter->drawGlyphRun(QPointF(0, 0), run);
    }
}

QRectF ShapedTextLine::inkRect() const
{
    const QTextLine line = m_layout->lineAt(0);
    if (!line.isValid())
        return {};
    const qreal baseline = line.y() + line.ascent();
    return inkOf(line.glyphRuns(), line, baseline).translated(0, -baseline);
}

const QList<ShapedTextLine::Unit> &ShapedTextLine::units() const
{
    if (m_units)
        return *m_units;
    m_units.emplace();
    QList<Unit> &units = *m_units;
    if (m_text.size() <= maximumPiece) {
        appendUnits(units, *m_layout, m_text, 0, 0, m_formats);
    } else {
        // Pieces follow each other in the block's direction.
        struct Piece
        {
            int start;
            QString text;
            QList<QTextLayout::FormatRange> formats;
            std::unique_ptr<QTextLayout> layout;
            qreal width;
        };
        std::vector<Piece> pieces;
        qreal total = 0;
        int start = 0;
        for (int end : pieceEnds(m_text)) {
            Piece piece { start, m_text.mid(start, end - start), formatsOfPiece(m_formats, start, end - start), {}, 0 };
            piece.layout = layoutOneLine(piece.text, piece.formats, m_direction);
            const QTextLine line = piece.layout->lineAt(0);
            piece.width = line.isValid() ? line.horizontalAdvance() : 0;
            total += piece.width;
            pieces.push_back(std::move(piece));
            start = end;
        }
        qreal x = 0;
        for (const Piece &piece : pieces) {
            const qreal left = m_direction == Qt::RightToLeft ? total - x - piece.width : x;
            appendUnits(units, *piece.layout, piece.text, piece.start, left, piece.formats);
            x += piece.width;
        }
    }
    std::stable_sort(units.begin(), units.end(), [](const Unit &a, const Unit &b) { return a.x < b.x; });
    return units;
}
