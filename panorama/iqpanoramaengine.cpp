#include "iqpanoramaengine.h"

#include "availablememory.h"
#include "dibheader.h"
#include "image.h"
#include "imagefilereader.h"
#include "panocallbacks.h"
#include "panoengine.h"

#include <QImageIOHandler>
#include <QImageReader>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The engine's callbacks for release and output notification; memory is
// plain heap blocks, a handle the block's address, as the engine's defaults.
// A decoded photo is lent: the owner keeps it, the engine forgets it.
void releaseLent(PanoDibHandle *slot, void *)
{
    *slot = nullptr;
}

int acceptOutput(PanoDibHandle, void *)
{
    return 0;
}

// An engine -3 means the engine could not use something it was given, which
// the user cannot mend by choosing other photos: it is reported as a failure,
// and -3 stays the code of a photo this owner could not read.
int ownerCode(int engineCode)
{
    return engineCode == PanoBadInput ? PanoFailure : engineCode;
}

int reductionShift(int sizeOption)
{
    return sizeOption == 1 ? 1 : sizeOption == 2 ? 2 : 0;
}

// The reduced size of a stored size, as the reader is asked for it.
QSize reducedSize(const QSize &stored, int shift)
{
    return QSize(std::max(stored.width() >> shift, 1), std::max(stored.height() >> shift, 1));
}

// Bytes of a 24-bit picture with rows padded to 32 bits, as both the kept
// photos and the engine's DIBs are laid out.
std::int64_t rgb24Bytes(std::int64_t width, std::int64_t height)
{
    return CImage::StrideFor(width, 24) * height;
}

// Blue, green, red of a row of 32-bit pixels, three bytes each.
void packBgr(const QRgb *pixels, std::uint8_t *out, int width)
{
    for (int x = 0; x < width; ++x) {
        const QRgb p = pixels[x];
        out[3 * x] = std::uint8_t(qBlue(p));
        out[3 * x + 1] = std::uint8_t(qGreen(p));
        out[3 * x + 2] = std::uint8_t(qRed(p));
    }
}

// The picture as a 24-bit bottom-up packed DIB in one heap block, made in one
// pass that reverses the rows: a 32-bit picture (a JPEG's, as the reader
// decodes it) is packed pixel by pixel, a BGR888 one copied row by row, any
// other format converted first. Null when the memory cannot be had.
std::shared_ptr<std::uint8_t> packedDib(const QImage &picture)
{
    const QImage::Format format = picture.format();
    const bool wide = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    const QImage source
        = wide || format == QImage::Format_BGR888 ? picture : picture.convertToFormat(QImage::Format_BGR888);
    if (source.isNull())
        return {};
    const int width = source.width(), height = source.height();
    BITMAPINFOHEADER header = Rgb24DibHeader(width, height);
    header.biXPelsPerMeter = 72;
    header.biYPelsPerMeter = 72;
    DibLayout layout;
    if (!DibLayoutOf(header, layout))
        return {};
    auto *block = static_cast<std::uint8_t *>(std::malloc(std::size_t(layout.blockBytes)));
    if (!block)
        return {};
    std::shared_ptr<std::uint8_t> kept(block, std::free);

    const std::size_t rowBytes = 3 * std::size_t(width);
    const std::size_t stride = std::size_t(layout.stride);
    std::memcpy(block, &header, sizeof header);
    std::uint8_t *rows = block + sizeof header;
    for (int i = 0; i < height; ++i) {
        std::uint8_t *row = rows + std::size_t(i) * stride;
        const uchar *line = source.constScanLine(height - 1 - i);
        if (wide)
            packBgr(reinterpret_cast<const QRgb *>(line), row, width);
        else
            std::memcpy(row, line, rowBytes);
        std::memset(row + rowBytes, 0, stride - rowBytes);
    }
    return kept;
}

} // namespace

IQPanoramaEngine::IQPanoramaEngine(int style, int sizeOption)
    : m_style(style)
    , m_sizeOption(sizeOption)
{
    m_callbacks = PanoCallbacks { this, progressCallback, decodeImageCallback, releaseLent, acceptOutput,
        PanoDefaultAlloc, PanoDefaultLock, PanoDefaultUnlock, PanoDefaultFree };
    // The size option is applied once, when the photos are read: the engine
    // works at their full resolution (level option 0).
    m_handle = PanoCreate(style, 0, 0, &m_callbacks);
}

IQPanoramaEngine::~IQPanoramaEngine()
{
    // The engine forgets the photos it was lent before they are freed.
    PanoDestroy(m_handle);
    m_photos.clear();
}

void IQPanoramaEngine::progressCallback(unsigned percent, bool *cancel, void *user)
{
    auto *self = static_cast<IQPanoramaEngine *>(user);
    // A restitch aligns from 0 to 100, then blends from 0 again.
    if (self->m_step == IQPanoramaStep::Align && percent < self->m_stepPercent)
        self->m_step = IQPanoramaStep::Blend;
    self->m_stepPercent = percent;
    self->report(self->m_step, percent);
    *cancel = self->m_cancel.load();
}

void IQPanoramaEngine::beginStep(IQPanoramaStep step)
{
    m_step = step;
    m_stepPercent = 0;
}

void IQPanoramaEngine::report(IQPanoramaStep step, unsigned percent)
{
    m_step = step;
    m_lastProgress.store(percent);
    if (m_observer)
        m_observer(step, percent);
}

QSize IQPanoramaEngine::largestDecode()
{
    // A square of four bytes a pixel; without a limit, as large as a
    // picture can be.
    const std::int64_t limitMB = QImageReader::allocationLimit();
    if (limitMB <= 0)
        return QSize(std::numeric_limits<int>::max() / 4, std::numeric_limits<int>::max() / 4);
    const auto side = int(std::sqrt(double((limitMB << 20) / 4)));
    return QSize(side, side);
}

std::int64_t IQPanoramaEngine::stitchBytes(const QList<QSize> &sizes)
{
    std::int64_t bytes = 0;
    for (const QSize &size : sizes) {
        if (size.isEmpty())
            continue;
        const std::int64_t photo = rgb24Bytes(size.width(), size.height());
        // The pyramid halves the photo until a side would vanish; the
        // engine stops earlier, so this is an upper bound (a third more).
        std::int64_t pyramid = 0;
        for (int k = 1; (size.width() >> k) >= 1 && (size.height() >> k) >= 1; ++k)
            pyramid += std::int64_t(sizeof(BITMAPINFOHEADER)) + rgb24Bytes(size.width() >> k, size.height() >> k);
        bytes += photo + std::int64_t(sizeof(BITMAPINFOHEADER)) + photo + pyramid;
    }
    return bytes;
}

bool IQPanoramaEngine::checkStitchInputs(const PanoImageSize *sizes, int count, int *errorCode)
{
    if (!sizes || count <= 0)
        return false;
    // A camera's portrait and landscape frames are one size turned: the
    // short sides are compared with each other, and the long sides.
    int smallShort = 99999, smallLong = 99999, largeShort = 0, largeLong = 0;
    for (int i = 0; i < count; ++i) {
        const int shortSide = std::min(sizes[i].width, sizes[i].height);
        const int longSide = std::max(sizes[i].width, sizes[i].height);
        smallShort = std::min(smallShort, shortSide);
        smallLong = std::min(smallLong, longSide);
        largeShort = std::max(largeShort, shortSide);
        largeLong = std::max(largeLong, longSide);
    }
    if (std::int64_t(smallShort) * smallLong < 40000) {
        *errorCode = PanoPhotosTooSmall;
        return false;
    }
    // In single precision, as the sizes have always been compared: 40 / 200
    // comes out just above 0.2.
    const float shortSpread = float(largeShort - smallShort) / float(smallShort);
    const float longSpread = float(largeLong - smallLong) / float(smallLong);
    if (shortSpread > 0.2 || longSpread > 0.2) {
        *errorCode = PanoPhotosDifferInSize;
        return false;
    }
    return true;
}

int IQPanoramaEngine::decodeImageCallback(const QString *path, PanoDibHandle *out, void *user)
{
    *out = nullptr;
    const auto *self = static_cast<const IQPanoramaEngine *>(user);
    if (!path || !self)
        return PanoBadInput;
    const auto found = self->m_photos.constFind(*path);
    if (found == self->m_photos.cend() || !found->block)
        return PanoBadInput;
    *out = found->block.get();
    return PanoOk;
}

QImage IQPanoramaEngine::dibToQImage(PanoDibHandle dib, bool giveBackRows)
{
    BITMAPINFOHEADER *header = PanoLock(dib);
    if (!header)
        return {};
    QImage picture;
    const int width = header->biWidth, height = header->biHeight;
    if (header->biSize >= sizeof(BITMAPINFOHEADER) && header->biBitCount == 24 && header->biCompression == 0
        && width > 0 && height > 0) {
        // No palette at 24 bits unless one is declared.
        const std::size_t palette = std::size_t(header->biClrUsed) * 4;
        const std::size_t stride = (3 * std::size_t(width) + 3) & ~std::size_t(3);
        auto *rows = reinterpret_cast<std::uint8_t *>(header) + header->biSize + palette;
        // Picture row y comes from stored row height - 1 - y: the rows used
        // up lie at the end of the DIB, and their pages go back a few
        // megabytes at a time.
        constexpr std::size_t giveBackStep = std::size_t(1) << 20;
        std::uint8_t *givenBackFrom = rows + std::size_t(height) * stride;
        picture = QImage(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height && !picture.isNull(); ++y) {
            std::uint8_t *row = rows + std::size_t(height - 1 - y) * stride;
            const std::uint8_t *source = row;
            auto *target = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < width; ++x, source += 3)
                target[x] = qRgb(source[2], source[1], source[0]);
            if (giveBackRows && std::size_t(givenBackFrom - row) >= giveBackStep)
                givenBackFrom = zt::discardWholePages(row, givenBackFrom);
        }
    }
    PanoUnlock(dib);
    return picture;
}

QImage IQPanoramaEngine::readPicture(const QString &path) const
{
    ImageFileReader file(path);
    const int shift = reductionShift(m_sizeOption);
    if (shift == 0)
        return file.read();
    QImageReader &reader = file.reader();
    // The stored size, before any orientation is applied: the reader scales
    // first and turns afterwards. Decoders that can (JPEG's) decode at the
    // reduced size directly.
    const QSize stored = reader.size();
    if (stored.width() >= 1 && stored.height() >= 1) {
        reader.setScaledSize(reducedSize(stored, shift));
        return file.read();
    }
    const QImage whole = file.read();
    if (whole.isNull())
        return {};
    return whole.scaledToWidth(std::max(whole.width() >> shift, 1), Qt::SmoothTransformation);
}

IQPanoramaEngine::Photo IQPanoramaEngine::readPhoto(const QString &path, const Plan &plan) const
{
    // The decoded picture goes as soon as the engine's form is made. One
    // larger than its header said was weighed for less than it takes.
    const QImage picture = readPicture(path);
    if (picture.isNull() || (plan.size.isValid() && picture.size() != plan.size))
        return {};
    return Photo { packedDib(picture), picture.size() };
}

std::vector<IQPanoramaEngine::Photo> IQPanoramaEngine::readPhotosInParallel(
    const QStringList &paths, const QList<Plan> &plans)
{
    const int n = int(paths.size());
    std::vector<Photo> photos(static_cast<std::size_t>(n));
    // The decoded pictures of the photos being read at once (four bytes a
    // pixel, beside the kept photos' three) stay within what all the kept
    // photos take, which the memory check counts a second time; one photo is
    // always read, and a photo whose size is not known in advance is read
    // alone.
    std::int64_t budget = 0;
    for (const Plan &plan : plans)
        budget += plan.held && plan.size.isValid() ? rgb24Bytes(plan.size.width(), plan.size.height()) : 0;
    const auto decodedBytes = [&](int i) {
        const Plan plan = plans.value(i);
        return plan.held && plan.size.isValid() ? 4 * std::int64_t(plan.size.width()) * plan.size.height() : budget + 1;
    };
    int next = 0;
    std::int64_t reading = 0;
    std::atomic<bool> failed { false };
    std::mutex lock;
    std::condition_variable changed;
    int done = 0;
    const auto stopped = [&]() { return failed.load() || isCancelled(); };
    // Each worker takes the next photo not yet taken and starts it when the
    // memory allows; after a photo that cannot be read, or a cancel, no
    // further photo is started.
    const auto work = [&]() {
        std::unique_lock<std::mutex> guard(lock);
        while (next < n && !stopped()) {
            const int i = next++;
            const std::int64_t bytes = decodedBytes(i);
            while (reading > 0 && reading + bytes > budget && !stopped())
                changed.wait_for(guard, std::chrono::milliseconds(50));
            if (stopped())
                break;
            reading += bytes;
            guard.unlock();
            Photo photo = readPhoto(paths[i], plans.value(i));
            guard.lock();
            if (!photo.block)
                failed.store(true);
            photos[std::size_t(i)] = std::move(photo);
            reading -= bytes;
            ++done;
            changed.notify_all();
        }
    };
    const int wanted = std::min(n, std::max(1, int(std::thread::hardware_concurrency())));
    std::vector<std::thread> workers;
    workers.reserve(std::size_t(wanted));
    for (int t = 0; t < wanted; ++t) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error &) {
            break;
        }
    }
    if (workers.empty())
        work();
    // The progress reports stay on this thread, one for each photo read in
    // turn; the last (100) comes when the reading ends.
    {
        std::unique_lock<std::mutex> guard(lock);
        int reported = 0;
        while (reported < n - 1 && !stopped()) {
            if (done > reported) {
                ++reported;
                guard.unlock();
                report(IQPanoramaStep::Reading, unsigned(reported * 100 / n));
                guard.lock();
                continue;
            }
            changed.wait_for(guard, std::chrono::milliseconds(50));
        }
    }
    for (std::thread &worker : workers)
        worker.join();
    return photos;
}

IQPanoramaEngine::Plan IQPanoramaEngine::plannedSize(const QString &path) const
{
    ImageFileReader file(path);
    const QSize stored = file.reader().size();
    if (stored.width() < 1 || stored.height() < 1)
        return {};
    // The reader scales the stored picture, then turns it upright.
    QSize planned = reducedSize(stored, reductionShift(m_sizeOption));
    if (file.reader().transformation() & QImageIOHandler::TransformationRotate90)
        planned.transpose();
    return Plan { planned, file.declaresItsPicture() };
}

QImage IQPanoramaEngine::takeOutput(PanoDibHandle out, int &errorCode)
{
    // The output and the picture are each hundreds of megabytes for a large
    // panorama: the output's rows go as the picture's are made, since the
    // engine's output is freed right after.
    QImage picture = dibToQImage(out, m_handle && out == m_handle->output);
    PanoFreeDib(m_handle);
    if (picture.isNull())
        errorCode = PanoFailure;
    return picture;
}

int IQPanoramaEngine::readPhotos(const QStringList &paths, std::vector<PanoImageSize> &sizes)
{
    sizes.clear();
    if (!m_handle || paths.isEmpty())
        return PanoFailure;
    const int n = int(paths.size());
    // Each photo may pass the reader's limit while all of them together, as
    // the stitch holds them, exhaust the memory: they are weighed together
    // before the first is decoded. A photo whose decoder is not held to the
    // size its header tells is weighed as the largest picture the reader's
    // limit lets a decode make.
    QList<Plan> plans;
    QList<QSize> weighed;
    for (const QString &path : paths) {
        plans.append(plannedSize(path));
        weighed.append(plans.last().held ? plans.last().size : largestDecode());
    }
    if (!zt::fitsInAvailableMemory(stitchBytes(weighed))) {
        report(IQPanoramaStep::Reading, 100);
        return PanoImageNoMemory;
    }
    // Read on several threads at once, which the memory allows: the check
    // above counts every photo twice over, and the pictures being decoded at
    // once take at most as much as the kept photos.
    report(IQPanoramaStep::Reading, 0);
    std::vector<Photo> photos = readPhotosInParallel(paths, plans);
    sizes.reserve(std::size_t(n));
    // A cancel during the reading keeps none of the photos, even those that
    // were being read when it came.
    int code = isCancelled() ? PanoCancelled : PanoOk;
    for (int i = 0; i < n && code == PanoOk; ++i) {
        Photo &photo = photos[std::size_t(i)];
        if (!photo.block) {
            // Not readable, or not started after a photo that was not.
            code = PanoBadInput;
            break;
        }
        sizes.push_back(PanoImageSize { photo.size.width(), photo.size.height() });
        m_photos.insert(paths[i], std::move(photo));
    }
    report(IQPanoramaStep::Reading, 100);
    return code;
}

QImage IQPanoramaEngine::loadAndStitch(const QStringList &paths, QStringList &arranged, RECT &crop, int &errorCode)
{
    std::vector<PanoImageSize> sizes;
    errorCode = readPhotos(paths, sizes);
    if (errorCode != PanoOk || !checkStitchInputs(sizes.data(), int(sizes.size()), &errorCode))
        return {};

    beginStep(IQPanoramaStep::Levels);
    if (const int code = PanoSetImages(m_handle, int(paths.size()), &paths, sizes.data())) {
        errorCode = ownerCode(code);
        return {};
    }
    QStringList order = paths;
    int cols = 0, rows = 0;
    beginStep(IQPanoramaStep::Layout);
    if (const int code = PanoDetectLayout(m_handle, &order, &cols, &rows, true, 4, 4)) {
        errorCode = ownerCode(code);
        return {};
    }
    arranged = order;

    // Black canvas; the list stays empty unless registration drops a photo
    // that repeats its neighbour, and then holds the photos that remain.
    QStringList remaining;
    PanoDibHandle out = nullptr;
    beginStep(IQPanoramaStep::Align);
    const int code = PanoRestitch(m_handle, 0, &cols, &rows, &remaining, &out, &m_pairRects, &m_pairRectCount,
        &m_outlines, &m_outlineCount, &m_cropRect);
    if (code != PanoOk) {
        errorCode = ownerCode(code);
        return {};
    }
    m_cols = cols;
    m_rows = rows;
    if (!remaining.isEmpty())
        arranged = remaining;
    crop = m_cropRect;
    return takeOutput(out, errorCode);
}

QImage IQPanoramaEngine::finetune(
    const PanoPointPair points[3], PanoCell cell, bool vertical, RECT *crop, int &errorCode)
{
    // The engine divides the points down to its working level in place.
    PanoPointPair scaled[3] = { points[0], points[1], points[2] };
    PanoDibHandle out = nullptr;
    beginStep(IQPanoramaStep::Finetune);
    errorCode = PanoFinetune3(m_handle, scaled, cell, !vertical, &out, &m_pairRects, &m_pairRectCount, &m_outlines,
        &m_outlineCount, &m_cropRect);
    if (errorCode != PanoOk)
        return {};
    if (crop)
        *crop = m_cropRect;
    return takeOutput(out, errorCode);
}

void IQPanoramaEngine::copyPairRects(QList<RECT> *out) const
{
    for (int i = 0; i < m_pairRectCount && m_pairRects; ++i)
        out->append(m_pairRects[i]);
}

int IQPanoramaEngine::getControlPoints(PanoCell cell, bool vertical, PanoPointPair out[3])
{
    return PanoGetControlPoints(m_handle, cell, !vertical, out);
}

QImage IQPanoramaEngine::renderPair(
    PanoCell cell, bool horizontal, const PanoPointTriple &edit, bool &changed, std::uint16_t *outline)
{
    // The engine clears the flag when the edit changes nothing.
    changed = true;
    PanoDibHandle out = nullptr;
    if (PanoRenderPair(m_handle, cell, horizontal, &edit, false, &changed, &outline, &out) != PanoOk || !out)
        return {};
    int code = PanoOk;
    return takeOutput(out, code);
}

int IQPanoramaEngine::checkPairEdit(PanoCell cell, bool horizontal, const PanoPointTriple &edit, bool &changed)
{
    changed = true;
    std::uint16_t unused = 0;
    std::uint16_t *outline = &unused;
    return PanoRenderPair(m_handle, cell, horizontal, &edit, true, &changed, &outline, nullptr);
}
