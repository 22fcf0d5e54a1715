#include "texttrialrunner.h"

#include "abstractscene.h"
#include "glyphdensity.h"
#include "richtexteditor.h"
#include "richtexteditordialog.h"
#include "richtextform.h"
#include "richtextreading.h"
#include "safetextdocument.h"
#include "textcontent.h"
#include "textenvelope.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QDomDocument>
#include <QGuiApplication>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <ctime>
#include <vector>

struct TextTrialRunner::Allowances
{
    SafeTextDocument::StyleSheetAllowance sheets { SafeTextDocument::ProjectStyleSheetWork };
    SafeTextDocument::ImageAllowance images { SafeTextDocument::ProjectResourceBudget };
};

namespace {

// What a view of this size draws on, kept for the runners that follow: a
// surface of some megabytes touched afresh costs a text's side as much as a
// small text, and the first side of every trial would pay it.
QImage &keptSurface(QImage &kept, const QSize &size)
{
    const qreal ratio = qApp->devicePixelRatio();
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (kept.size() != pixels || kept.devicePixelRatio() != ratio) {
        kept = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        kept.setDevicePixelRatio(ratio);
    }
    return kept;
}

QImage &viewSurface(const QSize &size)
{
    static QImage view;
    return keptSurface(view, size);
}

QImage &editorSurface()
{
    static QImage editor;
    return keptSurface(editor, TextTrialRunner::editorArea());
}

} // namespace

TextTrialRunner::TextTrialRunner(const TextTrialRequest::Display &display, const QString &folder, bool oneProject)
    : m_display(display)
    , m_folder(folder)
    , m_scene(std::make_unique<AbstractScene>())
    , m_view(viewSurface(display.view))
{
    if (oneProject)
        m_allowances = std::make_unique<Allowances>();
}

QSize TextTrialRunner::editorArea()
{
    // The editor's text area as the dialog lays it out at the size it
    // opens at, measured once.
    static const QSize area = [] {
        RichTextEditorDialog dialog;
        dialog.setFixedSize(600, 300);
        dialog.setAttribute(Qt::WA_DontShowOnScreen);
        dialog.show();
        const QSize size = dialog.editor()->viewport()->size();
        dialog.hide();
        return size;
    }();
    return area;
}

RichTextEditor *TextTrialRunner::editor()
{
    if (!m_editor) {
        // As the dialog holds it, its text area the size of the dialog's;
        // shown (to no screen), so that it lays its text out at that width.
        m_editor = std::make_unique<RichTextEditor>();
        m_editor->setFrameStyle(0);
        m_editor->resize(editorArea());
        m_editor->setAttribute(Qt::WA_DontShowOnScreen);
        m_editor->show();
    }
    return m_editor.get();
}

TextTrialRunner::~TextTrialRunner()
{
    finish();
}

void TextTrialRunner::prepare(const TextTrialRequest::Text &text)
{
    finish();
    m_stored.clear();
    const bool editorOnly = !(text.sides & TextTrialRequest::ItemSide) && text.paste.isNull();
    m_editorOnly = editorOnly ? text.html : QString();
    m_editorElement = editorOnly && text.html.isEmpty() ? text.element : QString();
    m_item = new TextContent(false, m_scene.get(), 0);
    // The editor the text goes into is there before it, as in the dialog.
    if ((text.sides & TextTrialRequest::EditorSide) || !text.paste.editorHtml.isEmpty())
        editor();
    if (!text.element.isEmpty() && (!text.html.isEmpty() || !text.paste.isNull())) {
        QDomDocument document;
        document.setContent(text.element, false);
        QDomElement element = document.documentElement();
        m_item->readXml(element, QDir(m_folder));
    }
    const TextTrialRequest::Paste &paste = text.paste;
    if (!paste.isNull() && !paste.editorHtml.isEmpty()) {
        RichTextEditor *editor = this->editor();
        editor->load(paste.editorHtml);
        QTextCursor cursor(editor->document());
        const int end = editor->document()->characterCount() - 1;
        cursor.setPosition(std::clamp(paste.anchor, 0, end));
        cursor.setPosition(std::clamp(paste.position, 0, end), QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
    }
}

bool TextTrialRunner::paste(const TextTrialRequest::Text &text)
{
    const TextTrialRequest::Paste &paste = text.paste;
    QFont defaultFont = m_item->defaultFont();
    if (!paste.defaultFont.isEmpty())
        defaultFont.fromString(paste.defaultFont);
    RichTextForm::Stored stored;
    if (paste.editorHtml.isEmpty()) {
        // Onto a canvas: a new text of the plain text.
        stored = TextContent::storedPlainText(paste.data, defaultFont);
    } else {
        // Into the editor, as the editor pastes it, then laid out whole and
        // painted, and stored.
        RichTextEditor *editor = this->editor();
        editor->insertPasted({ paste.format, paste.data });
        QTextDocument *document = editor->document();
        document->documentLayout()->blockBoundingRect(document->lastBlock());
        QImage &view = editorSurface();
        view.fill(Qt::white);
        editor->render(&view);
        stored = RichTextForm::store(*document, defaultFont);
    }
    if (!stored.ok())
        return false;
    m_stored = stored.html;
    return true;
}

void TextTrialRunner::tryItem(const TextTrialRequest::Text &text)
{
    take(text);
    paint(1);
    paint(m_display.largestZoom);
    paintWhole();
}

void TextTrialRunner::paintWhole()
{
    // A glyph drawn as an outline costs the rows and columns of it that
    // show, so a view meets the most of them where the item just fits: at a
    // zoom above it, fewer glyphs show; below, each shows smaller. Where no
    // glyph shows past the glyph cache there, none is an outline.
    const QRectF bounds = m_item->sceneBoundingRect();
    const double fit = std::min(m_display.view.width() / bounds.width(), m_display.view.height() / bounds.height());
    if (fit < 1 && showsOutlines(fit))
        paint(fit);
}

bool TextTrialRunner::showsOutlines(double zoom) const
{
    return m_item->largestFontOnCanvas() * zoom * m_display.pixelRatio > TextEnvelope::GlyphCachePixels;
}

void TextTrialRunner::take(const TextTrialRequest::Text &text)
{
    m_glyphBoxes.reset();
    const QString &html = text.paste.isNull() ? text.html : m_stored;
    if (html.isEmpty()) {
        // An open: the item read from its element.
        QDomDocument document;
        document.setContent(text.element, false);
        QDomElement element = document.documentElement();
        m_item->readXml(element, QDir(m_folder));
    } else if (text.stretch.isValid()) {
        // An edit or a paste: the text, in the form, taken by the item as
        // its handles stretch it.
        m_item->setStoredHtml(html, RichTextReading::read(html), text.stretch);
    } else {
        m_item->setStoredHtml(html, RichTextReading::read(html));
    }
}

void TextTrialRunner::paint(double zoom)
{
    // The part of the canvas a view at this zoom shows from the item's
    // top-left corner; and, on an item larger than a view whose glyphs may
    // show past the glyph cache, the part where they crowd, if the corner is
    // clearly not that part. (Glyphs from the cache cost each alike, and
    // little; an outline costs what of it shows.)
    const QRectF bounds = m_item->sceneBoundingRect();
    const QSizeF shown = QSizeF(m_display.view) / zoom;
    paintPart(QRectF(bounds.topLeft(), shown));
    if ((bounds.width() <= shown.width() && bounds.height() <= shown.height()) || !showsOutlines(zoom))
        return;
    if (!m_glyphBoxes) {
        const QTransform toScene = m_item->sceneTransform();
        m_glyphBoxes.emplace();
        for (const QRectF &box : m_item->glyphBoxes())
            m_glyphBoxes->append(toScene.mapRect(box));
    }
    if (const std::optional<QRectF> densest = GlyphDensity::densestView(*m_glyphBoxes, bounds, shown))
        paintPart(*densest);
}

void TextTrialRunner::paintPart(const QRectF &part)
{
    m_view.fill(Qt::transparent);
    QPainter painter(&m_view);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    m_scene->render(&painter, QRectF(QPointF(0, 0), QSizeF(m_display.view)), part, Qt::IgnoreAspectRatio);
}

void TextTrialRunner::tryEditor()
{
    if (!m_editorElement.isEmpty()) {
        // The item reads its text from its element first.
        QDomDocument document;
        document.setContent(m_editorElement, false);
        QDomElement element = document.documentElement();
        m_item->readXml(element, QDir(m_folder));
    }
    RichTextEditor *editor = this->editor();
    if (m_editorOnly.isEmpty()) {
        editor->load(m_item->editorHtml());
    } else {
        SafeTextDocument held;
        held.setDefaultFont(m_item->defaultFont());
        held.setHtml(m_editorOnly, RichTextReading::read(m_editorOnly));
        held.setMetaInformation(QTextDocument::DocumentTitle, QString());
        editor->load(held.toHtml());
    }
    QImage &view = editorSurface();
    view.fill(Qt::white);
    editor->render(&view);
    // The editor lays the rest out while the user looks at the first page.
    QTextDocument *document = editor->document();
    document->documentLayout()->blockBoundingRect(document->lastBlock());
}

TextTrialRequest::Text TextTrialRunner::referenceText()
{
    // Runs of a few characters in turn bold, italic, coloured and sized, in
    // paragraphs of some 200 characters: the formatting the editor writes.
    const QString words = QStringLiteral("The quick brown fox jumps over the lazy dog near the river bank at dawn. ");
    const QStringList families { QFont().family(), QStringLiteral("Sans"), QStringLiteral("Serif"),
        QStringLiteral("Monospace") };
    QTextDocument document;
    QTextCursor cursor(&document);
    for (int run = 0, written = 0; written < 2400; ++run) {
        if (run > 0 && run % 32 == 0)
            cursor.insertBlock();
        QTextCharFormat format;
        format.setFontFamilies({ families.at(run % families.size()) });
        format.setFontPointSize(10 + run % 5 * 6);
        format.setFontWeight(run % 2 ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run % 3 == 2);
        format.setForeground(QColor::fromHsv(run * 37 % 360, 200, 200));
        const QString text = words.mid(written % (words.size() - 6), 6);
        cursor.insertText(text, format);
        written += int(text.size());
    }
    QFont font;
    font.setPointSize(32);
    return { QString(), RichTextForm::store(document, font).html, QSizeF(), {}, TextTrialRequest::BothSides };
}

void TextTrialRunner::tryWhole(const TextTrialRequest::Text &text)
{
    prepare(text);
    tryItem(text);
    tryEditor();
    finish();
}

qint64 TextTrialRunner::measureReference(int runs, const std::function<qint64(qint64)> &spent)
{
    if (!m_reference) {
        m_reference = referenceText();
        tryWhole(*m_reference);
    }
    std::vector<qint64> times;
    for (int run = 0; run < std::max(1, runs); ++run) {
        const qint64 from = processorNs();
        tryWhole(*m_reference);
        times.push_back(spent ? spent(processorNs() - from) : processorNs() - from);
    }
    const auto middle = times.begin() + qsizetype(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

qint64 TextTrialRunner::processorNs()
{
    timespec time {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

void TextTrialRunner::finish()
{
    delete m_item;
    m_item = nullptr;
}
