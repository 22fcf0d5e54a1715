#pragma once

#include "abstractcontent.h"
#include "shapedtextline.h"

#include "richtextbounds.h"
#include "richtexteditor.h"
#include "richtextform.h"
#include "textenvelope.h"
#include "texttrial.h"

#include <QDir>
#include <QHash>
#include <QPainterPath>
#include <QRect>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BezierCubicItem;
class RichTextEditorDialog;
class SafeTextDocument;

// A rich text on a canvas, each paragraph drawn as one line, either straight
// or along a cubic curve that the user bends with a curve editor. The item is
// sized to its text (a size given by the handles is kept through edits) and
// has no frame. The text is edited in the "Edit Text" dialog (F2, a double
// click, the context menu); the curve from the context menu or the panel's
// "Curve" section.
class TextContent : public AbstractContent
{
    Q_OBJECT
    Q_PROPERTY(QString html READ toHtml WRITE setHtml)
    Q_PROPERTY(bool hasShape READ hasShape NOTIFY notifyHasShape)
    Q_PROPERTY(bool shapeEditing READ isShapeEditing WRITE setShapeEditing NOTIFY notifyShapeEditing)
    Q_PROPERTY(QPainterPath shapePath READ shapePath WRITE setShapePath)

public:
    enum { Type = TextContentItemType };

    TextContent(bool fadeIn, QGraphicsScene *scene, int frameClass, QGraphicsItem *parent = nullptr);
    ~TextContent() override;

    int type() const override { return Type; }

    QString displayName() const override;
    // The body's rectangle and whatever the text draws beyond it (blanks
    // before a line, lines below a curve's reach).
    QRectF boundingRect() const override;
    void paintBody(QPainter *painter, const QRect &target, Qt::AspectRatioMode mode) const override;
    int fittingHeight(int width) const override;
    QMap<QString, QWidget *> extraPropertySections() override;
    bool readXml(QDomElement &element, const QDir &baseDir) override;
    void writeXml(QDomElement &element, const QDir &baseDir) override;

    // The laid-out text with its margins, null before the first layout and
    // after every change of the curve.
    QRect textRect() const { return m_textRect; }
    int textMargin() const { return m_textMargin; }
    // One rectangle per visible paragraph, each relative to the start of its
    // baseline.
    QList<QRect> blockRects() const { return m_blockRects; }
    // The curve's area, null without a curve.
    QRect shapeRect() const { return m_shapeRect; }
    // The room of each glyph the item draws (ShapedTextLine::glyphBoxes;
    // along a curve, the ink of each cluster), in the item's coordinates.
    QList<QRectF> glyphBoxes() const;
    // The height of the largest font the text shows, in the canvas's pixels
    // the longest way the item stretches it: no glyph shows larger at 100 %.
    qreal largestFontOnCanvas() const;
    // The default font of new text; the project file keeps it.
    QFont defaultFont() const;
    // What the "Edit Text" dialog is loaded with: the text as Qt writes what
    // it shows.
    QString editorHtml() const;
    // How the item stretches its text, as its handles left it: what an edit
    // keeps (1 each way for a text at its own size, and along a curve).
    QSizeF layoutStretch() const;
    // What the text costs a project, counted in the HTML it is stored as.
    RichTextBounds::Size storedSize() const;
    // What the images the text shows take, each by what it is
    // (SafeTextDocument::imageBytes).
    QHash<QString, qint64> imageBytes() const;
    // What a new text says until it is edited.
    static QString placeholderText();
    // What a text holding plainText is stored as, under the default font
    // of a new text or the one given.
    static RichTextForm::Stored storedPlainText(const QString &plainText);
    static RichTextForm::Stored storedPlainText(const QString &plainText, const QFont &defaultFont);
    BezierCubicItem *shapeEditor() const { return m_shapeEditor; }

    // Opens the "Edit Text" dialog; an accepted edit replaces the text. Its
    // two steps around the dialog's run: loading the dialog with the text
    // and the check its OK and pastes make (Qt's readings of the text, into
    // the form, made by qt, Qt itself when null), and taking the text it
    // accepted (the HTML its OK checked, with the check's reading of it).
    void editText();
    void prepareEditor(RichTextEditorDialog &dialog, std::shared_ptr<const RichTextForm::QtReading> qt = nullptr);
    void commitEdit(const RichTextEditorDialog &dialog);
    // Runs the item's context menu at the cursor.
    void showContextMenu();

    // Whether this item, or a new text, may take html (read as reading):
    // at once where the text is inside the envelope of texts that cost a
    // bounded amount (TextEnvelope), else when a trial of it in the item
    // (TextTrial) accepts it; its editor's side is tried when the item holds
    // it (commitEdit). dialogParent parents the busy dialog shown while the
    // trial runs; the item may be gone after it.
    TextTrial::Verdict trial(const QString &html, const RichTextReading &reading, QWidget *dialogParent);
    static TextTrial::Verdict trialOfNewText(
        const QString &html, const RichTextReading &reading, QWidget *dialogParent);
    // Whether what a paste into editor brings may be imported: at once where
    // the envelope holds it, else when a trial of the text the paste makes,
    // made before anything imports it, accepts that text.
    TextTrial::Verdict trialOfPaste(
        const RichTextEditor::Pasted &pasted, const RichTextEditor &editor, QWidget *dialogParent);
    // Whether a new text of plainText, pasted onto a canvas, may be made:
    // tried before anything imports it.
    static TextTrial::Verdict trialOfPastedText(const QString &plainText, QWidget *dialogParent);
    // Whether the editor may show the text: at once where the envelope
    // holds it, else when a trial of its editor's side accepts it, against
    // what an open allows (or a text made, for one an edit's OK gave the
    // item); a refusal is told.
    bool editorSideTried(QWidget *dialogParent);
    // Tries the editor's side of the text held while the event loop runs,
    // so that its editor opens without a wait.
    void tryEditorAhead();
    // The trial of the editor's side of the text held, unless the envelope
    // holds it (then no text).
    TextTrialRequest editorTrial();

public slots:
    // The HTML the text is stored as, always in the form every stored text
    // is in (RichTextReading); the item shows it as Qt reads it.
    QString toHtml() const;
    // Takes html as it is stored, without the characters XML forbids. A
    // text outside the form, which only a direct call hands over (every
    // user's text is brought into the form first, a project's is checked
    // at open), shows and is stored as the plain text it is written as.
    void setHtml(const QString &htmlCode);
    // Takes html, in the form, with its reading.
    void setStoredHtml(const QString &html, const RichTextReading &reading);
    // The same, stretched as stretch says (a size given by the handles
    // kept through an edit) rather than as the item is now.
    void setStoredHtml(const QString &html, const RichTextReading &reading, const QSizeF &stretch);
    void setPlainText(const QString &plainText);
    bool hasShape() const;
    void clearShape();
    bool isShapeEditing() const;
    void setShapeEditing(bool enabled);
    QPainterPath shapePath() const;
    void setShapePath(const QPainterPath &path);

signals:
    void notifyHasShape(bool hasShape);
    void notifyShapeEditing(bool editing);

private slots:
    void slotShakeLess();
    void slotShakeMore();

protected:
    void onSelectedChanged(bool selected) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    // The item's element with its text left out, for a trial of html in it.
    TextTrialRequest::Text trialText(const QString &html);
    TextEnvelope::Item envelopeItem() const;
    QDir baseDir() const;
    // Keeps html, which is in the form, as the text; reading is its reading.
    // The item keeps its stretch, or takes the one given.
    void store(const QString &html, const RichTextReading &reading, const std::optional<QSizeF> &stretch = {});
    // Lays the text out again and announces the changed body.
    void updateTextLayout(const std::optional<QSizeF> &stretch = {});
    // Lays the text out again without announcing it, for changes around the
    // text that leave the text itself as it was.
    void layoutText(const std::optional<QSizeF> &stretch = {});
    // Forgets the laid-out extent, so the next layout follows the text alone.
    void resetLayoutScale();
    // Calls place for every line with the start of its baseline, relative to
    // the top-left of textRect.
    void placeStraightLines(const std::function<void(const ShapedTextLine &, const QPointF &)> &place) const;
    // Calls place for every unit of the curved text with the transform from
    // the unit's own coordinates (its baseline's start at the origin) to the
    // curve's.
    void placeCurvedUnits(const std::function<void(const ShapedTextLine::Unit &, const QTransform &)> &place) const;
    // What the text inks, relative to the top-left of the rectangle that
    // paintBody() maps onto its target.
    QRectF measureInk() const;
    // From where paintStraight() and paintCurved() draw onto paintBody()'s
    // target.
    QTransform bodyTransform(const QRect &target) const;
    void paintStraight(QPainter *painter) const;
    void paintCurved(QPainter *painter) const;

    SafeTextDocument *m_document = nullptr;
    QString m_html;
    // The bar the editor's side of the text held is tried against.
    TextTrial::Bar m_editorBar = TextTrial::Bar::Opened;
    QList<QRect> m_blockRects;
    // The height of the largest font of the laid-out text, unstretched.
    int m_largestFontHeight = 0;
    // The shaped paragraphs, one per entry of m_blockRects.
    std::vector<ShapedTextLine> m_lines;
    QRect m_textRect;
    int m_textMargin = 0;
    int m_shakeLevel = 0;
    BezierCubicItem *m_shapeEditor = nullptr;
    QPainterPath m_shapeCurve;
    QRect m_shapeRect;
    QRectF m_inkRect;
    RichTextBounds::Size m_storedSize;
};
