#include "richtexteditor.h"

#include "questionasker.h"
#include "safetextdocument.h"
#include "xmlcharacters.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <memory>

namespace {

// The paper behind the text: light squares, as a canvas text is mostly seen
// on a light picture, so black text reads at full contrast; every other
// square mid-grey, so a white text stays visible.
constexpr int paperSquare = 8;
const QColor paperLight(0xf4, 0xf4, 0xf4);
const QColor paperGrey(0xa0, 0xa0, 0xa0);

QBrush paperBrush()
{
    QPixmap tile(2 * paperSquare, 2 * paperSquare);
    tile.fill(paperLight);
    QPainter painter(&tile);
    painter.fillRect(paperSquare, 0, paperSquare, paperSquare, paperGrey);
    painter.fillRect(0, paperSquare, paperSquare, paperSquare, paperGrey);
    return QBrush(tile);
}

// A copy of the document to try a paste on. QTextDocument::clone() gives an
// empty document's copy the block format as it is, and the format of an
// item of a list names a list of the original: Qt crashes on it (a list
// emptied, then a paste). Such a copy gets a list of its own.
std::unique_ptr<QTextDocument> copyOf(QTextDocument *document)
{
    const QTextBlock block = document->firstBlock();
    if (!document->isEmpty() || !block.textList())
        return std::unique_ptr<QTextDocument>(document->clone());
    auto copy = std::make_unique<QTextDocument>();
    copy->setDefaultFont(document->defaultFont());
    copy->setDefaultTextOption(document->defaultTextOption());
    copy->setIndentWidth(document->indentWidth());
    copy->rootFrame()->setFrameFormat(document->rootFrame()->frameFormat());
    QTextCursor cursor(copy.get());
    QTextBlockFormat format = block.blockFormat();
    format.setObjectIndex(-1);
    cursor.setBlockFormat(format);
    cursor.setBlockCharFormat(block.charFormat());
    cursor.createList(block.textList()->format());
    return copy;
}

} // namespace

RichTextEditor::RichTextEditor(QWidget *parent)
    : QTextEdit(parent)
{
    // Pasted or loaded HTML may name images anywhere.
    setDocument(new SafeTextDocument(this));
    document()->setDefaultFont(font());
    connect(this, SIGNAL(currentCharFormatChanged(QTextCharFormat)), this, SIGNAL(stateChanged()));
    connect(this, SIGNAL(cursorPositionChanged()), this, SIGNAL(stateChanged()));
    // Text without a colour of its own, and the caret, are black on the
    // paper, whatever colour the surrounding dark look gives text.
    setStyleSheet(QStringLiteral("QTextEdit{color:#000000;}"));
}

RichTextEditor::CheckedText RichTextEditor::checkText()
{
    if (m_textCheck)
        return m_textCheck(*document());
    const QString html = toHtml();
    return { html, QString(), RichTextReading::read(html) };
}

RichTextEditor::Pasted RichTextEditor::pasted(const QMimeData &source) const
{
    const auto cleaned
        = [&source](const QString &format) { return XmlCharacters::cleaned(QString::fromUtf8(source.data(format))); };
    const QString markdown = QStringLiteral("text/markdown");
    const QString ownFormat = QStringLiteral("application/x-qrichtext");
    const QStringList formats = source.formats();
    if (!formats.isEmpty() && formats.constFirst() == markdown)
        return { markdown, cleaned(markdown) };
    if (acceptRichText() && source.hasFormat(ownFormat))
        return { ownFormat, cleaned(ownFormat) };
    if (acceptRichText() && source.hasHtml())
        return { QStringLiteral("text/html"), XmlCharacters::cleaned(source.html()) };
    if (const QString text = source.text(); !text.isNull())
        return { QStringLiteral("text/plain"), XmlCharacters::cleaned(text) };
    return {};
}

QTextDocumentFragment RichTextEditor::fragmentOf(const Pasted &pasted) const
{
    if (pasted.format == QLatin1String("text/markdown"))
        return QTextDocumentFragment::fromMarkdown(pasted.data);
    if (pasted.format == QLatin1String("application/x-qrichtext"))
        return QTextDocumentFragment::fromHtml(
            QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />") + pasted.data, document());
    if (pasted.format == QLatin1String("text/html"))
        return QTextDocumentFragment::fromHtml(pasted.data, document());
    return QTextDocumentFragment::fromPlainText(pasted.data);
}

void RichTextEditor::insertPasted(const Pasted &pasted)
{
    QTextCursor cursor = textCursor();
    cursor.insertFragment(fragmentOf(pasted));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void RichTextEditor::insertFromMimeData(const QMimeData *source)
{
    if (!source || nestsTablesTooDeep(source))
        return;
    const Pasted brought = pasted(*source);
    if (brought.isNull())
        return;
    const auto told = [this](const CheckedText &checked) {
        if (!checked.abandoned && !checked.refusal.isEmpty())
            QuestionAsker::instance()->inform(this, QGuiApplication::applicationDisplayName(), checked.refusal);
        return checked.abandoned || !checked.refusal.isEmpty();
    };
    // What the paste brings is tried before Qt imports it: an import alone
    // may take minutes.
    if (m_pasteTrial && told(m_pasteTrial(brought, textCursor())))
        return;
    const QTextDocumentFragment fragment = fragmentOf(brought);
    if (m_textCheck) {
        // The paste is tried on a copy first, and made only when the text
        // it makes can be kept.
        const std::unique_ptr<QTextDocument> trial = copyOf(document());
        const QTextCursor here = textCursor();
        QTextCursor cursor(trial.get());
        cursor.setPosition(here.anchor());
        cursor.setPosition(here.position(), QTextCursor::KeepAnchor);
        cursor.insertFragment(fragment);
        if (told(m_textCheck(*trial)))
            return;
    }
    QTextCursor cursor = textCursor();
    cursor.insertFragment(fragment);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void RichTextEditor::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(viewport());
        static const QBrush paper = paperBrush();
        painter.fillRect(event->rect(), paper);
    }
    QTextEdit::paintEvent(event);
}

bool RichTextEditor::nestsTablesTooDeep(const QMimeData *source)
{
    if (!acceptRichText())
        return false;
    // The editor reads its own rich-text format before HTML; both are HTML.
    const QString richText = QString::fromUtf8(source->data(QStringLiteral("application/x-qrichtext")));
    const int pasted = std::max(SafeTextDocument::tableNesting(richText),
        source->hasHtml() ? SafeTextDocument::tableNesting(source->html()) : 0);
    if (pasted == 0)
        return false;
    int around = 0;
    for (QTextFrame *frame = textCursor().currentFrame(); frame; frame = frame->parentFrame())
        around += qobject_cast<QTextTable *>(frame) ? 1 : 0;
    if (around + pasted <= SafeTextDocument::MaximumTableNesting)
        return false;
    QuestionAsker::instance()->inform(this, tr("Paste"),
        tr("Tables nested more than %L1 deep cannot be pasted here.").arg(SafeTextDocument::MaximumTableNesting));
    return true;
}

template <typename Change> void RichTextEditor::applyToAll(Change change)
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

void RichTextEditor::load(const QString &text)
{
    setText(text);
    // A text without colours of its own is shown black.
    if (!text.contains(QLatin1String("color:#"), Qt::CaseInsensitive)) {
        selectAll();
        setTextColor(Qt::black);
    }
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
    setTextCursor(cursor);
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
