#include "panoramastate.h"

#include <cmath>

namespace {

// The three side lengths p0-p1, p1-p2, p0-p2.
std::array<double, 3> sides(const PanoTrianglePoints &p)
{
    const auto length = [](QPoint a, QPoint b) {
        const double dx = double(b.x()) - a.x(), dy = double(b.y()) - a.y();
        return std::sqrt(dx * dx + dy * dy);
    };
    return { length(p[0], p[1]), length(p[1], p[2]), length(p[0], p[2]) };
}

} // namespace

QRect panoPictureRect(const RECT &rect, int height)
{
    // Stored row r is picture row height - 1 - r.
    return QRect(QPoint(rect.left, height - rect.bottom), QPoint(rect.right - 1, height - rect.top - 1));
}

bool panoOutlineOnPicture(const std::uint16_t *outline, const PanoPairFrame &frame, PanoPairOutline *out)
{
    if (!outline || outline[0] <= 1)
        return false;
    out->vertical = frame.vertical;
    out->finetunable = frame.finetunable;
    out->points.clear();
    // Value k is the seam's place in its row last - k along the seam, counted
    // from the overlap's first stored row (photos side by side) or first
    // column (one above the other); the value is the place across the seam.
    const int last = outline[1];
    const QRect &r = frame.rect;
    for (int k = 0; k + 2 < outline[0]; ++k) {
        const int v = outline[2 + k];
        if (v == SeamNoPoint)
            continue;
        const int along = last - k;
        out->points.append(
            frame.vertical ? QPoint(r.left() + along, r.bottom() - v) : QPoint(r.left() + v, r.bottom() - along));
    }
    return true;
}

bool isDegenerateTriangle(const PanoTrianglePoints &points)
{
    const std::array<double, 3> s = sides(points);
    const double longest = std::max({ s[0], s[1], s[2] });
    // In line, the two shorter sides add up to the longest one.
    return std::fabs(s[0] + s[1] + s[2] - 2.0 * longest) <= 1.0;
}

bool trianglesDiffer(const PanoTrianglePoints &first, const PanoTrianglePoints &second)
{
    const std::array<double, 3> a = sides(first), b = sides(second);
    for (int i = 0; i < 3; ++i)
        if (std::llabs(std::int64_t(std::trunc(a[std::size_t(i)])) - std::int64_t(std::trunc(b[std::size_t(i)]))) > 200)
            return true;
    return false;
}

PanoramaState::PanoramaState() = default;

PanoramaState::~PanoramaState() = default;

PanoramaState &PanoramaState::instance()
{
    static PanoramaState state;
    return state;
}

IQPanoramaEngine *PanoramaState::createEngine(int style, int sizeOption)
{
    // The previous engine goes first: engines share the work folder and the
    // engine's process-wide callback slots.
    m_engine.reset();
    m_engine = std::make_unique<IQPanoramaEngine>(style, sizeOption);
    return m_engine.get();
}

void PanoramaState::resetEngine()
{
    m_engine.reset();
}

void PanoramaState::cancel()
{
    if (m_engine)
        m_engine->cancel();
}

void PanoramaState::clearResults()
{
    m_image = QImage();
    m_cropRect = QRect();
    m_frameRects.clear();
    m_frameOutlines.clear();
}

QImage PanoramaState::runStitch(const QStringList &paths, RECT *crop, int *errorCode)
{
    if (!m_engine) {
        if (errorCode)
            *errorCode = PanoFailure;
        return {};
    }
    m_sourcePaths = paths;
    m_arrangedPaths.clear();
    clearResults();
    RECT engineCrop {};
    int code = PanoOk;
    m_image = m_engine->loadAndStitch(paths, m_arrangedPaths, engineCrop, code);
    if (errorCode)
        *errorCode = code;
    if (crop)
        *crop = engineCrop;
    if (!m_image.isNull()) {
        m_cropRect = panoPictureRect(engineCrop, m_image.height());
        buildFrameRects();
        buildFrameOutlines();
    }
    return m_image;
}

QImage PanoramaState::croppedImage() const
{
    if (m_image.depth() != 32 || m_cropRect.isEmpty() || !m_image.rect().contains(m_cropRect))
        return m_image.copy(m_cropRect);
    // A panorama runs to hundreds of megabytes: the crop reads the stitched
    // picture's own pixels, which it keeps alive, instead of copying them.
    // It is read-only, so the first change made to it copies it first, and
    // the stitched picture never changes under it.
    auto *kept = new QImage(m_image);
    const qsizetype stride = kept->bytesPerLine();
    const uchar *origin = kept->constBits() + m_cropRect.y() * stride + m_cropRect.x() * qsizetype(4);
    return QImage(
        origin, m_cropRect.width(), m_cropRect.height(), stride, kept->format(),
        [](void *picture) { delete static_cast<QImage *>(picture); }, kept);
}

bool PanoramaState::frameCell(int frame, bool vertical, PanoCell *cell) const
{
    const int cols = m_engine->cols(), rows = m_engine->rows();
    switch (m_engine->style()) {
    case PanoLayoutRow:
    case PanoLayoutRing:
        *cell = PanoCell { frame, 0 };
        return true;
    case PanoLayoutColumn:
        *cell = PanoCell { 0, frame };
        return true;
    case PanoLayoutGrid:
        if (cols < 2)
            return false;
        // The horizontal frames row by row, then the vertical frames of column 0.
        *cell = vertical ? PanoCell { 0, frame - rows * (cols - 1) }
                         : PanoCell { frame % (cols - 1), frame / (cols - 1) };
        return true;
    default:
        return false;
    }
}

int PanoramaState::pairIndex(int frame, bool vertical)
{
    PanoCell cell;
    if (!m_engine || !frameCell(frame, vertical, &cell))
        return PanoBadInput;
    PanoPointPair scratch[3];
    return m_engine->getControlPoints(cell, vertical, scratch);
}

void PanoramaState::buildFrameRects()
{
    m_frameRects.clear();
    if (!m_engine)
        return;
    QList<RECT> rects;
    m_engine->copyPairRects(&rects);
    const int cols = m_engine->cols(), rows = m_engine->rows();
    const int verticalStart = rows * (cols - 1), verticalEnd = rows * cols - 1;
    for (int i = 0; i < rects.size(); ++i) {
        PanoPairFrame frame;
        frame.rect = panoPictureRect(rects[i], m_image.height());
        frame.vertical = m_engine->style() == PanoLayoutColumn
            || (m_engine->style() == PanoLayoutGrid && i >= verticalStart && i < verticalEnd);
        frame.finetunable = pairIndex(i, frame.vertical) == PanoOk;
        m_frameRects.append(frame);
    }
}

void PanoramaState::buildFrameOutlines()
{
    m_frameOutlines.clear();
    if (!m_engine)
        return;
    std::uint16_t *const *outlines = m_engine->outlines();
    for (int i = 0; i < m_frameRects.size() && i < m_engine->outlineCount() && outlines; ++i) {
        PanoPairOutline outline;
        if (panoOutlineOnPicture(outlines[i], m_frameRects[i], &outline))
            m_frameOutlines.append(outline);
    }
}

int PanoramaState::prepareFinetune(int frame, PanoFinetuneRequest *out)
{
    if (!m_engine || !out || frame < 0 || frame >= m_frameRects.size())
        return PanoBadInput;
    const bool vertical = m_frameRects[frame].vertical;
    PanoCell cell;
    if (!frameCell(frame, vertical, &cell))
        return PanoBadInput;
    // The photos of the pair in the arranged list: the cell's and its right
    // or lower neighbour's; for a pair one above the other, A is the lower.
    const int n = int(m_arrangedPaths.size());
    const int cols = std::max(m_engine->cols(), 1);
    int upperOrLeft = 0, next = 0;
    switch (m_engine->style()) {
    case PanoLayoutRow:
    case PanoLayoutRing:
        upperOrLeft = cell.col;
        next = n > 0 ? (cell.col + 1) % n : 0;
        break;
    case PanoLayoutColumn:
        upperOrLeft = cell.row;
        next = n > 0 ? (cell.row + 1) % n : 0;
        break;
    default:
        upperOrLeft = cell.col + cols * cell.row;
        next = vertical ? upperOrLeft + cols : upperOrLeft + 1;
        break;
    }
    if (upperOrLeft < 0 || upperOrLeft >= n || next < 0 || next >= n)
        return PanoBadInput;
    out->cell = cell;
    out->vertical = vertical;
    out->pathA = m_arrangedPaths[vertical ? next : upperOrLeft];
    out->pathB = m_arrangedPaths[vertical ? upperOrLeft : next];
    out->sizeA = m_engine->photoSize(out->pathA);
    out->sizeB = m_engine->photoSize(out->pathB);

    PanoPointPair pairs[3];
    const int code = m_engine->getControlPoints(cell, vertical, pairs);
    if (code != PanoOk)
        return code;
    // Engine points count stored rows from the bottom: stored row y is row
    // h - 1 - y from the top. The engine's A is the upper photo, ours the lower.
    const int hA = out->sizeA.height(), hB = out->sizeB.height();
    for (std::size_t k = 0; k < 3; ++k) {
        const PanoPointPair &p = pairs[k];
        if (vertical) {
            out->pointsA[k] = QPoint(p.xB, hA - 1 - p.yB);
            out->pointsB[k] = QPoint(p.xA, hB - 1 - p.yA);
        } else {
            out->pointsA[k] = QPoint(p.xA, hA - 1 - p.yA);
            out->pointsB[k] = QPoint(p.xB, hB - 1 - p.yB);
        }
    }
    return PanoOk;
}

QImage PanoramaState::runFinetune(const PanoFinetuneRequest &request)
{
    if (!m_engine)
        return {};
    // Back to the engine's points: stored rows, and its A the upper photo.
    const int hA = request.sizeA.height(), hB = request.sizeB.height();
    PanoPointPair pairs[3];
    for (std::size_t k = 0; k < 3; ++k) {
        const QPoint a = request.pointsA[k], b = request.pointsB[k];
        pairs[k] = request.vertical ? PanoPointPair { b.x(), hB - 1 - b.y(), a.x(), hA - 1 - a.y() }
                                    : PanoPointPair { a.x(), hA - 1 - a.y(), b.x(), hB - 1 - b.y() };
    }
    RECT engineCrop {};
    int code = PanoOk;
    const QImage picture = m_engine->finetune(pairs, request.cell, request.vertical, &engineCrop, code);
    if (picture.isNull())
        return {};
    m_image = picture;
    m_cropRect = panoPictureRect(engineCrop, m_image.height());
    buildFrameRects();
    if (m_engine->style() != PanoLayoutGrid)
        buildFrameOutlines();
    return m_image;
}

QImage PanoramaState::renderPair(
    PanoCell cell, bool horizontal, const PanoPointTriple &edit, bool &changed, std::uint16_t *outline)
{
    changed = false;
    return m_engine ? m_engine->renderPair(cell, horizontal, edit, changed, outline) : QImage();
}
