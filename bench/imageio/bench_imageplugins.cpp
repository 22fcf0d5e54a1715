// Times our image plugins against the libraries' own command-line tools on the
// same files and prints medians and their ratio. Run by hand:
//   build/bench/imageio/bench_imageplugins [runs]
// The tools' times are wall-clock times of whole processes (start-up and
// writing their output included); ours are in-process reads through QImageReader.

#include "imagefixtures.h"
#include "staticimageplugins.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

double medianMs(int runs, const std::function<bool()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!work())
            return -1;
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool readWithPlugin(const QString &path, const QSize &scaledSize = QSize())
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(0);
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    return !reader.read().isNull();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QTextStream out(stdout);
    QTemporaryDir dir;

    for (const char *tool : { "heif-convert", "dcraw_emu", "simple_dcraw" }) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            out << tool << " is missing (Debian packages libheif-examples, libraw-bin)\n";
            return 1;
        }
    }

    const QString heic = QStringLiteral(ZT_TESTDATA_DIR "/heif/example.heic");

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

    struct Case
    {
        QString name;
        std::function<bool()> ours;
        std::function<bool()> tool;
    };
    const QList<Case> cases {
        { QStringLiteral("HEIF decode, example.heic 1280x854 (heif-convert to .y4m)"),
          [&] { return readWithPlugin(heic); },
          [&] { return runTool(QStringLiteral("heif-convert"), { heic, dir.filePath(QStringLiteral("out.y4m")) }); } },
        { QStringLiteral("RAW preview, 1620x1080 preview to 160x120 (simple_dcraw -e)"),
          [&] { return readWithPlugin(dng, QSize(160, 120)); },
          [&] { return runTool(QStringLiteral("simple_dcraw"), { QStringLiteral("-e"), dng }); } },
        { QStringLiteral("RAW develop, 6000x4000 DNG (dcraw_emu -mem -w -f -G +M -o 1)"),
          [&] { return readWithPlugin(dng); },
          [&] {
              return runTool(QStringLiteral("dcraw_emu"), { QStringLiteral("-mem"), QStringLiteral("-w"), QStringLiteral("-f"),
                                                             QStringLiteral("-G"), QStringLiteral("+M"), QStringLiteral("-o"),
                                                             QStringLiteral("1"), dng });
          } },
    };

    out << "median of " << runs << " runs, milliseconds\n";
    for (const Case &c : cases) {
        const double ours = medianMs(runs, c.ours);
        const double tool = medianMs(runs, c.tool);
        out << c.name << "\n    ours " << Qt::fixed << qSetRealNumberPrecision(1) << ours << "  tool " << tool
            << "  ratio " << qSetRealNumberPrecision(2) << (tool > 0 ? ours / tool : 0) << "\n";
        out.flush();
    }
    return 0;
}
