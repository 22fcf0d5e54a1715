// Paint time per frame of GraphicsImageViewer on a 1080p screen at 100 %,
// 150 % and 200 % (a viewport of 1920 x 1080 device pixels at every scale),
// for a 24- and a 100-megapixel picture at fit and at 1:1: full repaints, pan
// steps and zoom steps, with smooth and with fast sampling ("shown": from
// displayImage to the first frame on screen); the background work behind the
// smooth frames; and, for comparison, drawing the whole pixmap smoothly.
//
//   bench_viewerpaint [frames [scale ...]]     (default scales 1 1.5 2)
//
// Each scale runs in a child process of its own on the offscreen platform.

#include "graphicsimageviewer.h"
#include "viewerpixmapitem.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// A picture with detail everywhere, so no frame is cheaper than another.
QPixmap makePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x * 7) & 255, (y * 5) & 255, ((x ^ y) * 3) & 255);
    }
    return QPixmap::fromImage(std::move(image));
}

double medianMs(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Lets the viewer's worker finish its smaller copies and the view pick them up.
void settle()
{
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    QCoreApplication::processEvents();
}

double timeFrames(int frames, const std::function<void(int)> &frame)
{
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < frames; ++i) {
        timer.start();
        frame(i);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return medianMs(times);
}

} // namespace

// Runs this program once per scale. Qt's own scaling (QT_SCALE_FACTOR) gives
// the offscreen window a backing store of device pixels, as a real screen at
// that ratio does.
int runScales(const char *program, int frames, const QStringList &scales)
{
    for (const QString &scale : scales) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QString::fromLocal8Bit(program), { QStringLiteral("--child"), QString::number(frames) });
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
        std::printf("\n");
    }
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--child") != 0) {
        QCoreApplication app(argc, argv);
        const int frames = argc > 1 ? qMax(5, atoi(argv[1])) : 40;
        QStringList scales;
        for (int i = 2; i < argc; ++i)
            scales << QString::fromLocal8Bit(argv[i]);
        if (scales.isEmpty())
            scales = { QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2") };
        return runScales(argv[0], frames, scales);
    }
    QApplication app(argc, argv);
    const int frames = argc > 2 ? qMax(5, atoi(argv[2])) : 40;

    GraphicsImageViewer viewer;
    // 1920 x 1080 device pixels whatever the scale.
    const double ratio = viewer.devicePixelRatioF();
    viewer.resize(qRound(1920 / ratio), qRound(1080 / ratio));
    viewer.show();
    QCoreApplication::processEvents();
    QWidget *viewport = viewer.viewport();
    const auto repaint = [viewport] { viewport->repaint(); };

    struct Size
    {
        const char *name;
        int width;
        int height;
    };
    const Size sizes[] = { { "24 MP", 6000, 4000 }, { "100 MP", 12240, 8160 } };

    const QPaintDevice *target = viewer.viewport()->backingStore()->paintDevice();
    std::printf("scale %.3g: viewport %dx%d logical, painted into %dx%d pixels at ratio %.3g, median of %d frames, "
                "ms per frame\n",
        ratio, viewer.width(), viewer.height(), target->width(), target->height(), target->devicePixelRatio(), frames);
    std::printf(
        "%-7s %-5s %-7s %10s %10s %10s %10s\n", "picture", "zoom", "filter", "shown", "repaint", "pan", "zoom step");
    for (const Size &size : sizes) {
        const QPixmap picture = makePicture(size.width, size.height);
        for (const bool smooth : { true, false }) {
            for (const bool original : { false, true }) {
                smooth ? viewer.setFilterBilinear() : viewer.setFilterNearest();
                QElapsedTimer first;
                first.start();
                viewer.displayImage(std::make_unique<QPixmap>(picture));
                if (original)
                    viewer.setFitOriginal();
                repaint();
                const double firstMs = first.nsecsElapsed() / 1e6;
                settle();

                const double repaintMs = timeFrames(frames, [&](int) {
                    viewport->update();
                    repaint();
                });
                // At fit the picture cannot move; pan at 1:1 and at 1.5 x fit.
                if (!original) {
                    viewer.zoom(float(viewer.currentScale() * 1.5));
                    repaint();
                    settle();
                }
                const double panMs = timeFrames(frames, [&](int i) {
                    const int step = (i % 20) < 10 ? 24 : -24;
                    viewer.scrollTo(
                        viewer.horizontalScrollBar()->value() + step, viewer.verticalScrollBar()->value() + step / 2);
                    repaint();
                });
                const double base = original ? 1.0 : viewer.minScale();
                const double zoomMs = timeFrames(frames, [&](int i) {
                    viewer.zoom(float(base * ((i % 2) ? 1.0 : 1.1)));
                    repaint();
                });
                std::printf("%-7s %-5s %-7s %10.2f %10.2f %10.2f %10.2f\n", size.name, original ? "1:1" : "fit",
                    smooth ? "smooth" : "fast", firstMs, repaintMs, panMs, zoomMs);
            }
        }

        // The background work behind the smooth frames at fit: the halvings
        // down to the fit scale, made once per picture.
        {
            const double fit = qMin(1920.0 / size.width, 1080.0 / size.height);
            const int levels = ViewerPixmapItem::levelForScale(fit, QSize(size.width, size.height));
            QElapsedTimer timer;
            timer.start();
            QImage level = picture.toImage();
            for (int i = 0; i < levels; ++i)
                level = ViewerPixmapItem::halved(level);
            std::printf("%-7s %-5s %-7s %10.2f   (%d halvings on the worker thread, once per picture)\n", size.name,
                "fit", "copies", timer.nsecsElapsed() / 1e6, levels);
        }

        // For comparison: the whole pixmap sampled smoothly at fit each frame.
        QImage target(1920, 1080, QImage::Format_RGB32);
        const double scale = qMin(1920.0 / size.width, 1080.0 / size.height);
        const double directMs = timeFrames(qMin(frames, 10), [&](int) {
            QPainter painter(&target);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.scale(scale, scale);
            painter.drawPixmap(0, 0, picture);
        });
        std::printf("%-7s %-5s %-7s %10s %10.2f   (whole pixmap, smooth, each frame)\n", size.name, "fit", "direct", "",
            directMs);
        viewer.closeImage();
    }
    return 0;
}
