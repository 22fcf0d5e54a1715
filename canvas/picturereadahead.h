#pragma once

#include "picturecontent.h"

#include <QList>
#include <QSize>
#include <QStringList>

#include <cstdint>
#include <memory>

class QThreadPool;

// Decodes the photos of a project's pictures on worker threads while the
// canvas reads its items, which take them one by one in the order given.
//
// The pictures of one project share one memory budget: what the system had
// available when the reading began, measured once the threads that decode
// and render them run (under an address-space limit, the address space a
// thread reserves is not the photos'). Before a photo is decoded, what its
// picture will hold once shown is weighed together with what the pictures
// before it hold and those being decoded: the decoded photo
// (ImageFileReader::decodeBytes: the size its header declares, or the
// reader's allocation limit where a header may not tell), the working copy
// and mask its first render keeps (CPixmap::firstRenderBytes, for the effect
// records the project gives it) and the copy the screen is painted from.
// The buffers a render needs only while it runs are counted once for the
// whole project, as the renders run one after the other. A photo that does
// not fit is not decoded: its picture is left out, marked as such
// (Source::noMemory), and nothing is killed for memory. Photos are weighed in
// the order given, each once those before it have been, and one is refused
// only while no decode is running that could still give memory back (a
// photo that turns out unreadable or smaller than weighed does); so the
// photos that open are those that reading one after the other would fit,
// however the decodes interleave.
//
// Decodes run ahead of the reader by at most the worker count. Once the
// process is asked to terminate no decode starts and the reader is handed
// empty sources.
class PictureReadAhead
{
public:
    // One picture of a project.
    struct Picture
    {
        QStringList files; // as PictureContent::sourceFiles gives them
        PictureEffectList effects; // as PictureContent::effectRecords gives them
    };

    // Starts on the first photos of pictures.
    explicit PictureReadAhead(QList<Picture> pictures);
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
    // Returns once take() would return at once, or the process is asked to
    // terminate. Safe on any thread while the reader does not take
    // meanwhile.
    void waitForNext() const;

    // What a picture holds once shown, and what its first render needs
    // besides while it runs.
    struct Weight
    {
        std::int64_t held = 0;
        std::int64_t passing = 0;
    };
    // For a photo whose decode allocates `decodeBytes` for `pixels` pixels,
    // with an alpha channel when `alpha`, shown on a screen of `screen`
    // pixels with the effect records given.
    static Weight weigh(std::int64_t decodeBytes, std::int64_t pixels, bool alpha, const PictureEffectList &effects,
        const QSize &screen);
    // The screen the pictures are weighed for: the primary one, in device
    // pixels. GUI thread only.
    static QSize screenSize();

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
