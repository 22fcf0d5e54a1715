#pragma once

#include "picturecontent.h"

#include <QList>
#include <QStringList>

#include <cstdint>
#include <memory>

class QThreadPool;

// Decodes the photos of a project's pictures on worker threads while the
// canvas reads its items, which take them one by one in the order given.
//
// The photos of one project share one memory budget: what the system had
// available when the reading began. Before a photo is decoded, what its
// decode allocates (ImageFileReader::decodeBytes: the size its header
// declares, or the reader's allocation limit where a header may not tell) is
// weighed together with every photo already decoded and those being decoded.
// A photo that does not fit is not decoded: its picture is left out, marked
// as such (Source::noMemory), and nothing is killed for memory. Photos are
// weighed in the order given, each once those before it have been, and one
// is refused only while no decode is running that could still give memory
// back (a photo that turns out unreadable does); so the photos that open are
// those that reading one after the other would fit, however the decodes
// interleave.
//
// Decodes run ahead of the reader by at most the worker count.
class PictureReadAhead
{
public:
    // Starts on the first photos of sources (each the files of one picture,
    // as PictureContent::sourceFiles gives them).
    explicit PictureReadAhead(QList<QStringList> sources);
    // Decodes still running when the reader goes finish on their own; no
    // more start.
    ~PictureReadAhead();
    PictureReadAhead(const PictureReadAhead &) = delete;
    PictureReadAhead &operator=(const PictureReadAhead &) = delete;

    // The next picture's photo, in the order of the sources, once decoded;
    // a source without photo (or past the last) gives no decoded file.
    PictureContent::Source take();
    // Whether take() would return at once.
    bool nextReady() const;
    // Returns once take() would return at once. Safe on any thread while
    // the reader does not take meanwhile.
    void waitForNext() const;

    // The workers; their thread count bounds the decodes ahead of the
    // reader.
    static QThreadPool *workers();

    // The bytes the photos of a project may take together, -1 for no
    // bound: what zt::availableMemory() leaves beside the margin the rest
    // of the process keeps, unless a test puts another source in place
    // (null restores it).
    using MemorySource = std::int64_t (*)();
    static void setMemorySource(MemorySource source);

private:
    struct State;

    void startNext();

    std::shared_ptr<State> m_state;
    int m_taken = 0;
    int m_started = 0;
};
