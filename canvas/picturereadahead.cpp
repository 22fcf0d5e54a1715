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

std::atomic<PictureReadAhead::MemoryCheck> memoryCheck { &zt::fitsInAvailableMemory };

// What decoding a picture's photo allocates, from the header of the first of
// its files that tells its size; 0 when none does (the decode fails then).
std::int64_t expectedBytes(const QStringList &files)
{
    for (const QString &path : files) {
        ImageFileReader file(path);
        QImageReader &reader = file.reader();
        if (!reader.device())
            continue;
        const QSize size = reader.size();
        if (!size.isValid())
            continue;
        const QImage::Format format = reader.imageFormat();
        const int bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
        return std::int64_t(size.width()) * size.height() * (std::max(bits, 32) / 8);
    }
    return 0;
}

} // namespace

// Shared with the decodes, which may outlive the reader.
struct PictureReadAhead::State
{
    explicit State(QList<QStringList> list)
        : sources(std::move(list))
        , photos(std::size_t(sources.size()))
        , decoded(std::size_t(sources.size()), false)
    {
    }

    void decode(int index);

    const QList<QStringList> sources;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<PictureContent::Source> photos;
    std::vector<bool> decoded;
    // Bytes the decodes under way are allocating; the available memory the
    // system reports does not show all of them yet.
    std::int64_t reserved = 0;
    int decoding = 0;
};

void PictureReadAhead::State::decode(int index)
{
    const QStringList &files = sources.at(index);
    const std::int64_t bytes = expectedBytes(files);
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return decoding == 0 || memoryCheck.load()(reserved + bytes); });
        ++decoding;
        reserved += bytes;
    }
    PictureContent::Source photo = PictureContent::decodeSource(files);
    {
        std::lock_guard lock(mutex);
        --decoding;
        reserved -= bytes;
        photos[std::size_t(index)] = std::move(photo);
        decoded[std::size_t(index)] = true;
    }
    changed.notify_all();
}

PictureReadAhead::PictureReadAhead(QList<QStringList> sources)
    : m_state(std::make_shared<State>(std::move(sources)))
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

void PictureReadAhead::setMemoryCheck(MemoryCheck check)
{
    memoryCheck = check ? check : &zt::fitsInAvailableMemory;
}
