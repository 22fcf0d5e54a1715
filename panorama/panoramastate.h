#pragma once

// PanoramaState: the panorama mode's one state object. It holds the engine
// owner of the current stitch, the stitched picture with its crop rectangle,
// the frames of the neighbour pairs on the picture with their seam outlines,
// and the photo paths, and it offers the steps the stitching and fine-tune
// threads run.
//
// The appliance makes the engine owner on the GUI thread, starts a thread
// that runs one step here, and reads the results only once the thread has
// finished: nothing here is locked. cancel() is the one call allowed while a
// step runs.

#include "iqpanoramaengine.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <array>
#include <memory>

// The overlap of one neighbour pair on the stitched picture (top-down rows).
struct PanoPairFrame
{
    QRect rect;
    // The two photos lie one above the other.
    bool vertical = false;
    // The engine offers control points for the pair: it can be fine-tuned.
    bool finetunable = false;
};

// The seam of one frame, in picture coordinates.
struct PanoPairOutline
{
    bool vertical = false;
    bool finetunable = false;
    QList<QPoint> points;
};

// Three points on this side of the engine (x, then top-down y).
using PanoTrianglePoints = std::array<QPoint, 3>;

// One pair to fine-tune: the cell of the engine's upper or left photo, and
// matching points in photo A and photo B (top-down rows). For a pair one
// above the other, A is the lower photo.
struct PanoFinetuneRequest
{
    PanoCell cell;
    bool vertical = false;
    QString pathA;
    QString pathB;
    PanoTrianglePoints pointsA;
    PanoTrianglePoints pointsB;
    // The photos' sizes as the engine saw them (reduced by the size option).
    QSize sizeA;
    QSize sizeB;
};

// The picture rectangle of an engine rectangle (stored rows, right and bottom
// exclusive) on a picture `height` rows high.
QRect panoPictureRect(const RECT &rect, int height);
// A seam outline of the engine (values used, last row, then one place
// across the seam per row) as points on the picture, for the frame it
// belongs to. False, and nothing made, for a missing outline or one whose
// count is 1 or less; rows without a seam point are left out.
bool panoOutlineOnPicture(const std::uint16_t *outline, const PanoPairFrame &frame, PanoPairOutline *out);

// The three points lie on a line within a pixel.
bool isDegenerateTriangle(const PanoTrianglePoints &points);
// A side of one triangle and the same side of the other differ by more than
// 200 pixels.
bool trianglesDiffer(const PanoTrianglePoints &first, const PanoTrianglePoints &second);

class PanoramaState
{
public:
    PanoramaState();
    ~PanoramaState();
    PanoramaState(const PanoramaState &) = delete;
    PanoramaState &operator=(const PanoramaState &) = delete;

    // The process's state, made on first use from any thread.
    static PanoramaState &instance();

    // Deletes the current engine owner (and with it its engine and work
    // folder) and makes a new one for the style and size option.
    IQPanoramaEngine *createEngine(int style, int sizeOption);
    void resetEngine();
    IQPanoramaEngine *engine() const { return m_engine.get(); }
    // Stops the step running on the current engine owner, from any thread.
    void cancel();

    // The whole stitch on the current engine owner (run by the stitching
    // thread): the picture, or a null image with errorCode; crop receives the
    // engine's crop rectangle (stored rows).
    QImage runStitch(const QStringList &paths, RECT *crop, int *errorCode);
    // The stitched picture cut to the crop rectangle. It shares the stitched
    // picture's pixels, read-only: a change to it makes a copy of its own.
    QImage croppedImage() const;

    // The frames of the neighbour pairs from the engine owner's pair rectangles.
    void buildFrameRects();
    // The engine's control points for frame i: 0 when the pair can be fine-tuned.
    int pairIndex(int frame, bool vertical);
    // The seam of each frame from the engine owner's outlines.
    void buildFrameOutlines();
    // The request for fine-tuning frame i, with the engine's three control
    // points; the code of the engine's answer.
    int prepareFinetune(int frame, PanoFinetuneRequest *out);
    // Re-fits the request's pair from its points and re-blends (run by the
    // fine-tune thread): the new picture, which replaces the state's, or a
    // null image when the engine refused or failed; the state then keeps
    // the picture, crop and frames it had.
    QImage runFinetune(const PanoFinetuneRequest &request);

    // The seam-edit preview of a pair, through the engine owner (see
    // IQPanoramaEngine::renderPair); null without one.
    QImage renderPair(
        PanoCell cell, bool horizontal, const PanoPointTriple &edit, bool &changed, std::uint16_t *outline);

    const QImage &image() const { return m_image; }
    void setImage(const QImage &image) { m_image = image; }
    QRect cropRect() const { return m_cropRect; }
    const QList<PanoPairFrame> &frameRects() const { return m_frameRects; }
    const QList<PanoPairOutline> &frameOutlines() const { return m_frameOutlines; }
    void setFrameOutlines(const QList<PanoPairOutline> &outlines) { m_frameOutlines = outlines; }
    const QStringList &sourcePaths() const { return m_sourcePaths; }
    const QStringList &arrangedPaths() const { return m_arrangedPaths; }

private:
    // The engine cell of the upper or left photo of frame i.
    bool frameCell(int frame, bool vertical, PanoCell *cell) const;
    void clearResults();

    std::unique_ptr<IQPanoramaEngine> m_engine;
    QImage m_image;
    QList<PanoPairFrame> m_frameRects;
    QList<PanoPairOutline> m_frameOutlines;
    QRect m_cropRect;
    QStringList m_sourcePaths;
    QStringList m_arrangedPaths;
};
