#pragma once

// IQPanoramaEngine: the application's owner of one stitch engine. It installs
// the callback table, reads the photos once (at the reduced size the size
// option asks for) and keeps them, in the engine's own form, for its decode
// requests, checks them, runs the engine's calls in order and turns the
// engine's packed DIB into a QImage.
//
// Everything but cancel() runs on the worker thread of one stitch or
// fine-tune. cancel() may be called from any thread: the engine stops at its
// next progress report and the running call returns -1.

#include "panoapi.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The two failures of the application's own checks, besides the engine's codes.
enum IQPanoramaError {
    // The smallest photo has fewer than 40,000 pixels.
    PanoPhotosTooSmall = -7,
    // The photos differ in pixel size by more than a fifth.
    PanoPhotosDifferInSize = -8,
};

// The step a progress report belongs to: the engine restarts from 0 at each.
enum class IQPanoramaStep {
    Reading, // the owner reading the photos
    Levels, // the level pyramids
    Layout, // the order of the photos and the grid's shape
    Align, // registration
    Blend, // compositing
    Finetune, // re-fitting and re-blending one pair
};

class IQPanoramaEngine
{
public:
    // Told of every progress report, on the worker thread.
    using ProgressObserver = std::function<void(IQPanoramaStep step, unsigned percent)>;

    // Makes the engine for the style (the layout type) with its work folder.
    // The photos are read at the reduced size of sizeOption (0 full, 1 half,
    // 2 a quarter), so the engine itself works at its finest level.
    IQPanoramaEngine(int style, int sizeOption);
    virtual ~IQPanoramaEngine();
    IQPanoramaEngine(const IQPanoramaEngine &) = delete;
    IQPanoramaEngine &operator=(const IQPanoramaEngine &) = delete;

    // Reads the photos in order, at the reduced size, and keeps them for the
    // engine: their sizes, or -4 without an engine, -1001 (before any photo
    // is decoded) when the memory cannot hold their stitch, -3 for the first
    // photo that cannot be read, -1 when cancelled.
    int readPhotos(const QStringList &paths, std::vector<PanoImageSize> &sizes);
    // The whole stitch: reads and checks the photos, hands them to the
    // engine, arranges, aligns and blends them. The picture, or a null image
    // with errorCode: -4 when there is no engine (no work folder) or the
    // engine failed, -1001 when the memory cannot hold the photos' stitch,
    // -3 for a photo that cannot be read, -7 too small, -8 different sizes,
    // -5 no arrangement, -1 cancelled. arranged receives
    // the paths in the grid order found, crop the crop rectangle (stored rows).
    QImage loadAndStitch(const QStringList &paths, QStringList &arranged, RECT &crop, int &errorCode);

    // The memory a stitch of photos of these sizes (as read) holds at once:
    // each photo as kept for the engine, as much again for reading it and
    // for the engine's work beside it, and its level pyramid.
    static std::int64_t stitchBytes(const QList<QSize> &sizes);
    // The largest picture, as a square, that the reader's allocation limit
    // lets one decode make.
    static QSize largestDecode();

    // Whether photos of these sizes may be stitched; false with -7 (fewer
    // than 40,000 pixels) or -8 (short or long sides more than a fifth apart)
    // in *errorCode, or without a code when there are no sizes.
    static bool checkStitchInputs(const PanoImageSize *sizes, int count, int *errorCode);

    // The decode slot: the photo read for *path as a 24-bit bottom-up packed
    // DIB, -3 for a path that was not read. The block is this owner's, lent
    // to the engine until it hands it back through the release slot (which
    // leaves it to the owner) and freed with the owner: the engine only reads
    // a decoded photo and asks for each one several times.
    static int decodeImageCallback(const QString *path, PanoDibHandle *out, void *user);
    // A 24-bit bottom-up packed DIB as an ARGB32 picture; null when the DIB
    // is not such a picture or the memory cannot be had. With giveBackRows
    // the memory of the DIB's rows goes back to the system as they are used
    // up, for a DIB that is freed right after: its rows are lost.
    static QImage dibToQImage(PanoDibHandle dib, bool giveBackRows = false);

    // Appends the pair rectangles of the last output (stored rows, canvas-relative).
    void copyPairRects(QList<RECT> *out) const;
    // Three control points of the pair of `cell` with its lower (vertical)
    // or right neighbour, level-0 pixels of the photos as read, stored rows.
    int getControlPoints(PanoCell cell, bool vertical, PanoPointPair out[3]);

    // Re-fits the pair from three user point pairs (stored rows) and
    // re-blends: the new picture, or a null image with errorCode (the engine
    // keeps its previous state). crop receives the new crop rectangle.
    QImage finetune(const PanoPointPair points[3], PanoCell cell, bool vertical, RECT *crop, int &errorCode);

    // The seam-edit preview of a pair (the pair to the right, or below when
    // vertical): the seam rerouted through the edit's point, its new outline
    // in `outline` (room for the overlap's length along the seam plus 2
    // values), and the output picture with B drawn across it; a null image
    // when nothing changed or the engine failed. changed tells whether the
    // seam moves.
    QImage renderPair(
        PanoCell cell, bool horizontal, const PanoPointTriple &edit, bool &changed, std::uint16_t *outline);
    // Whether the edit would move the seam, without drawing: the engine's code.
    int checkPairEdit(PanoCell cell, bool horizontal, const PanoPointTriple &edit, bool &changed);

    // Stops the running and every later engine call of this owner with -1.
    void cancel() { m_cancel.store(true); }
    bool isCancelled() const { return m_cancel.load(); }
    // The percent of the last progress report.
    unsigned lastProgress() const { return m_lastProgress.load(); }
    // Set before a stitch or fine-tune starts.
    void setProgressObserver(ProgressObserver observer) { m_observer = std::move(observer); }

    PanoEngine *handle() const { return m_handle; }
    int style() const { return m_style; }
    int sizeOption() const { return m_sizeOption; }
    int cols() const { return m_cols; }
    int rows() const { return m_rows; }
    // The seam outlines of the last output, owned by the engine.
    int outlineCount() const { return m_outlineCount; }
    std::uint16_t *const *outlines() const { return m_outlines; }
    // The size of a photo as read (and handed to the engine); invalid for
    // a path that was not read.
    QSize photoSize(const QString &path) const { return m_photos.value(path).size; }

private:
    // A photo as read and kept for the engine: one 24-bit bottom-up packed
    // DIB in a heap block, and the picture's size.
    struct Photo
    {
        std::shared_ptr<std::uint8_t> block;
        QSize size;
    };

    static void progressCallback(unsigned percent, bool *cancel, void *user);
    void beginStep(IQPanoramaStep step);
    void report(IQPanoramaStep step, unsigned percent);
    // Reads one photo at the reduced size; null when it cannot be read.
    QImage readPicture(const QString &path) const;
    // What a photo's header tells before its decode: the size readPhoto
    // will give (invalid when the header does not tell), and whether the
    // decoder is held to it. A format that may name a small picture and
    // hold a larger one (an icon file's directory) is not: its decode may
    // take all the reader's allocation limit.
    struct Plan
    {
        QSize size;
        bool held = false;
    };
    // Reads one photo into the form kept for the engine; without a block
    // when it cannot be read, the memory cannot be had, or the picture is
    // not of the size planned.
    Photo readPhoto(const QString &path, const Plan &plan) const;
    // Reads the photos on as many threads as there are processors (at most
    // one per photo), in path order, as many at once as the memory planned
    // for the reading allows; a photo not read (unreadable, or not started
    // after an unreadable one or a cancel) has no block. The progress
    // reports come from the calling thread.
    std::vector<Photo> readPhotosInParallel(const QStringList &paths, const QList<Plan> &plans);
    Plan plannedSize(const QString &path) const;
    // The output DIB as a picture, released from the engine; -4 when it
    // cannot be turned into one.
    QImage takeOutput(PanoDibHandle out, int &errorCode);

    PanoEngine *m_handle = nullptr;
    RECT m_cropRect {};
    int m_pairRectCount = 0;
    RECT *m_pairRects = nullptr;
    int m_outlineCount = 0;
    std::uint16_t **m_outlines = nullptr;
    int m_style = 0;
    int m_sizeOption = 0;
    int m_cols = 0;
    int m_rows = 0;
    PanoCallbacks m_callbacks {};
    // The photos as read, keyed by path.
    QMap<QString, Photo> m_photos;

    std::atomic<bool> m_cancel { false };
    std::atomic<unsigned> m_lastProgress { 0 };
    IQPanoramaStep m_step = IQPanoramaStep::Reading;
    // The last percent reported in the step, to tell alignment from blending.
    unsigned m_stepPercent = 0;
    ProgressObserver m_observer;
};
