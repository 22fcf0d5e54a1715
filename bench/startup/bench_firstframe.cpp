// Time from starting the application to the first frame of its home screen on
// screen: the application is started, and the screen is grabbed every few
// milliseconds until both home tiles show (the red heart of the mosaic tile
// and the green meadow of the collage tile). Prints every run and the median.
//
//   bench_firstframe APP [RUNS]        (default 7 runs)
//
// Needs an X display with a window manager: first-frame.sh makes one.

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int timeoutMs = 20000;
constexpr int enoughPixels = 150;

// Both tiles painted: enough red heart and green meadow pixels, sampled on
// every second row and column.
bool homeTilesShown(const QImage &screen)
{
    int heart = 0;
    int meadow = 0;
    for (int y = 0; y < screen.height(); y += 2) {
        const auto *row = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); x += 2) {
            const int r = qRed(row[x]);
            const int g = qGreen(row[x]);
            const int b = qBlue(row[x]);
            if (r > 180 && g < 130 && b < 140)
                ++heart;
            else if (g > r + 40 && g > b + 40)
                ++meadow;
        }
    }
    return heart >= enoughPixels && meadow >= enoughPixels;
}

// Milliseconds from the start to the first grab showing the home screen, or
// -1 when it did not show in time.
qint64 timeOneStart(const QString &app, const QProcessEnvironment &environment, QScreen *screen)
{
    // The window of the run before may still be on the screen for a moment.
    QElapsedTimer clearing;
    clearing.start();
    while (homeTilesShown(screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32))) {
        if (clearing.elapsed() > timeoutMs)
            return -1;
        QThread::msleep(10);
    }

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(app, {});
    qint64 shown = -1;
    while (timer.elapsed() < timeoutMs && process.state() != QProcess::NotRunning) {
        const QImage grab = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        if (homeTilesShown(grab)) {
            shown = timer.elapsed();
            break;
        }
        QThread::msleep(2);
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return shown;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication guiApp(argc, argv);
    const QStringList args = guiApp.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_firstframe APP [RUNS]\n");
        return 2;
    }
    const QString app = QDir(args.at(1)).absolutePath();
    const int runs = args.size() > 2 ? std::max(1, args.at(2).toInt()) : 7;

    // One settings home for every run, as a user starts the application day
    // after day; the display is this program's.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    std::vector<qint64> times;
    for (int run = 1; run <= runs; ++run) {
        const qint64 ms = timeOneStart(app, environment, QGuiApplication::primaryScreen());
        if (ms < 0) {
            std::fprintf(stderr, "run %d: the home screen did not show within %d ms\n", run, timeoutMs);
            return 1;
        }
        std::printf("run %d: %lld ms\n", run, static_cast<long long>(ms));
        std::fflush(stdout);
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("start to first frame, median of %d: %lld ms\n", runs, static_cast<long long>(times[times.size() / 2]));
    return 0;
}
