// Compares the envelope of texts shown without a trial (TextEnvelope) with
// what the trial measures of them. Each input is an item and a text
// (EnvelopeInput: a new item's at its own size, an edited item's stretched
// as given, a project's item of a body and default font, or one whose text
// follows a curve, read from its element); the envelope measures the text
// in that item, and every text it admits is shown here as the trial's
// process shows it (TextTrialRunner, on this application's display): the
// item's side (Qt's import, the item's layout, its paints as a view shows it)
// and the editor's (its layout at the editor's width and first
// paint), each timed in processor time. The envelope admits only texts of
// bounded cost, so a side past a tenth of its budget (TextTrial::ItemBudget,
// EditorBudget references, the reference measured here at start-up as the
// trial's process measures it), and past it again beside a reference
// measured afresh, aborts with the text's measure, for libFuzzer to keep.
// With FUZZ_TEXTENVELOPE_COSTS set, each admitted text's costs and cost
// bound (TextEnvelope::costBound) go to the standard error.

#include "envelopeinput.h"
#include "offscreenapplication.h"
#include "richtextreading.h"
#include "textenvelope.h"
#include "texttrial.h"
#include "texttrialrunner.h"
#include "trialrequests.h"

#include <QApplication>
#include <QDomDocument>
#include <QFont>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// What the reference workload takes here, as the trial's process measures
// it.
qint64 referenceNs(const TextTrialRequest::Display &display, int runs)
{
    TextTrialRunner runner(display, QString(), false);
    return runner.measureReference(runs);
}

struct Environment
{
    Environment()
    {
        offscreenApplication("fuzz_textenvelope");
        display = TextTrial::display();
        reference = referenceNs(display, 5);
        std::fprintf(stderr, "fuzz_textenvelope: the reference takes %.1f ms\n", double(reference) / 1e6);
    }

    TextTrialRequest::Display display;
    qint64 reference = 0;
    // Each admitted text's costs and bound on the standard error.
    const bool tell = qEnvironmentVariableIsSet("FUZZ_TEXTENVELOPE_COSTS");
};

// Each side of text, in references of referenceNs.
struct SideCosts
{
    double item = 0;
    double editor = 0;
    bool withinTenth() const { return item <= TextTrial::ItemBudget / 10 && editor <= TextTrial::EditorBudget / 10; }
};

SideCosts sideCosts(const Environment &environment, const TextTrialRequest::Text &text, qint64 referenceNs)
{
    TextTrialRunner runner(environment.display, QString(), false);
    runner.prepare(text);
    SideCosts costs;
    qint64 from = TextTrialRunner::processorNs();
    runner.tryItem(text);
    costs.item = double(TextTrialRunner::processorNs() - from) / double(referenceNs);
    from = TextTrialRunner::processorNs();
    runner.tryEditor();
    costs.editor = double(TextTrialRunner::processorNs() - from) / double(referenceNs);
    runner.finish();
    return costs;
}

// The item's element as a project holds it: its body, its default font of
// pointSize and the text.
QString storedElement(const QString &html, const QSize &body, int pointSize)
{
    QDomDocument document;
    document.setContent(zt::test::textElement(
        html, QRect(QPoint(-body.width() / 2, -body.height() / 2), body), zt::test::Written::StandIn));
    QDomElement font = document.documentElement().firstChildElement(QStringLiteral("default-font"));
    font.setAttribute(QStringLiteral("font-size"), pointSize);
    return document.toString(-1);
}

[[noreturn]] void tooCostly(
    const SideCosts &costs, const zt::test::EnvelopeInput &input, const TextEnvelope::Measure &measure)
{
    std::fprintf(stderr,
        "fuzz_textenvelope: a side of an admitted text took past a tenth of its budget: item %.2f, editor %.2f "
        "references (mode %d, %d pt, stretch %.2f x %.2f, body %d x %d; %lld characters, %lld elements, largest "
        "font %.1f px, largest glyph %.1f px, cost bound %.2f)\n",
        costs.item, costs.editor, int(input.mode), input.pointSize, measure.stretch.width(), measure.stretch.height(),
        input.body.width(), input.body.height(), static_cast<long long>(measure.characters),
        static_cast<long long>(measure.elements), measure.largestFont, measure.largestGlyph,
        TextEnvelope::costBound(measure));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Environment environment;
    if (size < size_t(zt::test::EnvelopeInput::HeaderSize))
        return 0;
    const zt::test::EnvelopeInput input = zt::test::EnvelopeInput::read(data, size);
    QString html = input.html;

    TextTrialRequest::Text text;
    TextEnvelope::Item item;
    switch (input.mode) {
    case zt::test::EnvelopeInput::Natural:
        text.html = input.html;
        item.stretch = QSizeF(1, 1);
        break;
    case zt::test::EnvelopeInput::Stretched:
        text.html = input.html;
        text.stretch = input.stretch;
        item.stretch = input.stretch;
        break;
    case zt::test::EnvelopeInput::Stored:
    case zt::test::EnvelopeInput::Curved: {
        // Read from its element, as an open reads it.
        text.element = input.mode == zt::test::EnvelopeInput::Curved
            ? zt::test::curvedTextElement(input.html)
            : storedElement(input.html, input.body, input.pointSize);
        // The text as an open reads it from the element: a project holds
        // only the characters XML does.
        QDomDocument document;
        if (!document.setContent(text.element))
            return 0;
        html = document.documentElement().firstChildElement(QStringLiteral("html-text")).text();
        item = TextEnvelope::itemOf(document.documentElement());
        break;
    }
    }
    const TextEnvelope::Measure measure = TextEnvelope::measure(html, RichTextReading::read(html), item);
    if (!measure.admitted)
        return 0;

    SideCosts costs = sideCosts(environment, text, environment.reference);
    if (!costs.withinTenth()) {
        // The machine's load changes what the same work costs: past its
        // limit, the text is measured again beside a fresh reference.
        const qint64 reference = referenceNs(environment.display, 3);
        costs = sideCosts(environment, text, reference);
        if (!costs.withinTenth())
            tooCostly(costs, input, measure);
    }
    if (environment.tell)
        std::fprintf(stderr,
            "fuzz_textenvelope: item %.3f, editor %.3f, bound %.3f references (mode %d, %d pt, %lld characters, "
            "%lld elements, largest font %.1f px, stretch %.2f x %.2f): %s\n",
            costs.item, costs.editor, TextEnvelope::costBound(measure), int(input.mode), input.pointSize,
            static_cast<long long>(measure.characters), static_cast<long long>(measure.elements), measure.largestFont,
            measure.stretch.width(), measure.stretch.height(), html.toUtf8().toPercentEncoding().constData());
    return 0;
}
