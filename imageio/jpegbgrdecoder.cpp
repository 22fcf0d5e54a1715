#include "jpegbgrdecoder.h"

#include <QFileDevice>
#include <QImageReader>

#include <climits>
#include <csetjmp>
#include <cstdint>
#include <cstdio> // jpeglib.h needs FILE

#include <jpeglib.h>

namespace {

struct DecodeErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void abandonDecode(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<DecodeErrors *>(info->err)->jump, 1);
}

// Warnings (damaged data the decoder works round) do not stop the picture, as
// with Qt's reader.
void ignoreMessage(j_common_ptr, int)
{
}

// Whether the readers' allocation limit lets a picture of this size through,
// counted as Qt's reader counts it (four bytes a pixel).
bool withinAllocationLimit(JDIMENSION width, JDIMENSION height)
{
    const int limitMb = QImageReader::allocationLimit();
    return limitMb <= 0 || std::uint64_t(width) * height * 4 <= std::uint64_t(limitMb) * 1024 * 1024;
}

QImage decodeMapped(const uchar *data, qint64 size)
{
    jpeg_decompress_struct info;
    DecodeErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = abandonDecode;
    errors.manager.emit_message = ignoreMessage;
    jpeg_create_decompress(&info);
    // Set before anything can jump back; only assigned again after the last
    // possible jump.
    QImage *volatile picture = nullptr;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        delete picture;
        return {};
    }
    const int limitMb = QImageReader::allocationLimit();
    if (limitMb > 0)
        info.mem->max_memory_to_use = long(limitMb) * 1024 * 1024;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.num_components != 3
        || (info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_RGB)
        || !withinAllocationLimit(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    // The library's defaults, which are Qt's reader's at full size: accurate
    // integer transform, smooth chroma upsampling.
    info.out_color_space = JCS_EXT_BGR;
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || info.output_width > JDIMENSION(INT_MAX)
        || info.output_height > JDIMENSION(INT_MAX)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    picture = new QImage(int(info.output_width), int(info.output_height), QImage::Format_BGR888);
    if (picture->isNull()) {
        jpeg_destroy_decompress(&info);
        delete picture;
        return {};
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    QImage result = std::move(*picture);
    delete picture;
    return result;
}

} // namespace

QImage decodeJpegBgr888(QIODevice *device)
{
    auto *file = qobject_cast<QFileDevice *>(device);
    if (!file || !file->isOpen())
        return {};
    const qint64 size = file->size();
    if (size <= 0)
        return {};
    uchar *data = file->map(0, size);
    if (!data)
        return {};
    QImage picture = decodeMapped(data, size);
    file->unmap(data);
    return picture;
}
