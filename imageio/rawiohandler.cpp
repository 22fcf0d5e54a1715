#include "rawiohandler.h"

#include "rawdevicestream.h"

#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QSize>
#include <QTransform>
#include <QVariant>

#include <libraw/libraw.h>

#include <algorithm>

Q_LOGGING_CATEGORY(lcRaw, "zt.imageio.raw")

namespace {

// LibRaw with a look at the internals that decide how a preview is unpacked.
class GuardedLibRaw : public LibRaw
{
public:
    GuardedLibRaw()
        : LibRaw(0)
    {
    }

    // LibRaw's own loader for 16-bit and layered bitmap previews sizes its
    // buffer from the sensor image, not from the preview, and writes past its
    // end when a (crafted) preview is larger than the sensor image.
    bool previewOverrunsLoader() const
    {
        const libraw_thumbnail_t &thumb = imgdata.thumbnail;
        const libraw_image_sizes_t &sizes = imgdata.sizes;
        return thumb_load_raw && (thumb.twidth > sizes.width || thumb.theight > sizes.height);
    }

    // That same loader develops the preview like sensor data, turned upright
    // already; JPEG and 8-bit previews come as stored.
    bool previewComesTurned() const { return thumb_load_raw != nullptr; }
};

// The size a decoded (and turned) preview is delivered at for a request. The
// request was worked out from the developed image's size, whose shape the
// preview need not share (Fuji's rotated sensors report a nearly square size
// for a 4:3 preview), so the preview is fitted into the request keeping its
// own shape; a difference of a pixel from rounding still gives the request.
QSize previewSize(const QSize &preview, const QSize &target)
{
    const QSize fitted = preview.scaled(target, Qt::KeepAspectRatio);
    if (qAbs(fitted.width() - target.width()) <= 1 && qAbs(fitted.height() - target.height()) <= 1)
        return target;
    return fitted.expandedTo(QSize(1, 1));
}

struct ProcessedImageFree
{
    void operator()(libraw_processed_image_t *image) const { LibRaw::dcraw_clear_mem(image); }
};
using ProcessedImagePtr = std::unique_ptr<libraw_processed_image_t, ProcessedImageFree>;

// LibRaw's flip values: 3 upside down, 5 turned left, 6 turned right. LibRaw
// turns developed images itself; most previews come as stored, so they are
// turned here before any scaling, or a portrait preview would be squeezed into
// landscape.
QImage turnedByFlip(const QImage &picture, int flip)
{
    qreal degrees = 0;
    if (flip == 3)
        degrees = 180;
    else if (flip == 5)
        degrees = -90;
    else if (flip == 6)
        degrees = 90;
    if (degrees == 0)
        return picture;
    QTransform turn;
    turn.rotate(degrees, Qt::ZAxis);
    return picture.transformed(turn, Qt::FastTransformation);
}

// An interleaved 8-bit bitmap from LibRaw as an opaque RGB32 picture. Three
// colours are red, green, blue; any other count is read as grey from the first
// sample. LibRaw renders 8 bits per sample here; anything else is refused
// rather than misread.
QImage bitmapToImage(const libraw_processed_image_t &bitmap)
{
    const int width = bitmap.width;
    const int height = bitmap.height;
    if (width <= 0 || height <= 0 || bitmap.colors <= 0 || bitmap.bits != 8)
        return {};
    const qsizetype pixelBytes = bitmap.colors;
    const qsizetype rowBytes = pixelBytes * width;
    if (qsizetype(bitmap.data_size) < rowBytes * height)
        return {};

    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const uchar *src = bitmap.data + rowBytes * y;
        auto *dst = reinterpret_cast<QRgb *>(picture.scanLine(y));
        if (bitmap.colors == 3) {
            for (int x = 0; x < width; ++x, src += 3)
                dst[x] = qRgb(src[0], src[1], src[2]);
        } else {
            for (int x = 0; x < width; ++x, src += pixelBytes)
                dst[x] = qRgb(src[0], src[0], src[0]);
        }
    }
    return picture;
}

// Whether the first bytes are the header of a camera format the plugin is named
// for. LibRaw needs the whole file in memory to try one, so anything else is
// refused from these bytes alone. The headers:
// - TIFF containers (DNG, NEF, NRW, CR2, ARW, SR2, SRF, PEF and others) in
//   either byte order, with the makers' own magic numbers in place of 42:
//   Olympus "RO" and "RS" (ORF), Panasonic 0x55 (RW2, RAW);
// - Canon CRW: a little-endian heap whose type is "HEAPCCDR";
// - Canon CR3: an ISO media file of brand "crx ";
// - Fuji RAF "FUJIFILM", Minolta MRW "\0MRM", Sigma X3F "FOVb".
bool hasCameraHeader(const QByteArray &head)
{
    if (head.size() < 16)
        return false;
    if (head.startsWith("II")) {
        const QByteArray magic = head.mid(2, 2);
        if (magic == QByteArray("*\0", 2) || magic == "RO" || magic == "RS" || magic == QByteArray("U\0", 2))
            return true;
        return head.mid(6, 8) == "HEAPCCDR";
    }
    if (head.startsWith("MM"))
        return head.mid(2, 2) == QByteArray("\0*", 2) || head.mid(2, 2) == "OR";
    return head.mid(4, 8) == "ftypcrx " || head.startsWith("FUJIFILM") || head.startsWith(QByteArray("\0MRM", 4))
        || head.startsWith("FOVb");
}

// Whether the device, read from its start, holds a camera file, peeking at the
// header only; the device's position is left as it was.
bool deviceHasCameraHeader(QIODevice *device)
{
    if (!device || device->isSequential() || !device->isReadable())
        return false;
    const qint64 position = device->pos();
    if (position != 0 && !device->seek(0))
        return false;
    const bool camera = hasCameraHeader(device->peek(16));
    if (position != 0)
        device->seek(position);
    return camera;
}

// A file larger than every picture a reader of the process may allocate is
// refused before its bytes are read (0 means no bound).
bool exceedsAllocationLimit(const QIODevice *device)
{
    const qint64 limitMb = QImageReader::allocationLimit();
    return limitMb > 0 && device->size() > limitMb * 1024 * 1024;
}

} // namespace

class RawIOHandlerPrivate
{
public:
    explicit RawIOHandlerPrivate(RawIOHandler *owner)
        : q(owner)
    {
    }

    bool load(QIODevice *device);
    bool open();
    bool decode(const QSize &target, QImage *image);
    bool sensorDataMissing() const;
    static void noteDataError(void *data, const char *file, int offset);

    // Declared so that teardown runs raw, then stream: LibRaw reads the
    // stream, which holds the file's bytes.
    std::unique_ptr<RawDeviceStream> stream;
    std::unique_ptr<GuardedLibRaw> raw;
    QSize defaultSize { -1, -1 };
    QSize scaledSize { -1, -1 };
    RawIOHandler *q = nullptr;
    // LibRaw counts damaged or missing sensor data through this hook instead of
    // failing; a picture decoded from such data is garbage.
    int dataErrors = 0;
    // LibRaw unpacks once per open; a further read reopens the kept stream.
    bool decodedOnce = false;
    // The device whose content LibRaw could not open; compared, never used.
    const QIODevice *refusedDevice = nullptr;
};

bool RawIOHandlerPrivate::open()
{
    stream->seek(0, SEEK_SET);
    if (!raw) {
        raw = std::make_unique<GuardedLibRaw>();
        libraw_output_params_t &params = raw->imgdata.params;
        params.four_color_rgb = 1;
        params.use_camera_wb = 1;
        params.use_camera_matrix = 1;
        params.output_color = 1;
        params.output_tiff = 0;
        params.use_fuji_rotate = 1;
        params.green_matching = 1;
        raw->set_dataerror_handler(&RawIOHandlerPrivate::noteDataError, this);
    }
    dataErrors = 0;
    return raw->open_datastream(stream.get()) == LIBRAW_SUCCESS;
}

void RawIOHandlerPrivate::noteDataError(void *data, const char *, int)
{
    ++static_cast<RawIOHandlerPrivate *>(data)->dataErrors;
}

bool RawIOHandlerPrivate::load(QIODevice *device)
{
    if (!device || device->isSequential())
        return false;
    const qint64 position = device->pos();
    if (!device->seek(0))
        return false;
    if (raw)
        return true;
    // A size question and the read each load; a file that failed once is not
    // read again.
    if (device == refusedDevice || exceedsAllocationLimit(device) || !hasCameraHeader(device->peek(16))) {
        device->seek(position);
        return false;
    }

    const qint64 size = device->size();
    if (size > 0)
        stream = std::make_unique<RawDeviceStream>(device, size);
    if (!stream || !open()) {
        device->seek(position);
        raw.reset();
        stream.reset();
        refusedDevice = device;
        return false;
    }

    const libraw_image_sizes_t &sizes = raw->imgdata.sizes;
    defaultSize = QSize(sizes.width, sizes.height);
    if (sizes.flip == 5 || sizes.flip == 6)
        defaultSize.transpose();
    return true;
}

// Even the most compact coding LibRaw knows needs more than a byte per 1024
// sensor pixels; a file that gave less has lost its sensor data.
bool RawIOHandlerPrivate::sensorDataMissing() const
{
    const libraw_image_sizes_t &sizes = raw->imgdata.sizes;
    return stream->delivered < qint64(sizes.raw_width) * sizes.raw_height / 1024;
}

bool RawIOHandlerPrivate::decode(const QSize &target, QImage *image)
{
    if (decodedOnce) {
        raw->recycle();
        if (!open())
            return false;
    }
    decodedOnce = true;

    const libraw_thumbnail_t &thumbnail = raw->imgdata.thumbnail;
    const bool usePreview = thumbnail.twidth > target.width() || thumbnail.theight > target.height();
    ProcessedImagePtr processed;
    int error = LIBRAW_SUCCESS;
    if (usePreview) {
        qCDebug(lcRaw, "Using thumbnail");
        if (raw->previewOverrunsLoader() || raw->unpack_thumb() != LIBRAW_SUCCESS)
            return false;
        processed.reset(raw->dcraw_make_mem_thumb(&error));
    } else {
        qCDebug(lcRaw, "Decoding raw data");
        stream->delivered = 0;
        if (raw->unpack() != LIBRAW_SUCCESS || dataErrors > 0 || sensorDataMissing())
            return false;
        if (raw->dcraw_process() != LIBRAW_SUCCESS || dataErrors > 0)
            return false;
        processed.reset(raw->dcraw_make_mem_image(&error));
    }
    if (!processed || error != LIBRAW_SUCCESS)
        return false;

    QImage picture;
    if (processed->type == LIBRAW_IMAGE_JPEG) {
        if (!picture.loadFromData(processed->data, qsizetype(processed->data_size), "JPEG"))
            return false;
    } else {
        picture = bitmapToImage(*processed);
        if (picture.isNull())
            return false;
    }
    if (usePreview && !raw->previewComesTurned())
        picture = turnedByFlip(picture, raw->imgdata.sizes.flip);

    const QSize size = usePreview ? previewSize(picture.size(), target) : target;
    *image = picture.size() == size ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return !image->isNull();
}

RawIOHandler::RawIOHandler()
    : d(std::make_unique<RawIOHandlerPrivate>(this))
{
}

RawIOHandler::~RawIOHandler() = default;

bool RawIOHandler::probe(QIODevice *device)
{
    return deviceHasCameraHeader(device);
}

bool RawIOHandler::canRead() const
{
    if (!probe(device()))
        return false;
    setFormat("raw");
    return true;
}

bool RawIOHandler::read(QImage *image)
{
    if (!image || !d->load(device()))
        return false;
    // A requested size with an empty side would yield no picture at all; such a
    // request falls back to the full size.
    const QSize target = d->scaledSize.width() > 0 && d->scaledSize.height() > 0 ? d->scaledSize : d->defaultSize;
    return d->decode(target, image);
}

bool RawIOHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ScaledSize || option == ImageFormat;
}

void RawIOHandler::setOption(ImageOption option, const QVariant &value)
{
    if (option == ScaledSize)
        d->scaledSize = value.toSize();
}

QVariant RawIOHandler::option(ImageOption option) const
{
    switch (option) {
    case Size:
        d->load(device());
        return d->defaultSize;
    case ScaledSize:
        return d->scaledSize;
    case ImageFormat:
        return int(QImage::Format_RGB32);
    default:
        return {};
    }
}
