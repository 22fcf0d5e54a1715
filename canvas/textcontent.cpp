#include "textcontent.h"

#include "beziercubicitem.h"
#include "canvas.h"
#include "textenvelope.h"
#include "textproperties.h"
#include "xmlvalues.h"

#include "pe_abstractbutton.h"
#include "questionasker.h"
#include "rand15.h"
#include "richtexteditordialog.h"
#include "richtextreading.h"
#include "safetextdocument.h"
#include "xmlcharacters.h"

#include <QCursor>
#include <QDomDocument>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTextBlock>

#include <algorithm>
#include <cmath>

namespace {

// Each line starts this far along the curve.
constexpr qreal curveIndent = 8;
// The bounds of the largest font height by which a curved text's area
// exceeds its curve.
constexpr int minimumCurveReach = 10;
constexpr int maximumCurveReach = 500;
// A project's default font size beyond this is read as no size at all, so a
// crafted file cannot ask for a gigantic layout.
constexpr int maximumFontSize = 400;
// Control points from a project beyond this read as 0.
constexpr double maximumControlCoordinate = 100000;

const QList<QPointF> defaultControlPoints { { -100, -50 }, { -10, 40 }, { 100, -50 }, { 100, 50 } };

double readControlCoordinate(const QStringList &parts, int index)
{
    if (index >= parts.size())
        return 0;
    bool ok = false;
    const float value = parts.at(index).toFloat(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > maximumControlCoordinate)
        return 0;
    return value;
}

// "x y"; a missing or unusable coordinate reads as 0.
QPointF readControlPoint(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return QPointF(readControlCoordinate(parts, 0), readControlCoordinate(parts, 1));
}

QString writeControlPoint(const QPointF &point)
{
    return XmlValues::number(point.x()) + QLatin1Char(' ') + XmlValues::number(point.y());
}

const char *const controlPointNames[] = { "one", "two", "three", "four" };

QFont newTextFont()
{
    QFont font;
    font.setPointSize(32);
    return font;
}

// The placeholder in the form, under the font a new text takes: every item
// starts with it, and most are given their own text at once (all of an
// open's), so it is stored once, and again only when that font or the
// language changes.
struct StoredPlaceholder
{
    QString key;
    QString html; // empty when it could not be stored
    RichTextReading reading;
};

const StoredPlaceholder &storedPlaceholder(const QString &text, const QFont &font)
{
    static StoredPlaceholder stored;
    const QString key = font.toString() + QLatin1Char('\n') + text;
    if (stored.key != key) {
        RichTextForm::Stored form = TextContent::storedPlainText(text, font);
        stored.key = key;
        stored.html = form.ok() ? form.html : QString();
        stored.reading = form.reading;
    }
    return stored;
}

} // namespace

TextContent::TextContent(bool fadeIn, QGraphicsScene *scene, int frameClass, QGraphicsItem *parent)
    : AbstractContent(scene, fadeIn, false, frameClass, parent)
{
    setFrame(nullptr);
    m_document = new SafeTextDocument(this);
    m_textMargin = int(m_document->documentMargin());
    m_document->setDefaultFont(newTextFont());
    if (const StoredPlaceholder &placeholder = storedPlaceholder(placeholderText(), defaultFont());
        !placeholder.html.isEmpty())
        store(placeholder.html, placeholder.reading);

    m_shapeEditor = new BezierCubicItem(this);
    m_shapeEditor->hide();
    // Set before the connection, so a new text stays straight.
    m_shapeEditor->setControlPoints(defaultControlPoints);
    connect(m_shapeEditor, &BezierCubicItem::shapeChanged, this, &TextContent::setShapePath);
}

TextContent::~TextContent()
{
    delete m_shapeEditor;
    delete m_document;
}

QString TextContent::displayName() const
{
    return tr("Text");
}

QRectF TextContent::boundingRect() const
{
    QRectF bounds = AbstractContent::boundingRect();
    const QRect reference = m_shapeCurve.isEmpty() ? m_textRect : m_shapeRect;
    if (m_inkRect.isNull() || !reference.isValid())
        return bounds;
    // Scaled with the body, as paintBody() draws it; one more unit for the
    // antialiased edges.
    const QRect body = contentRect();
    const double sx = double(body.width()) / reference.width();
    const double sy = double(body.height()) / reference.height();
    const QRectF ink(body.left() + m_inkRect.left() * sx, body.top() + m_inkRect.top() * sy, m_inkRect.width() * sx,
        m_inkRect.height() * sy);
    return bounds | ink.adjusted(-1, -1, 1, 1);
}

QFont TextContent::defaultFont() const
{
    return m_document->defaultFont();
}

QString TextContent::editorHtml() const
{
    return m_document->toHtml();
}

QString TextContent::toHtml() const
{
    return m_html;
}

void TextContent::setHtml(const QString &htmlCode)
{
    const QString html = XmlCharacters::cleaned(htmlCode);
    RichTextReading reading = RichTextReading::read(html);
    if (reading.unclear()) {
        setPlainText(htmlCode);
        return;
    }
    store(html, reading);
}

void TextContent::setStoredHtml(const QString &html, const RichTextReading &reading)
{
    store(html, reading);
}

void TextContent::setStoredHtml(const QString &html, const RichTextReading &reading, const QSizeF &stretch)
{
    store(html, reading, stretch);
}

QSizeF TextContent::layoutStretch() const
{
    if (!m_shapeCurve.isEmpty() || !m_textRect.isValid())
        return QSizeF(1, 1);
    return QSizeF(
        double(contentRect().width()) / m_textRect.width(), double(contentRect().height()) / m_textRect.height());
}

void TextContent::setPlainText(const QString &plainText)
{
    // Through HTML, so every fragment carries the default font in its own
    // format and keeps it whatever the default font becomes. A text that
    // could not be stored would leave the item as it was.
    if (const RichTextForm::Stored stored = storedPlainText(plainText, defaultFont()); stored.ok())
        store(stored.html, stored.reading);
}

void TextContent::store(const QString &html, const RichTextReading &reading, const std::optional<QSizeF> &stretch)
{
    m_html = html;
    m_document->setHtml(html, reading);
    // Qt writes a title back unescaped, and the item never shows one.
    m_document->setMetaInformation(QTextDocument::DocumentTitle, QString());
    m_storedSize = RichTextBounds::sizeOf(reading);
    updateTextLayout(stretch);
}

QString TextContent::placeholderText()
{
    return tr("Double click to edit...");
}

RichTextForm::Stored TextContent::storedPlainText(const QString &plainText)
{
    return storedPlainText(plainText, newTextFont());
}

RichTextForm::Stored TextContent::storedPlainText(const QString &plainText, const QFont &defaultFont)
{
    SafeTextDocument document;
    document.setDefaultFont(defaultFont);
    document.setPlainText(plainText);
    return RichTextForm::store(document, defaultFont);
}

RichTextBounds::Size TextContent::storedSize() const
{
    return m_storedSize;
}

QHash<QString, qint64> TextContent::imageBytes() const
{
    return m_document->imageBytes();
}

bool TextContent::hasShape() const
{
    return !m_shapeCurve.isEmpty();
}

QPainterPath TextContent::shapePath() const
{
    return m_shapeCurve;
}

void TextContent::setShapePath(const QPainterPath &path)
{
    if (path == m_shapeCurve)
        return;
    resetLayoutScale();
    m_shapeCurve = path;
    updateTextLayout();
}

bool TextContent::isShapeEditing() const
{
    // Visible to this item, whether or not the item itself is shown.
    return m_shapeEditor->isVisibleTo(this);
}

void TextContent::setShapeEditing(bool enabled)
{
    if (!enabled) {
        if (isShapeEditing()) {
            m_shapeEditor->hide();
            emit notifyShapeEditing(false);
        }
        return;
    }
    if (!isShapeEditing()) {
        m_shapeEditor->show();
        // Showing the editor changes nothing of the text itself.
        layoutText();
        emit notifyShapeEditing(true);
    }
    if (!m_shapeCurve.isEmpty())
        return;
    setShapePath(m_shapeEditor->shape());
    emit notifyHasShape(true);
}

void TextContent::clearShape()
{
    if (!m_shapeCurve.isEmpty()) {
        resetLayoutScale();
        m_shapeCurve = QPainterPath();
        updateTextLayout();
    }
    // The editor keeps its points, so the next curve starts from this one.
    setShapeEditing(false);
    emit notifyHasShape(false);
}

void TextContent::slotShakeMore()
{
    ++m_shakeLevel;
    updateTextLayout();
}

void TextContent::slotShakeLess()
{
    if (m_shakeLevel <= 0)
        return;
    --m_shakeLevel;
    updateTextLayout();
}

void TextContent::resetLayoutScale()
{
    m_textRect = QRect();
    m_shapeRect = QRect();
}

void TextContent::updateTextLayout(const std::optional<QSizeF> &stretch)
{
    layoutText(stretch);
    emit contentChanged();
}

void TextContent::layoutText(const std::optional<QSizeF> &stretch)
{
    prepareGeometryChange();
    // A size the user gave the item by its handles survives the new layout.
    const QSizeF scale = stretch.value_or(layoutStretch());
    const double xScale = scale.width();
    const double yScale = scale.height();

    m_blockRects.clear();
    m_lines.clear();
    m_textRect = QRect();
    int largestFontHeight = 0;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        // Relative to the block's baseline origin; blanks around a fragment
        // are drawn but not measured.
        QRect rect;
        bool hasFragments = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            hasFragments = true;
            const QString text = fragment.text().trimmed();
            if (text.isEmpty())
                continue;
            const QFontMetrics metrics(fragment.charFormat().font());
            largestFontHeight = std::max(largestFontHeight, metrics.height());
            const QRect bounds = metrics.boundingRect(text);
            if (bounds.left() > 9999)
                continue;
            rect.setTop(std::min(rect.top(), bounds.top()));
            rect.setBottom(std::max(rect.bottom(), bounds.bottom()));
            rect.setRight(rect.right() + metrics.horizontalAdvance(text));
        }
        if (!hasFragments) {
            // An empty line is as high as its font.
            rect.setRight(rect.left());
            rect.setBottom(rect.top() + QFontMetrics(block.charFormat().font()).height() - 1);
        }
        const QTextBlockFormat format = block.blockFormat();
        rect.adjust(
            -int(format.leftMargin()), -int(format.topMargin()), int(format.rightMargin()), int(format.bottomMargin()));
        m_blockRects.append(rect);
        m_lines.emplace_back(block);

        // The blocks stack downwards, each starting on the row after the
        // previous one.
        const int top = m_textRect.bottom() + 1;
        const int bottom = top + rect.height() - 1;
        m_textRect.setLeft(std::min(m_textRect.left(), rect.left()));
        m_textRect.setRight(std::max(m_textRect.right(), rect.right()));
        m_textRect.setTop(std::min(m_textRect.top(), top));
        m_textRect.setBottom(std::max(m_textRect.bottom(), bottom));
    }
    m_largestFontHeight = largestFontHeight;
    const int margin = m_textMargin;
    m_textRect.adjust(-margin, -margin, margin + 10, margin);

    if (!m_shapeCurve.isEmpty()) {
        // Room for a line of the largest font on either side of the curve.
        const int reach = std::clamp(largestFontHeight, minimumCurveReach, maximumCurveReach);
        m_shapeRect = m_shapeCurve.boundingRect().toRect().adjusted(-reach, -reach, reach, reach);
        setContentRect(m_shapeRect, false);
    } else {
        const int w = int(m_textRect.width() * xScale);
        const int h = int(m_textRect.height() * yScale);
        setContentRect(QRect(-(w / 2), -(h / 2), w, h), false);
    }
    m_inkRect = measureInk();
    update();
}

void TextContent::paintBody(QPainter *painter, const QRect &target, Qt::AspectRatioMode mode) const
{
    Q_UNUSED(mode);
    painter->save();
    painter->setTransform(bodyTransform(target), true);
    if (!m_shapeCurve.isEmpty() && m_shapeRect.isValid())
        paintCurved(painter);
    else
        paintStraight(painter);
    painter->restore();
}

QTransform TextContent::bodyTransform(const QRect &target) const
{
    const bool curved = !m_shapeCurve.isEmpty() && m_shapeRect.isValid();
    const QRect reference = curved ? m_shapeRect : m_textRect;
    QTransform transform = QTransform::fromTranslate(target.left(), target.top());
    if (reference.isValid()) {
        const double sx = double(target.width()) / reference.width();
        const double sy = double(target.height()) / reference.height();
        if (!qFuzzyCompare(sx, 1.0) || !qFuzzyCompare(sy, 1.0))
            transform.scale(sx, sy);
    }
    if (curved)
        transform.translate(-m_shapeRect.left(), -m_shapeRect.top());
    return transform;
}

qreal TextContent::largestFontOnCanvas() const
{
    const QTransform transform = bodyTransform(contentRect()) * sceneTransform();
    const qreal longest
        = std::max(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
    return m_largestFontHeight * longest;
}

QList<QRectF> TextContent::glyphBoxes() const
{
    QList<QRectF> boxes;
    const QTransform body = bodyTransform(contentRect());
    if (m_shapeCurve.isEmpty() || !m_shapeRect.isValid()) {
        placeStraightLines([&](const ShapedTextLine &line, const QPointF &origin) {
            for (const QRectF &box : line.glyphBoxes())
                boxes.append(body.mapRect(box.translated(origin)));
        });
    } else {
        placeCurvedUnits([&](const ShapedTextLine::Unit &unit, const QTransform &transform) {
            if (!unit.ink.isNull())
                boxes.append((transform * body).mapRect(unit.ink));
        });
    }
    return boxes;
}

void TextContent::placeStraightLines(const std::function<void(const ShapedTextLine &, const QPointF &)> &place) const
{
    // Every line starts at the left, whatever its alignment.
    const int x0 = -m_textRect.left();
    int offset = -m_textRect.top();
    for (qsizetype i = 0; i < m_blockRects.size() && i < qsizetype(m_lines.size()); ++i) {
        const QRect &block = m_blockRects.at(i);
        place(m_lines[i], QPointF(x0 - block.left(), offset - block.top()));
        offset += block.height();
    }
}

void TextContent::placeCurvedUnits(
    const std::function<void(const ShapedTextLine::Unit &, const QTransform &)> &place) const
{
    // The first line's baseline follows the curve; every further line runs
    // parallel to it, the heights of the lines before it further down in the
    // curve's frame. Each unit sits at the point as far along the curve as the
    // unit lies from the start of its line (plus the indent), turned with the
    // curve there; units beyond the end of the curve all land on its end
    // point.
    const qreal curveLength = m_shapeCurve.length();
    int offset = 0;
    for (qsizetype i = 0; i < m_blockRects.size() && i < qsizetype(m_lines.size()); ++i) {
        for (const ShapedTextLine::Unit &unit : m_lines[i].units()) {
            const qreal distance = curveIndent + unit.x;
            const qreal percent = distance >= curveLength ? 1.0 : m_shapeCurve.percentAtLength(distance);
            const QPointF point = m_shapeCurve.pointAtPercent(percent);
            QTransform transform;
            transform.translate(point.x(), point.y());
            transform.rotate(-m_shapeCurve.angleAtPercent(percent));
            transform.translate(0, offset);
            place(unit, transform);
        }
        offset += m_blockRects.at(i).height();
    }
}

QRectF TextContent::measureInk() const
{
    QRectF ink;
    if (m_shapeCurve.isEmpty()) {
        placeStraightLines(
            [&ink](const ShapedTextLine &line, const QPointF &origin) { ink |= line.inkRect().translated(origin); });
        return ink;
    }
    placeCurvedUnits([&ink](const ShapedTextLine::Unit &unit, const QTransform &transform) {
        if (!unit.ink.isNull())
            ink |= transform.mapRect(unit.ink);
    });
    // The shake moves units by up to its level either way.
    const qreal shake = 2 * m_shakeLevel;
    return ink.translated(-m_shapeRect.topLeft()).adjusted(-shake, -shake, shake, shake);
}

void TextContent::paintStraight(QPainter *painter) const
{
    placeStraightLines([painter](const ShapedTextLine &line, const QPointF &origin) { line.draw(painter, origin); });
}

void TextContent::paintCurved(QPainter *painter) const
{
    const int shake = m_shakeLevel;
    placeCurvedUnits([painter, shake](const ShapedTextLine::Unit &unit, const QTransform &transform) {
        painter->save();
        if (shake > 0) {
            const int r1 = zt::rand15();
            const int r2 = zt::rand15();
            painter->translate(r2 % shake - shake / 2 + 1, r1 % (2 * shake) - shake + 1);
        }
        painter->setTransform(transform, true);
        ShapedTextLine::drawUnit(painter, unit);
        painter->restore();
    });
}

int TextContent::fittingHeight(int width) const
{
    if (!m_textRect.isValid())
        return AbstractContent::fittingHeight(width);
    const qint64 height = qint64(width) * m_textRect.height() / m_textRect.width();
    return int(std::clamp<qint64>(height, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QMap<QString, QWidget *> TextContent::extraPropertySections()
{
    auto *section = new TextProperties;
    new PE_AbstractButton(section->tEditShape, this, "shapeEditing", section);
    section->tClearShape->setVisible(hasShape());
    connect(this, &TextContent::notifyHasShape, section->tClearShape, &QWidget::setVisible);
    connect(section->tClearShape, &QPushButton::clicked, this, &TextContent::clearShape);
    return { { tr("Curve"), section } };
}

void TextContent::editText()
{
    // A trial process stands ready while the editor is open, for a paste.
    TextTrial::Hold hold;
    TextTrial::prepare(TextTrial::display());
    const QPointer<TextContent> alive(this);
    QGraphicsView *view = scene() && !scene()->views().isEmpty() ? scene()->views().constFirst() : nullptr;
    if (!editorSideTried(view ? view->window() : nullptr) || !alive)
        return;
    RichTextEditorDialog dialog;
    prepareEditor(dialog);
    if (dialog.showModal() == 1 && alive)
        commitEdit(dialog);
}

void TextContent::prepareEditor(RichTextEditorDialog &dialog, std::shared_ptr<const RichTextForm::QtReading> qt)
{
    dialog.setFixedSize(600, 300);
    dialog.setText(editorHtml());
    // Checked as this text would be stored, against what the project has
    // room for beside its other texts.
    const QPointer<TextContent> alive(this);
    if (!qt)
        qt = std::make_shared<const RichTextForm::QtReading>();
    const QPointer<RichTextEditorDialog> shown(&dialog);
    dialog.setTextCheck([this, alive, qt, shown](QTextDocument &document) {
        RichTextEditor::CheckedText checked;
        if (!alive) {
            checked.abandoned = true;
            return checked;
        }
        RichTextForm::Stored stored = RichTextForm::store(document, m_document->defaultFont(), *qt);
        if (!stored.ok()) {
            checked.refusal = stored.refusal;
            return checked;
        }
        // Measured in the HTML to be stored, with the pictures it shows
        // loaded as the item will load them.
        const RichTextBounds::Size size = RichTextBounds::sizeOf(stored.reading);
        if (auto *canvas = qobject_cast<Canvas *>(scene()))
            checked.refusal = canvas->textRefusal(size, this, stored.document->imageBytes());
        else
            checked.refusal = RichTextBounds::refusal(size);
        if (!checked.refusal.isEmpty())
            return checked;
        // Then shown as the item and the editor will show it, where no count
        // bounds what that costs; the item may be gone after the wait.
        const TextTrial::Verdict verdict = trial(stored.html, stored.reading, shown);
        if (!alive || verdict.outcome == TextTrial::Outcome::Terminated) {
            checked.abandoned = true;
            return checked;
        }
        checked.refusal = TextTrial::refusal(verdict);
        if (!checked.refusal.isEmpty())
            return checked;
        checked.html = std::move(stored.html);
        checked.reading = std::move(stored.reading);
        return checked;
    });
    // What a paste brings is tried before it is imported, unless the
    // envelope of texts of bounded cost holds it.
    dialog.editor()->setPasteTrial([this, alive, shown](const RichTextEditor::Pasted &pasted, const QTextCursor &) {
        RichTextEditor::CheckedText checked;
        if (!alive || !shown) {
            checked.abandoned = true;
            return checked;
        }
        const TextTrial::Verdict verdict = trialOfPaste(pasted, *shown->editor(), shown);
        if (!alive || verdict.outcome == TextTrial::Outcome::Terminated)
            checked.abandoned = true;
        else
            checked.refusal = TextTrial::refusal(verdict);
        return checked;
    });
    dialog.adjustSize();
    dialog.beforeShow();
}

TextTrialRequest::Text TextContent::trialText(const QString &html)
{
    // Its pictures' names start where the canvas's items start them.
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("text"));
    document.appendChild(element);
    writeXml(element, baseDir());
    // Its text is html, taken stretched as the item stretches its text now.
    TextTrialRequest::Text text = TextTrialRequest::textInPlaceOf(element, html);
    text.stretch = layoutStretch();
    return text;
}

QDir TextContent::baseDir() const
{
    const auto *canvas = qobject_cast<Canvas *>(scene());
    return canvas ? canvas->baseDir : QDir::current();
}

TextEnvelope::Item TextContent::envelopeItem() const
{
    TextEnvelope::Item item;
    item.pointSize = m_document->defaultFont().pointSizeF();
    item.family = m_document->defaultFont().family();
    item.stretch = layoutStretch();
    item.tilted = !perspective().isNull();
    item.curved = hasShape();
    return item;
}

TextTrial::Verdict TextContent::trial(const QString &html, const RichTextReading &reading, QWidget *dialogParent)
{
    if (TextEnvelope::admits(html, reading, envelopeItem()))
        return {};
    TextTrialRequest request;
    request.display = TextTrial::display();
    request.folder = baseDir().absolutePath();
    // What the item shows: the editor's side is tried once the item holds
    // the text, ahead of its editor's next opening.
    request.texts = { trialText(html) };
    request.texts.first().sides = TextTrialRequest::ItemSide;
    return TextTrial::run(request, dialogParent);
}

TextTrial::Verdict TextContent::trialOfPaste(
    const RichTextEditor::Pasted &pasted, const RichTextEditor &editor, QWidget *dialogParent)
{
    if (TextEnvelope::admitsPaste(pasted.format, pasted.data, envelopeItem()))
        return {};
    TextTrialRequest request;
    request.display = TextTrial::display();
    request.folder = baseDir().absolutePath();
    TextTrialRequest::Text text = trialText(QString());
    text.paste = { pasted.format, pasted.data, editor.toHtml(), editor.textCursor().anchor(),
        editor.textCursor().position(), m_document->defaultFont().toString() };
    request.texts = { text };
    return TextTrial::run(request, dialogParent);
}

TextTrial::Verdict TextContent::trialOfNewText(
    const QString &html, const RichTextReading &reading, QWidget *dialogParent)
{
    TextEnvelope::Item item;
    item.pointSize = newTextFont().pointSizeF();
    item.stretch = QSizeF(1, 1);
    if (TextEnvelope::admits(html, reading, item))
        return {};
    TextTrialRequest request;
    request.display = TextTrial::display();
    request.folder = QDir::currentPath();
    request.texts = { { QString(), html, QSizeF(1, 1), {}, TextTrialRequest::ItemSide } };
    return TextTrial::run(request, dialogParent);
}

TextTrial::Verdict TextContent::trialOfPastedText(const QString &plainText, QWidget *dialogParent)
{
    TextEnvelope::Item item;
    item.pointSize = newTextFont().pointSizeF();
    item.stretch = QSizeF(1, 1);
    TextTrialRequest request;
    request.display = TextTrial::display();
    request.folder = QDir::currentPath();
    request.texts = { { QString(), QString(), QSizeF(1, 1),
        { QStringLiteral("text/plain"), plainText, QString(), 0, 0, newTextFont().toString() },
        TextTrialRequest::ItemSide } };
    return TextTrial::run(request, dialogParent);
}

TextTrialRequest TextContent::editorTrial()
{
    TextTrialRequest request;
    if (TextEnvelope::admits(m_html, RichTextReading::read(m_html), envelopeItem()))
        return request;
    request.display = TextTrial::display();
    request.folder = baseDir().absolutePath();
    TextTrialRequest::Text text = trialText(m_html);
    text.sides = TextTrialRequest::EditorSide;
    request.texts = { text };
    return request;
}

void TextContent::tryEditorAhead()
{
    TextTrial::Options options;
    options.bar = m_editorBar;
    TextTrial::tryAhead(editorTrial(), options);
}

bool TextContent::editorSideTried(QWidget *dialogParent)
{
    const TextTrialRequest request = editorTrial();
    if (request.texts.isEmpty())
        return true;
    TextTrial::Options options;
    options.bar = m_editorBar;
    options.dialogParent = dialogParent;
    const QPointer<TextContent> alive(this);
    const TextTrial::Verdict verdict = TextTrial::run(request, options);
    if (!alive || verdict.outcome == TextTrial::Outcome::Terminated)
        return false;
    if (verdict.accepted())
        return true;
    QuestionAsker::instance()->inform(dialogParent, QGuiApplication::applicationDisplayName(),
        tr("This text cannot be opened in the editor: %1").arg(TextTrial::refusal(verdict)));
    return false;
}

void TextContent::commitEdit(const RichTextEditorDialog &dialog)
{
    // In the form, read once by the check at OK. The user made it: its
    // editor's side is held to what a text made may cost, as OK held it.
    store(dialog.storedText(), dialog.storedReading());
    m_editorBar = TextTrial::Bar::Made;
    tryEditorAhead();
}

void TextContent::showContextMenu()
{
    QMenu menu;
    menu.addAction(
        QIcon(QStringLiteral(":/data/action-order-front24.png")), tr("To Front"), this, &TextContent::slotStackFront);
    menu.addAction(
        QIcon(QStringLiteral(":/data/action-order-raise24.png")), tr("Raise"), this, &TextContent::slotStackRaise);
    menu.addAction(
        QIcon(QStringLiteral(":/data/action-order-lower24.png")), tr("Lower"), this, &TextContent::slotStackLower);
    menu.addAction(
        QIcon(QStringLiteral(":/data/action-order-back24.png")), tr("To Back"), this, &TextContent::slotStackBack);
    menu.addSeparator();
    menu.addAction(QIcon(QStringLiteral(":/data/action-text.png")), tr("Edit Text"), this, &TextContent::editText);
    menu.addAction(QIcon(QStringLiteral(":/data/action-text-shape.png")), tr("Edit Text Curve"), this,
        [this] { setShapeEditing(!isShapeEditing()); });
    if (hasShape())
        menu.addAction(
            QIcon(QStringLiteral(":/data/restore.png")), tr("Remove Text Shape"), this, &TextContent::clearShape);
    menu.addSeparator();
    menu.addAction(
        QIcon(QStringLiteral(":/data/action-delete.png")), tr("Remove"), this, &AbstractContent::requestRemoval);
    menu.exec(QCursor::pos());
}

void TextContent::onSelectedChanged(bool selected)
{
    if (!selected && isShapeEditing())
        setShapeEditing(false);
}

void TextContent::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        editText();
}

void TextContent::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F2) {
        event->accept();
        editText();
        return;
    }
    AbstractContent::keyPressEvent(event);
}

void TextContent::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    // The handles would cover the curve's control points.
    if (!isShapeEditing())
        AbstractContent::hoverEnterEvent(event);
}

void TextContent::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    if (!isShapeEditing())
        AbstractContent::hoverLeaveEvent(event);
}

void TextContent::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    if (scene())
        scene()->clearSelection();
    setSelected(true);
    showContextMenu();
    event->accept();
}

void TextContent::writeXml(QDomElement &element, const QDir &baseDir)
{
    AbstractContent::writeXml(element, baseDir);
    element.setTagName(QStringLiteral("text"));
    XmlValues::appendTextElement(element, QStringLiteral("html-text"), toHtml());

    QDomDocument document = element.ownerDocument();
    const QFont font = m_document->defaultFont();
    QDomElement fontElement = document.createElement(QStringLiteral("default-font"));
    fontElement.setAttribute(QStringLiteral("font-family"), font.family());
    fontElement.setAttribute(QStringLiteral("font-size"), QString::number(font.pointSize()));
    element.appendChild(fontElement);

    QDomElement shape = document.createElement(QStringLiteral("shape"));
    shape.setAttribute(QStringLiteral("enabled"), hasShape() ? QStringLiteral("1") : QStringLiteral("0"));
    if (hasShape()) {
        QDomElement points = document.createElement(QStringLiteral("control-points"));
        const QList<QPointF> controlPoints = m_shapeEditor->controlPoints();
        for (int index = 0; index < 4; ++index)
            points.setAttribute(QLatin1String(controlPointNames[index]), writeControlPoint(controlPoints.at(index)));
        shape.appendChild(points);
    }
    element.appendChild(shape);
}

bool TextContent::readXml(QDomElement &element, const QDir &baseDir)
{
    // A missing text empties the item rather than keeping the placeholder.
    setHtml(element.firstChildElement(QStringLiteral("html-text")).text());

    const QDomElement fontElement = element.firstChildElement(QStringLiteral("default-font"));
    if (!fontElement.isNull()) {
        QFont font;
        font.setFamily(fontElement.attribute(QStringLiteral("font-family")));
        const int size = XmlValues::readInt(fontElement.attribute(QStringLiteral("font-size")));
        if (size > 0 && size <= maximumFontSize)
            font.setPointSize(size);
        m_document->setDefaultFont(font);
    }

    const QDomElement shape = element.firstChildElement(QStringLiteral("shape"));
    if (!shape.isNull() && XmlValues::readInt(shape.attribute(QStringLiteral("enabled"))) != 0) {
        const QDomElement points = shape.firstChildElement(QStringLiteral("control-points"));
        if (!points.isNull()) {
            QList<QPointF> controlPoints;
            for (const char *name : controlPointNames)
                controlPoints.append(readControlPoint(points.attribute(QLatin1String(name))));
            // The editor reports the curve, which lays the text out again.
            m_shapeEditor->setControlPoints(controlPoints);
        }
    }

    // Whatever the common part makes of its children, the text is kept.
    AbstractContent::readXml(element, baseDir);
    return true;
}
