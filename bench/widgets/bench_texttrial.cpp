// What the trial of texts (TextTrial) finds, text by text: the processor time
// of each side of each text in the trial's own process (the item's: Qt's
// import, the item's layout and its paint at 100 % and at the largest zoom;
// the editor's: its layout and first paint), for the shapes of text whose
// layout or paint no count of markup foresees, and for the ordinary texts the
// application writes and opens. A side past its budget is refused there; a
// text is tried afresh each run (no verdict is kept). Medians of RUNS runs,
// ms of the trial process's processor time.
//   bench_texttrial [RUNS] [NAME-FILTER]
//   bench_texttrial --breakdown [NAME-FILTER]   each step of each side, here
//   bench_texttrial --corners [RUNS]   the worst text at each corner of the
//       envelope of texts shown untried (TextEnvelope), tried here in full:
//       whether the envelope admits it, and each side's processor time
//   bench_texttrial --request NAME FILE   the request of a case, for running
//       the trial's process by hand
#include "boundtexts.h"
#include "builttexttrial.h"
#include "canvas.h"
#include "domwriter.h"
#include "textenvelope.h"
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
#include <cmath>
#include <cstdio>
#include <limits>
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
    case TextTrial::Outcome::NotStored:
        return QStringLiteral("refused: cannot be stored");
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

// Whether the envelope admits the request's first text, read from its
// element as an open reads it.
bool admitted(const TextTrialRequest &request)
{
    QDomDocument document;
    document.setContent(request.texts.constFirst().element);
    const QDomElement element = document.documentElement();
    const QString html = element.firstChildElement(QStringLiteral("html-text")).text();
    const RichTextReading reading = RichTextReading::read(html);
    return TextEnvelope::admits(html, reading, TextEnvelope::itemOf(element));
}

// The request at the largest value admitted between low and high, found by
// halving.
TextTrialRequest largestAdmitted(const std::function<TextTrialRequest(double)> &at, double low, double high)
{
    for (int step = 0; step < 10; ++step) {
        const double middle = (low + high) / 2;
        (admitted(at(middle)) ? low : high) = middle;
    }
    return at(low);
}

// The worst text at each corner of the envelope: every count it bounds at
// its limit, one corner at a time, the others as high as that allows.
QList<zt::bench::TrialCase> envelopeCorners()
{
    using zt::bench::oneText;
    using zt::test::storedText;
    const QString words = QStringLiteral("The quick brown fox jumps over the lazy dog ");
    const auto wordsOf = [words](qint64 characters) {
        return words.repeated(int(characters / words.size()) + 1).left(int(characters));
    };
    // Runs of about the same length, each with a colour and a weight of its
    // own, as the editor writes them.
    const auto runs = [wordsOf](qint64 characters, qint64 elements, const std::function<QString(qint64)> &extra) {
        const QString text = wordsOf(characters);
        QString html;
        const qint64 length = characters / elements;
        for (qint64 i = 0; i < elements; ++i)
            html += QStringLiteral("<span style=\" color:#%1; font-weight:%2;%3\">%4</span>")
                        .arg(QString::number((i * 7919) % 0xffffff, 16).rightJustified(6, QLatin1Char('0')))
                        .arg(i % 2 ? 700 : 400)
                        .arg(extra ? extra(i) : QString())
                        .arg(text.mid(int(i * length), i + 1 < elements ? int(length) : -1).toHtmlEscaped());
        return html;
    };
    const qint64 characters = TextEnvelope::MaximumCharacters;
    // Elements: those of the stored form around the body's, then the runs
    // or paragraphs.
    const qint64 elements = TextEnvelope::MaximumElements - 8;
    const double largestPoints = TextEnvelope::MaximumGlyphPixels * 72 / 96;
    QList<zt::bench::TrialCase> corners;
    // At its natural size the largest font is the glyph's.
    corners << zt::bench::TrialCase { QStringLiteral("characters, at the largest font admitted"),
        [=] {
            return largestAdmitted(
                [=](double points) {
                    return zt::test::projectRequest(
                        { { zt::test::textElement(
                                storedText(QStringLiteral("<p><span style=\" font-size:%1pt;\">%2</span></p>")
                                               .arg(points)
                                               .arg(wordsOf(characters)))),
                            QString() } });
                },
                1, largestPoints);
        } };
    corners << oneText(QStringLiteral("elements: runs of their own colour and weight"),
        [=] { return storedText(QStringLiteral("<p>%1</p>").arg(runs(characters, elements, nullptr))); });
    // The item's and the body's own family and size are two of each; the
    // largest size admitted, the others spread below it.
    const auto request = [](const QString &html) {
        return zt::test::projectRequest({ { zt::test::textElement(html), QString() } });
    };
    corners << zt::bench::TrialCase { QStringLiteral("families and sizes, every run another"),
        [=] {
            return largestAdmitted(
                [=](double largest) {
                    const auto fonts = [=](qint64 i) {
                        const qint64 font = i % (TextEnvelope::MaximumFamilies - 1);
                        if (font == 0)
                            return QString();
                        return QStringLiteral(" font-family:'Family %1'; font-size:%2pt;")
                            .arg(font)
                            .arg(largest * double(font) / (TextEnvelope::MaximumSizes - 2));
                    };
                    return request(storedText(QStringLiteral("<p>%1</p>").arg(runs(characters, elements, fonts))));
                },
                1, largestPoints);
        } };
    // Margins make the item's body larger: the largest admitted.
    corners << zt::bench::TrialCase { QStringLiteral("margins, every paragraph"),
        [=] {
            return largestAdmitted(
                [=](double margin) {
                    QString html;
                    const qint64 paragraphs = elements;
                    for (qint64 i = 0; i < paragraphs; ++i)
                        html += QStringLiteral("<p style=\" margin-top:%1px; margin-bottom:%1px; margin-left:%1px; "
                                               "margin-right:%1px; text-indent:%1px;\">%2</p>")
                                    .arg(int(margin))
                                    .arg(wordsOf(characters / paragraphs));
                    return request(storedText(html));
                },
                0, TextEnvelope::MaximumMargin);
        } };
    corners << oneText(QStringLiteral("indents, every paragraph"), [=] {
        QString html;
        const qint64 paragraphs = elements;
        for (qint64 i = 0; i < paragraphs; ++i)
            html += QStringLiteral("<p style=\" -qt-block-indent:%1;\">%2</p>")
                        .arg(TextEnvelope::MaximumIndent)
                        .arg(wordsOf(characters / paragraphs));
        return storedText(html);
    });
    corners << oneText(QStringLiteral("unbroken runs of Latin and Hebrew"), [=] {
        QString html;
        const QString pair = QStringLiteral("a") + QChar(0x05d0);
        for (qint64 written = 0; written + TextEnvelope::MaximumUnbrokenRun < characters;
             written += TextEnvelope::MaximumUnbrokenRun + 1)
            html += pair.repeated(int(TextEnvelope::MaximumUnbrokenRun / 2)) + QLatin1Char(' ');
        return storedText(QStringLiteral("<p>%1</p>").arg(html));
    });
    // The body a project gives the item bounds how far it stretches the
    // glyphs: the largest square admitted.
    corners << zt::bench::TrialCase { QStringLiteral("characters in the largest body admitted"),
        [=] {
            return largestAdmitted(
                [=](double side) {
                    const int whole = int(side);
                    return zt::test::projectRequest(
                        { { zt::test::textElement(storedText(QStringLiteral("<p>%1</p>").arg(wordsOf(characters))),
                                QRect(-whole / 2, -whole / 2, whole, whole)),
                            QString() } });
                },
                100, std::sqrt(TextEnvelope::MaximumBodyArea));
        } };
    return corners;
}

// What the reference workload takes in this process, as the trial's process
// measures it: the least of five runs, after one that pays the start-up.
double referenceMs(const TextTrialRequest::Display &display)
{
    TextTrialRunner runner(display, QString(), false);
    const TextTrialRequest::Text reference = TextTrialRunner::referenceText();
    runner.tryWhole(reference);
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < 5; ++run)
        best = std::min(best, timed([&] { runner.tryWhole(reference); }).cpu);
    return best;
}

int corners(int runs)
{
    const double reference = referenceMs(TextTrial::display());
    std::printf("%d runs; medians, ms of processor time in this process; the reference %.1f ms; a tenth of the "
                "budget: item side %.0f, editor side %.0f\n\n",
        runs, reference, TextTrial::ItemBudget * reference / 10.0, TextTrial::EditorBudget * reference / 10.0);
    std::printf("| corner | admitted | item side | editor side |\n|---|---|---|---|\n");
    const TextTrialRequest::Display display = TextTrial::display();
    for (const zt::bench::TrialCase &corner : envelopeCorners()) {
        const TextTrialRequest request = corner.make();
        const TextTrialRequest::Text &text = request.texts.constFirst();
        std::vector<double> item;
        std::vector<double> editor;
        for (int run = 0; run < runs; ++run) {
            TextTrialRunner runner(display, request.folder, request.oneProject);
            runner.prepare(text);
            item.push_back(timed([&] { runner.tryItem(text); }).cpu);
            editor.push_back(timed([&] { runner.tryEditor(); }).cpu);
            runner.finish();
        }
        std::printf("| %s | %s | %.0f | %.0f |\n", qPrintable(corner.name), admitted(request) ? "yes" : "no",
            middle(item), middle(editor));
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
    if (arguments.value(1) == QLatin1String("--corners"))
        return corners(std::max(1, arguments.value(2, QStringLiteral("3")).toInt()));
    const int runs = std::max(1, arguments.value(1, QStringLiteral("3")).toInt());
    const QString filter = arguments.value(2);

    std::printf("%d runs; medians, ms of processor time in the trial's process, and in references (what the "
                "trial's process measured its reference workload to take)\n\n",
        runs);
    std::printf("| text | item side | editor side | items together | references: item, editor, together | outcome "
                "|\n|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    for (const zt::bench::TrialCase &trial : zt::bench::trialCases()) {
        if (!filter.isEmpty() && !trial.name.contains(filter))
            continue;
        std::vector<double> item;
        std::vector<double> editor;
        std::vector<double> together;
        std::vector<double> references;
        TextTrial::Verdict last;
        TextTrialRequest request = trial.make();
        request.display = TextTrial::display();
        for (int run = 0; run < runs; ++run) {
            TextTrial::forgetVerdicts();
            // A project's texts as an open tries them, one text as a user
            // makes it.
            TextTrial::Options options;
            options.bar = request.oneProject ? TextTrial::Bar::Opened : TextTrial::Bar::Made;
            last = TextTrial::run(request, options);
            double sum = 0;
            for (const TextTrial::Costs &costs : last.costs) {
                item.push_back(costs.item);
                editor.push_back(costs.editor);
                sum += std::max(costs.item, 0.0);
            }
            together.push_back(sum);
            if (last.referenceMs > 0)
                references.push_back(last.referenceMs);
        }
        const double reference = middle(references);
        std::printf("| %s | %.0f | %.0f | %.0f | %.1f, %.1f, %.1f | %s |\n", qPrintable(trial.name), middle(item),
            middle(editor), middle(together), middle(item) / reference, middle(editor) / reference,
            middle(together) / reference, qPrintable(outcomeName(last.outcome)));
        std::fflush(stdout);
    }
    return 0;
}
