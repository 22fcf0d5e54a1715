// A whole stitch without the interface: the panorama state's stitch (the
// application's road: photos read at the size option, the layout of the
// style, registration and compositing) on a worker thread, as the panorama
// appliance runs it, with the work folder in a cache folder of its own.
//
//   pano_stitch PHOTO... --style h|v|360|tile --size 0|1|2 --out FILE
//               [--json FILE] [--cancel-at [STEP:]PERCENT] [--pano-stitch] [--dib-sha256]
//
// Prints the time of each step (reading, levels, layout, align, blend), the
// last progress, the result code and the peak resident memory. --json writes
// the order, grid shape, focal length, cameras, control points, crop, frames
// and seam outlines. --cancel-at cancels from the main thread once the step
// (blend when none is named) reports the percent, and prints how long the
// stitch took to stop. --pano-stitch takes the engine's one-call road
// (arrangement over grid, row and column trials) instead of the application's.
// --dib-sha256 prints the SHA-256 of the packed DIB (header, palette and rows)
// that the engine hands back, taken when the blend reports 100 percent, so
// that two builds can be shown to give the same bytes, not only the same file.
// A request to terminate (SIGTERM, SIGINT, SIGHUP) ends it as it ends the
// application: the stitch is cancelled and its work files removed.

#include "availablememory.h"
#include "image.h"
#include "imagefilereader.h"
#include "iqpanoramaengine.h"
#include "panoengine.h"
#include "panoramastate.h"
#include "staticimageplugins.h"
#include "terminationsignals.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <png.h>
#include <zlib.h>

#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

namespace {

const char *stepName(IQPanoramaStep step)
{
    switch (step) {
    case IQPanoramaStep::Reading:
        return "reading";
    case IQPanoramaStep::Levels:
        return "levels";
    case IQPanoramaStep::Layout:
        return "layout";
    case IQPanoramaStep::Align:
        return "align";
    case IQPanoramaStep::Blend:
        return "blend";
    case IQPanoramaStep::Finetune:
        return "finetune";
    }
    return "?";
}

[[noreturn]] void usage()
{
    std::fprintf(stderr,
        "usage: pano_stitch PHOTO... --style h|v|360|tile --size 0|1|2 --out FILE [--json FILE]\n"
        "                   [--cancel-at [STEP:]PERCENT] [--pano-stitch] [--dib-sha256]\n");
    std::exit(2);
}

struct Options
{
    QStringList photos;
    int style = -1;
    int size = 0;
    QString out;
    QString json;
    QString cancelStep = QStringLiteral("blend");
    int cancelPercent = -1;
    bool panoStitch = false;
    bool dibHash = false;
};

Options parse(const QStringList &arguments)
{
    Options o;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        const auto value = [&]() {
            if (i + 1 >= arguments.size())
                usage();
            return arguments[++i];
        };
        if (a == QLatin1String("--style")) {
            const QString s = value();
            o.style = s == QLatin1String("h") ? 0
                : s == QLatin1String("v")     ? 1
                : s == QLatin1String("360")   ? 2
                : s == QLatin1String("tile")  ? 3
                                              : -1;
        } else if (a == QLatin1String("--size")) {
            o.size = value().toInt();
        } else if (a == QLatin1String("--out")) {
            o.out = value();
        } else if (a == QLatin1String("--json")) {
            o.json = value();
        } else if (a == QLatin1String("--cancel-at")) {
            const QStringList parts = value().split(QLatin1Char(':'));
            if (parts.size() == 2)
                o.cancelStep = parts[0];
            o.cancelPercent = parts.last().toInt();
        } else if (a == QLatin1String("--pano-stitch")) {
            o.panoStitch = true;
        } else if (a == QLatin1String("--dib-sha256")) {
            o.dibHash = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            usage();
        } else {
            o.photos << a;
        }
    }
    if (o.photos.isEmpty() || o.style < 0 || o.out.isEmpty() || o.size < 0 || o.size > 2)
        usage();
    return o;
}

QJsonArray matrixJson(const CMatrix3 &m)
{
    QJsonArray rows;
    for (const auto &row : m.m)
        rows.append(QJsonArray { row[0], row[1], row[2] });
    return rows;
}

QJsonArray rectJson(const QRect &r)
{
    return QJsonArray { r.x(), r.y(), r.width(), r.height() };
}

QJsonArray pairsJson(const PanoPairList &list)
{
    QJsonArray pairs;
    for (int i = 0; i < list.count; ++i)
        pairs.append(QJsonArray { list.pairs[i].xA, list.pairs[i].yA, list.pairs[i].xB, list.pairs[i].yB });
    return pairs;
}

// What the stitch found, for checking it outside.
QJsonObject describe(const PanoramaState &state, const IQPanoramaEngine &owner, const QStringList &order, int code)
{
    QJsonObject o;
    o[QStringLiteral("code")] = code;
    o[QStringLiteral("order")] = QJsonArray::fromStringList(order);
    const PanoEngine *engine = owner.handle();
    if (!engine)
        return o;
    o[QStringLiteral("layout")] = engine->grid.layout;
    o[QStringLiteral("cols")] = engine->grid.cols;
    o[QStringLiteral("rows")] = engine->grid.rows;
    o[QStringLiteral("focal")] = engine->focal;
    o[QStringLiteral("workLevel")] = engine->workLevel;
    QJsonArray photos;
    for (int i = 0; i < engine->grid.count && std::size_t(i) < engine->grid.entries.size(); ++i) {
        const PanoImageEntry &entry = engine->grid.entries[std::size_t(i)];
        photos.append(QJsonObject { { QStringLiteral("path"), entry.sourcePath },
            { QStringLiteral("size"), QJsonArray { entry.width, entry.height } },
            { QStringLiteral("camera"), matrixJson(entry.camera) },
            { QStringLiteral("rightPairs"), pairsJson(entry.rightPairs) },
            { QStringLiteral("bottomPairs"), pairsJson(entry.bottomPairs) },
            { QStringLiteral("placement"),
                QJsonArray {
                    entry.placement.left, entry.placement.top, entry.placement.right, entry.placement.bottom } } });
    }
    o[QStringLiteral("photos")] = photos;
    o[QStringLiteral("crop")] = rectJson(state.cropRect());
    QJsonArray frames;
    for (const PanoPairFrame &frame : state.frameRects())
        frames.append(QJsonObject { { QStringLiteral("rect"), rectJson(frame.rect) },
            { QStringLiteral("vertical"), frame.vertical }, { QStringLiteral("finetunable"), frame.finetunable } });
    o[QStringLiteral("frames")] = frames;
    QJsonArray outlines;
    for (const PanoPairOutline &outline : state.frameOutlines()) {
        QJsonArray points;
        for (const QPoint &p : outline.points)
            points.append(QJsonArray { p.x(), p.y() });
        outlines.append(points);
    }
    o[QStringLiteral("outlines")] = outlines;
    return o;
}

// The SHA-256 of a packed DIB's whole block; empty when it cannot be read.
QByteArray dibSha256(PanoDibHandle dib)
{
    const BITMAPINFOHEADER *header = dib ? PanoLock(dib) : nullptr;
    if (!header)
        return {};
    const qint64 palette = CImage::PaletteSize(header) * 4;
    const qint64 rows = CImage::StrideFor(header->biWidth, header->biBitCount) * header->biHeight;
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char *>(header), qsizetype(header->biSize + palette + rows)),
        QCryptographicHash::Sha256);
    PanoUnlock(dib);
    return digest.toHex();
}

// Writes an opaque picture as a three-channel PNG the way OpenCV's imwrite
// does by default (zlib level 1, every row's filter "sub", run-length
// strategy), so the whole-process times compare like with like: Qt's writer
// tries every filter on each row and is several times slower on a 100 MP
// panorama. Empty when written, else why not.
QString writePng(const QImage &picture, const QString &path)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return QStringLiteral("cannot open the file");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    QString error;
    if (!info) {
        error = QStringLiteral("out of memory");
    } else if (setjmp(png_jmpbuf(png))) {
        error = QStringLiteral("libpng failed");
    } else {
        png_init_io(png, file);
        png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8, PNG_COLOR_TYPE_RGB,
            PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_compression_level(png, Z_BEST_SPEED);
        png_set_compression_strategy(png, Z_RLE);
        png_write_info(png, info);
        for (int y = 0; y < rgb.height(); ++y)
            png_write_row(png, rgb.constScanLine(y));
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    if (std::fclose(file) != 0 && error.isEmpty())
        error = QStringLiteral("cannot finish the file");
    return error;
}

} // namespace

int main(int argc, char **argv)
{
    // A cache folder of its own for the engine's work folder.
    QTemporaryDir cache(QDir::tempPath() + QStringLiteral("/pano_stitch-XXXXXX"));
    if (!cache.isValid())
        return 1;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    installImageReaderAllocationLimit();
    const Options options = parse(app.arguments());

    PanoramaState state;
    IQPanoramaEngine *owner = state.createEngine(options.style, options.size);
    QElapsedTimer clock;
    clock.start();
    std::mutex lock;
    std::map<IQPanoramaStep, std::pair<qint64, qint64>> steps; // first and last report, ms
    std::atomic<bool> cancelNow { false };
    QElapsedTimer stopping;
    QByteArray outputHash;
    owner->setProgressObserver([&](IQPanoramaStep step, unsigned percent) {
        // On the stitching thread, while the engine waits for the report.
        if (options.dibHash && (step == IQPanoramaStep::Blend || step == IQPanoramaStep::Align) && percent == 100
            && owner->handle() && owner->handle()->output)
            outputHash = dibSha256(owner->handle()->output);
        {
            const std::lock_guard<std::mutex> guard(lock);
            auto found = steps.find(step);
            if (found == steps.end())
                steps[step] = { clock.elapsed(), clock.elapsed() };
            else
                found->second.second = clock.elapsed();
        }
        if (options.cancelPercent >= 0 && !cancelNow.load() && QLatin1String(stepName(step)) == options.cancelStep
            && int(percent) >= options.cancelPercent) {
            cancelNow.store(true);
            QMetaObject::invokeMethod(
                &app,
                [&]() {
                    owner->cancel();
                    stopping.start();
                },
                Qt::QueuedConnection);
        }
    });

    QImage panorama;
    QStringList order;
    int code = 0;
    QThread *worker = QThread::create([&]() {
        if (!options.panoStitch) {
            RECT crop {};
            panorama = state.runStitch(options.photos, &crop, &code);
            if (!panorama.isNull())
                panorama = state.croppedImage();
            order = state.arrangedPaths();
        } else {
            std::vector<PanoImageSize> sizes;
            code = owner->readPhotos(options.photos, sizes);
            if (code == 0 && IQPanoramaEngine::checkStitchInputs(sizes.data(), int(sizes.size()), &code)) {
                int cols = int(sizes.size()), rows = 1, layout = 0;
                order = options.photos;
                RECT crop {};
                PanoDibHandle out = nullptr;
                code = PanoStitch(owner->handle(), 0, sizes.data(), &cols, &rows, &order, &layout, &out, &crop, nullptr,
                    nullptr, nullptr, nullptr);
                if (code == 0) {
                    const QImage whole = IQPanoramaEngine::dibToQImage(out);
                    PanoFreeDib(owner->handle());
                    panorama = whole.copy(panoPictureRect(crop, whole.height()));
                }
            }
        }
    });
    QObject::connect(worker, &QThread::finished, &app, &QCoreApplication::quit);
    const TerminationSignals termination;
    bool terminated = false;
    QObject::connect(&termination, &TerminationSignals::received, [&terminated](int) { terminated = true; });
    worker->start();
    QCoreApplication::exec();
    if (terminated) {
        std::printf("terminated: stitch cancelled\n");
        owner->cancel();
    }
    worker->wait();
    const qint64 stopMs = stopping.isValid() ? stopping.elapsed() : -1;
    const qint64 stitchMs = clock.elapsed();
    delete worker;

    for (const auto &[step, span] : steps)
        std::printf("%-8s from %7.2f s to %7.2f s\n", stepName(step), span.first / 1000.0, span.second / 1000.0);
    std::printf("stitch %.2f s, code %d, last progress %u\n", stitchMs / 1000.0, code, owner->lastProgress());
    if (stopMs >= 0)
        std::printf("cancel asked at %s %d%%, stitch stopped %.3f s later\n", qPrintable(options.cancelStep),
            options.cancelPercent, stopMs / 1000.0);
    if (options.dibHash)
        std::printf("output DIB sha256 %s\n", outputHash.isEmpty() ? "none" : outputHash.constData());
    if (!panorama.isNull())
        std::printf("panorama %d x %d, order %s\n", panorama.width(), panorama.height(),
            qPrintable(order.join(QLatin1Char(' '))));

    if (!options.json.isEmpty()) {
        QFile file(options.json);
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(describe(state, *owner, order, code)).toJson());
    }
    // The engine and the photos it was given go before the picture is written.
    state.resetEngine();
    bool written = true;
    if (!panorama.isNull()) {
        const QString error = writePng(panorama, options.out);
        written = error.isEmpty();
        if (!written)
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(options.out), qPrintable(error));
    }
    std::printf("peak resident memory %.1f MiB\n", zt::processStatusBytes("VmHWM") / 1048576.0);
    return code != 0 ? 3 : written ? 0 : 4;
}
