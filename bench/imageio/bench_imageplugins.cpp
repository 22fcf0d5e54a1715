// Times our image reading against the libraries' own command-line tools on the
// same files and prints medians and their ratio. Run by hand, on one core:
//   taskset -c 3 build/bench/imageio/bench_imageplugins [runs]
// Ours and the tool's runs alternate, so a change of machine load strikes both.
// The tools' times are wall-clock times of whole processes (start-up and
// writing their output included); ours are in-process reads the application's
// way (readImageFile, and readImageThumbnail as the photo list asks for a tile).
// Needs Debian's libheif-examples, heif-thumbnailer and libraw-bin.

#include "imagefilereader.h"
#include "imagefixtures.h"
#include "staticimageplugins.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Milliseconds of one run; negative when the work failed.
double timeMs(const std::function<bool()> &work)
{
    QElapsedTimer timer;
    timer.start();
    const bool ok = work();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    return ok ? ms : -1;
}

bool runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A photo-like picture (gradients, a pattern, sensor-like noise), so that the
// encoder and decoder have realistic work.
QImage makePhoto(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(-12, 12);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double wave = std::sin(x * 0.004) * std::cos(y * 0.006);
            const int r = std::clamp(int(80 + 100 * x / image.width() + 40 * wave) + noise(random), 0, 255);
            const int g = std::clamp(int(60 + 120 * y / image.height() - 30 * wave) + noise(random), 0, 255);
            const int b = std::clamp(int(140 + 60 * wave) + noise(random), 0, 255);
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The decoders' notes on what they use would interleave with the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("zt.imageio.*.debug=false"));
    installImageReaderAllocationLimit();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QTextStream out(stdout);
    QTemporaryDir dir;

    for (const char *tool : { "heif-convert", "heif-thumbnailer", "dcraw_emu", "simple_dcraw" }) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            out << tool << " is missing (Debian packages libheif-examples, heif-thumbnailer, libraw-bin)\n";
            return 1;
        }
    }

    const QString example = QStringLiteral(ZT_TESTDATA_DIR "/heif/example.heic");

    // A 12-megapixel phone photo with the 320-pixel thumbnail phones store.
    out << "encoding a 4000x3000 HEIC...\n";
    out.flush();
    const QString phone = dir.filePath(QStringLiteral("phone.heic"));
    const QImage photo = makePhoto(QSize(4000, 3000));
    if (!writeFile(phone, fixtures::makeHeif({ photo }, 0, heif_orientation_normal, photo, 320))) {
        out << "cannot write " << phone << "\n";
        return 1;
    }

    // A 24-megapixel sensor with a 1620 x 1080 preview, the shape of a modern camera file.
    fixtures::DngSpec spec;
    spec.width = 6000;
    spec.height = 4000;
    spec.preview = fixtures::splitPicture(1620, 1080);
    const QString dng = dir.filePath(QStringLiteral("camera.dng"));
    if (!writeFile(dng, fixtures::makeDng(spec))) {
        out << "cannot write " << dng << "\n";
        return 1;
    }

    // The photo list's tile at a device pixel ratio of 1.
    const QSize tile(120, 120);
    const QString y4m = dir.filePath(QStringLiteral("out.y4m"));
    const QString png = dir.filePath(QStringLiteral("out.png"));
    const auto tool = [](const char *program, const QStringList &arguments) {
        return std::function<bool()>([=] { return runTool(QString::fromLatin1(program), arguments); });
    };
    const QStringList developSettings { QStringLiteral("-mem"), QStringLiteral("-w"), QStringLiteral("-f"),
        QStringLiteral("-G"), QStringLiteral("+M"), QStringLiteral("-o"), QStringLiteral("1"), dng };
    struct Case
    {
        const char *name;
        std::function<bool()> ours;
        std::function<bool()> tool;
    };
    const QList<Case> cases {
        { "HEIF decode, example.heic 1280x854 (heif-convert to .y4m)", [&] { return !readImageFile(example).isNull(); },
            tool("heif-convert", { example, y4m }) },
        { "HEIF photo-list thumbnail, 4000x3000 with a 320x240 thumbnail (heif-thumbnailer -s 120)",
            [&] { return !readImageThumbnail(phone, tile).isNull(); },
            tool("heif-thumbnailer", { QStringLiteral("-s"), QStringLiteral("120"), phone, png }) },
        { "HEIF full decode, the same 4000x3000 photo (heif-convert to .y4m)",
            [&] { return !readImageFile(phone).isNull(); }, tool("heif-convert", { phone, y4m }) },
        { "RAW photo-list thumbnail, 6000x4000 DNG with a 1620x1080 preview (simple_dcraw -e)",
            [&] { return !readImageThumbnail(dng, tile).isNull(); },
            tool("simple_dcraw", { QStringLiteral("-e"), dng }) },
        { "RAW develop, 6000x4000 DNG (dcraw_emu -mem -w -f -G +M -o 1)", [&] { return !readImageFile(dng).isNull(); },
            tool("dcraw_emu", developSettings) },
    };

    out << "median of " << runs << " interleaved runs, milliseconds\n";
    for (const Case &c : cases) {
        std::vector<double> oursRuns, toolRuns;
        for (int i = 0; i < runs; ++i) {
            oursRuns.push_back(timeMs(c.ours));
            toolRuns.push_back(timeMs(c.tool));
        }
        const auto failedRun = [](double ms) { return ms < 0; };
        out << c.name << "\n    ";
        if (std::any_of(oursRuns.begin(), oursRuns.end(), failedRun)
            || std::any_of(toolRuns.begin(), toolRuns.end(), failedRun)) {
            out << "FAILED\n";
            continue;
        }
        const double oursMs = median(oursRuns);
        const double toolMs = median(toolRuns);
        out << "ours " << Qt::fixed << qSetRealNumberPrecision(1) << oursMs << "  tool " << toolMs << "  ratio "
            << qSetRealNumberPrecision(2) << oursMs / toolMs << "\n";
        out.flush();
    }
    return 0;
}
