#pragma once

#include "abstractscene.h"
#include "backdropcache.h"
#include "canvasbackground.h"
#include "canvasborder.h"
#include "canvassizemode.h"
#include "longwork.h"
#include "pictureeffect.h"
#include "projectbounds.h"
#include "stackorder.h"

#include "richtextbounds.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QSet>

#include <functional>
#include <memory>

class AbstractContent;
class PictureContent;
class QDomElement;
class QGraphicsView;
class PictureReadAhead;
class TextContent;

// The editable document of one canvas mode: its content items in stacking
// order (back to front), its size mode, background and border, rendering for
// output and its "canvas" element of a project file.
//
// Items never act on each other or on the canvas: the canvas connects their
// restacking, removal and frame requests when it adds them and applies frame
// and picture-effect changes to the whole selection. Items are deleted only
// through the canvas, which takes them out of its list first.
class Canvas : public AbstractScene
{
    Q_OBJECT

public:
    Canvas(int dpiX, int dpiY, QObject *parent);
    ~Canvas() override;

    // Item elements store paths relative to this folder (the current working
    // folder).
    QDir baseDir;
    // Graphics items of the canvas that are not contents: left out of every
    // render with hidden tools, deleted by clearHelperItems().
    QList<QGraphicsItem *> helperItems;

    // Contents, background item included.
    int contentCount() const { return int(m_stack.contents().size()); }
    // Back to front.
    QList<AbstractContent *> contents() const { return m_stack.contents(); }
    // Connects the item, places it at pos unless pos is (0, 0) and puts it on
    // top of the stack; an item already listed is left alone.
    void addContent(AbstractContent *content, const QPoint &pos);
    PictureContent *createPicture(const QPoint &pos, bool fadeIn);
    TextContent *createText(const QPoint &pos);
    // A new selected picture of image; on an exact-size canvas a picture
    // narrower than an eighth of the canvas (or lower than an eighth) grows
    // toward that, up to its own pixel size. False when the image is unusable.
    bool addPicture(const QString &filePath, const QImage &image, const QPoint &pos);
    // A new selected text near the view's centre.
    void addText();

    // What a project may hold (ProjectBounds) is kept where items and texts
    // are made: each of these tells the user, with a box, what was refused.
    // How many of wanted new items the canvas takes (the pictures and texts
    // its project left out count as items); a new background picture that
    // replaces one needs no room.
    int admitItems(int wanted);
    // The files, in order, whose paths a picture can keep
    // (PictureContent::canKeepPath); the others are named in one box.
    QStringList admitFiles(const QStringList &files);
    // What all texts but except hold together (RichTextBounds counts), the
    // texts the project left out included.
    ProjectBounds::TextTotals textTotals(const TextContent *except = nullptr) const;
    // Why a text of size, showing images (SafeTextDocument::imageBytes),
    // cannot be kept in place of except (null for a new text): beyond what
    // one text holds, or what the project's texts hold or show together;
    // empty when it can.
    QString textRefusal(
        const RichTextBounds::Size &size, const TextContent *except, const QHash<QString, qint64> &images = {}) const;
    // Takes the item out of the list and lets it fade out (the background item
    // goes at once). Items that are not contents of this canvas are ignored.
    void deleteContent(AbstractContent *content);
    // Every item goes, and so do the pictures and texts a project left out.
    void clearContent();
    // The pictures and texts of the project read last that were left out
    // (see readXml); none of them is an item.
    int leftOutCount() const { return m_stack.keptCount(); }
    // True while there are contents (or items left out) and one was
    // added, removed or edited (moved, resized, restacked, restyled, its
    // picture or text changed) since the last read or write.
    bool isModified() const;
    // For a mode that keeps its document elsewhere (an exported image): from
    // an export on, only later changes count.
    void setModified(bool modified) { m_modified = modified; }
    // The view's centre in scene units (the scene's without a view), jittered
    // by -2 to +2 units on each axis so repeated additions do not stack
    // exactly.
    QPoint nearCenterPos() const;
    QGraphicsView *firstView() const;
    void setAllSelected(bool selected);

    CanvasSizeMode *sizeMode() const { return m_sizeMode.get(); }
    // Adaptive: the scene takes size and adaptionSizeChanged() tells so.
    // Exact: the size mode's size, rounded, whatever size asks.
    void resizeScene(const QSize &size) override;
    // Moves every item whose position left the scene back to its edge.
    void sceneResized() override;

    void setBackConfig(const CanvasBackground &background);
    CanvasBackground backConfig() const { return m_background; }
    // The content drawn as the background, hidden as an item; null for none.
    void setBackContent(AbstractContent *content);
    AbstractContent *backContent() const { return m_backContent; }
    // The background goes, and so does a background the project's reading
    // left out.
    void removeBackContent();
    // A new background picture; the old one goes once the new one is made,
    // as does a background the project's reading left out. False
    // (and nothing changed) when the picture cannot be made.
    bool setBackPicture(const QString &filePath, const QImage &image);
    bool setBackPixmap(const QString &filePath, const QPixmap &pixmap, const QImage &image);
    PictureContent *backPicture() const;
    // The mask's pixel work goes to run (CPixmap::setAlphaMask), and so does
    // scaling the new picture for the view.
    void setBackMask(const QImage &mask, const LongWorkRunner &run = runInPlace);
    void applyBackEffect(const PictureEffect &effect);
    void setBackRatio(Qt::AspectRatioMode ratio);
    Qt::AspectRatioMode backRatio() const { return m_backRatio; }

    void setBorder(const CanvasBorder &border);
    CanvasBorder border() const { return m_border; }
    void drawBorder(QPainter *painter);
    void clearHelperItems();

    // The scene for output: without the checker, selection outlines and
    // handles; with hideTools the selection is cleared (and stays so) and the
    // helper items are left out.
    void renderScene(
        QPainter *painter, const QRectF &target, const QRectF &source, Qt::AspectRatioMode mode, bool hideTools);
    // The scene fitted into a new transparent image of size by mode, centred.
    // Null when the image cannot be made, or memory cannot hold it.
    QImage renderImage(const QSize &size, Qt::AspectRatioMode mode, bool hideTools, QImage::Format format);

    // Appends "mode", "background", "content" and "preview" to canvasElement.
    // The pictures and texts the project read last left out are written
    // back in their places in the stacking order (StackOrder), with their z
    // values, as kept (KeptItem); the one that was the background is written
    // as the background.
    void writeXml(QDomElement &canvasElement);

    // A picture of a project that was left out, or opened without its
    // effects: the file it names and why.
    struct LostPicture
    {
        enum Reason {
            NotFound, // no file it names could be read
            NoMemory, // its photo did not fit in the memory left
            EffectsWithheld, // it opened, but memory refused to show its effects
        };
        QString file;
        Reason reason = NotFound;
    };

    // Replaces contents and settings with those of canvasElement. What cannot
    // be read is left out silently. A picture left out (none of its files
    // could be read, or memory could not hold its photo) is kept in its
    // place in the stacking order (KeptItem), for the next write, and so is
    // each text for which textShown, given its index (from 0 in document
    // order, of the "content" element's children named "text") as the
    // reading reaches it, says false; it may wait. Such a text is not made
    // into an item (its markup is neither imported nor laid out). Of
    // the items left out, the first marked as the background is the
    // background until an item read after it shows as one. A picture left
    // out goes to lostPictures when given, so the caller can tell the user,
    // and so does a picture shown without its effects (which the next write
    // keeps too). The photos decode on worker threads; each wait for the
    // next one, and each picture's first render, goes to run; the items are
    // made here in file order, starting as readXml starts, or earlier where
    // the caller started reading the photos (startReadingPhotos). A request
    // to terminate the process ends the reading early.
    void readXml(const QDomElement &canvasElement, QList<LostPicture> *lostPictures = nullptr,
        const LongWorkRunner &run = runInPlace, const std::function<bool(int)> &textShown = {},
        PictureReadAhead *readAhead = nullptr);
    // Starts decoding the photos of canvasElement's pictures, for a readXml
    // of it that follows.
    std::unique_ptr<PictureReadAhead> startReadingPhotos(const QDomElement &canvasElement) const;

    // A new text with the clipboard's text, at the mouse cursor.
    void pasteFromClipboard() override;

signals:
    void backConfigChanged();
    // The panel of the new selection (the receiver owns it), or null.
    void showPropertiesWidget(QWidget *widget);
    void adaptionSizeChanged(QSize size);

private slots:
    void slotSelectionChanged();
    void slotBackgroundContent();
    void slotContextMenu(QPoint scenePoint);
    void slotStackContent(int opcode);
    void slotCollateContent();
    void slotDeleteContent();
    void slotApplyShape(uint frameClass, bool allContent);
    void slotChangeShapeAlpha(int alpha);
    void slotChangeShapeColor(QColor color);
    void slotChangeShapeMargin(int margin);
    void slotApplyEffect(PictureEffect effect, bool allPictures);
    void slotFlipHorizontally();
    void slotFlipVertically();
    void slotTitleColorChanged();
    void slotForeColorChanged();
    void slotGradColorChanged();
    void slotBackContentChanged();

public slots:
    // Set and clear the modified flag: a project writer that failed after the
    // canvas wrote itself (which clears the flag) sets it again.
    void slotMarkChanges();
    void slotResetChanges();

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void stackContent(AbstractContent *content, int opcode);
    void showStackMenu(AbstractContent *content);
    // Deletes the selection, or requester alone when it is not selected.
    void deleteRequested(AbstractContent *requester);
    void applyToSelectedPictures(const PictureEffect &effect);
    // A new picture loaded by load becomes the background in place of the
    // old one; when it fails to load, the canvas stays as it was.
    bool replaceBackPicture(const std::function<bool(PictureContent *)> &load);
    // Tells the user why something was not made.
    void tellRefusal(const QString &text) const;
    // Undoes the addition of an item whose picture could not be made.
    void discardContent(AbstractContent *content, bool wasModified);
    // Contents no longer listed but still fading out.
    QList<QGraphicsItem *> disposingItems() const;

    std::unique_ptr<CanvasSizeMode> m_sizeMode;
    CanvasBackground m_background;
    AbstractContent *m_backContent = nullptr;
    Qt::AspectRatioMode m_backRatio = Qt::KeepAspectRatioByExpanding;
    QPixmap m_checker;
    CanvasBorder m_border;
    bool m_modified = false;
    BackdropCache m_backdrop;
    StackOrder m_stack;
};
