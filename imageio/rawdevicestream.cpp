/*
 * Fills a buffer from the device block by block and lets LibRaw's memory stream parse it. The
 * overrides work out how far the base class may look from the current position, have load() fetch
 * that range, then delegate. The base class holds a bare pointer to the buffer, so m_storage must
 * not be resized or reallocated after construction.
 */
#include "rawdevicestream.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

RawDeviceStream::RawDeviceStream(QIODevice *device, qint64 size)
    : RawDeviceStream(device, QByteArray(qsizetype(size), Qt::Uninitialized))
{
}

// The storage is handed to the base class before it moves into the member;
// moving a QByteArray keeps its data where it is.
RawDeviceStream::RawDeviceStream(QIODevice *device, QByteArray storage)
    : LibRaw_buffer_datastream(storage.data(), size_t(storage.size()))
    , m_device(device)
    , m_storage(std::move(storage))
    , m_loaded(size_t((m_storage.size() >> BlockShift) + 1), false)
{
}

void RawDeviceStream::load(qint64 position, qint64 length)
{
    const qint64 total = m_storage.size();
    const qint64 end = std::min(total, position + length);
    if (position < 0 || position >= end)
        return;
    // Runs of blocks not yet loaded, each read in one go.
    qint64 block = position >> BlockShift;
    // Uses the last byte, not the end, so a range stopping on a block boundary does not pull in
    // the next block. Position 300000 with length 600000 covers blocks 1 to 3; if 2 is loaded
    // already, 1 and 3 are read separately.
    const qint64 lastBlock = (end - 1) >> BlockShift;
    while (block <= lastBlock) {
        if (m_loaded[size_t(block)]) {
            ++block;
            continue;
        }
        qint64 runEnd = block + 1;
        while (runEnd <= lastBlock && !m_loaded[size_t(runEnd)])
            ++runEnd;
        const qint64 from = block << BlockShift;
        const qint64 to = std::min(total, runEnd << BlockShift);
        char *target = m_storage.data() + from;
        qint64 got = 0;
        if (m_device->seek(from)) {
            while (got < to - from) {
                const qint64 read = m_device->read(target + got, to - from - got);
                if (read <= 0)
                    break;
                got += read;
            }
        }
        // The buffer starts uninitialized, so whatever could not be read is zeroed. Its blocks
        // still count as loaded and are not tried again.
        std::memset(target + got, 0, size_t(to - from - got));
        std::fill(m_loaded.begin() + block, m_loaded.begin() + runEnd, true);
        block = runEnd;
    }
}

int RawDeviceStream::read(void *ptr, size_t size, size_t count)
{
    load(tell(), qint64(size) * qint64(count));
    const int items = LibRaw_buffer_datastream::read(ptr, size, count);
    if (items > 0)
        delivered += qint64(items) * qint64(size);
    return items;
}

int RawDeviceStream::get_char()
{
    // Called byte by byte, so load() is entered only for a missing block.
    const INT64 position = LibRaw_buffer_datastream::tell();
    if (position >= 0 && position < m_storage.size() && !isLoaded(position))
        load(position, 1);
    const int c = LibRaw_buffer_datastream::get_char();
    if (c >= 0)
        ++delivered;
    return c;
}

char *RawDeviceStream::gets(char *line, int size)
{
    load(tell(), size);
    return LibRaw_buffer_datastream::gets(line, size);
}

// The number is parsed straight from the buffer, however far its digits run;
// no field of a camera file is longer than this.
int RawDeviceStream::scanf_one(const char *format, void *value)
{
    load(tell(), 4096);
    return LibRaw_buffer_datastream::scanf_one(format, value);
}

int RawDeviceStream::jpeg_src(void *jpegData)
{
    // The position may lie past the end, hence the 0. All of the rest is counted as delivered,
    // since the decoder takes it without going through read().
    const qint64 rest = std::max<qint64>(0, size() - tell());
    load(tell(), rest);
    delivered += rest;
    return LibRaw_buffer_datastream::jpeg_src(jpegData);
}

void *RawDeviceStream::make_jas_stream()
{
    load(tell(), std::max<qint64>(0, size() - tell()));
    return LibRaw_buffer_datastream::make_jas_stream();
}
