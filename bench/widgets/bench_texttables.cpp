// Reads and lays out texts whose tables make a given number of cells, as a
// canvas text does when a project opens: cells written one by one (rows of
// ten), and one cell per row spanning them all. Prints the median of five
// runs of each in milliseconds, with the check's own reading beside it.
//   bench_texttables [CELLS...]   (default 4000 16000 64000)
#include "richtextbounds.h"
#include "safetextdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

constexpr int runs = 5;
constexpr int rowWidth = 10;

QString oneByOne(int cells)
{
    const QString row
        = QStringLiteral("<tr>") + QStringLiteral("<td>x</td>").repeated(rowWidth) + QStringLiteral("</tr>");
    return QStringLiteral("<table>") + row.repeated(cells / rowWidth) + QStringLiteral("</table>");
}

QString spanned(int cells)
{
    const QString row = QStringLiteral("<tr><td colspan=\"%1\">x</td></tr>").arg(cells / rowWidth);
    return QStringLiteral("<table>") + row.repeated(rowWidth) + QStringLiteral("</table>");
}

template <typename Work> double medianMs(Work work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QList<int> counts;
    for (const QString &argument : app.arguments().mid(1))
        counts << argument.toInt();
    if (counts.isEmpty())
        counts = { 4000, 16000, 64000 };
    QTextStream out(stdout);
    out << "cells\tkind\tcounted\tread ms\tlayout ms\n";
    for (const int cells : counts) {
        for (const auto &[kind, html] :
            { std::pair { "one by one", oneByOne(cells) }, { "spanned", spanned(cells) } }) {
            const qint64 counted = RichTextBounds::measure(html).tableCells;
            const double read = medianMs([&html] { RichTextBounds::measure(html); });
            const double layout = medianMs([&html] {
                SafeTextDocument document;
                document.setTextWidth(400);
                document.setHtml(html);
                document.documentLayout()->documentSize();
            });
            out << cells << '\t' << kind << '\t' << counted << '\t' << read << '\t' << layout << '\n';
            out.flush();
        }
    }
    return 0;
}
