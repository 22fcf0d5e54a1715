/*
 * Builds image files in memory for tests: a DNG put together from TIFF directories and strips, and
 * a HEIF encoded through libheif, along with a two-colour picture and a colour mean for checking
 * decoded results. makeDng fills maps of tags, measures them to find where things go, patches the
 * offsets into the maps and only then serialises them, so no entry may change size between
 * measuring and writing. makeHeif copies pictures into libheif images, encodes them into one
 * context and collects the file through a write callback. A missing encoder, a failed encode or a
 * failed write gives an empty QByteArray.
 */
#include "imagefixtures.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace fixtures {

namespace {

enum TiffType : quint16 { Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5, SRational = 10 };

struct Entry
{
    quint16 type = Long;
    // Number of values, not bytes: three shorts have count 3 and 6 bytes of data, and a rational
    // counts once per pair.
    quint32 count = 0;
    QByteArray data; // little-endian value bytes
};

// One image file directory; tags are written in ascending order as TIFF demands.
using Ifd = std::map<quint16, Entry>;

// Packs the values without gaps, little-endian whatever the host, to match the "II" header that
// makeDng writes.
QByteArray le16(const QList<quint16> &values)
{
    QByteArray out;
    for (quint16 v : values) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    }
    return out;
}

QByteArray le32(const QList<quint32> &values)
{
    QByteArray out;
    for (quint32 v : values) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    }
    return out;
}

void setShorts(Ifd &ifd, quint16 tag, const QList<quint16> &values)
{
    ifd[tag] = { Short, quint32(values.size()), le16(values) };
}

void setLongs(Ifd &ifd, quint16 tag, const QList<quint32> &values)
{
    // Assigning through operator[] replaces an entry that is already there; makeDng relies on this
    // to overwrite its placeholder offsets.
    ifd[tag] = { Long, quint32(values.size()), le32(values) };
}

void setAscii(Ifd &ifd, quint16 tag, const QByteArray &text)
{
    // TIFF counts the terminating NUL, so a text of 11 characters is stored with count 12.
    ifd[tag] = { Ascii, quint32(text.size() + 1), text + '\0' };
}

// Numerators and denominators alternate in pairs, so 18 numbers give a count of 9. Negative
// numbers keep their two's complement bits through the cast to quint32.
void setRationals(Ifd &ifd, quint16 tag, TiffType type, const QList<qint32> &pairs)
{
    QList<quint32> raw;
    for (qint32 v : pairs)
        raw.append(quint32(v));
    ifd[tag] = { quint16(type), quint32(pairs.size() / 2), le32(raw) };
}

// Byte and Ascii take the default. A wider type needs its own case, or ifdSize would count too few
// bytes and disagree with writeIfd, which goes by the length of the data.
int typeSize(quint16 type)
{
    switch (type) {
    case Short:
        return 2;
    case Long:
        return 4;
    case Rational:
    case SRational:
        return 8;
    default:
        return 1;
    }
}

// Must equal the number of bytes writeIfd produces, since makeDng places whatever follows a
// directory by this figure. A directory with a single tag of three shorts takes 2 + 12 + 4 bytes
// plus 6 for the values that do not fit the tag's 4-byte slot, 24 in all.
qsizetype ifdSize(const Ifd &ifd)
{
    qsizetype size = 2 + 12 * qsizetype(ifd.size()) + 4;
    for (const auto &[tag, entry] : ifd) {
        const qsizetype bytes = qsizetype(entry.count) * typeSize(entry.type);
        if (bytes > 4)
            size += bytes + (bytes & 1);
    }
    return size;
}

// Serialises the directory at offset `at` of `file` (which must already be that long).
void writeIfd(QByteArray &file, const Ifd &ifd, quint32 at)
{
    QByteArray out = le16({ quint16(ifd.size()) });
    QByteArray extra;
    // Long values follow the directory: with at = 8 and 10 tags the first one lands at 8 + 2 + 120
    // + 4 = 134.
    quint32 extraAt = at + 2 + 12 * quint32(ifd.size()) + 4;
    for (const auto &[tag, entry] : ifd) {
        out += le16({ tag, entry.type }) + le32({ entry.count });
        // Up to four bytes sit in the entry itself, left-aligned and zero-filled; anything longer
        // is replaced by its offset in the file.
        if (entry.data.size() <= 4) {
            out += entry.data.leftJustified(4, '\0');
        } else {
            out += le32({ extraAt + quint32(extra.size()) });
            extra += entry.data;
            // TIFF wants values to begin at even offsets; ifdSize counts the same padding byte.
            if (extra.size() & 1)
                extra += '\0';
        }
    }
    // A next-directory offset of 0 ends the chain, so a sub-directory is found only through tag
    // 330 of the main one.
    out += le32({ 0 }) + extra;
    file.replace(at, out.size(), out);
}

QByteArray sensorStrip(int width, int height)
{
    // May start uninitialised because the loops below write both bytes of every sample.
    QByteArray strip(qsizetype(width) * height * 2, Qt::Uninitialized);
    auto *p = reinterpret_cast<uchar *>(strip.data());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Bright top half, dark bottom half, a little texture so no row is flat.
            const quint16 value = quint16((y < height / 2 ? 3000 : 300) + ((x + y) & 7));
            // With height 96, the sample at x = 3, y = 6 is 3000 + (9 & 7) = 3001. Values run up
            // to 3007, below the 4095 set in the raw directory.
            qToLittleEndian(value, p);
            p += 2;
        }
    }
    return strip;
}

QByteArray previewStrip(const QImage &preview, int bits)
{
    const QImage rgb = preview.convertToFormat(QImage::Format_RGB888);
    QByteArray strip;
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar *line = rgb.constScanLine(y);
        // Stops at width * 3 rather than at the scan line's full length, because QImage may pad
        // its rows and the strip must be packed.
        for (int i = 0; i < rgb.width() * 3; ++i) {
            // Multiplying by 257 repeats the byte in both halves of the sample: 0 stays 0 and 255
            // becomes 65535. Any depth but 8 takes this second path.
            if (bits == 8)
                strip += char(line[i]);
            else
                strip += le16({ quint16(line[i] * 257) });
        }
    }
    return strip;
}

} // namespace

QByteArray makeDng(const DngSpec &spec)
{
    const bool withPreview = !spec.preview.isNull();
    const QByteArray sensor = sensorStrip(spec.width, spec.height);
    const QByteArray previewData = withPreview ? previewStrip(spec.preview, spec.previewBits) : QByteArray();

    Ifd rawIfd;
    setLongs(rawIfd, 254, { 0 });
    setLongs(rawIfd, 256, { quint32(spec.width) });
    setLongs(rawIfd, 257, { quint32(spec.height) });
    setShorts(rawIfd, 258, { 16 });
    setShorts(rawIfd, 259, { 1 });
    setShorts(rawIfd, 262, { 32803 });
    setLongs(rawIfd, 273, { 0 }); // strip offset, filled in below
    setShorts(rawIfd, 277, { 1 });
    setLongs(rawIfd, 278, { quint32(spec.height) });
    setLongs(rawIfd, 279, { quint32(sensor.size()) });
    setShorts(rawIfd, 33421, { 2, 2 });
    // The length is passed because the bytes begin with a NUL, which would otherwise end the
    // literal at once.
    rawIfd[33422] = { Byte, 4, QByteArray("\x00\x01\x01\x02", 4) };
    setLongs(rawIfd, 50714, { 0 });
    setLongs(rawIfd, 50717, { 4095 });

    // The main directory carries the camera description; it is the preview when
    // there is one (the sensor data then sits in a sub-directory), else the sensor data.
    Ifd mainIfd = withPreview ? Ifd() : rawIfd;
    if (withPreview) {
        setLongs(mainIfd, 254, { 1 });
        setLongs(mainIfd, 256, { quint32(spec.preview.width()) });
        setLongs(mainIfd, 257, { quint32(spec.preview.height()) });
        const quint16 bits = quint16(spec.previewBits);
        setShorts(mainIfd, 258, { bits, bits, bits });
        setShorts(mainIfd, 259, { 1 });
        setShorts(mainIfd, 262, { 2 });
        setLongs(mainIfd, 273, { 0 });
        setShorts(mainIfd, 277, { 3 });
        setLongs(mainIfd, 278, { quint32(spec.preview.height()) });
        setLongs(mainIfd, 279, { quint32(previewData.size()) });
        setLongs(mainIfd, 330, { 0 }); // sub-directory offset, filled in below
    }
    setAscii(mainIfd, 271, "Zenvoro");
    setAscii(mainIfd, 272, "Fixture One");
    setShorts(mainIfd, 274, { quint16(spec.orientation) });
    mainIfd[50706] = { Byte, 4, QByteArray("\x01\x04\x00\x00", 4) };
    setAscii(mainIfd, 50708, "Zenvoro Fixture One");
    setRationals(mainIfd, 50721, SRational,
        { 10000, 10000, 0, 10000, 0, 10000, //
            0, 10000, 10000, 10000, 0, 10000, //
            0, 10000, 0, 10000, 10000, 10000 });
    setRationals(mainIfd, 50728, Rational, { 1, 1, 1, 1, 1, 1 });
    setShorts(mainIfd, 50778, { 21 });

    const quint32 mainAt = 8;
    // The sizes are already final although the offsets are still 0, since an offset takes four
    // bytes whatever its value.
    const quint32 rawAt = mainAt + quint32(ifdSize(mainIfd));
    // Without a preview this and rawAt both mean the end of the main directory, and previewData is
    // empty, so the sensor strip follows directly.
    const quint32 previewAt = withPreview ? rawAt + quint32(ifdSize(rawIfd)) : rawAt;
    const quint32 sensorAt = previewAt + quint32(previewData.size());
    if (withPreview) {
        setLongs(mainIfd, 273, { previewAt });
        setLongs(mainIfd, 330, { rawAt });
        setLongs(rawIfd, 273, { sensorAt });
    } else {
        // mainIfd is a copy of rawIfd here, so the sensor offset goes into the copy and rawIfd
        // itself is not written.
        setLongs(mainIfd, 273, { sensorAt });
    }

    QByteArray file("II*\0", 4);
    file += le32({ mainAt });
    // Grown to its full length first because the directories and the preview are written by
    // replacing bytes in place; the sensor strip appended last then begins exactly at sensorAt.
    file.resize(sensorAt, '\0');
    writeIfd(file, mainIfd, mainAt);
    if (withPreview) {
        writeIfd(file, rawIfd, rawAt);
        file.replace(previewAt, previewData.size(), previewData);
    }
    file += sensor;
    return file;
}

// An odd width gives the extra column to blue: width 5 has two red and three blue columns.
QImage splitPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    return picture;
}

namespace {

using HeifImagePtr = std::unique_ptr<heif_image, void (*)(const heif_image *)>;

HeifImagePtr toHeifImage(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    heif_image *rawImage = nullptr;
    heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &rawImage);
    HeifImagePtr image(rawImage, heif_image_release);
    // For interleaved RGB the depth is that of the whole pixel, three channels of 8 bits.
    heif_image_add_plane(image.get(), heif_channel_interleaved, rgb.width(), rgb.height(), 24);
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    // Copied row by row because the libheif stride and the QImage line length may differ, and
    // either can exceed width * 3.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    return image;
}

} // namespace

QByteArray makeHeif(
    const QList<QImage> &images, int primary, heif_orientation orientation, const QImage &thumbnail, int thumbnailBox)
{
    std::unique_ptr<heif_context, void (*)(heif_context *)> context(heif_context_alloc(), heif_context_free);
    heif_encoder *rawEncoder = nullptr;
    if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder).code != heif_error_Ok)
        return {};
    std::unique_ptr<heif_encoder, void (*)(heif_encoder *)> encoder(rawEncoder, heif_encoder_release);
    heif_encoder_set_lossy_quality(encoder.get(), 90);

    std::unique_ptr<heif_encoding_options, void (*)(heif_encoding_options *)> options(
        heif_encoding_options_alloc(), heif_encoding_options_free);
    // The same options serve all images and the thumbnail, which is how they come to share one
    // orientation.
    options->image_orientation = orientation;

    for (int i = 0; i < images.size(); ++i) {
        const HeifImagePtr image = toHeifImage(images[i]);
        heif_image_handle *handle = nullptr;
        if (heif_context_encode_image(context.get(), image.get(), encoder.get(), options.get(), &handle).code
            != heif_error_Ok)
            return {};
        // Releases the handle at the end of each turn, on the continue and return paths too.
        std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle *)> owned(
            handle, heif_image_handle_release);
        // An index outside the list matches no image, and then no thumbnail is stored either.
        if (i != primary)
            continue;
        heif_context_set_primary_image(context.get(), handle);
        if (thumbnail.isNull())
            continue;
        // libheif shrinks the picture into the box, and stores nothing for a
        // picture that already fits.
        const HeifImagePtr small = toHeifImage(thumbnail);
        heif_image_handle *thumbnailHandle = nullptr;
        if (heif_context_encode_thumbnail(
                context.get(), small.get(), handle, encoder.get(), options.get(), thumbnailBox, &thumbnailHandle)
                .code
            != heif_error_Ok)
            return {};
        heif_image_handle_release(thumbnailHandle);
    }

    QByteArray out;
    heif_writer writer;
    writer.writer_api_version = 1;
    // Captures nothing, so that it converts to the plain function pointer libheif expects; out
    // arrives through userData. Appending lets the data come in several pieces.
    writer.write = [](heif_context *, const void *data, size_t size, void *userData) -> heif_error {
        static_cast<QByteArray *>(userData)->append(static_cast<const char *>(data), qsizetype(size));
        return { heif_error_Ok, heif_suberror_Unspecified, "ok" };
    };
    if (heif_context_write(context.get(), &writer, &out).code != heif_error_Ok)
        return {};
    return out;
}

// The area must be non-empty and lie inside the image, as the sum is divided by its size and
// pixels are fetched unclipped. Any channel other than 0 or 1 is read as blue.
double channelMean(const QImage &image, const QRect &area, int channel)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            sum += channel == 0 ? qRed(p) : channel == 1 ? qGreen(p) : qBlue(p);
        }
    }
    return sum / (double(area.width()) * area.height());
}

} // namespace fixtures
