// What the trial of texts (TextTrial) finds, text by text: the processor time
// of each side of each text in the trial's own process (the item's: Qt's
// import, the item's layout and its paint at 100 % and at the largest zoom;
// the editor's: its layout and first paint), for the shapes of text whose
// layout or paint no count of markup foresees, and for the ordinary texts the
// application writes and opens. A side past its budget is refused there; a
// text is tried afresh each run (no verdict is kept). Medians of RUNS runs,
// ms of the trial process's processor time.
//   bench_texttrial [RUNS] [NAME-FILTER]
#include "builttexttrial.h"
#include "canvas.h"
#include "domwriter.h"
#include "texttrial.h"
#include "texttrialrunner.h"
#include "texttrialshapes.h"
#include "threadtimes.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDomDocument>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double middle(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString outcomeName(TextTrial::Outcome outcome)
{
    switch (outcome) {
    case TextTrial::Outcome::Accepted:
        return QStringLiteral("accepted");
    case TextTrial::Outcome::TooLong:
        return QStringLiteral("refused: too long");
    case TextTrial::Outcome::TooMuchMemory:
        return QStringLiteral("refused: memory");
    case TextTrial::Outcome::ProjectTooLong:
        return QStringLiteral("refused: the project's items too long");
    case TextTrial::Outcome::NotTried:
        return QStringLiteral("not tried");
    case TextTrial::Outcome::Terminated:
        return QStringLiteral("terminated");
    }
    return QString();
}

// Each step of each side, in this process, of the cases named: the ground of
// what the trial measures.
int breakdown(const QString &filter)
{
    std::printf("| text | take (import, layout) | paint 100 %% | paint at the largest zoom | editor |\n"
                "|---|---|---|---|---|\n");
    for (const zt::bench::TrialCase &trial : zt::bench::trialCases()) {
        if (!trial.name.contains(filter))
            continue;
        const TextTrialRequest::Display display = TextTrial::display();
        const TextTrialRequest request = trial.make();
        TextTrialRunner runner(display, request.folder, request.oneProject);
        Times take, paint, zoomed, editor;
        for (const TextTrialRequest::Text &text : request.texts) {
            runner.prepare(text);
            const Times t = timed([&] { runner.take(text); });
            const Times p = timed([&] { runner.paint(1); });
            const Times z = timed([&] { runner.paint(display.largestZoom); });
            const Times e = timed([&] { runner.tryEditor(); });
            runner.finish();
            take.cpu += t.cpu;
            paint.cpu += p.cpu;
            zoomed.cpu += z.cpu;
            editor.cpu += e.cpu;
        }
        std::printf("| %s | %.0f | %.0f | %.0f | %.0f |\n", qPrintable(trial.name), take.cpu, paint.cpu, zoomed.cpu,
            editor.cpu);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    useBuiltTextTrial();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == QLatin1String("--request")) {
        // The request of the first case named, as the trial's process reads
        // it, for running that process by hand.
        for (const zt::bench::TrialCase &trial : zt::bench::trialCases()) {
            if (!trial.name.contains(arguments.value(2)))
                continue;
            TextTrialRequest request = trial.make();
            request.display = TextTrial::display();
            QFile file(arguments.value(3));
            if (!file.open(QIODevice::WriteOnly))
                return 1;
            QDataStream stream(&file);
            stream << request;
            return 0;
        }
        return 1;
    }
    if (arguments.value(1) == QLatin1String("--breakdown"))
        return breakdown(arguments.value(2));
    const int runs = std::max(1, arguments.value(1, QStringLiteral("3")).toInt());
    const QString filter = arguments.value(2);

    std::printf("%d runs; medians, ms of processor time in the trial's process\n\n", runs);
    std::printf("| text | item side | editor side | items together | outcome |\n|---|---|---|---|---|\n");
    std::fflush(stdout);
    for (const zt::bench::TrialCase &trial : zt::bench::trialCases()) {
        if (!filter.isEmpty() && !trial.name.contains(filter))
            continue;
        std::vector<double> item;
        std::vector<double> editor;
        std::vector<double> together;
        TextTrial::Verdict last;
        TextTrialRequest request = trial.make();
        request.display = TextTrial::display();
        for (int run = 0; run < runs; ++run) {
            TextTrial::forgetVerdicts();
            last = TextTrial::run(request);
            double sum = 0;
            for (const TextTrial::Costs &costs : last.costs) {
                item.push_back(costs.item);
                editor.push_back(costs.editor);
                sum += std::max(costs.item, 0.0);
            }
            together.push_back(sum);
        }
        std::printf("| %s | %.0f | %.0f | %.0f | %s |\n", qPrintable(trial.name), middle(item), middle(editor),
            middle(together), qPrintable(outcomeName(last.outcome)));
        std::fflush(stdout);
    }
    return 0;
}
