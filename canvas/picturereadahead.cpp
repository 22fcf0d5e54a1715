#include "picturereadahead.h"

#include "cpixmap.h"
#include "screencopy.h"

#include "availablememory.h"
#include "filmparallel.h"
#include "imagefilereader.h"
#include "terminationrequest.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

std::atomic<PictureReadAhead::MemorySource> memorySource { &zt::spareMemory };

bool hasAlpha(QImage::Format format)
{
    return QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::UsesAlpha;
}

// Holds each thread that passes until as many as expected have passed, each
// having allocated once on its way.
class ThreadGate
{
public:
    void pass()
    {
        // Kept in a volatile so that the compiler cannot leave the pair out.
        void *volatile allocated = std::malloc(64);
        std::unique_lock lock(m_mutex);
        ++m_passed;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
        lock.unlock();
        std::free(allocated);
    }
    void openOnce(int expected)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_passed == expected; });
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_passed = 0;
    bool m_open = false;
};

// The budget of a project's photos, measured once every thread that decodes
// or renders them runs. A thread reserves address space for its stack and
// for the allocator's arena it first allocates in (some 70 MB together), and
// an arena stays when its thread ends, for the next thread to take: under an
// address-space limit, what the open's own threads would reserve while it
// runs is not the photos'. So each thread the pools can still give and each
// band thread of a render is started here, all at once so that each takes an
// arena of its own, before the budget is measured.
std::int64_t measuredBudget()
{
    const auto gate = std::make_shared<ThreadGate>();
    int started = 0;
    // A task holds its thread until the gate opens, so the next one is given
    // another thread, or none once all are busy.
    for (QThreadPool *pool : { PictureReadAhead::workers(), QThreadPool::globalInstance() })
        while (pool->tryStart([gate] { gate->pass(); }))
            ++started;
    std::vector<std::thread> bandThreads;
    // A picture's bands run on this many threads, one of them the caller's.
    const int bands = filmBandCount(1 << 16, 1 << 16);
    for (int i = 1; i < bands; ++i) {
        try {
            bandThreads.emplace_back([gate] { gate->pass(); });
        } catch (const std::system_error &) {
            break;
        }
        ++started;
    }
    gate->openOnce(started);
    for (std::thread &thread : bandThreads)
        thread.join();
    return memorySource.load()();
}

} // namespace

// Shared with the decodes, which may outlive the reader.
struct PictureReadAhead::State
{
    State(QList<Picture> list, std::int64_t bytes, const QSize &screenPixels)
        : pictures(std::move(list))
        , budget(bytes)
        , screen(screenPixels)
        , photos(std::size_t(pictures.size()))
        , decoded(std::size_t(pictures.size()), false)
    {
    }

    void decode(int index);
    // What the picture of the photo in file holds once shown, from the
    // file's header.
    Weight weighFile(ImageFileReader &file, std::int64_t decodeBytes, const PictureEffectList &effects) const;
    // Whether a decode is let to start: when what its picture holds fits
    // beside what is held, or else once no decode under way can give
    // memory back. Counts it as held when it is.
    bool admit(std::unique_lock<std::mutex> &lock, const Weight &weight);
    bool fits(const Weight &weight) const
    {
        return budget < 0 || held + weight.held + std::max(passing, weight.passing) <= budget;
    }

    const QList<Picture> pictures;
    const std::int64_t budget;
    const QSize screen;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<PictureContent::Source> photos;
    std::vector<bool> decoded;
    // What the pictures of the photos decoded and being decoded hold, and
    // the most one of their renders needs while it runs.
    std::int64_t held = 0;
    std::int64_t passing = 0;
    int decoding = 0;
    // The source whose first file is weighed next.
    int weighing = 0;
};

PictureReadAhead::Weight PictureReadAhead::State::weighFile(
    ImageFileReader &file, std::int64_t decodeBytes, const PictureEffectList &effects) const
{
    QImageReader &reader = file.reader();
    const QSize size = reader.size();
    if (size.isValid() && file.declaresItsPicture()) {
        return weigh(
            decodeBytes, std::int64_t(size.width()) * size.height(), hasAlpha(reader.imageFormat()), effects, screen);
    }
    // As large a picture as the decode may make, with an alpha channel.
    return weigh(decodeBytes, decodeBytes / 4, true, effects, screen);
}

bool PictureReadAhead::State::admit(std::unique_lock<std::mutex> &lock, const Weight &weight)
{
    changed.wait(lock, [&] { return fits(weight) || decoding == 0; });
    if (!fits(weight))
        return false;
    held += weight.held;
    passing = std::max(passing, weight.passing);
    ++decoding;
    return true;
}

void PictureReadAhead::State::decode(int index)
{
    PictureContent::Source photo;
    const Picture &picture = pictures.at(index);
    photo.files = picture.files;
    bool inTurn = true;
    for (int i = 0; i < photo.files.size() && photo.decoded < 0 && !zt::terminationRequested(); ++i) {
        ImageFileReader file(photo.files.at(i));
        const std::int64_t bytes = file.decodeBytes();
        // A file no reader takes is passed over without a decode.
        const Weight weight = bytes >= 0 ? weighFile(file, bytes, picture.effects) : Weight();
        bool admitted = false;
        {
            std::unique_lock lock(mutex);
            if (inTurn)
                changed.wait(lock, [&] { return weighing == index; });
            if (bytes >= 0) {
                admitted = admit(lock, weight);
                photo.noMemory = photo.noMemory || !admitted;
            }
            if (inTurn) {
                inTurn = false;
                ++weighing;
            }
        }
        changed.notify_all();
        if (!admitted)
            continue;
        QImage image = file.read();
        // What the picture holds now that its photo is known: a raster
        // pixmap has four bytes a pixel.
        const std::int64_t pixels = std::int64_t(image.width()) * image.height();
        const Weight made = image.isNull() ? Weight()
                                           : weigh(std::max<std::int64_t>(image.sizeInBytes(), 4 * pixels), pixels,
                                               image.hasAlphaChannel(), picture.effects, screen);
        {
            std::lock_guard lock(mutex);
            --decoding;
            held += made.held - weight.held;
        }
        changed.notify_all();
        if (!image.isNull()) {
            photo.image = std::move(image);
            photo.decoded = i;
            photo.noMemory = false;
        } else {
            photo.noMemory = photo.noMemory || file.ranOutOfMemory();
        }
    }
    {
        std::unique_lock lock(mutex);
        // A source without files passes its turn too.
        if (inTurn) {
            changed.wait(lock, [&] { return weighing == index; });
            ++weighing;
        }
        photos[std::size_t(index)] = std::move(photo);
        decoded[std::size_t(index)] = true;
    }
    changed.notify_all();
}

PictureReadAhead::PictureReadAhead(QList<Picture> pictures)
    : m_state(std::make_shared<State>(std::move(pictures), measuredBudget(), screenSize()))
{
    startNext();
}

PictureReadAhead::~PictureReadAhead() = default;

PictureContent::Source PictureReadAhead::take()
{
    if (m_taken >= m_state->pictures.size())
        return {};
    waitForNext();
    const auto index = std::size_t(m_taken++);
    PictureContent::Source photo;
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->decoded[index])
            photo = std::move(m_state->photos[index]);
    }
    startNext();
    return photo;
}

bool PictureReadAhead::nextReady() const
{
    if (m_taken >= m_state->pictures.size() || zt::terminationRequested())
        return true;
    std::lock_guard lock(m_state->mutex);
    return m_state->decoded[std::size_t(m_taken)];
}

void PictureReadAhead::waitForNext() const
{
    if (m_taken >= m_state->pictures.size())
        return;
    const auto index = std::size_t(m_taken);
    std::unique_lock lock(m_state->mutex);
    // The request to terminate comes from a signal handler, which cannot
    // wake the wait: it is looked for now and then.
    constexpr auto terminationPoll = std::chrono::milliseconds(100);
    while (!m_state->changed.wait_for(lock, terminationPoll, [&] { return bool(m_state->decoded[index]); }))
        if (zt::terminationRequested())
            return;
}

void PictureReadAhead::startNext()
{
    QThreadPool *pool = workers();
    const int ahead = std::max(pool->maxThreadCount(), 1);
    while (m_started < m_state->pictures.size() && m_started - m_taken < ahead) {
        pool->start([state = m_state, index = m_started] { state->decode(index); });
        ++m_started;
    }
}

QThreadPool *PictureReadAhead::workers()
{
    // Not the global pool: Qt's image code on the GUI thread (conversions
    // and smooth scaling of large pictures, as the items take their photos)
    // splits its work over that one and waits for it. Never destroyed: a
    // process asked to terminate does not wait at its exit for a decode
    // that is still running.
    static QThreadPool *const pool = new QThreadPool;
    return pool;
}

PictureReadAhead::Weight PictureReadAhead::weigh(
    std::int64_t decodeBytes, std::int64_t pixels, bool alpha, const PictureEffectList &effects, const QSize &screen)
{
    const CPixmap::RenderBytes render = CPixmap::firstRenderBytes(pixels, alpha, effects);
    return Weight { decodeBytes + render.kept + ScreenCopy::mostBytes(pixels, screen), render.passing };
}

QSize PictureReadAhead::screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() * screen->devicePixelRatio() : QSize();
}

void PictureReadAhead::setMemorySource(MemorySource source)
{
    memorySource = source ? source : &zt::spareMemory;
}
