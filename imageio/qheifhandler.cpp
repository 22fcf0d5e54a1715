/*
 * Decodes HEIF images into QImages and encodes a QImage as an HEVC file, with libheif doing the
 * codec work. Reading, sizing, counting and jumping share readState, which loadContext() fills
 * from the device; its currentIndex picks the image that read() and option() look at, and after
 * loading it moves only through jumpToImage(). read() prefers a covering thumbnail, falls back to
 * the image itself, and scales last. write() builds a context of its own and leaves readState
 * alone.
 */
#include "qheifhandler.h"

#include <QIODevice>
#include <QImage>
#include <QLoggingCategory>
#include <QSize>
#include <QVariant>

#include <libheif/heif.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

Q_LOGGING_CATEGORY(lcHeif, "zt.imageio.heif")

// The loaded file. libheif reads straight from fileData, so it must outlive the
// context; members are destroyed in reverse order, context first.
struct HeifReadState
{
    QByteArray fileData;
    std::shared_ptr<heif_context> context;
    // The order of this list is the image numbering callers see; the ids themselves are libheif's
    // and need not be consecutive.
    std::vector<heif_item_id> topLevelIds;
    // A position in topLevelIds, not an id. loadContext() and jumpToImage() keep it in range,
    // because read() and option() index with it unchecked.
    int currentIndex = 0;
};

namespace {

// These deleters let unique_ptr give libheif objects back on every early return. unique_ptr skips
// its deleter for null, so the null left by a failed call can be wrapped as well.
struct HandleRelease
{
    void operator()(heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease
{
    void operator()(heif_image *image) const { heif_image_release(image); }
};
struct EncoderRelease
{
    void operator()(heif_encoder *encoder) const { heif_encoder_release(encoder); }
};
struct ContextFree
{
    void operator()(heif_context *context) const { heif_context_free(context); }
};
using HandlePtr = std::unique_ptr<heif_image_handle, HandleRelease>;
using ImagePtr = std::unique_ptr<heif_image, ImageRelease>;
using EncoderPtr = std::unique_ptr<heif_encoder, EncoderRelease>;
using ContextPtr = std::unique_ptr<heif_context, ContextFree>;

// libheif leaves message null on some success paths; never hand null to "%s".
const char *errorText(const heif_error &error)
{
    return error.message ? error.message : "";
}

// QImage cleanup function: the decoded plane is the QImage's memory, so the
// libheif image lives until the last QImage sharing it goes away.
void releaseHeifImage(void *image)
{
    heif_image_release(static_cast<heif_image *>(image));
}

// Passes libheif's finished bytes on to the QIODevice that write() hands over as userData. The
// messages are string literals, so the returned pointers stay valid after the call.
heif_error heifWriteCallback(heif_context *, const void *data, size_t size, void *userData)
{
    // QIODevice counts in signed 64 bits: a size of 2^63 or more would turn negative in the cast
    // below.
    if (static_cast<qint64>(size) < 0)
        return { heif_error_Encoding_error, heif_suberror_Cannot_write_output_data, "size too big" };
    auto *device = static_cast<QIODevice *>(userData);
    const qint64 written = device->write(static_cast<const char *>(data), static_cast<qint64>(size));
    // Catches both the -1 of a failed write and a device that took only part of the data.
    if (written != static_cast<qint64>(size))
        return { heif_error_Encoding_error, heif_suberror_Cannot_write_output_data, "not all data written" };
    return { heif_error_Ok, heif_suberror_Unspecified, "ok" };
}

// Whether a thumbnail shows the whole image the same way up: its shape (both
// sizes are as displayed, after libheif's turns and mirrors) matches the
// image's within 2 %, or within the pixel its rounding may cost.
bool sameShape(const QSize &thumbnail, const QSize &image)
{
    // Without this an empty thumbnail would pass: 0 x 0 gives a difference of 0, which satisfies
    // both tests below.
    if (thumbnail.isEmpty() || image.isEmpty())
        return false;
    // |tw / th - iw / ih| relative to iw / ih, kept in integers.
    const qint64 difference
        = qAbs(qint64(thumbnail.width()) * image.height() - qint64(thumbnail.height()) * image.width());
    // One pixel of thumbnail height changes the difference by image.width(), hence the second
    // test. For a 3000 x 2000 image, a 20 x 13 thumbnail differs by 40000 - 39000 = 1000: 50000
    // exceeds 39000, but 1000 is within 3000, so it matches. A 320 x 240 one differs by 80000 and
    // fails both.
    return difference * 50 <= qint64(thumbnail.height()) * image.width() || difference <= image.width();
}

// The smallest thumbnail of the image that covers the requested size and
// shows the same picture; null when there is none.
HandlePtr coveringThumbnail(heif_image_handle *image, const QSize &request)
{
    const int count = heif_image_handle_get_number_of_thumbnails(image);
    if (count <= 0)
        return {};
    std::vector<heif_item_id> ids(static_cast<size_t>(count), 0);
    // The loop runs over the number of ids really written, not over the count asked for, so the
    // zeros the vector was filled with are not used as ids.
    const int listed = heif_image_handle_get_list_of_thumbnail_IDs(image, ids.data(), count);
    const QSize imageSize(heif_image_handle_get_width(image), heif_image_handle_get_height(image));

    HandlePtr best;
    QSize bestSize;
    for (int i = 0; i < listed; ++i) {
        heif_image_handle *rawThumbnail = nullptr;
        if (heif_image_handle_get_thumbnail(image, ids[static_cast<size_t>(i)], &rawThumbnail).code != heif_error_Ok)
            continue;
        // Owned from here on, so a thumbnail rejected below is released at the end of its turn.
        HandlePtr thumbnail(rawThumbnail);
        const QSize size(heif_image_handle_get_width(thumbnail.get()), heif_image_handle_get_height(thumbnail.get()));
        const bool covers = size.width() >= request.width() && size.height() >= request.height();
        if (!covers || !sameShape(size, imageSize))
            continue;
        // Compares areas in 64 bits and keeps the first of equals. For a request of 200 x 150 and
        // thumbnails of 160 x 120, 640 x 480 and 320 x 240, the first does not cover it, the
        // second is taken, and the third replaces and releases it.
        if (!best || qint64(size.width()) * size.height() < qint64(bestSize.width()) * bestSize.height()) {
            best = std::move(thumbnail);
            bestSize = size;
        }
    }
    return best;
}

} // namespace

// Constructor and destructor are defaulted here because unique_ptr needs the complete
// HeifReadState to delete it, and the header only declares that type.
QHeifHandler::QHeifHandler() = default;

QHeifHandler::~QHeifHandler() = default;

int QHeifHandler::detectHeifFormat(QIODevice *device)
{
    // An ISO media file opens with a four-byte box size, the box type "ftyp" at offset 4 and the
    // major brand at offset 8, so twelve bytes are enough.
    const QByteArray header = device->peek(12);
    if (header.size() < 12)
        return 0;
    if (header.mid(4, 4) != "ftyp")
        return 0;
    // Only the major brand decides; "avif" and other ISO media files are not ours.
    const QByteArray brand = header.mid(8, 4);
    if (brand == "mif1")
        return 1;
    if (brand == "msf1")
        return 2;
    if (brand == "heic" || brand == "heix")
        return 3;
    if (brand == "hevc" || brand == "hevx")
        return 4;
    return 0;
}

bool QHeifHandler::canRead() const
{
    if (!device())
        return false;
    // Indexed by the result of detectHeifFormat(), so the two must change together. Entry 0 is a
    // placeholder that the check below keeps from being used.
    static const char *const names[] = { nullptr, "heif", "heifs", "heic", "heics" };
    const int kind = detectHeifFormat(device());
    if (kind == 0)
        return false;
    // Name the detected kind so the reader reports it whatever the file is called.
    setFormat(names[kind]);
    return true;
}

void QHeifHandler::loadContext() const
{
    if (!device())
        return;
    if (readState) {
        qCDebug(lcHeif, "QHeifHandler::loadContext() fcontext already loaded");
        return;
    }

    // Reads from the device's current position to its end. An empty result stands for a read error
    // as well as for a device with nothing left.
    QByteArray fileData = device()->readAll();
    if (fileData.isEmpty()) {
        qCDebug(lcHeif, "QHeifHandler::loadContext() failed to read file data");
        return;
    }

    std::shared_ptr<heif_context> context(heif_context_alloc(), heif_context_free);
    if (!context) {
        qCDebug(lcHeif, "QHeifHandler::loadContext() failed to alloc context");
        return;
    }

    // The context keeps pointing into fileData after this call, so the bytes may be neither
    // changed nor freed while the context exists.
    heif_error error = heif_context_read_from_memory_without_copy(
        context.get(), fileData.constData(), static_cast<size_t>(fileData.size()), nullptr);
    if (error.code != heif_error_Ok) {
        qCDebug(lcHeif, "QHeifHandler::loadContext() failed to read context: %s", errorText(error));
        return;
    }

    const int count = heif_context_get_number_of_top_level_images(context.get());
    // A negative count would become a huge size_t, so it is raised to 0. An empty list then fails
    // at the search for the primary image, which is why a loaded state holds at least one id.
    std::vector<heif_item_id> ids(static_cast<size_t>(std::max(count, 0)), 0);
    if (!ids.empty())
        heif_context_get_list_of_top_level_image_IDs(context.get(), ids.data(), count);

    heif_item_id primary = 0;
    error = heif_context_get_primary_image_ID(context.get(), &primary);
    if (error.code != heif_error_Ok) {
        qCDebug(lcHeif, "QHeifHandler::loadContext() failed to get primary ID: %s", errorText(error));
        return;
    }

    // The file's primary image is the starting point, and it need not come first: with ids 10, 11,
    // 12 and primary 11, currentIndex starts at 1.
    const auto found = std::find(ids.begin(), ids.end(), primary);
    if (found == ids.end()) {
        qCDebug(lcHeif, "QHeifHandler::loadContext() primary image not found in id list");
        return;
    }

    auto state = std::make_unique<HeifReadState>();
    // Worked out before ids is moved from, since the subtraction needs its begin().
    state->currentIndex = static_cast<int>(found - ids.begin());
    // Moving a QByteArray hands over its heap buffer without relocating it, so the pointer given
    // to the context stays valid.
    state->fileData = std::move(fileData);
    state->context = std::move(context);
    state->topLevelIds = std::move(ids);
    // Published only once every step has succeeded, so the other methods need to test readState
    // for null and nothing more.
    readState = std::move(state);
}

bool QHeifHandler::read(QImage *image)
{
    if (!image) {
        qCWarning(lcHeif, "QHeifHandler::read() QImage to read into is null");
        return false;
    }
    loadContext();
    if (!readState) {
        qCWarning(lcHeif, "QHeifHandler::read() failed to create context");
        return false;
    }

    // Reading does not advance currentIndex; a second read() returns the same image unless a jump
    // comes between.
    heif_image_handle *rawHandle = nullptr;
    const heif_error error = heif_context_get_image_handle(
        readState->context.get(), readState->topLevelIds[static_cast<size_t>(readState->currentIndex)], &rawHandle);
    // Wrapped before the error test, so a handle is released whichever way the method returns.
    HandlePtr handle(rawHandle);
    if (error.code != heif_error_Ok || !handle) {
        qCDebug(lcHeif, "QHeifHandler::read() failed to get image handle: %s", errorText(error));
        return false;
    }

    // An unset QSize is -1 x -1, and a size with one empty side counts as no request either; both
    // give the image at its own size.
    const bool scaled = scaledSize.width() > 0 && scaledSize.height() > 0;
    QImage picture;
    // A thumbnail that fails to decode still leaves the image itself.
    if (scaled) {
        if (HandlePtr thumbnail = coveringThumbnail(handle.get(), scaledSize))
            decode(thumbnail.get(), &picture);
    }
    // Still null when no size was asked for, no thumbnail covered it, or the thumbnail failed, as
    // decode() assigns its result only at the very end. The scaling below ignores the aspect
    // ratio, so the result has exactly the requested size.
    if (picture.isNull() && !decode(handle.get(), &picture))
        return false;
    // Qt leaves the scaling to a handler that supports the scaled size.
    if (scaled && picture.size() != scaledSize)
        picture = picture.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    *image = picture;
    return !image->isNull();
}

bool QHeifHandler::decode(heif_image_handle *handle, QImage *image) const
{
    heif_image *rawImage = nullptr;
    // Asking for interleaved RGBA makes libheif convert from the file's own colour layout, so a
    // single plane holds the whole picture.
    const heif_error error
        = heif_decode_image(handle, &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr);
    ImagePtr decoded(rawImage);
    if (error.code != heif_error_Ok || !decoded) {
        qCDebug(lcHeif, "QHeifHandler::read() failed to decode image: %s", errorText(error));
        return false;
    }

    const int width = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    if (width < 0 || height < 0) {
        qCWarning(lcHeif, "QHeifHandler::read() invalid image size: %d x %d", width, height);
        return false;
    }

    int stride = 0;
    // The const plane selects QImage's read-only constructor: code that later modifies the picture
    // gets a copy of the pixels instead of writing into libheif's memory. The stride goes along
    // because rows may be padded beyond width times the pixel size.
    const uint8_t *plane = heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    if (!plane) {
        qCWarning(lcHeif, "QHeifHandler::read() pixel data not found");
        return false;
    }
    if (stride <= 0) {
        qCWarning(lcHeif, "QHeifHandler::read() invalid stride: %d", stride);
        return false;
    }

    // The format must match the plane's bytes per pixel, three or four; a wrong one would shift
    // colours along each row.
    const QImage::Format format = heif_image_get_chroma_format(decoded.get()) == heif_chroma_interleaved_RGB
        ? QImage::Format_RGB888
        : QImage::Format_RGBA8888;
    // The QImage takes over the libheif image: no copy of the pixels.
    *image = QImage(plane, width, height, stride, format, releaseHeifImage, decoded.release());
    return true;
}

bool QHeifHandler::write(const QImage &image)
{
    QIODevice *out = device();
    if (!out) {
        qCWarning(lcHeif, "QHeifHandler::write() device null before write");
        return false;
    }
    if (image.isNull()) {
        qCWarning(lcHeif, "QHeifHandler::write() source image is null");
        return false;
    }

    // Brings every source format to four bytes per pixel in R, G, B, A order, the layout of the
    // libheif image created below, so that rows can be copied as they are.
    const QImage source = image.convertToFormat(QImage::Format_RGBA8888);
    if (source.isNull() || source.width() < 0 || source.height() < 0) {
        qCWarning(lcHeif, "QHeifHandler::write() source image format conversion failed");
        return false;
    }
    const int width = source.width();
    const int height = source.height();

    heif_image *rawImage = nullptr;
    heif_error error = heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, &rawImage);
    ImagePtr dest(rawImage);
    if (error.code != heif_error_Ok || !dest) {
        qCWarning(lcHeif, "QHeifHandler::write() dest image creation failed: %s", errorText(error));
        return false;
    }

    // heif_image_create() reserves no pixel memory; the plane has to be added before its pointer
    // and stride can be fetched.
    error = heif_image_add_plane(dest.get(), heif_channel_interleaved, width, height, 32);
    if (error.code != heif_error_Ok) {
        qCDebug(lcHeif, "QHeifHandler::write() failed to add image plane: %s", errorText(error));
        return false;
    }

    int destStride = 0;
    uint8_t *plane = heif_image_get_plane(dest.get(), heif_channel_interleaved, &destStride);
    if (!plane) {
        qCWarning(lcHeif, "QHeifHandler::write() could not get libheif image plane");
        return false;
    }
    if (destStride <= 0) {
        qCWarning(lcHeif, "QHeifHandler::write() invalid destination stride: %d", destStride);
        return false;
    }

    const uchar *bits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    if (!bits) {
        qCWarning(lcHeif, "QHeifHandler::write() source image data is null");
        return false;
    }
    if (sourceStride <= 0) {
        qCWarning(lcHeif, "QHeifHandler::write() invalid source image stride: %d", int(sourceStride));
        return false;
    }
    // The copy below moves sourceStride bytes per row, so a shorter destination row would be
    // overrun, in the last row past the end of the plane.
    if (destStride < sourceStride) {
        qCWarning(lcHeif, "QHeifHandler::write() source line larger than destination");
        return false;
    }
    // Copies row by row because the strides may differ: a row 640 pixels wide has 2560 bytes, and
    // with a destination stride of 2624 the last 64 are left alone. The offset is computed in
    // qsizetype, as row times stride can exceed an int for large pictures.
    for (int row = 0; row < height; ++row)
        std::memcpy(plane + qsizetype(row) * destStride, source.constScanLine(row), size_t(sourceStride));

    heif_encoder *rawEncoder = nullptr;
    error = heif_context_get_encoder_for_format(nullptr, heif_compression_HEVC, &rawEncoder);
    EncoderPtr encoder(rawEncoder);
    if (error.code != heif_error_Ok || !encoder) {
        qCWarning(lcHeif, "QHeifHandler::write() failed to get encoder: %s", errorText(error));
        return false;
    }

    // setOption() admits only 0 to 100, so quality is in range here; it is 50 if nothing was set.
    error = heif_encoder_set_lossy_quality(encoder.get(), quality);
    if (error.code != heif_error_Ok) {
        qCWarning(lcHeif, "QHeifHandler::write() failed to set quality: %s", errorText(error));
        return false;
    }

    // A fresh context for the output; the file loaded for reading plays no part in it.
    ContextPtr context(heif_context_alloc());
    if (!context) {
        qCWarning(lcHeif, "QHeifHandler::write() failed to alloc context");
        return false;
    }

    // Encoding adds the image to the context. The handle is only checked and released, not needed
    // for writing.
    heif_image_handle *rawHandle = nullptr;
    error = heif_context_encode_image(context.get(), dest.get(), encoder.get(), nullptr, &rawHandle);
    HandlePtr handle(rawHandle);
    if (error.code != heif_error_Ok || !handle) {
        qCWarning(lcHeif, "QHeifHandler::write() failed to encode image: %s", errorText(error));
        return false;
    }

    heif_writer writer;
    writer.writer_api_version = 1;
    writer.write = heifWriteCallback;
    // The device is first written to here, so any failure up to this point leaves it untouched.
    error = heif_context_write(context.get(), &writer, out);
    if (error.code != heif_error_Ok) {
        qCWarning(lcHeif, "QHeifHandler::write() failed to write image: %s", errorText(error));
        return false;
    }
    return true;
}

bool QHeifHandler::supportsOption(ImageOption option) const
{
    // Answered before the device is looked at, so it holds even for a handler without one.
    if (option == Animation)
        return true;
    // The remaining options are offered on random-access devices only.
    if (!device() || device()->isSequential())
        return false;
    return option == Size || option == Quality || option == ScaledSize;
}

void QHeifHandler::setOption(ImageOption option, const QVariant &value)
{
    if (option == ScaledSize) {
        // Stored unchecked; read() ignores a size with an empty side, so passing an invalid QSize
        // turns scaling off again.
        scaledSize = value.toSize();
        return;
    }
    if (option != Quality)
        return;
    bool ok = false;
    const int requested = value.toInt(&ok);
    // Anything else keeps the earlier value. QImageWriter's -1 for "no quality chosen" therefore
    // leaves the default of 50.
    if (ok && requested >= 0 && requested <= 100)
        quality = requested;
}

QVariant QHeifHandler::option(ImageOption option) const
{
    if (!supportsOption(option))
        return {};
    // Answered from the member, before the file has to be loaded.
    if (option == ScaledSize)
        return scaledSize;
    loadContext();
    if (!readState) {
        qCDebug(lcHeif, "QHeifHandler::option() failed to create context");
        return {};
    }
    if (option != Size)
        return {};

    // The size belongs to the image at currentIndex, so it can change after a jump; a requested
    // scaled size does not affect it.
    heif_image_handle *rawHandle = nullptr;
    const heif_error error = heif_context_get_image_handle(
        readState->context.get(), readState->topLevelIds[static_cast<size_t>(readState->currentIndex)], &rawHandle);
    HandlePtr handle(rawHandle);
    if (error.code != heif_error_Ok || !handle) {
        qCDebug(lcHeif, "QHeifHandler::option() failed to get image handle: %s", errorText(error));
        return {};
    }
    return QSize(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
}

bool QHeifHandler::jumpToNextImage()
{
    loadContext();
    if (!readState) {
        qCDebug(lcHeif, "QHeifHandler::jumpToNextImage() failed to create context");
        return false;
    }
    // There is no wrap-around: on the last image the next number is out of range, so jumpToImage()
    // refuses it and the position stays.
    return jumpToImage(readState->currentIndex + 1);
}

bool QHeifHandler::jumpToImage(int imageNumber)
{
    loadContext();
    if (!readState) {
        qCDebug(lcHeif, "QHeifHandler::jumpToImage() failed to create context");
        return false;
    }
    // With three images, 0 to 2 are accepted, while -1 and 3 leave currentIndex as it was.
    if (imageNumber >= 0 && static_cast<size_t>(imageNumber) < readState->topLevelIds.size()) {
        readState->currentIndex = imageNumber;
        return true;
    }
    qCDebug(lcHeif, "QHeifHandler::jumpToImage() error %d", imageNumber);
    return false;
}

int QHeifHandler::loopCount() const
{
    // Qt reads -1 as looping forever.
    return -1;
}

int QHeifHandler::imageCount() const
{
    loadContext();
    if (!readState) {
        qCDebug(lcHeif, "QHeifHandler::imageCount() error");
        // A file that cannot be loaded counts as having no images.
        return 0;
    }
    return static_cast<int>(readState->topLevelIds.size());
}

int QHeifHandler::nextImageDelay() const
{
    // Milliseconds, the same for every image: ten images a second, whatever the file says.
    return 100;
}

int QHeifHandler::currentImageNumber() const
{
    // Unlike the other queries this one does not load the file, so it answers -1 until another
    // call has done so.
    if (!readState) {
        qCDebug(lcHeif, "QHeifHandler::currentImageNumber() error");
        return -1;
    }
    return readState->currentIndex;
}
