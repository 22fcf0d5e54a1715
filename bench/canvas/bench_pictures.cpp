// Canvas pictures of 24 megapixels (6000 x 4000).
//
//   bench_pictures memory [FOLDER]    20 pictures loaded from JPEG files (made
//                                     in FOLDER once, default a temporary
//                                     folder), 5 of them fine-tuned, then the
//                                     canvas painted for output at 1920 x 1080;
//                                     resident memory after each step and the
//                                     peak, and one photo's cost untouched and
//                                     fine-tuned
//   bench_pictures latency [RUNS]     one fine-tune step, from the value to the
//                                     repainted item, against the adjustment
//                                     pass alone with the same record on the
//                                     same buffer (medians of RUNS, default 10)
//   bench_pictures masks [RUNS] [WxH] [NAME]
//                                     one render (a flip) of a picture of WxH
//                                     (default 6000x4000) under a 1-bit mask
//                                     of its size, with its own transparency,
//                                     with an alpha channel that is opaque,
//                                     under a 300 x 300 template and with
//                                     none (the cases whose name holds NAME):
//                                     the time the picture takes to be made,
//                                     its mask set, and the render's median
//                                     of RUNS (default 10); resident memory
//                                     it keeps, per pixel
//   bench_pictures open [RUNS] [FOLDER]
//                                     a project of 30 pictures from JPEG files
//                                     (made in FOLDER once, as for memory),
//                                     opened as the application opens one, by
//                                     a fresh process per run: the reader's
//                                     wall time, the GUI thread's longest
//                                     stall with the open inside the event
//                                     loop, and peak memory (VmHWM), per
//                                     picture above the start; beside each
//                                     open, in a fresh process too, a plain
//                                     decode of the same files on as many
//                                     threads as the reader's; medians of
//                                     RUNS (default 5)
//   bench_pictures open-once PROJECT  one such open
//   bench_pictures decode-once PROJECT
//                                     one such decode

#include "abstractscene.h"
#include "availablememory.h"
#include "builttexttrial.h"
#include "canvas.h"
#include "collagefile.h"
#include "cpixmap.h"
#include "imagefilereader.h"
#include "photopattern.h"
#include "pictureadjuster.h"
#include "picturecontent.h"
#include "picturereadahead.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int pictureWidth = 6000;
constexpr int pictureHeight = 4000;

double mb(long kb)
{
    return kb / 1024.0;
}

void resetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

// count JPEG photos in folder, made there unless they exist already; empty
// when one cannot be written.
QStringList photoFiles(const QString &folder, int count)
{
    QDir().mkpath(folder);
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("photo-%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        if (!QFile::exists(path)) {
            std::printf("making %s\n", qPrintable(path));
            if (!makePhoto(pictureWidth, pictureHeight, i).save(path, "JPEG", 90))
                return {};
        }
        files << path;
    }
    return files;
}

int runMemory(const QString &folderArgument)
{
    QTemporaryDir temporary;
    const QStringList files = photoFiles(folderArgument.isEmpty() ? temporary.path() : folderArgument, 20);
    if (files.isEmpty())
        return 1;
    resetPeak();
    const long base = long(zt::processStatusBytes("VmRSS") / 1024);

    AbstractScene scene;
    scene.resizeScene(QSize(1920, 1080));
    std::vector<PictureContent *> items;
    for (int i = 0; i < files.size(); ++i) {
        auto *item = new PictureContent(false, &scene, 0, nullptr);
        if (!item->loadFile(files.at(i), true, false, true, false)) {
            std::printf("cannot load %s\n", qPrintable(files.at(i)));
            return 1;
        }
        // A 5 x 4 grid of 384 x 256 pictures.
        item->setContentRect(QRect(-192, -128, 384, 256), false);
        item->setPos(192 + (i % 5) * 384, 135 + (i / 5) * 270);
        items.push_back(item);
    }
    const long loaded = long(zt::processStatusBytes("VmRSS") / 1024);

    for (int i = 0; i < 5; ++i) {
        items[i]->applyEffect(PictureEffect { PictureEffect::Saturation, 25, QRect(), false });
        items[i]->applyEffect(PictureEffect { PictureEffect::Brightness, 20, QRect(), false });
    }
    const long tuned = long(zt::processStatusBytes("VmRSS") / 1024);

    QImage output(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    output.fill(Qt::white);
    {
        AbstractScene::setRendering(true);
        QPainter painter(&output);
        scene.render(&painter, QRectF(output.rect()), scene.sceneRect());
        AbstractScene::setRendering(false);
    }
    const long painted = long(zt::processStatusBytes("VmRSS") / 1024);
    const long peak = long(zt::processStatusBytes("VmHWM") / 1024);

    std::printf("resident memory (MB): start %.0f, 20 loaded %.0f, 5 fine-tuned %.0f, painted %.0f; peak %.0f\n",
        mb(base), mb(loaded), mb(tuned), mb(painted), mb(peak));
    std::printf(
        "one photo: untouched %.1f MB, fine-tuned %.1f MB more\n", mb(loaded - base) / 20, mb(tuned - loaded) / 5);
    std::printf("after the last step %.0f MB above the start (budget 2.5 GB), peak %.0f MB (budget 2.8 GB)\n",
        mb(painted - base), mb(peak));

    // Dropping the working copies of the fine-tuned pictures (they go to
    // temporary files), and the first render after a drop (mapped back).
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 5; ++i)
        items[i]->dropWorkingImage();
    const double dropSeconds = timer.nsecsElapsed() / 1e9;
    const long dropped = long(zt::processStatusBytes("VmRSS") / 1024);
    timer.start();
    items[0]->applyEffect(PictureEffect { PictureEffect::Contrast, 10, QRect(), false });
    const double renderSeconds = timer.nsecsElapsed() / 1e9;
    timer.start();
    items[0]->applyEffect(PictureEffect { PictureEffect::Contrast, 11, QRect(), false });
    const double nextSeconds = timer.nsecsElapsed() / 1e9;
    std::printf("5 working copies dropped in %.2f s: %.0f MB resident; the next render %.3f s, the one after %.3f s\n",
        dropSeconds, mb(dropped), renderSeconds, nextSeconds);
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// White (opaque) inside the ellipse that fills size: the shape of a mosaic
// mask, 1-bit.
QImage ellipseMask(const QSize &size)
{
    QImage mask(size, QImage::Format_MonoLSB);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setBrush(Qt::color1);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(mask.rect());
    return mask;
}

// The photo as a PNG with transparency has it: cut out along the ellipse,
// clear outside, soft at the edge, not premultiplied.
QImage cutOut(const QImage &photo)
{
    QImage alpha(photo.size(), QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::black);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(alpha.rect()));
    }
    QImage image = photo.convertToFormat(QImage::Format_ARGB32);
    image.setAlphaChannel(alpha);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// How a picture of the latency cases is shaped.
enum class Shape { None, Mask, OwnAlpha };

struct Case
{
    const char *name;
    std::vector<PictureEffect> settings; // before the measured steps
    Shape shape;
    int steppedType; // the value that moves one step per run
};

void runLatencyCase(const Case &c, const QImage &photo, int runs)
{
    AbstractScene scene;
    scene.resizeScene(QSize(1200, 900));
    QGraphicsView view(&scene);
    view.resize(1200, 900);
    view.show();
    while (!view.windowHandle() || !view.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    auto *item = new PictureContent(false, &scene, 0, nullptr);
    item->loadImage(QString(), c.shape == Shape::OwnAlpha ? cutOut(photo) : photo, false, false, false);
    item->setContentRect(QRect(-450, -300, 900, 600), false);
    item->setPos(600, 450);
    if (c.shape == Shape::Mask)
        item->setMaskImage(ellipseMask(photo.size()));
    for (const PictureEffect &effect : c.settings)
        item->applyEffect(effect);
    view.viewport()->repaint();

    std::vector<double> steps, repaints;
    QElapsedTimer timer;
    for (int i = 0; i <= runs; ++i) {
        const double value = item->effects().at(c.steppedType - PictureEffect::Saturation)->param + (i % 2 ? -1 : 1);
        timer.start();
        item->applyEffect(PictureEffect { c.steppedType, value, QRect(), false });
        const qint64 rendered = timer.nsecsElapsed();
        view.viewport()->repaint();
        if (i > 0) { // the first step makes the working copy and the adjuster
            steps.push_back(timer.nsecsElapsed() / 1e9);
            repaints.push_back((timer.nsecsElapsed() - rendered) / 1e9);
        }
    }

    // The pass alone: the record the last step rendered, on the same
    // picture's pixels, put back into one buffer before each run.
    PictureAdjustments record;
    const PictureEffectList values = item->effects();
    record.saturation = int(values.at(0)->param);
    record.contrast = int(values.at(1)->param);
    record.brightness = int(values.at(2)->param);
    record.sharpness = int(values.at(3)->param);
    record.temperature = int(values.at(4)->param);
    record.tint = int(values.at(5)->param);
    const QImage working = photo.convertToFormat(QImage::Format_BGR888);
    QImage buffer = working.copy();
    PictureAdjuster adjuster(working.width(), working.height());
    adjuster.setAdjustments(record);
    std::vector<double> passes;
    for (int i = 0; i <= runs; ++i) {
        std::memcpy(buffer.bits(), working.constBits(), std::size_t(working.sizeInBytes()));
        timer.start();
        adjuster.applyAdjustments(buffer.bits(), buffer.width(), buffer.height(), int(buffer.bytesPerLine()));
        if (i > 0)
            passes.push_back(timer.nsecsElapsed() / 1e9);
    }
    const double step = median(steps);
    const double pass = median(passes);
    std::printf("%-28s step %.3f s (repaint %.3f s), pass %.3f s, ratio %.2f, beyond the pass %.3f s\n", c.name, step,
        median(repaints), pass, step / pass, step - pass);
}

int runLatency(int runs)
{
    const QImage photo = makePhoto(pictureWidth, pictureHeight, 3);
    using E = PictureEffect;
    const std::vector<PictureEffect> allSix { { E::Saturation, 20, {}, false }, { E::Contrast, 15, {}, false },
        { E::Brightness, 25, {}, false }, { E::Sharpness, 30, {}, false }, { E::Temperature, 6500, {}, false },
        { E::Tint, 30, {}, false } };
    std::vector<PictureEffect> flipped = allSix;
    flipped.push_back({ E::FlipHorizontal, 0, {}, false });
    const Case cases[] = {
        { "one value (brightness)", { { E::Brightness, 40, {}, false } }, Shape::None, E::Brightness },
        { "all six values", allSix, Shape::None, E::Brightness },
        { "all six, a mask and a flip", flipped, Shape::Mask, E::Brightness },
        { "all six, cut out, a flip", flipped, Shape::OwnAlpha, E::Brightness },
    };
    for (const Case &c : cases)
        runLatencyCase(c, photo, runs);
    return 0;
}

// A picture made as the canvas makes it, and one flip toggled per run: the
// render alone, on this thread, as the fine-tune steps and flips run it.
void runMaskCase(const char *name, const std::function<QImage()> &source, const QImage &mask, int runs)
{
    const long start = long(zt::processStatusBytes("VmRSS") / 1024);
    QImage image = source();
    const qint64 pixels = qint64(image.width()) * image.height();
    QElapsedTimer timer;
    timer.start();
    CPixmap pixmap(std::move(image));
    const double made = timer.nsecsElapsed() / 1e9;
    timer.start();
    if (!mask.isNull())
        pixmap.setAlphaMask(mask);
    const double masked = timer.nsecsElapsed() / 1e9;
    std::vector<double> renders;
    for (int i = 0; i <= runs; ++i) {
        timer.start();
        pixmap.applyEffect(PictureEffect { PictureEffect::FlipHorizontal, 0, QRect(), false });
        if (i > 0) // the first one makes the working copy
            renders.push_back(timer.nsecsElapsed() / 1e9);
    }
    const long kept = long(zt::processStatusBytes("VmRSS") / 1024) - start;
    std::printf("%-26s made %.3f s, mask set %.3f s, render %.3f s; kept %.0f MB, %.2f bytes a pixel\n", name, made,
        masked, median(renders), mb(kept), kept * 1024.0 / double(pixels));
    std::fflush(stdout);
}

int runMasks(int runs, const QSize &size, const QString &only)
{
    const auto photo = [size] { return makePhoto(size.width(), size.height(), 3); };
    // "Restore to original" and the template menu's shapes are of this size.
    QImage disc(300, 300, QImage::Format_MonoLSB);
    disc.fill(0);
    {
        QPainter painter(&disc);
        painter.setBrush(Qt::color1);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRect(30, 20, 240, 260));
    }
    const struct
    {
        const char *name;
        std::function<QImage()> source;
        QImage mask;
    } cases[] = {
        { "1-bit mask of its size", photo, ellipseMask(size) },
        { "own transparency", [&] { return cutOut(photo()); }, QImage() },
        { "opaque alpha channel", [&] { return photo().convertToFormat(QImage::Format_ARGB32); }, QImage() },
        { "300 x 300 template", photo, disc },
        { "no mask", photo, QImage() },
    };
    std::printf("%d x %d, medians of %d renders\n", size.width(), size.height(), runs);
    for (const auto &c : cases)
        if (QString::fromLatin1(c.name).contains(only))
            runMaskCase(c.name, c.source, c.mask, runs);
    return 0;
}

constexpr int projectPictures = 30;

// A project of the photos in a 6 x 5 grid of 300 x 200 pictures.
bool writeProject(const QString &path, const QStringList &files)
{
    QString items;
    for (int i = 0; i < files.size(); ++i) {
        items += QStringLiteral("<picture><rect><x>-150</x><y>-100</y><w>300</w><h>200</h></rect>"
                                "<pos><x>%1</x><y>%2</y></pos><zvalue>%3</zvalue><visible>1</visible>"
                                "<frame>0</frame><fileUrl>%4</fileUrl></picture>")
                     .arg(160 + (i % 6) * 320)
                     .arg(110 + (i / 6) * 220)
                     .arg(i + 1)
                     .arg(files.at(i).toHtmlEscaped());
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(QStringLiteral("<Collage format=\"2\"><canvas><mode><id>0</id></mode><content>%1</content>"
                                     "</canvas></Collage>")
                          .arg(items)
                          .toUtf8())
        > 0;
}

// One open inside the event loop, as the application opens a project:
// "open: wall S s, stall S s, base MB, peak MB, items N".
int runOpenOnce(const QString &project)
{
    Canvas canvas(96, 96, nullptr);
    const long base = long(zt::processStatusBytes("VmRSS") / 1024);

    // The longest time between two ticks of a 5 ms timer on the GUI thread.
    QElapsedTimer sinceTick;
    double stall = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        stall = std::max(stall, sinceTick.nsecsElapsed() / 1e9);
        sinceTick.start();
    });
    double wall = 0;
    QTimer::singleShot(50, [&] {
        QElapsedTimer timer;
        timer.start();
        loadCollageFile(project, &canvas, false);
        wall = timer.nsecsElapsed() / 1e9;
        QTimer::singleShot(50, qApp, &QCoreApplication::quit);
    });
    sinceTick.start();
    ticker.start();
    qApp->exec();

    std::printf("open: wall %.3f s, stall %.3f s, base %.0f MB, peak %.0f MB, items %d\n", wall, stall, mb(base),
        mb(long(zt::processStatusBytes("VmHWM") / 1024)), canvas.contentCount());
    return canvas.contentCount() == projectPictures ? 0 : 1;
}

// The photos of the project decoded on as many threads as the reader has,
// each let go once decoded: "decode: wall S s".
int runDecodeOnce(const QString &project)
{
    QFile file(project);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return 1;
    QStringList files;
    const QDomNodeList urls = document.elementsByTagName(QStringLiteral("fileUrl"));
    for (int i = 0; i < urls.count(); ++i)
        files << urls.at(i).toElement().text();
    QThreadPool pool;
    pool.setMaxThreadCount(PictureReadAhead::workers()->maxThreadCount());
    std::atomic<int> decoded { 0 };
    QElapsedTimer timer;
    timer.start();
    for (const QString &path : std::as_const(files))
        pool.start([path, &decoded] { decoded += readImageFile(path).isNull() ? 0 : 1; });
    pool.waitForDone();
    std::printf("decode: wall %.3f s\n", timer.nsecsElapsed() / 1e9);
    return decoded == files.size() ? 0 : 1;
}

int runOpen(int runs, const QString &folderArgument)
{
    QTemporaryDir temporary;
    const QString folder = folderArgument.isEmpty() ? temporary.path() : folderArgument;
    const QStringList files = photoFiles(folder, projectPictures);
    const QString project = QDir(folder).filePath(QStringLiteral("pictures.rvx2"));
    if (files.isEmpty() || !writeProject(project, files))
        return 1;

    const QRegularExpression figures(QStringLiteral(
        "open: wall ([0-9.]+) s, stall ([0-9.]+) s, base ([0-9]+) MB, peak ([0-9]+) MB, items ([0-9]+)"));
    const QRegularExpression decodeFigure(QStringLiteral("decode: wall ([0-9.]+) s"));
    // The output of a fresh process running one of the modes above.
    const auto runChild = [&project](const char *mode) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(mode), project });
        child.waitForFinished(-1);
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
        return child.exitCode() == 0 ? output : QString();
    };
    std::vector<double> walls, stalls, peaks, above, decodes, ratios;
    for (int run = 0; run < runs; ++run) {
        // Alternating, so both see the same machine.
        const QString output = runChild("open-once");
        const QRegularExpressionMatch match = figures.match(output);
        const QRegularExpressionMatch decode = decodeFigure.match(runChild("decode-once"));
        if (!match.hasMatch() || !decode.hasMatch()) {
            std::printf("run %d failed: %s\n", run + 1, qPrintable(output));
            return 1;
        }
        std::printf("run %d: %s      plain decode %.3f s\n", run + 1, qPrintable(output.trimmed()),
            decode.captured(1).toDouble());
        std::fflush(stdout);
        walls.push_back(match.captured(1).toDouble());
        stalls.push_back(match.captured(2).toDouble());
        peaks.push_back(match.captured(4).toDouble());
        above.push_back(match.captured(4).toDouble() - match.captured(3).toDouble());
        decodes.push_back(decode.captured(1).toDouble());
        ratios.push_back(walls.back() / decodes.back());
    }
    std::printf("%d pictures of %d x %d, medians of %d runs: reader %.2f s (plain parallel decode %.2f s, "
                "ratio %.2f), longest GUI stall %.2f s, peak %.0f MB (%.0f MB above the start, %.1f MB a picture)\n",
        projectPictures, pictureWidth, pictureHeight, runs, median(walls), median(decodes), median(ratios),
        median(stalls), median(peaks), median(above), median(above) / projectPictures);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    useBuiltTextTrial();
    installImageReaderAllocationLimit();
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("memory"))
        return runMemory(args.value(2));
    if (mode == QLatin1String("latency"))
        return runLatency(std::max(1, args.value(2, QStringLiteral("10")).toInt()));
    if (mode == QLatin1String("masks")) {
        const QStringList size = args.value(3, QStringLiteral("%1x%2").arg(pictureWidth).arg(pictureHeight)).split('x');
        return runMasks(std::max(1, args.value(2, QStringLiteral("10")).toInt()),
            QSize(size.value(0).toInt(), size.value(1).toInt()), args.value(4));
    }
    if (mode == QLatin1String("open"))
        return runOpen(std::max(1, args.value(2, QStringLiteral("5")).toInt()), args.value(3));
    if (mode == QLatin1String("open-once"))
        return runOpenOnce(args.value(2));
    if (mode == QLatin1String("decode-once"))
        return runDecodeOnce(args.value(2));
    std::fprintf(stderr,
        "usage: bench_pictures memory [FOLDER] | latency [RUNS] | masks [RUNS] [WxH] [NAME] | open [RUNS] [FOLDER] | "
        "open-once PROJECT | decode-once PROJECT\n");
    return 2;
}
