#include "richtexteditor.h"

#include <QFontInfo>
#include <QTextCursor>
#include <QTextDocument>

RichTextEditor::RichTextEditor(QWidget *parent)
    : QTextEdit(parent)
{
    connect(this, SIGNAL(currentCharFormatChanged(QTextCharFormat)), this, SIGNAL(stateChanged()));
    connect(this, SIGNAL(cursorPositionChanged()), this, SIGNAL(stateChanged()));
}

template<typename Change>
void RichTextEditor::applyToAll(Change change)
{
    selectAll();
    change();
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
    setTextCursor(cursor);
    setFocus(Qt::OtherFocusReason);
}

void RichTextEditor::setFontBold(bool b)
{
    applyToAll([&] { setFontWeight(b ? 700 : 400); });
}

void RichTextEditor::setFontItalic(bool b)
{
    applyToAll([&] { QTextEdit::setFontItalic(b); });
}

void RichTextEditor::setFontUnderline(bool b)
{
    applyToAll([&] { QTextEdit::setFontUnderline(b); });
}

void RichTextEditor::setFontPointSize(double size)
{
    applyToAll([&] { QTextEdit::setFontPointSize(size); });
}

void RichTextEditor::setText(QString text)
{
    if (Qt::mightBeRichText(text)) {
        setHtml(text);
    } else {
        setPlainText(text);
        setTextColor(Qt::black);
    }
}

QString RichTextEditor::text(Qt::TextFormat format) const
{
    switch (format) {
    case Qt::PlainText:
        return toPlainText();
    case Qt::RichText:
        return toHtml();
    default:
        break;
    }
    const QString plain = toPlainText();
    QTextEdit reference;
    reference.setPlainText(plain);
    const QString html = toHtml();
    return reference.toHtml() == html ? plain : html;
}

void RichTextEditor::setDefaultFont(const QFont &font)
{
    document()->setDefaultFont(font);
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    setFontPointSize(size);
    emit textChanged();
}
