// How long the window stalls while each hostile project or photo set opens:
// every input of tst_hostileprojects opened in the same child program, a few
// times each, one row per input with medians of the longest stall (as wall
// time and as the GUI thread's own processor time), the peak memory and the
// outcome, and for a collage the resident memory each opened picture added.
//   bench_hostileprojects [RUNS] [NAME-FILTER] [FOLDER]
// The inputs are written into FOLDER when one is given (and kept there, to
// open them by hand), else into a temporary folder.
#include "builttexttrial.h"
#include "hostilecases.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

qint64 median(QList<qint64> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

QString outcome(const HostileCase &input, const HostileReport &report)
{
    if (!report.failure.isEmpty())
        return report.failure;
    const auto &values = report.values;
    if (input.code != 0)
        return QStringLiteral("code %1").arg(values.value(QStringLiteral("code")));
    QString text = QStringLiteral("%1 items").arg(values.value(QStringLiteral("items")));
    if (!values.value(QStringLiteral("box")).isEmpty())
        text += QStringLiteral(", box \"%1\"").arg(values.value(QStringLiteral("box")));
    // Which reasons the box gives.
    const QString shown = values.value(QStringLiteral("text"));
    if (shown.contains(QLatin1String("could not be found")))
        text += QStringLiteral(": not found");
    if (shown.contains(QLatin1String("Not enough memory")))
        text += QStringLiteral(": not enough memory");
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    // The cases are written by the canvas and the rich-text editor.
    QApplication app(argc, argv);
    useBuiltTextTrial();
    const QStringList arguments = QCoreApplication::arguments();
    const int runs = arguments.size() > 1 ? qMax(1, arguments.at(1).toInt()) : 3;
    const QString filter = arguments.value(2);

    QTemporaryDir dir;
    const QString folder = arguments.size() > 3 ? arguments.at(3) : dir.path();
    QString error;
    const QList<HostileCase> cases = makeHostileCases(folder, &error, HostilePhotos::CameraSized);
    if (cases.isEmpty()) {
        std::fprintf(stderr, "cannot make the inputs: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%d runs per input; medians\n\n", runs);
    std::printf("| input | outcome | stall (GUI thread CPU) ms | stall (wall) ms | open ms | peak MB | address peak MB "
                "| per picture MB |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const HostileCase &input : cases) {
        if (!filter.isEmpty() && !input.name.contains(filter))
            continue;
        QList<qint64> busy, stall, open, peak, addressPeak, perPicture;
        HostileReport last;
        for (int run = 0; run < runs; ++run) {
            last = runHostileChild(QStringLiteral(HOSTILE_OPEN_CHILD), input.arguments, 600000, input.environment);
            const auto value = [&last](const char *key) {
                return last.values.value(QLatin1String(key), QStringLiteral("-1")).toLongLong();
            };
            busy << value("busyMs");
            stall << value("stallMs");
            open << value("loadMs");
            peak << value("peakKB") / 1024;
            addressPeak << value("addressPeakKB") / 1024;
            perPicture << value("perPictureKB") / 1024;
        }
        std::printf("| %s | %s | %lld | %lld | %lld | %lld | %lld | %lld |\n", qPrintable(input.name),
            qPrintable(outcome(input, last)), median(busy), median(stall), median(open), median(peak),
            median(addressPeak), median(perPicture));
        std::fflush(stdout);
    }
    return 0;
}
