#pragma once

#include "boundtexts.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <functional>

// Texts within every bound a count of their markup sets, whose layout or
// paint costs what no such count foresees: each many times past the trial's
// budget (TextTrial) or never done, for the tests that see them refused and
// the benchmark that times the trial on them.
namespace zt::test {

using CostlyText = NamedText;

// Letters with a character that joins no word: the line has no place to
// break, so the editor's layout of it grows with its square.
inline QString unbrokenLetters(int letters)
{
    return storedText(QStringLiteral("<p>%1</p>").arg(QStringLiteral("a\u05d0").repeated(letters / 2)));
}

// A paragraph of runs, each in a span whose style is style(run): as the
// editor writes runs of one format each.
inline QString runsText(int runs, const std::function<QString(int)> &style, const QString &text)
{
    QString body;
    body.reserve(runs * (text.size() + 48));
    for (int run = 0; run < runs; ++run)
        body += QStringLiteral("<span style=\" %1\">%2</span>").arg(style(run), text.toHtmlEscaped());
    return storedText(QStringLiteral("<p>%1</p>").arg(body));
}

// A text of about characters formatted anew every run characters in other
// fonts (of families, in turn), sizes, weights and colours, paragraphs of
// some 500 characters.
inline QString formattedRunsIn(int characters, int run, const QStringList &families)
{
    const QString words = QStringLiteral("The quick brown fox jumps over the lazy dog near the river bank at dawn ");
    QString body;
    for (int written = 0, r = 0; written < characters; written += run, ++r) {
        if (written > 0 && written % 500 < run)
            body += QStringLiteral("</p><p>");
        const QString style = QStringLiteral("font-family:'%1'; font-size:%2pt; font-weight:%3; font-style:%4; "
                                             "color:%5;")
                                  .arg(families.at(r % families.size()))
                                  .arg(12 + r % 4 * 4)
                                  .arg(r % 2 ? 700 : 400)
                                  .arg(r % 3 == 2 ? QStringLiteral("italic") : QStringLiteral("normal"))
                                  .arg(QColor::fromHsv(r * 37 % 360, 200, 200).name());
        QString text;
        for (int i = written; i < std::min(written + run, characters); ++i)
            text += words.at(i % words.size());
        body += QStringLiteral("<span style=\" %1\">%2</span>").arg(style, text);
    }
    return storedText(QStringLiteral("<p>%1</p>").arg(body));
}

// The same in two families, sans-serif mostly.
inline QString formattedRuns(int characters, int run)
{
    return formattedRunsIn(characters, run,
        { QStringLiteral("Sans"), QStringLiteral("Sans"), QStringLiteral("Sans"), QStringLiteral("Serif"),
            QStringLiteral("Sans") });
}

// Twelve families of a desktop's base fonts; a machine that lacks one draws
// it in a stand-in, and the texts stay past the envelope's families either
// way.
inline QStringList twelveFamilies()
{
    return { QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans Mono"),
        QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Roman"), QStringLiteral("Nimbus Mono PS"),
        QStringLiteral("URW Bookman"), QStringLiteral("URW Gothic"), QStringLiteral("C059"), QStringLiteral("P052"),
        QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Z003") };
}

// Runs of "xy" in a colour each, without a blank: one word the editor's
// layout breaks nowhere, its cost growing faster than its runs.
inline QString colouredRuns(int runs)
{
    return runsText(
        runs, [](int run) { return QStringLiteral("color:#%1;").arg(run * 97 + 1, 6, 16, QLatin1Char('0')); },
        QStringLiteral("xy"));
}

inline QList<CostlyText> costlyTexts()
{
    const QString onePixel = QStringLiteral("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAA"
                                            "DUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    QList<CostlyText> texts;
    texts.append({ QStringLiteral("a paragraph at 10,000 pt"),
        storedText(QStringLiteral("<p style=\"font-size:10000pt\">%1</p>").arg(QStringLiteral("ab ").repeated(600))) });
    // Eight letters a paragraph: room for the markup the editor writes of
    // each.
    texts.append({ QStringLiteral("6,500 paragraphs at 1,000 pt"),
        storedWithRoom(QStringLiteral("<p style=\"font-size:1000pt\">xxxx xxx</p>").repeated(6500)) });
    texts.append({ QStringLiteral("two pictures 5,000,000 pixels high"),
        storedText(
            QStringLiteral("<p><img src=\"%1\" width=\"1\" height=\"5000000\" /></p>").arg(onePixel).repeated(2)) });
    // A font per run and a size per run cost the item most: each several
    // times what an opened text may take, whatever fonts the machine has.
    texts.append({ QStringLiteral("9,000 font families"),
        runsText(
            9000, [](int run) { return QStringLiteral("font-family:'f%1';").arg(run); }, QStringLiteral("xy ")) });
    texts.append({ QStringLiteral("8,000 font sizes"),
        runsText(
            8000, [](int run) { return QStringLiteral("font-size:%1pt;").arg(run + 1); }, QStringLiteral("xy ")) });
    texts.append({ QStringLiteral("100,000 letters without a break"), unbrokenLetters(100000) });
    texts.append({ QStringLiteral("20,000 colours without a blank"), colouredRuns(20000) });
    return texts;
}

} // namespace zt::test
