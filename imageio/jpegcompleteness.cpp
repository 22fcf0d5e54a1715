#include "jpegcompleteness.h"

#include <QFileDevice>
#include <QImageReader>

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

namespace {

enum class Verdict { Complete, Incomplete, NoEndMarker };

// Walks the marker segments up to the first start-of-scan, then looks for the
// end-of-image marker. Inside entropy-coded data every 0xFF byte is followed
// by 0x00 or a restart marker, so an 0xFF 0xD9 pair there can only be the real
// end; data appended after it (as some cameras do) does not matter.
Verdict findEndMarker(const uchar *data, qint64 size)
{
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return Verdict::Complete; // not a JPEG start: let the decoder give its own verdict
    qint64 pos = 2;
    while (pos + 4 <= size) {
        if (data[pos] != 0xFF)
            return Verdict::Complete; // damaged header: the decoder reports it
        const uchar marker = data[pos + 1];
        if (marker == 0xFF) {
            ++pos; // fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            pos += 2;
            continue;
        }
        if (marker == 0xD9)
            return Verdict::Complete;
        const qint64 length = (qint64(data[pos + 2]) << 8) | data[pos + 3];
        if (marker == 0xDA) {
            const uchar *p = data + pos + 2 + length;
            const uchar *end = data + size;
            while (p < end - 1) {
                p = static_cast<const uchar *>(std::memchr(p, 0xFF, size_t(end - 1 - p)));
                if (!p)
                    return Verdict::NoEndMarker;
                if (p[1] == 0xD9)
                    return Verdict::Complete;
                ++p;
            }
            return Verdict::NoEndMarker;
        }
        pos += 2 + length;
    }
    return Verdict::Incomplete; // the headers end before any scan
}

// libjpeg reports through callbacks: errors end the check by a jump back,
// warnings are only noted.
struct CheckErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool scanDataMissing = false;
};

[[noreturn]] void abandonCheck(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<CheckErrors *>(info->err)->jump, 1);
}

// The decoder warns once per scan that ran out of entropy-coded data (or out
// of data before a restart marker). Running out after the last scan, where
// only the end marker is missing, is no such warning.
void noteWarning(j_common_ptr info, int level)
{
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC))
        reinterpret_cast<CheckErrors *>(info->err)->scanDataMissing = true;
}

// The components the scans read so far covered, one bit each; noted whenever
// the decoder reports progress, which it does inside every scan.
struct ScanCoverage
{
    jpeg_progress_mgr manager;
    unsigned components = 0;
};

void noteScanComponents(j_common_ptr info)
{
    const auto *decompress = reinterpret_cast<j_decompress_ptr>(info);
    auto *coverage = reinterpret_cast<ScanCoverage *>(info->progress);
    for (int i = 0; i < decompress->comps_in_scan; ++i)
        coverage->components |= 1u << decompress->cur_comp_info[i]->component_index;
}

// A progressive picture is whole when every coefficient of every component
// got its last refinement (successive approximation down to bit 0).
bool progressionComplete(const jpeg_decompress_struct &info)
{
    for (int c = 0; c < info.num_components; ++c) {
        for (int k = 0; k < DCTSIZE2; ++k) {
            if (info.coef_bits[c][k] != 0)
                return false;
        }
    }
    return true;
}

// Decodes the stream at an eighth of its size, which still entropy-decodes
// every scan but spends next to nothing on pixels, and watches whether any
// scan ran dry. Used only for streams without an end marker.
bool scansComplete(const uchar *data, qint64 size)
{
    jpeg_decompress_struct info;
    CheckErrors errors;
    ScanCoverage coverage;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = abandonCheck;
    errors.manager.emit_message = noteWarning;
    coverage.manager.progress_monitor = noteScanComponents;
    jpeg_create_decompress(&info);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Progressive and multi-scan pictures keep all their coefficients while
    // decoding; a crafted header must not make that exceed what any reader of
    // the process may allocate.
    const int limitMb = QImageReader::allocationLimit();
    if (limitMb > 0)
        info.mem->max_memory_to_use = long(limitMb) * 1024 * 1024;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.progress = &coverage.manager;
    noteScanComponents(reinterpret_cast<j_common_ptr>(&info));
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    info.do_block_smoothing = FALSE;
    jpeg_start_decompress(&info);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(
        reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * JDIMENSION(info.output_components), 1);
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, row, 1);

    const unsigned allComponents = (1u << info.num_components) - 1;
    const bool complete = !errors.scanDataMissing && (coverage.components & allComponents) == allComponents
        && (!info.progressive_mode || progressionComplete(info));
    jpeg_destroy_decompress(&info);
    return complete;
}

} // namespace

bool jpegIsComplete(QIODevice *device)
{
    auto *file = qobject_cast<QFileDevice *>(device);
    if (!file || !file->isOpen())
        return true;
    const qint64 size = file->size();
    if (size <= 0)
        return true;
    uchar *data = file->map(0, size);
    if (!data)
        return true;
    Verdict verdict = findEndMarker(data, size);
    if (verdict == Verdict::NoEndMarker)
        verdict = scansComplete(data, size) ? Verdict::Complete : Verdict::Incomplete;
    file->unmap(data);
    return verdict == Verdict::Complete;
}
