// What the trial of texts (TextTrial) finds, text by text: the processor time
// of each side of each text in the trial's own process (the item's: Qt's
// import, the item's layout and its paints at 100 %, at the largest zoom and
// whole; the editor's: its layout and first paint), for the shapes of text whose
// layout or paint no count of markup foresees, and for the ordinary texts the
// application writes and opens. A side past its budget is refused there; a
// text is tried afresh each run (no verdict is kept). Medians of RUNS runs,
// ms of the trial process's processor time.
//   bench_texttrial [RUNS] [NAME-FILTER]
//   bench_texttrial --breakdown [NAME-FILTER]   each step of each side, here
//   bench_texttrial --corners [RUNS] [NAME-FILTER]   the worst text at each
//       corner of the envelope of texts shown untried (TextEnvelope), tried
//       here in full:
//       whether the envelope admits it, what it counts, each side's
//       processor time in references beside the envelope's cost bound;
//       BENCH_VERBOSE=1 prints why each step of a corner's search was
//       refused; ZT_ENVELOPE_SEEDS=FOLDER writes each corner there as an
//       input of the envelope's fuzz target
//   bench_texttrial --request NAME FILE   the request of a case, for running
//       the trial's process by hand
#include "boundtexts.h"
#include "builttexttrial.h"
#include "canvas.h"
#include "domwriter.h"
#include "envelopeinput.h"
#include "textcontent.h"
#include "textenvelope.h"
#include "texttrial.h"
#include "texttrialrunner.h"
#include "texttrialshapes.h"
#include "threadtimes.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <algorithm>
#include <cmath>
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
    std::printf("| text | take (import, layout) | paint 100 %% | paint at the largest zoom | paint whole | editor |\n"
                "|---|---|---|---|---|---|\n");
    for (const zt::bench::TrialCase &trial : zt::bench::trialCases()) {
        if (!trial.name.contains(filter))
            continue;
        const TextTrialRequest::Display display = TextTrial::display();
        const TextTrialRequest request = trial.make();
        TextTrialRunner runner(display, request.folder, request.oneProject);
        Times take, paint, zoomed, whole, editor;
        for (const TextTrialRequest::Text &text : request.texts) {
            runner.prepare(text);
            const Times t = timed([&] { runner.take(text); });
            const Times p = timed([&] { runner.paint(1); });
            const Times z = timed([&] { runner.paint(display.largestZoom); });
            const Times w = timed([&] { runner.paintWhole(); });
            const Times e = timed([&] { runner.tryEditor(); });
            runner.finish();
            take.cpu += t.cpu;
            paint.cpu += p.cpu;
            zoomed.cpu += z.cpu;
            whole.cpu += w.cpu;
            editor.cpu += e.cpu;
        }
        std::printf("| %s | %.0f | %.0f | %.0f | %.0f | %.0f |\n", qPrintable(trial.name), take.cpu, paint.cpu,
            zoomed.cpu, whole.cpu, editor.cpu);
        std::fflush(stdout);
    }
    return 0;
}

// What the envelope finds of the request's first text, read from its
// element as an open reads it.
TextEnvelope::Measure measured(const TextTrialRequest &request)
{
    const TextTrialRequest::Text &text = request.texts.constFirst();
    if (text.stretch.isValid()) {
        // Taken by an item stretched as given.
        TextEnvelope::Item item;
        item.stretch = text.stretch;
        return TextEnvelope::measure(text.html, RichTextReading::read(text.html), item);
    }
    QDomDocument document;
    document.setContent(text.element);
    const QDomElement element = document.documentElement();
    const QString html = element.firstChildElement(QStringLiteral("html-text")).text();
    return TextEnvelope::measure(html, RichTextReading::read(html), TextEnvelope::itemOf(element));
}

bool admitted(const TextTrialRequest &request)
{
    return measured(request).admitted;
}

// Writes the request's first text as an input of the envelope's fuzz target
// (fuzz_textenvelope) into the folder ZT_ENVELOPE_SEEDS names, if any.
void writeSeed(const QString &name, const TextTrialRequest &request)
{
    const QString seeds = qEnvironmentVariable("ZT_ENVELOPE_SEEDS");
    if (seeds.isEmpty())
        return;
    const TextTrialRequest::Text &text = request.texts.constFirst();
    QString html = text.html;
    TextEnvelope::Item item;
    if (text.stretch.isValid()) {
        item.stretch = text.stretch;
    } else {
        QDomDocument document;
        document.setContent(text.element);
        item = TextEnvelope::itemOf(document.documentElement());
        html = document.documentElement().firstChildElement(QStringLiteral("html-text")).text();
    }
    QDir().mkpath(seeds);
    QFile seed(QDir(seeds).filePath(QStringLiteral("corner: ") + name));
    if (seed.open(QIODevice::WriteOnly))
        seed.write(zt::test::EnvelopeInput::of(html, item).bytes());
}

// The request at the largest value admitted between low and high, found by
// halving.
TextTrialRequest largestAdmitted(const std::function<TextTrialRequest(double)> &at, double low, double high)
{
    for (int step = 0; step < 12; ++step) {
        const double middle = (low + high) / 2;
        const TextEnvelope::Measure m = measured(at(middle));
        if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
            std::fprintf(stderr, "%g: %s\n", middle, qPrintable(m.refusal));
        (m.admitted ? low : high) = middle;
    }
    return at(low);
}

TextTrialRequest requestOf(const QString &element)
{
    return zt::test::projectRequest({ { element, QString() } });
}

// The worst text at each corner of the envelope: every count it bounds at
// its limit, one corner at a time, the others as high as that allows.
QList<zt::bench::TrialCase> envelopeCorners()
{
    using zt::bench::oneText;
    using zt::test::storedText;
    using zt::test::textElement;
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
    // A font of the largest glyph admitted at its own size, on this screen.
    const double largestPoints
        = TextEnvelope::GlyphCachePixels * 72 / TextEnvelope::screenLogicalDpi() / TextEnvelope::screenPixelRatio();
    const auto sized = [](double points, const QString &text) {
        return QStringLiteral("<p><span style=\" font-size:%1pt;\">%2</span></p>").arg(points).arg(text);
    };
    QList<zt::bench::TrialCase> corners;
    // What any text costs: the views the item is painted in.
    corners << oneText(QStringLiteral("one character"), [] { return storedText(QStringLiteral("<p>x</p>")); });
    corners << zt::bench::TrialCase { QStringLiteral("characters, at the largest font admitted"),
        [=] {
            return largestAdmitted(
                [=](double points) { return requestOf(textElement(storedText(sized(points, wordsOf(characters))))); },
                1, largestPoints);
        } };
    corners << oneText(QStringLiteral("elements: runs of their own colour and weight"),
        [=] { return storedText(QStringLiteral("<p>%1</p>").arg(runs(characters, elements, nullptr))); });
    corners << oneText(QStringLiteral("elements: paragraphs"),
        [=] { return storedText(QStringLiteral("<p>%1</p>").repeated(elements).arg(wordsOf(characters / elements))); });
    corners << oneText(QStringLiteral("elements: list items"), [=] {
        return storedText(
            QStringLiteral("<ul>%1</ul>").arg(QStringLiteral("<li>%1</li>").repeated(elements - 1).arg(wordsOf(3))));
    });
    // Markup: runs with as many declarations as they may hold, as many as
    // the markup a text may have allows.
    corners << zt::bench::TrialCase { QStringLiteral("markup: declarations at their bound"),
        [=] {
            return largestAdmitted(
                [=](double share) {
                    const auto declarations = [share](qint64 i) {
                        if (double(i % 100) >= share * 100)
                            return QString();
                        return QStringLiteral(" text-decoration: underline; background-color:#%1; "
                                              "vertical-align:super; text-align:left; font-style:italic; "
                                              "font-variant:normal;")
                            .arg(i % 0xffffff, 6, 16, QLatin1Char('0'));
                    };
                    return requestOf(textElement(
                        storedText(QStringLiteral("<p>%1</p>").arg(runs(characters, elements, declarations)))));
                },
                0, 1);
        } };
    // The item's and the body's own family and size are two of each; the
    // largest size admitted, the others spread below it.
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
                            .arg(largest * double(font) / (TextEnvelope::MaximumSizes - 3));
                    };
                    return requestOf(
                        textElement(storedText(QStringLiteral("<p>%1</p>").arg(runs(characters, elements, fonts)))));
                },
                1, largestPoints);
        } };
    // Margins and indents at their bounds, on as many paragraphs as the
    // markup a text may have allows.
    corners << zt::bench::TrialCase { QStringLiteral("margins and indents at their bounds"),
        [=] {
            return largestAdmitted(
                [=](double share) {
                    QString html;
                    const qint64 paragraphs = elements;
                    for (qint64 i = 0; i < paragraphs; ++i)
                        html += (double(i % 100) < share * 100 ? QStringLiteral("<p style=\" margin-top:%1px; "
                                                                                "margin-bottom:%1px; margin-left:%1px; "
                                                                                "margin-right:%1px; text-indent:%1px; "
                                                                                "-qt-block-indent:%2;\">%3</p>")
                                                                     .arg(int(TextEnvelope::MaximumMargin))
                                                                     .arg(TextEnvelope::MaximumIndent)
                                                               : QStringLiteral("<p>%3</p>"))
                                    .arg(wordsOf(characters / paragraphs));
                    // An edit: a project's body
                    // would be past its bound.
                    return zt::test::projectRequest({ { QString(), storedText(html), QSizeF(1, 1) } });
                },
                0, 1);
        } };
    corners << oneText(QStringLiteral("unbroken runs of Latin and Hebrew"), [=] {
        QString html;
        const QString pair = QStringLiteral("a") + QChar(0x05d0);
        for (qint64 written = 0; written + TextEnvelope::MaximumUnbrokenRun < characters;
             written += TextEnvelope::MaximumUnbrokenRun + 1)
            html += pair.repeated(int(TextEnvelope::MaximumUnbrokenRun / 2)) + QLatin1Char(' ');
        return storedText(QStringLiteral("<p>%1</p>").arg(html));
    });
    corners << oneText(QStringLiteral("marks at their bound after every letter"), [=] {
        const QString cluster = QStringLiteral("a") + QString(TextEnvelope::MaximumMarkRun, QChar(0x0301));
        return storedText(QStringLiteral("<p>%1</p>")
                              .arg((cluster + QLatin1Char(' ')).repeated(int(characters / (cluster.size() + 1)))));
    });
    // The body a project gives the item bounds how far it stretches the
    // glyphs: the largest admitted of the text's own proportions, and the
    // most squeezed across (in a view zoomed in the glyphs are drawn as
    // outlines), of letters and of periods, whose ink is a few pixels high.
    const auto naturalBody = [](const QString &html) {
        QDomDocument document;
        document.setContent(textElement(html));
        const QDomElement rect = document.documentElement().firstChildElement(QStringLiteral("rect"));
        return QSizeF(rect.firstChildElement(QStringLiteral("w")).text().toDouble(),
            rect.firstChildElement(QStringLiteral("h")).text().toDouble());
    };
    const auto inBody = [=](const QString &text, bool squeezed) {
        const QString html = storedText(QStringLiteral("<p>%1</p>").arg(text));
        const QSizeF natural = naturalBody(html);
        return largestAdmitted(
            [=](double scale) {
                const int width = int(squeezed ? natural.width() / scale : natural.width() * scale);
                const int height = int(squeezed ? natural.height() : natural.height() * scale);
                return requestOf(textElement(html, QRect(-width / 2, -height / 2, width, height)));
            },
            1, 64);
    };
    const QString periods = (QString(250, QLatin1Char('.')) + QLatin1Char(' ')).repeated(8).left(1990);
    corners << zt::bench::TrialCase { QStringLiteral("characters in the largest body admitted"),
        [=] { return inBody(wordsOf(characters), false); } };
    corners << zt::bench::TrialCase { QStringLiteral("characters squeezed across the most admitted"),
        [=] { return inBody(wordsOf(characters), true); } };
    corners << zt::bench::TrialCase { QStringLiteral("periods in the largest body admitted"),
        [=] { return inBody(periods, false); } };
    corners << zt::bench::TrialCase { QStringLiteral("periods squeezed across the most admitted"),
        [=] { return inBody(periods, true); } };
    // Lines that fill the view at the largest zoom, stretched a little
    // unevenly.
    for (const double across : { 1.0, 1.2 })
        corners << zt::bench::TrialCase { QStringLiteral("30 lines of 66 characters stretched %1 x 1").arg(across),
            [=] {
                return largestAdmitted(
                    [=](double points) {
                        const QString html = storedText(QStringLiteral("<p style=\" font-size:%1pt;\">%2</p>")
                                                            .arg(points)
                                                            .repeated(30)
                                                            .arg(wordsOf(66)));
                        return zt::test::projectRequest({ { QString(), html, QSizeF(across, 1) } });
                    },
                    1, largestPoints);
            } };
    corners << zt::bench::TrialCase { QStringLiteral("characters on a curve, at the largest font admitted"),
        [=] {
            return largestAdmitted(
                [=](double points) {
                    return requestOf(zt::test::curvedTextElement(storedText(sized(points, wordsOf(characters)))));
                },
                1, largestPoints);
        } };
    return corners;
}

// What the reference workload takes in this process, as the trial's process
// measures it, of five runs.
double referenceMs(const TextTrialRequest::Display &display)
{
    TextTrialRunner runner(display, QString(), false);
    return double(runner.measureReference(5)) / 1e6;
}

int corners(int runs, const QString &filter)
{
    const TextTrialRequest::Display display = TextTrial::display();
    std::printf("%d runs; medians of processor time in this process, in references (the reference measured "
                "before each corner, as the trial's process measures it); a tenth of the budget: item side %.0f, "
                "editor side %.0f references\n\n",
        runs, TextTrial::ItemBudget / 10.0, TextTrial::EditorBudget / 10.0);
    std::printf(
        "| corner | admitted | characters | complex | elements | markup | glyph area | reference ms | item side | "
        "cost bound | editor side |\n|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const zt::bench::TrialCase &corner : envelopeCorners()) {
        if (!corner.name.contains(filter))
            continue;
        const TextTrialRequest request = corner.make();
        const TextTrialRequest::Text &text = request.texts.constFirst();
        const TextEnvelope::Measure measure = measured(request);
        writeSeed(corner.name, request);
        const double reference = referenceMs(display);
        std::vector<double> item;
        std::vector<double> editor;
        for (int run = 0; run < runs; ++run) {
            TextTrialRunner runner(display, request.folder, request.oneProject);
            runner.prepare(text);
            item.push_back(timed([&] { runner.tryItem(text); }).cpu);
            editor.push_back(timed([&] { runner.tryEditor(); }).cpu);
            runner.finish();
        }
        std::printf("| %s | %s | %lld | %lld | %lld | %lld | %.0f | %.1f | %.3f | %.3f | %.3f |\n",
            qPrintable(corner.name), measure.admitted ? "yes" : qPrintable(QStringLiteral("no: ") + measure.refusal),
            static_cast<long long>(measure.characters), static_cast<long long>(measure.complexCharacters),
            static_cast<long long>(measure.elements), static_cast<long long>(measure.markup), measure.glyphArea,
            reference, middle(item) / reference, TextEnvelope::costBound(measure), middle(editor) / reference);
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
        return corners(std::max(1, arguments.value(2, QStringLiteral("3")).toInt()), arguments.value(3));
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
