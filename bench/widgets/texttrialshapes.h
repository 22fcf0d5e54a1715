/*
 * Builds the list of named trial cases that the text benchmarks run through. Each case pairs a
 * name with a function that wraps generated HTML in text elements and puts them into one project
 * request. The two helpers differ only in whether that project holds one text or many. The list
 * starts with the costly shapes, goes on to ordinary texts and ends with whole projects.
 */
#pragma once

#include "boundtexts.h"
#include "costlytexts.h"
#include "editortexts.h"
#include "hostilecases.h"
#include "texttrialrequest.h"
#include "trialrequests.h"

#include <QtGlobal>

// The texts bench_texttrial and bench_textbounds try: each shape of text that
// no count of markup foresees, and the ordinary texts the application writes
// and opens.
namespace zt::bench {

// A case is made only when it is tried: some take seconds to write.
struct TrialCase
{
    QString name;
    std::function<TextTrialRequest()> make;
};

// The capture copies the generator, rectangle and mode, because the reference parameters are gone
// by the time the case is tried.
inline TrialCase oneText(const QString &name, const std::function<QString()> &html, const QRect &body = QRect(),
    test::Written written = test::Written::LaidOut)
{
    return { name, [=] { return test::projectRequest({ { test::textElement(html(), body, written), QString() } }); } };
}

inline TrialCase manyTexts(const QString &name, const std::function<QStringList()> &htmls, const QRect &body = QRect())
{
    return { name, [htmls, body] {
                QList<TextTrialRequest::Text> texts;
                for (const QString &html : htmls())
                    texts.append({ test::textElement(html, body), QString() });
                return test::projectRequest(texts);
            } };
}

inline QList<TrialCase> trialCases()
{
    using namespace zt::test;
    QList<TrialCase> cases;
    // These strings already exist when the list is built, so each case keeps its own copy; the
    // cases below generate theirs when tried.
    for (const CostlyText &text : costlyTexts())
        cases << oneText(
            text.name, [html = text.html] { return html; }, QRect(), Written::StandIn);
    cases << oneText(
        QStringLiteral("a letter with 99,999 combining accents"),
        [] { return storedText(QStringLiteral("<p>a%1</p>").arg(QString(99999, QChar(0x0301)))); }, QRect(),
        Written::StandIn);
    cases << oneText(QStringLiteral("100,000 x"),
        [] { return storedText(QStringLiteral("<p>%1</p>").arg(QString(100000, QLatin1Char('x')))); });
    cases << oneText(QStringLiteral("<b>xy</b>xy 8,000 times"),
        [] { return storedText(QStringLiteral("<p>%1</p>").arg(QStringLiteral("<b>xy</b>xy").repeated(8000))); });

    // Ordinary texts.
    cases << oneText(QStringLiteral("a caption"), [] { return formattedRuns(40, 20); });
    // 61 runs of 8 characters make 488, and a last run of 2 completes the 490.
    cases << oneText(QStringLiteral("490 characters in 62 runs"), [] { return formattedRuns(490, 8); });
    cases << oneText(QStringLiteral("100,000 characters formatted every 3"), [] { return formattedRuns(100000, 3); });
    cases << oneText(QStringLiteral("two lists of 3,000 items"), [] { return listsText(6000, 3000); });
    cases << oneText(QStringLiteral("a list of 4,000 items"), [] { return listsText(4000, 4000); });
    cases << oneText(QStringLiteral("16,000 cells"), [] { return cellsText(RichTextBounds::MaximumTableCells); });
    // The names spell out 40,000 while the count comes from RichTextBounds, so a changed bound
    // needs its names changed too. The lambda copies the element, which must outlive this loop.
    for (const auto &[kind, element] : { std::pair { QStringLiteral("runs"), QStringLiteral("<b>x</b>") },
             std::pair { QStringLiteral("paragraphs"), QStringLiteral("<p>x</p>") },
             std::pair { QStringLiteral("empty paragraphs"), QStringLiteral("<p></p>") },
             std::pair { QStringLiteral("rules"), QStringLiteral("<hr />") },
             std::pair { QStringLiteral("line breaks"), QStringLiteral("x<br />") },
             std::pair { QStringLiteral("links"), QStringLiteral("<a href=\"#x\">x</a>") } })
        cases << oneText(QStringLiteral("40,000 elements: %1").arg(kind),
            [element = element] { return elementsText(element, RichTextBounds::MaximumElements); });
    cases << oneText(QStringLiteral("40,000 elements: nested"),
        [] { return nestedText(RichTextBounds::MaximumElements, RichTextBounds::MaximumNesting - 2); });
    cases << oneText(QStringLiteral("a 60-page browser page"), [] { return browserPage(56); });
    cases << manyTexts(QStringLiteral("the project at every bound"), [] { return textsAtEveryBound(); });
    // The text is generated once and the list filled with copies of it, yet manyTexts() still
    // makes a separate element of each.
    cases << manyTexts(
        QStringLiteral("1,000 long formatted texts"), [] { return QStringList(1000, formattedRuns(490, 8)); });
    // The rectangle is centred on the origin: half of 3480 is 1740 and half of 828 is 414.
    cases << manyTexts(
        QStringLiteral("1,000 texts of 490 characters at 3480 x 828"),
        [] { return QStringList(1000, formattedRuns(490, 8)); }, QRect(-1740, -414, 3480, 828));
    return cases;
}

} // namespace zt::bench
