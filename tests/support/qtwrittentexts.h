#pragma once

#include "boundtexts.h"
#include "richtextform.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

// Ordinary texts a user makes with the editor, written by Qt's toHtml() and
// stored as the application stores a text (RichTextForm): what every bound
// of a stored text must let through. Short cells, items and lines are where
// Qt writes the most markup beside the characters.
namespace zt::test {

// Characters whose weight and colour change every three characters, in
// paragraphs of about equal length, as the editor writes them. In one edit:
// outside one, Qt lays the paragraph out anew at every insertion, and a
// paragraph of 100,000 characters inserted three at a time takes a minute.
inline void writeFormattedEveryThree(QTextCursor &cursor, int characters, int paragraphs = 1)
{
    const QString words = QStringLiteral("The quick brown fox jumps over the lazy dog ");
    const int perParagraph = (characters + paragraphs - 1) / paragraphs;
    cursor.beginEditBlock();
    for (int written = 0, run = 0; written < characters; ++run) {
        if (written > 0 && written % perParagraph == 0)
            cursor.insertBlock();
        const int end = std::min({ written + 3, characters, (written / perParagraph + 1) * perParagraph });
        QTextCharFormat format;
        format.setFontWeight(run % 2 ? QFont::Bold : QFont::Normal);
        format.setForeground(QColor::fromHsv(run * 37 % 360, 200, 200));
        QString text;
        for (int i = written; i < end; ++i)
            text += words.at(i % words.size());
        cursor.insertText(text, format);
        written = end;
    }
    cursor.endEditBlock();
}

// The same as Qt's toHtml() writes it.
inline QString formattedEveryThree(int characters, int paragraphs = 1)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    writeFormattedEveryThree(cursor, characters, paragraphs);
    return document.toHtml();
}

// A table of rows by columns, each cell holding a number of one to three
// digits, typed cell by cell.
inline void writeNumberTable(QTextCursor &cursor, int rows, int columns)
{
    QTextTable *table = cursor.insertTable(rows, columns);
    QTextCursor cell = table->cellAt(0, 0).firstCursorPosition();
    for (int i = 0; i < rows * columns; ++i) {
        cell.insertText(QString::number(i * 37 % 1000));
        cell.movePosition(QTextCursor::NextCell);
    }
}

// A list of items, a word each.
inline void writeOneWordItems(QTextCursor &cursor, int items)
{
    const QStringList words { QStringLiteral("apples"), QStringLiteral("pears"), QStringLiteral("milk"),
        QStringLiteral("bread"), QStringLiteral("tea") };
    cursor.insertList(QTextListFormat::ListDisc);
    for (int i = 0; i < items; ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(words.at(i % words.size()));
    }
}

// Lines of one character, each a paragraph.
inline void writeOneCharacterLines(QTextCursor &cursor, int lines)
{
    for (int i = 0; i < lines; ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(QString(QChar(u'a' + i % 26)));
    }
}

// The HTML the application stores for what write puts into a new document;
// empty when the application would refuse to store it.
template <typename Write> QString storedDocument(Write write)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    write(cursor);
    return RichTextForm::store(document, document.defaultFont()).html;
}

inline QList<NamedText> qtWrittenTexts()
{
    QList<NamedText> texts;
    const auto add = [&texts](const QString &name, auto write) { texts.append({ name, storedDocument(write) }); };
    for (const auto &[rows, columns] : { std::pair { 10, 40 }, std::pair { 400, 40 } })
        add(QStringLiteral("a %1 x %2 table of numbers").arg(rows).arg(columns),
            [rows = rows, columns = columns](QTextCursor &cursor) { writeNumberTable(cursor, rows, columns); });
    add(QStringLiteral("4,000 one-word list items"), [](QTextCursor &cursor) { writeOneWordItems(cursor, 4000); });
    add(QStringLiteral("3,000 one-character lines"), [](QTextCursor &cursor) { writeOneCharacterLines(cursor, 3000); });
    for (const auto &[paragraphs, name] : { std::pair { 1, "one paragraph" }, std::pair { 330, "330 paragraphs" } })
        add(QStringLiteral("100,000 characters formatted every 3, in %1").arg(QLatin1String(name)),
            [paragraphs = paragraphs](QTextCursor &cursor) { writeFormattedEveryThree(cursor, 100000, paragraphs); });
    return texts;
}

} // namespace zt::test
