// The canvas on screen and for output.
//
//   bench_canvas pan [FRAMES] [ignore] [photo]
//                               A 24-megapixel photo (6000 x 4000) and a
//                               mosaic of 28000 x 21000 as the background
//                               picture of an exact-size canvas in a
//                               1600 x 1000 view, fitted by expanding (or
//                               stretched, "ignore"; "photo": the photo
//                               only): frames at fit zoom, then
//                               panning at twice that zoom, painted from the
//                               scaled copy and, in the same run, the way the
//                               picture draws itself for output (the whole
//                               picture sampled on every frame); medians of
//                               FRAMES (default 40) and the time until the
//                               copy is ready; every frame is painted
//                               in a window the display has exposed
//   bench_canvas render [RUNS]  renderImage of a 4000 x 3000 canvas holding
//                               16 pictures of 12 megapixels (frames,
//                               shadows, rotation, one at half opacity) and
//                               4 texts, at its size and as the 48 x 48
//                               preview; medians of RUNS (default 5)

#include "abstractcontent.h"
#include "canvas.h"
#include "canvasbackdrop.h"
#include "framecatalog.h"
#include "photopattern.h"
#include "picturecontent.h"
#include "textcontent.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double percentile90(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() * 9 / 10];
}

// The background drawn the way the picture draws itself for output, on
// every exposure: what the canvas did before it painted from a copy.
class WholePictureCanvas : public Canvas
{
public:
    using Canvas::Canvas;

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override
    {
        const QRect sceneBox = sceneRect().toAlignedRect();
        CanvasBackdrop::paintFill(
            painter, sceneBox & rect.toAlignedRect(), sceneBox.height(), backConfig(), QPixmap(), false);
        if (backContent())
            backContent()->paintBody(painter, sceneBox, backRatio());
        drawBorder(painter);
    }
};

struct Frames
{
    double fit = 0;
    double fit90 = 0;
    double pan = 0;
    double pan90 = 0;
};

double paintOnce(QGraphicsView &view)
{
    QElapsedTimer timer;
    timer.start();
    view.viewport()->repaint();
    return timer.nsecsElapsed() / 1e6;
}

Frames measureFrames(QGraphicsView &view, int frames)
{
    Frames result;
    std::vector<double> times;
    for (int i = 0; i < frames; ++i)
        times.push_back(paintOnce(view));
    result.fit = median(times);
    result.fit90 = percentile90(times);

    // Twice the fit zoom: the scene is larger than the view; pan across it.
    const QTransform fit = view.transform();
    view.setTransform(QTransform::fromScale(fit.m11() * 2, fit.m22() * 2));
    QCoreApplication::processEvents();
    times.clear();
    QScrollBar *bar = view.horizontalScrollBar();
    bar->setValue(bar->minimum());
    for (int i = 0; i < frames; ++i) {
        bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) * (i % 20) / 19);
        times.push_back(paintOnce(view));
    }
    result.pan = median(times);
    result.pan90 = percentile90(times);
    view.setTransform(fit);
    return result;
}

void fitInView(QGraphicsView &view, const QSize &sceneSize)
{
    const QSize viewport = view.viewport()->size();
    const double scale
        = std::min(double(viewport.width()) / sceneSize.width(), double(viewport.height()) / sceneSize.height());
    view.setTransform(QTransform::fromScale(scale, scale));
}

bool pan(const char *name, const QSize &size, int frames, Qt::AspectRatioMode ratio)
{
    QElapsedTimer timer;
    timer.start();
    const QImage picture = makePhoto(size.width(), size.height(), 3);
    if (picture.isNull()) {
        std::printf("%s: not enough memory for the picture\n", name);
        return false;
    }
    std::printf("%s %d x %d made in %.1f s\n", name, size.width(), size.height(), timer.nsecsElapsed() / 1e9);

    for (int literal = 0; literal < 2; ++literal) {
        std::unique_ptr<Canvas> canvas(literal ? new WholePictureCanvas(96, 96, nullptr) : new Canvas(96, 96, nullptr));
        canvas->sizeMode()->setSize(QSizeF(size));
        canvas->sizeMode()->setModeId(1);
        canvas->resizeScene(size);
        canvas->setBackRatio(ratio);
        // As the mosaic retouch step hands its mosaic over.
        if (!canvas->setBackPixmap(QString(), QPixmap::fromImage(picture), QImage())) {
            std::printf("%s: the background picture could not be made\n", name);
            return false;
        }
        QGraphicsView view(canvas.get());
        view.resize(1600, 1000);
        view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // A window the display has not exposed yet paints nothing: its frames
        // would take no time at all. The first frame is the measured one, so
        // nothing is painted while the window comes up.
        view.viewport()->setUpdatesEnabled(false);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view, 30000)) {
            std::printf("%s: the window was not exposed, no frames measured\n", name);
            return false;
        }
        fitInView(view, size);
        // Changes pending from setting up the scene must not count as the
        // copy arriving.
        QCoreApplication::processEvents();
        view.viewport()->setUpdatesEnabled(true);
        if (!literal)
            std::printf("  viewport %d x %d\n", view.viewport()->width(), view.viewport()->height());

        if (literal) {
            std::printf("  output: first frame %.1f ms\n", paintOnce(view));
        } else {
            // The first frame samples the picture quickly and starts the copy.
            const double first = paintOnce(view);
            timer.restart();
            Frames probe;
            bool ready = false;
            QObject::connect(canvas.get(), &QGraphicsScene::changed, [&ready] { ready = true; });
            while (!ready && timer.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            std::printf(
                "  copy: first frame %.1f ms, smooth copy ready after %.0f ms\n", first, timer.nsecsElapsed() / 1e6);
            // The copy at twice the zoom, made once before measuring; none is
            // made when it would exceed the copy budget.
            const QTransform fit = view.transform();
            view.setTransform(QTransform::fromScale(fit.m11() * 2, fit.m22() * 2));
            paintOnce(view);
            ready = false;
            timer.restart();
            while (!ready && timer.elapsed() < 3000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            view.setTransform(fit);
        }
        const Frames result = measureFrames(view, frames);
        std::printf("  %-6s frames at fit zoom: median %.1f ms (90th percentile %.1f); panning at twice: median %.1f "
                    "ms (%.1f)\n",
            literal ? "output" : "copy", result.fit, result.fit90, result.pan, result.pan90);
    }
    return true;
}

void render(int runs)
{
    const QSize size(4000, 3000);
    Canvas canvas(96, 96, nullptr);
    canvas.sizeMode()->setSize(QSizeF(size));
    canvas.sizeMode()->setModeId(1);
    canvas.resizeScene(size);
    CanvasBorder border;
    border.top = border.bottom = true;
    canvas.setBorder(border);
    const int frameClasses[] = { 1, 2, 4, 5, 6, 0 };
    for (int i = 0; i < 16; ++i) {
        const QPoint pos(500 + (i % 4) * 1000, 400 + (i / 4) * 750);
        if (!canvas.addPicture(QString(), makePhoto(4000, 3000, i), pos)) {
            std::printf("picture %d could not be made\n", i);
            return;
        }
        AbstractContent *item = canvas.contents().last();
        item->setContentRect(QRect(-450, -340, 900, 680), true);
        item->setFrame(FrameCatalog::createFrame(uint(frameClasses[i % 6])));
        item->setShadowColor(QColor(20, 20, 20));
        item->setRotation((i % 5 - 2) * 6);
        if (i == 5)
            static_cast<PictureContent *>(item)->applyEffect(PictureEffect { PictureEffect::Opacity, 0.5, {}, false });
    }
    for (int i = 0; i < 4; ++i) {
        TextContent *text = canvas.createText(QPoint(800 + i * 800, 2700));
        text->setHtml(QStringLiteral("<p style=\"font-size:48pt\">Text %1</p>").arg(i + 1));
        text->setShadowColor(QColor(0, 0, 0));
    }
    std::printf("canvas of %d items, %d x %d\n", canvas.contentCount(), size.width(), size.height());
    for (const QSize &target : { size, QSize(48, 48) }) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            const QImage image = canvas.renderImage(target, Qt::KeepAspectRatio, true, QImage::Format_ARGB32);
            times.push_back(timer.nsecsElapsed() / 1e6);
            if (image.isNull())
                std::printf("  render failed\n");
        }
        std::printf("  renderImage %d x %d: median %.1f ms\n", target.width(), target.height(), median(times));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc >= 2 && std::strcmp(argv[1], "pan") == 0) {
        const int frames = argc >= 3 ? std::max(5, std::atoi(argv[2])) : 40;
        bool ignore = false;
        bool photoOnly = false;
        for (int i = 3; i < argc; ++i) {
            ignore = ignore || std::strcmp(argv[i], "ignore") == 0;
            photoOnly = photoOnly || std::strcmp(argv[i], "photo") == 0;
        }
        const Qt::AspectRatioMode ratio = ignore ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatioByExpanding;
        const QScreen *screen = QGuiApplication::primaryScreen();
        std::printf("platform %s, screen %s %d x %d, device pixel ratio %.2f, %s\n",
            qPrintable(QGuiApplication::platformName()), qPrintable(screen->name()), screen->size().width(),
            screen->size().height(), qApp->devicePixelRatio(), ignore ? "stretched" : "fitted by expanding");
        if (!pan("photo", QSize(6000, 4000), frames, ratio))
            return 1;
        if (!photoOnly && !pan("mosaic", QSize(28000, 21000), frames, ratio))
            return 1;
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "render") == 0) {
        render(argc >= 3 ? std::max(1, std::atoi(argv[2])) : 5);
        return 0;
    }
    std::fprintf(stderr, "usage: bench_canvas pan [FRAMES] | render [RUNS]\n");
    return 2;
}
