#pragma once

#include <QByteArray>

#include <libraw/libraw.h>

#include <vector>

class QIODevice;

// LibRaw's memory stream over a buffer the size of the device's content that
// is filled from the device as LibRaw reaches each part of it. Finding and
// reading an embedded preview touches the headers and the preview only, not
// the tens of megabytes of sensor data; developing still reads every byte of
// the device once. The buffer stays for the stream's life, so LibRaw may
// reopen the stream after recycling without reading the device again.
//
// It also counts the bytes it hands to LibRaw. Some loaders stop at the first
// unreadable tile of a cut file and still report success with a sensor buffer
// that was never written; the count shows that nothing was read.
class RawDeviceStream : public LibRaw_buffer_datastream
{
public:
    // A stream over the whole of the device, which must be random-access and
    // outlive the stream; nothing is read yet.
    RawDeviceStream(QIODevice *device, qint64 size);

    int read(void *ptr, size_t size, size_t count) override;
    int get_char() override;
    char *gets(char *line, int size) override;
    int scanf_one(const char *format, void *value) override;
    // Lossy previews and sensor data are handed to a decoder as the rest of the
    // buffer in one go.
    int jpeg_src(void *jpegData) override;
    void *make_jas_stream() override;

    // Bytes handed to LibRaw since the count was last set to 0.
    qint64 delivered = 0;

private:
    RawDeviceStream(QIODevice *device, QByteArray storage);
    // Makes sure the bytes [position, position + length) of the buffer hold
    // the device's bytes; what the device no longer has reads as zeros.
    void load(qint64 position, qint64 length);
    bool isLoaded(qint64 position) const { return m_loaded[size_t(position >> BlockShift)]; }

    static constexpr int BlockShift = 18; // blocks of 256 KiB

    QIODevice *m_device;
    QByteArray m_storage; // the base class reads it without a copy
    std::vector<bool> m_loaded;
};
