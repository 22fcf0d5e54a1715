#pragma once

#include "qtwrittentexts.h"

#include <QString>

namespace zt::bench {

// A 60-page page of a browser, as its HTML reaches a paste: headings,
// paragraphs with links and emphasis, lists and a table on every page.
inline QString browserPage(int pages)
{
    const QString sentence = QStringLiteral(
        "Photographs taken along the river at dawn show the mist lifting over the water, and the light changes "
        "from blue to gold within minutes. ");
    QString body;
    for (int page = 0; page < pages; ++page) {
        body += QStringLiteral("<h2>Section %1</h2>").arg(page + 1);
        for (int paragraph = 0; paragraph < 3; ++paragraph)
            body += QStringLiteral("<p>%1<a href=\"https://example.org/%2\">link %2</a> <b>%3</b><i>%4</i></p>")
                        .arg(sentence.repeated(3))
                        .arg(page * 3 + paragraph)
                        .arg(sentence.left(40), sentence.mid(40, 30));
        body += QStringLiteral("<ul><li>first point</li><li>second point</li><li>third point</li></ul>");
        body
            += QStringLiteral("<table border=\"1\"><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>");
    }
    return QStringLiteral("<html><body>%1</body></html>").arg(body);
}

// Text as the editor writes it (Qt's toHtml()), its weight and colour
// changing every three characters.
using test::formattedEveryThree;

} // namespace zt::bench
