#include "picturereadahead.h"

#include "availablememory.h"
#include "imagefilereader.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

std::atomic<PictureReadAhead::MemorySource> memorySource { &zt::spareMemory };

} // namespace

// Shared with the decodes, which may outlive the reader.
struct PictureReadAhead::State
{
    State(QList<QStringList> list, std::int64_t bytes)
        : sources(std::move(list))
        , budget(bytes)
        , photos(std::size_t(sources.size()))
        , decoded(std::size_t(sources.size()), false)
    {
    }

    void decode(int index);
    // Whether a decode of `bytes` is let to start: when it fits beside what
    // is held, or else once no decode under way can give memory back.
    // Counts it as held when it is.
    bool admit(std::unique_lock<std::mutex> &lock, std::int64_t bytes);
    bool fits(std::int64_t bytes) const { return budget < 0 || bytes <= budget - held; }

    const QList<QStringList> sources;
    const std::int64_t budget;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<PictureContent::Source> photos;
    std::vector<bool> decoded;
    // The photos decoded, and what the decodes under way may allocate.
    std::int64_t held = 0;
    int decoding = 0;
    // The source whose first file is weighed next.
    int weighing = 0;
};

bool PictureReadAhead::State::admit(std::unique_lock<std::mutex> &lock, std::int64_t bytes)
{
    changed.wait(lock, [&] { return fits(bytes) || decoding == 0; });
    if (!fits(bytes))
        return false;
    held += bytes;
    ++decoding;
    return true;
}

void PictureReadAhead::State::decode(int index)
{
    PictureContent::Source photo;
    photo.files = sources.at(index);
    bool inTurn = true;
    for (int i = 0; i < photo.files.size() && photo.decoded < 0; ++i) {
        ImageFileReader file(photo.files.at(i));
        const std::int64_t bytes = file.decodeBytes();
        bool admitted = false;
        {
            std::unique_lock lock(mutex);
            if (inTurn)
                changed.wait(lock, [&] { return weighing == index; });
            // A file no reader takes is passed over without a decode.
            if (bytes >= 0) {
                admitted = admit(lock, bytes);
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
        {
            std::lock_guard lock(mutex);
            --decoding;
            held += (image.isNull() ? 0 : image.sizeInBytes()) - bytes;
        }
        changed.notify_all();
        if (!image.isNull()) {
            photo.image = std::move(image);
            photo.decoded = i;
            photo.noMemory = false;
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

PictureReadAhead::PictureReadAhead(QList<QStringList> sources)
    : m_state(std::make_shared<State>(std::move(sources), memorySource.load()()))
{
    startNext();
}

PictureReadAhead::~PictureReadAhead() = default;

PictureContent::Source PictureReadAhead::take()
{
    if (m_taken >= m_state->sources.size())
        return {};
    waitForNext();
    const auto index = std::size_t(m_taken++);
    PictureContent::Source photo;
    {
        std::lock_guard lock(m_state->mutex);
        photo = std::move(m_state->photos[index]);
    }
    startNext();
    return photo;
}

bool PictureReadAhead::nextReady() const
{
    if (m_taken >= m_state->sources.size())
        return true;
    std::lock_guard lock(m_state->mutex);
    return m_state->decoded[std::size_t(m_taken)];
}

void PictureReadAhead::waitForNext() const
{
    if (m_taken >= m_state->sources.size())
        return;
    const auto index = std::size_t(m_taken);
    std::unique_lock lock(m_state->mutex);
    m_state->changed.wait(lock, [&] { return bool(m_state->decoded[index]); });
}

void PictureReadAhead::startNext()
{
    QThreadPool *pool = workers();
    const int ahead = std::max(pool->maxThreadCount(), 1);
    while (m_started < m_state->sources.size() && m_started - m_taken < ahead) {
        pool->start([state = m_state, index = m_started] { state->decode(index); });
        ++m_started;
    }
}

QThreadPool *PictureReadAhead::workers()
{
    // Not the global pool: Qt's image code on the GUI thread (conversions
    // and smooth scaling of large pictures, as the items take their photos)
    // splits its work over that one and waits for it.
    static QThreadPool pool;
    return &pool;
}

void PictureReadAhead::setMemorySource(MemorySource source)
{
    memorySource = source ? source : &zt::spareMemory;
}
