#pragma once

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace zt::test {

// How deep the tables below frame nest in the document Qt built, frame's own
// table counted.
inline int tableNesting(const QTextFrame *frame)
{
    int deepest = 0;
    for (const QTextFrame *child : frame->childFrames())
        deepest = std::max(deepest, tableNesting(child));
    return deepest + (qobject_cast<const QTextTable *>(frame) ? 1 : 0);
}

// How deep the tables nest in the document Qt builds from html.
inline int builtTableNesting(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return tableNesting(document.rootFrame());
}

} // namespace zt::test
