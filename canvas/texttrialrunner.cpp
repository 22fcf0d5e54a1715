#include "texttrialrunner.h"

#include "abstractscene.h"
#include "richtexteditor.h"
#include "richtextreading.h"
#include "safetextdocument.h"
#include "textcontent.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QDomDocument>
#include <QGuiApplication>
#include <QPainter>
#include <QTextBlock>

struct TextTrialRunner::Allowances
{
    SafeTextDocument::StyleSheetAllowance sheets { SafeTextDocument::ProjectStyleSheetWork };
    SafeTextDocument::ImageAllowance images { SafeTextDocument::ProjectResourceBudget };
};

namespace {

QImage viewImage(const QSize &size)
{
    const qreal ratio = qApp->devicePixelRatio();
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

TextTrialRunner::TextTrialRunner(const TextTrialRequest::Display &display, const QString &folder, bool oneProject)
    : m_display(display)
    , m_folder(folder)
    , m_scene(std::make_unique<AbstractScene>())
    , m_editor(std::make_unique<RichTextEditor>())
    , m_view(viewImage(display.view))
    , m_editorView(viewImage(display.editorArea))
{
    if (oneProject)
        m_allowances = std::make_unique<Allowances>();
    // As the dialog holds it, its text area the size of the dialog's; shown
    // (to no screen), so that it lays its text out at that width.
    m_editor->setFrameStyle(0);
    m_editor->resize(display.editorArea);
    m_editor->setAttribute(Qt::WA_DontShowOnScreen);
    m_editor->show();
}

TextTrialRunner::~TextTrialRunner()
{
    finish();
}

void TextTrialRunner::prepare(const TextTrialRequest::Text &text)
{
    finish();
    m_item = new TextContent(false, m_scene.get(), 0);
    if (!text.element.isEmpty() && !text.html.isEmpty()) {
        QDomDocument document;
        document.setContent(text.element, false);
        QDomElement element = document.documentElement();
        m_item->readXml(element, QDir(m_folder));
    }
}

void TextTrialRunner::tryItem(const TextTrialRequest::Text &text)
{
    take(text);
    paint(1);
    paint(m_display.largestZoom);
}

void TextTrialRunner::take(const TextTrialRequest::Text &text)
{
    if (text.html.isEmpty()) {
        // An open: the item read from its element.
        QDomDocument document;
        document.setContent(text.element, false);
        QDomElement element = document.documentElement();
        m_item->readXml(element, QDir(m_folder));
    } else {
        // An edit or a paste: the text, in the form, taken by the item.
        m_item->setStoredHtml(text.html, RichTextReading::read(text.html));
    }
}

void TextTrialRunner::paint(double zoom)
{
    // The part of the canvas a view at this zoom shows from the item's
    // top-left corner: its drawing is all a paint of the view draws of it.
    m_view.fill(Qt::transparent);
    QPainter painter(&m_view);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF bounds = m_item->sceneBoundingRect();
    const QRectF target(QPointF(0, 0), QSizeF(m_display.view));
    m_scene->render(&painter, target, QRectF(bounds.topLeft(), target.size() / zoom), Qt::IgnoreAspectRatio);
}

void TextTrialRunner::tryEditor()
{
    m_editor->load(m_item->editorHtml());
    m_editorView.fill(Qt::white);
    m_editor->render(&m_editorView);
    // The editor lays the rest out while the user looks at the first page.
    QTextDocument *document = m_editor->document();
    document->documentLayout()->blockBoundingRect(document->lastBlock());
}

void TextTrialRunner::finish()
{
    delete m_item;
    m_item = nullptr;
}
