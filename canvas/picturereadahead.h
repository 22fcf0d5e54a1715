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
// Decodes run ahead of the reader by at most the worker count, and one more
// starts only when the available memory holds it beside those still being
// decoded (one always may). So a project of many large photos holds no more
// pixels at any time than reading them one after the other: every photo
// decoded is one the reader is about to take, and taking it hands the pixels
// to the item.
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

    // Whether `bytes` more may be allocated now; zt::fitsInAvailableMemory
    // unless a test puts a smaller budget in place (null restores it).
    using MemoryCheck = bool (*)(std::int64_t bytes);
    static void setMemoryCheck(MemoryCheck check);

private:
    struct State;

    void startNext();

    std::shared_ptr<State> m_state;
    int m_taken = 0;
    int m_started = 0;
};
