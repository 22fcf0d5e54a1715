#include "shapedtextline.h"

#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLine>

#include <algorithm>
#include <cmath>
#include <functional>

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

// The longest a unit of the transform's source is on the device.
qreal longestAxis(const QTransform &transform)
{
    return std::max(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
}

// The side of the square the transform maps a unit square's area to.
qreal meanAxis(const QTransform &transform)
{
    return std::sqrt(std::abs(transform.determinant()));
}

// How many times larger than what shows a glyph is before it is cut to it.
constexpr qreal farBeyond = 4;

// What of the painter's device may show, where its transform maps: the
// device (counted as large as a device of its size in logical pixels would
// be, which a device measured in its own pixels is not), and its clip.
QRectF shownArea(const QPainter *painter)
{
    const QPaintDevice *device = painter->device();
    const qreal ratio = std::max<qreal>(1, device->devicePixelRatio());
    const QRectF area(0, 0, device->width() * ratio, device->height() * ratio);
    if (!painter->hasClipping())
        return area;
    return area & painter->combinedTransform().mapRect(painter->clipBoundingRect());
}

// Whether the painter's glyphs of runs are drawn here as outlines rather than
// by Qt, which draws a glyph from its cache, or fills its whole outline:
// - a glyph Qt would take from its cache although one axis stretches it past
//   the cache's size: Qt measures a glyph by the transform's area alone, so
//   a glyph squeezed flat and stretched long (a text item resized far out of
//   its proportions) passes as small; FreeType cannot rasterise it, and Qt
//   then reads past the failed bitmap;
// - a glyph reaching far beyond what shows: Qt's raster engine walks every
//   row of an outline, though it shows only those on the device, and a glyph
//   stretched a thousand times past a view costs seconds for the strip of it
//   that shows. Drawn here, it is cut to what shows first.
// Through a projection (a tilted item), Qt draws them: it fills every glyph
// as an outline, and what shows may map back behind the eye.
bool drawnAsOutlines(const QPainter *painter, qreal largestPixelSize, const std::function<QList<QGlyphRun>()> &runs)
{
    const QTransform transform = painter->combinedTransform();
    if (transform.type() > QTransform::TxShear)
        return false;
    const qreal longest = longestAxis(transform);
    if (largestPixelSize * longest <= largestCachedGlyph)
        return false;
    const QPaintDevice *device = painter->device();
    const qreal ratio = std::max<qreal>(1, device->devicePixelRatio());
    if (largestPixelSize * longest > farBeyond * std::min(device->width(), device->height()) * ratio)
        return true;
    // Evenly, a glyph is within the cache both ways or neither.
    const qreal mean = meanAxis(transform);
    if (longest <= mean * (1 + 1e-9))
        return false;
    const QList<QGlyphRun> glyphRuns = runs();
    return std::any_of(glyphRuns.cbegin(), glyphRuns.cend(), [&](const QGlyphRun &run) {
        const qreal size = run.rawFont().pixelSize();
        return size * mean <= largestCachedGlyph && size * longest > largestCachedGlyph;
    });
}

// Draws run's glyphs as filled outlines with decorations, at origin (the
// run's positions are relative to it), under an affine transform. Each glyph
// is filled on its own: the raster engine's work for one fill grows faster
// than its edges where many cross each row, as a line of glyphs stretched
// down does.
void drawOutlines(QPainter *painter, const QPointF &origin, const QGlyphRun &run, const QColor &color)
{
    const QRawFont font = run.rawFont();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const QTransform transform = painter->combinedTransform();
    const QRectF shown = shownArea(painter);
    // Outlines reaching far beyond what may show are cut to it (a margin left
    // for the antialiased edges), on the device: the raster engine would walk
    // all of them. Nearer, they are filled whole, exactly as Qt fills them.
    const QRectF kept = shown.adjusted(-2, -2, 2, 2);
    const auto fill = [&](QPainterPath outline) {
        const QRectF extent = transform.mapRect(outline.controlPointRect());
        if (extent.width() > farBeyond * kept.width() || extent.height() > farBeyond * kept.height()) {
            QPainterPath area;
            area.addRect(kept);
            outline = transform.inverted().map(transform.map(outline).intersected(area));
        }
        outline.setFillRule(Qt::WindingFill); // as Qt fills glyphs
        painter->fillPath(outline, color);
    };
    // Only the glyphs that may show: a glyph is taken as wide as two of its
    // font's lines are high either side of its origin.
    const qreal reach = 2 * (font.ascent() + font.descent());
    // A glyph's outline is loaded (and hinted) once, however often the run
    // holds it.
    QHash<quint32, QPainterPath> loaded;
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
        const QPointF at = origin + positions.at(i);
        const QRectF reached(at.x() - reach, at.y() - reach, 2 * reach, 2 * reach);
        if (!shown.intersects(transform.mapRect(reached)))
            continue;
        auto glyph = loaded.find(indexes.at(i));
        if (glyph == loaded.end())
            glyph = loaded.insert(indexes.at(i), font.pathForGlyph(indexes.at(i)));
        if (!glyph->isEmpty())
            fill(glyph->translated(at));
    }
    if (run.underline() || run.overline() || run.strikeOut()) {
        // Along the run's width, at the baseline of its first glyph, where
        // the painter would draw them.
        const QRectF bounds = run.boundingRect().translated(origin);
        const qreal baseline = origin.y() + (positions.isEmpty() ? 0 : positions.first().y());
        const qreal thickness = std::max<qreal>(font.lineThickness(), 1);
        QPainterPath lines;
        const auto line = [&](qreal y) { lines.addRect(bounds.left(), y, bounds.width(), thickness); };
        if (run.underline())
            line(baseline + font.underlinePosition());
        if (run.overline())
            line(baseline - font.ascent() + 1);
        if (run.strikeOut())
            line(baseline - font.ascent() / 3);
        fill(lines);
    }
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
    if (!drawnAsOutlines(painter, largestPixelSize(), [&line] { return line.glyphRuns(); })) {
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
    qreal largest = 0;
    for (const QGlyphRun &run : unit.glyphs)
        largest = std::max(largest, run.rawFont().pixelSize());
    const bool outlines = drawnAsOutlines(painter, largest, [&unit] { return unit.glyphs; });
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

qreal ShapedTextLine::largestPixelSize() const
{
    if (m_largestPixelSize < 0) {
        // From the fonts of its formats, which its glyphs are drawn at
        // (their glyph runs, or each font resolved, cost far more to find).
        static const qreal pixelsPerPoint = [] {
            QFont font;
            font.setPointSize(720);
            return QFontInfo(font).pixelSize() / 720.0;
        }();
        const auto pixels = [](const QFont &font) {
            return font.pixelSize() > 0 ? qreal(font.pixelSize()) : font.pointSizeF() * pixelsPerPoint;
        };
        m_largestPixelSize = pixels(m_layout->font());
        for (const QTextLayout::FormatRange &range : m_formats)
            m_largestPixelSize = std::max(m_largestPixelSize, pixels(range.format.font()));
        m_largestPixelSize += 1; // as Qt rounds it
    }
    return m_largestPixelSize;
}

QList<QRectF> ShapedTextLine::glyphBoxes() const
{
    // Each from its origin to the next glyph's, as high as its font: a
    // glyph's own ink would cost a look at its outline.
    QList<QRectF> boxes;
    const QTextLine line = m_layout->lineAt(0);
    if (!line.isValid())
        return boxes;
    const qreal baseline = line.y() + line.ascent();
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<QPointF> positions = run.positions();
        const qreal end = run.boundingRect().right();
        for (qsizetype i = 0; i < positions.size(); ++i) {
            const qreal x = positions.at(i).x();
            const qreal next = i + 1 < positions.size() ? positions.at(i + 1).x() : end;
            const qreal top = positions.at(i).y() - baseline - font.ascent();
            boxes.append(QRectF(std::min(x, next), top, std::abs(next - x), font.ascent() + font.descent()));
        }
    }
    return boxes;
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
