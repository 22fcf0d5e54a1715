#pragma once

#include <QSet>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

namespace zt::test {

// The cells Qt lays out for the tables below frame: each table's rows times
// its columns.
inline qint64 builtTableCells(const QTextFrame *frame)
{
    qint64 cells = 0;
    if (const auto *table = qobject_cast<const QTextTable *>(frame))
        cells += qint64(table->rows()) * table->columns();
    for (const QTextFrame *child : frame->childFrames())
        cells += builtTableCells(child);
    return cells;
}

// The characters the document shows, less what stands for its structure:
// the ends of blocks, lines, frames and cells, and the places of pictures.
inline qint64 shownCharacters(const QTextDocument &document)
{
    const QString text = document.toRawText();
    return std::count_if(text.cbegin(), text.cend(), [](QChar c) {
        return c != QChar::ParagraphSeparator && c != QChar::LineSeparator && c != QChar::ObjectReplacementCharacter
            && c != QChar(0xfdd0) && c != QChar(0xfdd1);
    });
}

// The items of the lists Qt builds, and of its longest list.
struct BuiltLists
{
    qint64 items = 0;
    qint64 largest = 0;
};

inline BuiltLists builtLists(const QTextDocument &document)
{
    BuiltLists lists;
    QSet<const QTextList *> seen;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (const QTextList *list = block.textList()) {
            ++lists.items;
            if (!seen.contains(list)) {
                seen.insert(list);
                lists.largest = std::max<qint64>(lists.largest, list->count());
            }
        }
    }
    return lists;
}

} // namespace zt::test
