/*
 * Holds the items of one canvas and paints its background and border. New items pass through
 * addContent, which connects their signals and appends them to the stack; deletion takes them out
 * of the stack before they fade, so the stack, not the scene's item list, says what belongs to the
 * canvas. Adding pictures or texts first asks whether the item count and the text totals allow it.
 * The background picture stays in the stack but hidden, and drawBackground paints it, from a
 * scaled copy on screen and directly for output. Edits set m_modified, which failed loads and
 * scene resizes put back.
 */
#include "canvas.h"

#include "abstractcontent.h"
#include "canvasbackdrop.h"
#include "contentstack.h"
#include "cpixmap.h"
#include "filteritems.h"
#include "framecatalog.h"
#include "picturecontent.h"
#include "projectbounds.h"
#include "selectionproperties.h"
#include "textcontent.h"
#include "textenvelope.h"

#include "questionasker.h"
#include "safetextdocument.h"

#include "availablememory.h"
#include "rand15.h"
#include "xmlcharacters.h"

#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <numeric>

namespace {

// Half away from zero, held to the range of int.
int roundedToInt(double value)
{
    // NaN and the infinities become 0, since converting them to int is undefined.
    if (!std::isfinite(value))
        return 0;
    const double rounded = std::round(value);
    // Clamped while still a double, as the conversion of an out-of-range value is undefined too:
    // 3e9 gives 2147483647.
    return int(std::clamp(rounded, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// How far, in scene units, each further picture of one drop moves right and down, so that they do
// not hide one another.
constexpr int dropOffset = 30;
// A box names at most this many refused files, so that it stays within the
// screen.
constexpr qsizetype namedFilesLimit = 10;

// The refusal of files whose paths no project can store, each named with its
// forbidden characters shown as U+FFFD (a control character shows as
// nothing, or moves the text).
QString unstorableFilesText(const QStringList &files)
{
    // Of 12 files 10 are named and the closing line counts the other 2; with 10 or fewer that line
    // is left out.
    const qsizetype named = std::min(files.size(), namedFilesLimit);
    // The empty string after the sentence makes a blank line before the names once the lines are
    // joined.
    QStringList lines { Canvas::tr("These %Ln pictures were not added: their file names hold characters that a "
                                   "project cannot store, such as control characters.",
                            nullptr, int(files.size())),
        QString() };
    for (const QString &file : files.first(named))
        lines << XmlCharacters::withReplacements(file);
    if (named < files.size())
        lines << Canvas::tr("And %Ln more.", nullptr, int(files.size() - named));
    return lines.join(QLatin1Char('\n'));
}

// Why a text cannot join the others of a project whose texts it would take
// past excess: the bound, the text's own count and the others' as %1, %2
// and %3.
QString totalsRefusal(ProjectBounds::TextTotals::Excess excess)
{
    using Totals = ProjectBounds::TextTotals;
    // With no default label, a compiler that warns of unhandled enumerators points here when a new
    // kind of excess is added. Within leads to the empty string at the end.
    switch (excess) {
    case Totals::Within:
        break;
    case Totals::Characters:
        return Canvas::tr(
            "The texts of a project hold at most %L1 characters together; this text would hold %L2 beside "
            "the %L3 of the others.");
    case Totals::TableCells:
        return Canvas::tr("The tables of a project's texts hold at most %L1 cells together; this text's would hold %L2 "
                          "beside the %L3 of the others.");
    case Totals::ListItems:
        return Canvas::tr("The lists of a project's texts hold at most %L1 items together; this text's would hold %L2 "
                          "beside the %L3 of the others.");
    case Totals::Elements:
        return Canvas::tr(
            "The texts of a project are made of at most %L1 formatted pieces together; this text would be "
            "made of %L2 beside the %L3 of the others.");
    case Totals::Pictures:
        return Canvas::tr("The texts of a project show at most %L1 pictures together; this text would show %L2 beside "
                          "the %L3 of the others.");
    case Totals::Anchors:
        return Canvas::tr("The texts of a project hold at most %L1 link targets together; this text would hold %L2 "
                          "beside the %L3 of the others.");
    }
    return QString();
}

} // namespace

Canvas::Canvas(int dpiX, int dpiY, QObject *parent)
    : AbstractScene(parent)
    , baseDir(QString())
    , m_sizeMode(std::make_unique<CanvasSizeMode>())
    , m_checker(CanvasBackdrop::checkerTile())
{
    m_sizeMode->setDpi(float(dpiX), float(dpiY));
    // Items overlap, move and cover most of the scene: a spatial index files
    // each under most of its cells, so a thousand texts made a render of the
    // scene take seconds and a gigabyte; a plain list of a thousand costs
    // nothing to scan.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    // Seeded from the clock, so that the small shifts nearCenterPos draws differ from one start to
    // the next.
    zt::srand15(std::uint32_t(std::time(nullptr)));
    connect(this, &QGraphicsScene::selectionChanged, this, &Canvas::slotSelectionChanged);
    // The scaled copy arrives after a frame was painted without it; this repaint is the one that
    // shows it.
    connect(&m_backdrop, &BackdropCache::ready, this, [this] { update(); });
    // Comes last because it reads the size mode. Nobody outside can be connected yet to hear a
    // size it announces.
    resizeScene(QSize(1, 1));
}

Canvas::~Canvas()
{
    // Disposing items changes the selection; no panel is made for a canvas
    // going away, and none while the scene's own destructor deletes items.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &Canvas::slotSelectionChanged);
    // Done here, while m_stack and m_backdrop still exist, as the deletion works on both.
    clearContent();
}

void Canvas::addContent(AbstractContent *content, const QPoint &pos)
{
    // Adding an item twice would connect its signals twice and file it twice in the stack.
    if (!content || m_stack.contents().contains(content))
        return;
    // Functor connections with the item as an argument: removal and frame
    // requests arrive queued, by which time the item may be gone.
    const QPointer<AbstractContent> guard(content);
    connect(content, &AbstractContent::changeStack, this, [this, guard](int opcode) { stackContent(guard, opcode); });
    connect(content, &AbstractContent::requestProertyMenu, this, [this, guard](QPoint) {
        if (guard)
            showStackMenu(guard);
    });
    // Queued, because the request may come out of one of the item's own event handlers, which has
    // to return before the item is disposed of.
    connect(
        content, &AbstractContent::requestRemoval, this,
        [this, guard] {
            if (guard)
                deleteRequested(guard);
        },
        Qt::QueuedConnection);
    connect(content, &AbstractContent::changeFrame, this, &Canvas::slotApplyShape, Qt::QueuedConnection);
    connect(content, &AbstractContent::changeShapeAlpha, this, &Canvas::slotChangeShapeAlpha, Qt::QueuedConnection);
    connect(content, &AbstractContent::changeShapeMargin, this, &Canvas::slotChangeShapeMargin, Qt::QueuedConnection);
    connect(content, &AbstractContent::changeShapeColor, this, &Canvas::slotChangeShapeColor, Qt::QueuedConnection);
    // The background picture's own changes (its fine-tuning, flips) are
    // settings of the background like its colour and border, which mark
    // nothing; every other item's edits are the user's work.
    connect(content, &AbstractContent::edited, this, [this, content] {
        // The captured pointer is only compared, not followed, so it needs no guard.
        if (content != backContent())
            slotMarkChanges();
    });

    // A position of exactly (0, 0) counts as none given, since QPoint::isNull() is true for it;
    // the item then stays where it was made.
    if (!pos.isNull())
        content->setPos(pos);
    m_stack.append(content);
    content->show();
    // Set for a picture that has yet to load as well, which is why callers that can fail save the
    // flag beforehand.
    m_modified = true;
}

// Makes an empty picture that is already in the stack and connected. The caller loads it and, if
// that fails, takes it out again with discardContent.
PictureContent *Canvas::createPicture(const QPoint &pos, bool fadeIn)
{
    auto *picture = new PictureContent(fadeIn, this, FrameCatalog::defaultClass());
    addContent(picture, pos);
    connect(picture, &PictureContent::flipHorizontally, this, &Canvas::slotFlipHorizontally);
    connect(picture, &PictureContent::flipVertically, this, &Canvas::slotFlipVertically);
    // A fine-tuning signal carries only a value; the table adds the effect type that belongs to
    // it, so that one lambda serves them all.
    const struct
    {
        void (PictureContent::*signal)(int);
        PictureEffect::Type type;
    } finetunes[] = {
        { &PictureContent::saturation, PictureEffect::Saturation },
        { &PictureContent::contrast, PictureEffect::Contrast },
        { &PictureContent::brightness, PictureEffect::Brightness },
        { &PictureContent::sharpness, PictureEffect::Sharpness },
        { &PictureContent::temperature, PictureEffect::Temperature },
        { &PictureContent::tint, PictureEffect::Tint },
    };
    for (const auto &finetune : finetunes) {
        // Copied out of the entry because the lambda outlives this local table.
        const int type = finetune.type;
        connect(picture, finetune.signal, this, [this, type](int value) {
            // The sending picture plays no special part: the value goes to the selected pictures,
            // and to none if nothing is selected.
            applyToSelectedPictures(PictureEffect { type, double(value), QRect(), false });
        });
    }
    connect(picture, &PictureContent::effect, this, [this](int effectId) {
        applyToSelectedPictures(PictureEffect { effectId, 0, QRect(), false });
    });
    return picture;
}

// Checks no bound itself; addText and pasteFromClipboard ask textRefusal and admitItems before
// they come here.
TextContent *Canvas::createText(const QPoint &pos)
{
    auto *text = new TextContent(false, this, FrameCatalog::defaultClass());
    addContent(text, pos);
    return text;
}

bool Canvas::addPicture(const QString &filePath, const QImage &image, const QPoint &pos)
{
    if (admitItems(1) < 1)
        return false;
    // Read before createPicture, whose addContent sets the flag: a failed load must leave it as it
    // was.
    const bool wasModified = m_modified;
    PictureContent *picture = createPicture(pos, false);
    if (!picture->loadImage(filePath, image, true, true, false)) {
        discardContent(picture, wasModified);
        return false;
    }
    picture->setSelected(true);

    if (!m_sizeMode->isValid())
        return true;
    // A picture much smaller than an exact-size canvas grows to an eighth of
    // the canvas, but never beyond its own pixels, in single precision.
    const int w8 = roundedToInt(m_sizeMode->width()) / 8;
    const int h8 = roundedToInt(m_sizeMode->height()) / 8;
    const QRect r = picture->contentRect();
    // QRect::right() is left + width - 1, so this is the middle pixel: left 10 and width 5 give
    // (10 + 14) / 2 = 12.
    const int cx = (r.left() + r.right()) / 2;
    const int cy = (r.top() + r.bottom()) / 2;
    const int iw = image.width();
    const int ih = image.height();
    int nw = 0;
    int nh = 0;
    if (r.width() < w8) {
        // On a canvas 1600 wide w8 is 200: an image of 400 x 300 shown 150 wide gets nw = 200 and
        // nh = 200 / 400 * 300 = 150. An image only 100 wide stops at nw = 100.
        nw = std::min(w8, iw);
        nh = int(float(nw) / float(iw) * float(ih));
    } else if (r.height() < h8) {
        // A picture that is wide enough but too flat is sized by its height. With h8 = 100, an
        // image of 900 x 60 stops at its own 60 and so gets nw = 900.
        nh = std::min(h8, ih);
        nw = int(float(nh) / float(ih) * float(iw));
    } else {
        return true;
    }
    picture->setContentRect(QRect(cx - nw / 2, cy - nh / 2, nw, nh), true);
    return true;
}

void Canvas::addText()
{
    // Measured once, on the first call, in the form the text would be stored in, which is the form
    // textRefusal compares.
    static const RichTextBounds::Size placeholder
        = RichTextBounds::sizeOf(TextContent::storedPlainText(TextContent::placeholderText()).reading);
    if (const QString refusal = textRefusal(placeholder, nullptr); !refusal.isEmpty()) {
        tellRefusal(refusal);
        return;
    }
    if (admitItems(1) < 1)
        return;
    clearSelection();
    TextContent *text = createText(nearCenterPos());
    text->setSelected(true);
}

int Canvas::admitItems(int wanted)
{
    // Kept entries take up places as well as shown items do. The lower limit of 0 matters when the
    // canvas already holds more than the bound: a negative room would give std::clamp a high end
    // below its low one, which is undefined.
    const int room = std::max(0, ProjectBounds::MaximumItems - contentCount() - m_stack.keptCount());
    const int taken = std::clamp(wanted, 0, room);
    // Asking for 0 items ends here too, so a drop that yields no usable file opens no box about
    // the bound.
    if (taken == wanted)
        return taken;
    // This wording names no kind of item, because texts are asked for one at a time as well.
    // Larger counts come from pictures dropped together: with room for 3 of 5, it is the 2 left
    // out that are told.
    if (wanted == 1)
        tellRefusal(tr("A project holds at most %L1 items, and this canvas holds that many already.")
                        .arg(ProjectBounds::MaximumItems));
    else
        tellRefusal(tr("A project holds at most %L1 items: %Ln of the pictures were left out.", nullptr, wanted - taken)
                        .arg(ProjectBounds::MaximumItems));
    return taken;
}

// Splits the files in one pass into those whose paths a project can keep, returned in their old
// order, and the rest, which are told of in a single box.
QStringList Canvas::admitFiles(const QStringList &files)
{
    QStringList admitted;
    QStringList refused;
    for (const QString &file : files)
        (PictureContent::canKeepPath(file) ? admitted : refused) << file;
    if (!refused.isEmpty())
        tellRefusal(unstorableFilesText(refused));
    return admitted;
}

// Adds up the texts on the canvas and the kept entries that carry a text size. The text passed as
// except is left out, so that its old size is not counted beside the new one it is about to get.
ProjectBounds::TextTotals Canvas::textTotals(const TextContent *except) const
{
    ProjectBounds::TextTotals totals;
    for (const StackOrder::Entry &entry : m_stack.entries()) {
        if (!entry.item) {
            if (const std::optional<RichTextBounds::Size> &size = entry.kept.textSize())
                totals.add(*size);
        } else if (const auto *text = dynamic_cast<const TextContent *>(entry.item); text && text != except) {
            totals.add(text->storedSize());
        }
    }
    return totals;
}

// Goes from the narrowest bound to the widest: the text by itself, then the pictures of all texts
// together, then the project's totals. An empty string means that the text may join.
QString Canvas::textRefusal(
    const RichTextBounds::Size &size, const TextContent *except, const QHash<QString, qint64> &images) const
{
    if (const QString refusal = RichTextBounds::refusal(size); !refusal.isEmpty())
        return refusal;
    // A text without pictures skips this step, so it is not refused for the bytes other texts
    // already take.
    if (!images.isEmpty()) {
        // As an open counts them: each image once, however many texts show
        // it.
        QHash<QString, qint64> shown = images;
        for (const AbstractContent *content : m_stack.contents())
            if (const auto *text = dynamic_cast<const TextContent *>(content); text && text != except)
                shown.insert(text->imageBytes());
        const auto sum = [](const QHash<QString, qint64> &bytes) {
            return std::accumulate(bytes.cbegin(), bytes.cend(), qint64(0));
        };
        const qint64 all = sum(shown);
        if (all > SafeTextDocument::ProjectResourceBudget) {
            constexpr qint64 megabyte = 1000 * 1000;
            // What the others add is the whole less this text's own images. If this text shows A
            // of 3 MB and B of 2 MB, and the others show B and C of 4 MB, all is 9, own is 5 and
            // the others' share is 4.
            const qint64 own = sum(images);
            // This text's share is rounded up and the others' down, so a single byte still shows
            // as 1 MB: 5,200,000 and 3,900,000 bytes read as 6 and 3.
            return tr("The pictures in the texts of a project take at most %L1 MB together; this text's would take "
                      "%L2 MB beside the %L3 MB of the others.")
                .arg(SafeTextDocument::ProjectResourceBudget / megabyte)
                .arg((own + megabyte - 1) / megabyte)
                .arg((all - own) / megabyte);
        }
    }
    using Totals = ProjectBounds::TextTotals;
    const Totals others = textTotals(except);
    const Totals::Excess excess = others.plus(size).excess();
    if (excess == Totals::Within)
        return QString();
    // Adding the size to empty totals counts the text alone in the very unit that was exceeded, so
    // the three numbers of the message can be compared.
    return totalsRefusal(excess)
        .arg(Totals::bound(excess))
        .arg(Totals().plus(size).count(excess))
        .arg(others.count(excess));
}

void Canvas::tellRefusal(const QString &text) const
{
    // Without a view there is no window to attach the box to, and it gets no parent.
    QGraphicsView *view = firstView();
    QuestionAsker::instance()->inform(view ? view->window() : nullptr, QGuiApplication::applicationDisplayName(), text);
}

void Canvas::deleteContent(AbstractContent *content)
{
    // An item outside the stack was deleted earlier and may still be fading; it must not be
    // disposed of twice. Null is accepted, so callers can pass guards whose item is gone.
    if (!content || !m_stack.contents().contains(content))
        return;
    // Noted now, because setBackContent(nullptr) resets the member this is read from.
    const bool background = content == m_backContent;
    if (background)
        setBackContent(nullptr);
    // The item has to be out of the stack while it fades, as disposingItems knows such items by
    // their absence from it.
    m_stack.remove(content);
    // Its fade-out is no edit.
    disconnect(content, &AbstractContent::edited, this, nullptr);
    // A background is already hidden, so there is nothing to fade out.
    content->disposeItem(!background);
}

void Canvas::clearContent()
{
    // Takes the first item afresh each time, since deleteContent shortens the list being read.
    while (!m_stack.contents().isEmpty())
        deleteContent(m_stack.contents().first());
    m_backContent = nullptr;
    m_backdrop.clear();
    // deleteContent reaches only entries with an item; this drops the kept ones as well.
    m_stack.clear();
}

// A canvas without entries counts as unmodified, even when deleting its last item has just set
// m_modified. Entries kept without an item still count.
bool Canvas::isModified() const
{
    return !m_stack.entries().isEmpty() && m_modified;
}

QPoint Canvas::nearCenterPos() const
{
    QPointF centre;
    if (QGraphicsView *view = firstView()) {
        const QRect viewport = view->viewport()->rect();
        // The middle pixel of the viewport: a width of 800 gives 799 / 2 = 399.
        centre = view->mapToScene(QPoint((viewport.width() - 1) / 2, (viewport.height() - 1) / 2));
    } else {
        const QRectF rect = sceneRect();
        centre = QPointF(rect.x() + rect.width() * 0.5, rect.y() + rect.height() * 0.5);
    }
    // Drawn in statements of their own, because C++ does not say in which order the arguments of
    // one call are evaluated.
    const int r1 = zt::rand15();
    const int r2 = zt::rand15();
    // Each shift lies between -2 and 2: a draw of 7 gives 2 - 7 % 5 = 0, one of 9 gives -2. Items
    // made one after another thus seldom cover each other exactly.
    return QPoint(roundedToInt(centre.x()) + 2 - r2 % 5, roundedToInt(centre.y()) + 2 - r1 % 5);
}

QGraphicsView *Canvas::firstView() const
{
    const QList<QGraphicsView *> list = views();
    return list.isEmpty() ? nullptr : list.first();
}

void Canvas::setAllSelected(bool selected)
{
    // The background picture is in this list too, but Qt does not select an item that is not
    // visible.
    for (AbstractContent *content : m_stack.contents())
        content->setSelected(selected);
}

void Canvas::resizeScene(const QSize &size)
{
    if (!m_sizeMode->isValid()) {
        // Without an exact size the scene takes the size asked for, and listeners hear of it
        // before the scene changes.
        emit adaptionSizeChanged(size);
        AbstractScene::resizeScene(size);
        return;
    }
    // An exact size wins over the one passed in, which is ignored here.
    AbstractScene::resizeScene(QSize(roundedToInt(m_sizeMode->width()), roundedToInt(m_sizeMode->height())));
}

void Canvas::sceneResized()
{
    // Items kept inside a canvas that follows the window are not edited by
    // the user.
    const bool wasModified = m_modified;
    const QRectF area = sceneRect();
    for (AbstractContent *content : m_stack.contents())
        content->keepInside(area);
    // The edited signal reaches slotMarkChanges directly, so whatever keepInside() set off has
    // marked the canvas by now and can be undone.
    m_modified = wasModified;
}

void Canvas::setBackConfig(const CanvasBackground &background)
{
    m_background = background;
    update();
}

void Canvas::setBackContent(AbstractContent *content)
{
    if (content == m_backContent)
        return;
    m_backContent = content;
    // The copy was made from the previous background.
    m_backdrop.clear();
    if (content) {
        // An item that was the background before may still be connected, as changing the
        // background does not disconnect the old one; a second connection would repaint twice for
        // each change.
        connect(content, &AbstractContent::contentChanged, this, &Canvas::slotBackContentChanged, Qt::UniqueConnection);
        // From here on drawBackground paints the item's body, so the item itself must neither stay
        // selected nor draw among the others.
        content->setSelected(false);
        content->hide();
    }
    m_modified = true;
    update();
}

void Canvas::removeBackContent()
{
    if (!m_backContent && !m_stack.hasKeptBackground())
        return;
    // A background the project's reading left out goes as a shown one does.
    m_stack.dropKeptBackground();
    if (AbstractContent *content = m_backContent) {
        // Cut before the item is disposed of, so that nothing it emits on its way out repaints or
        // marks the canvas.
        disconnect(content, &AbstractContent::contentChanged, this, &Canvas::slotBackContentChanged);
        disconnect(content, &AbstractContent::edited, this, nullptr);
        m_stack.remove(content);
        content->disposeItem(false);
        m_backContent = nullptr;
        m_backdrop.clear();
    }
    m_modified = true;
    update();
}

bool Canvas::setBackPicture(const QString &filePath, const QImage &image)
{
    return replaceBackPicture(
        [&](PictureContent *picture) { return picture->loadImage(filePath, image, true, true, false); });
}

bool Canvas::setBackPixmap(const QString &filePath, const QPixmap &pixmap, const QImage &image)
{
    return replaceBackPicture(
        [&](PictureContent *picture) { return picture->loadPixmap(filePath, pixmap, image, true, true, false); });
}

// Loads the new picture before the old one is deleted, so that a failed load leaves the present
// background in place.
bool Canvas::replaceBackPicture(const std::function<bool(PictureContent *)> &load)
{
    clearSelection();
    // Replacing a background, shown or kept, needs no free place, because the old one gives up its
    // own; only a first background has to be admitted.
    if (!m_backContent && !m_stack.hasKeptBackground() && admitItems(1) < 1)
        return false;
    const bool wasModified = m_modified;
    PictureContent *picture = createPicture(nearCenterPos(), false);
    if (!load(picture)) {
        discardContent(picture, wasModified);
        return false;
    }
    // Null when no background was shown, which deleteContent passes over.
    deleteContent(m_backContent);
    m_stack.dropKeptBackground();
    setBackContent(picture);
    return true;
}

// Null both without a background and with one that is not a picture, so callers have to test the
// result.
PictureContent *Canvas::backPicture() const
{
    return dynamic_cast<PictureContent *>(m_backContent);
}

void Canvas::setBackMask(const QImage &mask, const LongWorkRunner &run)
{
    clearSelection();
    if (PictureContent *picture = backPicture()) {
        // The mask goes first, since the screen's copy is scaled from the pixmap it leads to.
        picture->setMaskImage(mask, run);
        // The view's copy of the new picture is scaled behind the same busy
        // dialog: the first frame after it shows the picture smoothly.
        if (picture->pixmap())
            m_backdrop.remake(*picture->pixmap(), run);
    }
    update();
}

void Canvas::applyBackEffect(const PictureEffect &effect)
{
    if (PictureContent *picture = backPicture()) {
        picture->applyEffect(effect);
        // The picture item is hidden, so updating the item would show nothing; the scene itself
        // has to be repainted.
        update();
    }
}

void Canvas::setBackRatio(Qt::AspectRatioMode ratio)
{
    if (ratio == m_backRatio)
        return;
    m_backRatio = ratio;
    update();
}

void Canvas::setBorder(const CanvasBorder &border)
{
    m_border = border;
    update();
}

void Canvas::drawBorder(QPainter *painter)
{
    CanvasBackdrop::paintBorder(painter, sceneSize(), m_border);
}

void Canvas::clearHelperItems()
{
    // Deleting a graphics item also takes it out of its scene. The list must be emptied with it,
    // since renderScene hides and shows what it holds.
    qDeleteAll(helperItems);
    helperItems.clear();
}

QList<QGraphicsItem *> Canvas::disposingItems() const
{
    QList<QGraphicsItem *> disposing;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        auto *content = dynamic_cast<AbstractContent *>(item);
        // Visible but out of the stack is how an item looks while it fades after deleteContent.
        // Hidden ones are passed over, or renderScene would show them when it is done.
        if (content && content->isVisible() && !m_stack.contents().contains(content))
            disposing.append(content);
    }
    return disposing;
}

void Canvas::renderScene(
    QPainter *painter, const QRectF &target, const QRectF &source, Qt::AspectRatioMode mode, bool hideTools)
{
    if (hideTools) {
        // The selection is not restored afterwards, unlike the helper items.
        clearSelection();
        for (QGraphicsItem *item : std::as_const(helperItems))
            item->hide();
    }
    // Deleted items fade out for a moment on screen; an export made
    // meanwhile must not show them.
    const QList<QGraphicsItem *> disposing = disposingItems();
    for (QGraphicsItem *item : disposing)
        item->hide();

    // The flag is static and so not tied to this scene. While it is set, buttons draw nothing and
    // drawBackground leaves the screen's copy aside; it has to be cleared before the next frame on
    // screen.
    AbstractScene::setRendering(true);
    render(painter, target, source, mode);
    AbstractScene::setRendering(false);

    for (QGraphicsItem *item : disposing)
        item->show();
    if (hideTools) {
        for (QGraphicsItem *item : std::as_const(helperItems))
            item->show();
    }
}

QImage Canvas::renderImage(const QSize &size, Qt::AspectRatioMode mode, bool hideTools, QImage::Format format)
{
    // Failure shows as a null image: an empty size, an invalid format, too little memory and a
    // refused allocation all end that way.
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return QImage();
    // A huge image is granted here and the process killed when it is filled,
    // so the bytes are weighed first (rows padded to 32 bits).
    const qint64 bitsPerRow = qint64(size.width()) * QImage::toPixelFormat(format).bitsPerPixel();
    // 101 pixels of 24 bits are 2424 bits; (2424 + 31) / 32 = 76 words make 304 bytes a row. The
    // 64-bit factor comes first, so the product does not overflow an int.
    const qint64 bytes = (bitsPerRow + 31) / 32 * 4 * size.height();
    if (!zt::fitsInAvailableMemory(bytes))
        return QImage();
    QImage image(size, format);
    if (image.isNull())
        return image;
    // QImage leaves new pixels uninitialised, and a fitted target may not cover them all. What
    // stays uncovered is transparent, or black in a format without alpha.
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The mode is applied here, to the size of the whole scene, so the render below maps the scene
    // onto the target without fitting it a second time.
    const QRectF target(AbstractContent::fittedRect(sceneSize(), QRect(QPoint(0, 0), size), mode));
    renderScene(&painter, target, sceneRect(), Qt::IgnoreAspectRatio, hideTools);
    painter.end();
    return image;
}

void Canvas::pasteFromClipboard()
{
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    if (text.trimmed().isEmpty())
        return;
    // Each line is a paragraph of the text at least, and each other
    // character one it holds: a text past the bounds of one text on these
    // counts alone is refused before anything imports it.
    RichTextBounds::Size least;
    // Two lines of 2 and 1 characters have size 4 with the break between them: elements is 2 and
    // characters is 4 - 2 + 1 = 3, so the break is not counted as a character.
    least.elements = text.count(QLatin1Char('\n')) + 1;
    least.characters = text.size() - least.elements + 1;
    if (const QString refusal = RichTextBounds::refusal(least); !refusal.isEmpty()) {
        tellRefusal(refusal);
        return;
    }
    // The trials take a dialog parent and may run an event loop in which the canvas goes away;
    // this is tested before a member is used again.
    const QPointer<Canvas> alive(this);
    QGraphicsView *shownIn = firstView();
    QWidget *dialogParent = shownIn ? shownIn->window() : nullptr;
    // A text of bounded cost is made here, then shown first where nothing
    // waits for it unless its every cost is bounded; any other is tried
    // before anything here imports it.
    if (!TextEnvelope::admitsPaste(QStringLiteral("text/plain"), text, TextEnvelope::Item())) {
        const TextTrial::Verdict verdict = TextContent::trialOfPastedText(text, dialogParent);
        // A terminated trial ends the paste without a message; other outcomes that are not
        // accepted are told below.
        if (!alive || verdict.outcome == TextTrial::Outcome::Terminated)
            return;
        if (!verdict.accepted()) {
            tellRefusal(TextTrial::refusal(verdict));
            return;
        }
    }
    // Stopped here, before the text exists, rather than at the next open;
    // measured in the HTML the new text stores.
    const RichTextForm::Stored stored = TextContent::storedPlainText(text);
    // The conversion can refuse the text by itself; only without such a refusal is the reading
    // measured against the project.
    QString refusal = stored.refusal;
    if (refusal.isEmpty())
        refusal = textRefusal(RichTextBounds::sizeOf(stored.reading), nullptr);
    if (!refusal.isEmpty()) {
        tellRefusal(refusal);
        return;
    }
    // This trial is of the HTML the item will hold, while the one above, where it was needed, was
    // of the plain text.
    const TextTrial::Verdict verdict = TextContent::trialOfNewText(stored.html, stored.reading, dialogParent);
    if (!alive || verdict.outcome == TextTrial::Outcome::Terminated)
        return;
    if (!verdict.accepted()) {
        tellRefusal(TextTrial::refusal(verdict));
        return;
    }
    // Asked last, because items may have been added while a trial ran; the count has to hold at
    // the moment the text is made.
    if (admitItems(1) < 1)
        return;
    // The middle of the scene serves only when no view can say where the cursor points.
    QPointF at = sceneRect().center();
    if (QGraphicsView *view = firstView())
        at = view->mapToScene(view->viewport()->mapFromGlobal(QCursor::pos()));
    TextContent *item = createText(QPoint(roundedToInt(at.x()), roundedToInt(at.y())));
    // The text as it was measured: what setPlainText() would store.
    item->setStoredHtml(stored.html, stored.reading);
}

void Canvas::slotSelectionChanged()
{
    // The receiver owns the panel; with nobody to show it, none is made.
    if (!isSignalConnected(QMetaMethod::fromSignal(&Canvas::showPropertiesWidget)))
        return;
    const QList<QGraphicsItem *> selected = selectedItems();
    if (selected.size() == 1) {
        if (auto *content = dynamic_cast<AbstractContent *>(selected.first())) {
            emit showPropertiesWidget(content->buildPropertyPanel(content->displayName(), nullptr));
            return;
        }
    }
    // A single selected item that is no content, such as a button, comes this way too and leaves
    // the list empty; the null panel then tells the receiver that there is nothing to show.
    const QList<AbstractContent *> contents = filterItems<AbstractContent>(selected);
    if (contents.isEmpty()) {
        emit showPropertiesWidget(nullptr);
        return;
    }
    auto *panel = new SelectionProperties(contents, nullptr);
    connect(panel, &SelectionProperties::collateSelection, this, &Canvas::slotCollateContent);
    // Queued, because deleting the items changes the selection, and that can replace the very
    // panel that is emitting.
    connect(panel, &SelectionProperties::deleteSelection, this, &Canvas::slotDeleteContent, Qt::QueuedConnection);
    emit showPropertiesWidget(panel);
}

void Canvas::slotBackgroundContent()
{
    // Works only as a slot: outside the delivery of a signal sender() is null and nothing happens.
    if (auto *content = qobject_cast<AbstractContent *>(sender()))
        setBackContent(content);
}

void Canvas::slotContextMenu(QPoint scenePoint)
{
    Q_UNUSED(scenePoint);
    if (auto *content = qobject_cast<AbstractContent *>(sender()))
        showStackMenu(content);
}

void Canvas::slotStackContent(int opcode)
{
    stackContent(qobject_cast<AbstractContent *>(sender()), opcode);
}

void Canvas::slotCollateContent()
{
    const QList<AbstractContent *> selected = filterItems<AbstractContent>(selectedItems());
    Q_UNUSED(selected);
}

void Canvas::slotDeleteContent()
{
    // With no requester the selection alone decides what goes.
    deleteRequested(nullptr);
}

void Canvas::slotApplyShape(uint frameClass, bool allContent)
{
    // An item that already has a frame of this class keeps the one it has instead of getting a new
    // one.
    for (AbstractContent *content : m_stack.contents())
        if ((allContent || content->isSelected()) && content->frameClass() != int(frameClass))
            content->setFrame(FrameCatalog::createFrame(frameClass));
}

void Canvas::slotChangeShapeAlpha(int alpha)
{
    // Items of frame class 0 are left out, here as in the slots for colour and margin.
    for (AbstractContent *content : filterItems<AbstractContent>(selectedItems()))
        if (content->frameClass() != 0)
            content->setFrameAlpha(alpha);
}

void Canvas::slotChangeShapeColor(QColor color)
{
    for (AbstractContent *content : filterItems<AbstractContent>(selectedItems()))
        if (content->frameClass() != 0)
            content->setFrameColor(color);
}

void Canvas::slotChangeShapeMargin(int margin)
{
    for (AbstractContent *content : filterItems<AbstractContent>(selectedItems()))
        if (content->frameClass() != 0)
            content->setFrameMargin(margin);
}

void Canvas::slotApplyEffect(PictureEffect effect, bool allPictures)
{
    // With allPictures the background is reached as well, since it is in the stack; hidden, it is
    // not part of a selection.
    const QList<PictureContent *> pictures
        = allPictures ? filterContents(m_stack.contents()) : filterItems<PictureContent>(selectedItems());
    for (PictureContent *picture : pictures)
        picture->applyEffect(effect);
}

void Canvas::slotFlipHorizontally()
{
    applyToSelectedPictures(PictureEffect { PictureEffect::FlipHorizontal, 0, QRect(), false });
}

void Canvas::slotFlipVertically()
{
    applyToSelectedPictures(PictureEffect { PictureEffect::FlipVertical, 0, QRect(), false });
}

void Canvas::slotTitleColorChanged()
{
    update(QRectF(0, 0, sceneRect().width(), 50));
}

void Canvas::slotForeColorChanged()
{
    update();
}

void Canvas::slotGradColorChanged()
{
    update();
}

void Canvas::slotBackContentChanged()
{
    update();
}

void Canvas::slotMarkChanges()
{
    m_modified = true;
}

void Canvas::slotResetChanges()
{
    m_modified = false;
}

void Canvas::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    event->setAccepted(false);
    AbstractScene::mouseDoubleClickEvent(event);
}

void Canvas::keyPressEvent(QKeyEvent *event)
{
    AbstractScene::keyPressEvent(event);
    // Deletes only on a key that no item used: an item with the keyboard focus can take Backspace
    // for itself.
    if (!event->isAccepted() && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace))
        slotDeleteContent();
}

void Canvas::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    AbstractScene::dragEnterEvent(event);
    // Refused until one URL ends in the suffix of a readable image format. One is enough, as
    // dropEvent discards the files that do not load.
    event->setAccepted(false);
    const QMimeData *mime = event->mimeData();
    if (!mime || !mime->hasUrls())
        return;
    // Compared together with the dot and regardless of case: photo.PNG matches .png, while a file
    // called mypng does not.
    QStringList suffixes;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats)
        suffixes << QLatin1Char('.') + QString::fromLatin1(format);
    const QList<QUrl> urls = mime->urls();
    for (const QUrl &url : urls) {
        const QString text = url.toString();
        if (text.isEmpty())
            continue;
        for (const QString &suffix : std::as_const(suffixes)) {
            if (text.endsWith(suffix, Qt::CaseInsensitive)) {
                event->accept();
                return;
            }
        }
    }
}

void Canvas::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->setAccepted(false);
    AbstractScene::dragMoveEvent(event);
    // Where no item claims the move it is accepted as a copy, so that the empty canvas stays a
    // place to drop on.
    if (!event->isAccepted()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void Canvas::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    // Items are offered the drop first. Cleared beforehand, the flag tells afterwards whether one
    // of them took it.
    event->setAccepted(false);
    AbstractScene::dropEvent(event);
    if (event->isAccepted())
        return;
    const QMimeData *mime = event->mimeData();
    if (!mime || !mime->hasUrls())
        return;
    event->accept();
    QPoint pos(roundedToInt(event->scenePos().x()), roundedToInt(event->scenePos().y()));
    QStringList paths;
    // toLocalFile() is empty for a URL that names no local file, so web addresses are passed over,
    // as are files that do not exist.
    for (const QUrl &url : mime->urls())
        if (const QString path = url.toLocalFile(); !path.isEmpty() && QFileInfo::exists(path))
            paths << path;
    // Paths that cannot be stored go first, so that they use up none of the places admitItems
    // grants. Its answer lies between 0 and the count asked for, which keeps first() within the
    // list.
    paths = admitFiles(paths);
    paths = paths.first(admitItems(int(paths.size())));
    for (const QString &path : std::as_const(paths)) {
        // Read anew for each file: once one picture has loaded, a later failure must not take back
        // its mark.
        const bool wasModified = m_modified;
        PictureContent *picture = createPicture(pos, false);
        // Only a loaded picture moves the position on, so a failed file leaves no gap: pictures
        // dropped at (100, 100) land there, at (130, 130) and at (160, 160).
        if (picture->loadFile(path, true, true, true, false))
            pos += QPoint(dropOffset, dropOffset);
        else
            discardContent(picture, wasModified);
    }
}

void Canvas::drawBackground(QPainter *painter, const QRectF &rect)
{
    const QRect sceneBox = sceneRect().toAlignedRect();
    // toAlignedRect() rounds outwards, so a partly exposed unit is painted too; the scene's box
    // then cuts off what a view shows beyond the canvas.
    const QRect exposed = sceneBox & rect.toAlignedRect();
    const bool rendering = AbstractScene::isRendering();

    // Under an opaque picture that covers the whole canvas nothing would show.
    const bool fill = !m_backContent || !m_backContent->isOpaqueBody() || m_backRatio != Qt::IgnoreAspectRatio;
    // A mode that keeps the proportions can leave strips beside the picture, so the fill is
    // painted then even under an opaque one.
    if (fill)
        CanvasBackdrop::paintFill(painter, exposed, sceneBox.height(), m_background, m_checker, rendering);

    if (m_backContent) {
        const PictureContent *picture = backPicture();
        // On screen a background that is not a picture, or has no pixmap, paints itself. Output
        // goes that way too, so the quick frames of the cache do not end up in an export.
        if (!rendering && picture && picture->pixmap())
            m_backdrop.paint(painter, *picture->pixmap(), sceneBox, m_backRatio);
        else
            m_backContent->paintBody(painter, sceneBox, m_backRatio);
    }
    // Painted as part of the background, so the items lie over the border.
    drawBorder(painter);
}

void Canvas::drawForeground(QPainter *painter, const QRectF &rect)
{
    Q_UNUSED(painter);
    Q_UNUSED(rect);
}

void Canvas::stackContent(AbstractContent *content, int opcode)
{
    // Null and an item outside the stack both give -1 and end here.
    const int index = content ? int(m_stack.contents().indexOf(content)) : -1;
    if (index < 0)
        return;
    QList<int> overlapping;
    const QList<QGraphicsItem *> meeting = items(content->sceneBoundingRect(), Qt::IntersectsItemShape);
    // content meets its own bounds, so its index is in the list too, and an item fading out adds
    // -1; ContentStack::destination receives both. The hidden background is missing, as items()
    // finds only visible ones here.
    for (QGraphicsItem *item : meeting)
        if (auto *other = dynamic_cast<AbstractContent *>(item))
            overlapping << int(m_stack.contents().indexOf(other));

    const std::optional<int> destination
        = ContentStack::destination(int(m_stack.contents().size()), index, overlapping, opcode);
    if (!destination)
        return;
    m_stack.restack(index, *destination, opcode);
}

void Canvas::showStackMenu(AbstractContent *content)
{
    // The menu runs an event loop in which the item may be deleted; the guard then reads null, in
    // the actions and after the menu has closed.
    const QPointer<AbstractContent> guard(content);
    QMenu menu;
    // The submenu's title is not translated.
    QMenu *layout = menu.addMenu(QStringLiteral("Layout"));
    const struct
    {
        const char *icon;
        QString text;
        ContentStack::Opcode opcode;
    } entries[] = {
        { ":/data/action-order-front.png", tr("To Front"), ContentStack::ToFront },
        { ":/data/action-order-raise.png", tr("Raise"), ContentStack::Raise },
        { ":/data/action-order-lower.png", tr("Lower"), ContentStack::Lower },
        { ":/data/action-order-back.png", tr("To Back"), ContentStack::ToBack },
    };
    for (const auto &entry : entries) {
        const int opcode = entry.opcode;
        layout->addAction(QIcon(QLatin1String(entry.icon)), entry.text, this, [this, guard, opcode] {
            if (guard)
                stackContent(guard, opcode);
        });
    }
    menu.exec(QCursor::pos());
    if (guard)
        guard->setSelected(true);
}

void Canvas::deleteRequested(AbstractContent *requester)
{
    // A request from an item already on its way out changes nothing.
    if (requester && !m_stack.contents().contains(requester))
        return;
    QList<AbstractContent *> selected = filterItems<AbstractContent>(selectedItems());
    // A request from an item outside the selection concerns that item alone; one from a selected
    // item stands for the whole selection.
    if (requester && !selected.contains(requester))
        selected = { requester };
    // The question runs an event loop, in which items may go.
    QList<QPointer<AbstractContent>> doomed;
    for (AbstractContent *content : std::as_const(selected))
        doomed.append(content);
    // A single item goes without a question. The canvas itself may be gone when the answer comes,
    // hence the second guard.
    if (doomed.size() > 1) {
        const QPointer<Canvas> alive(this);
        const QMessageBox::StandardButton answer = QuestionAsker::instance()->question(nullptr, tr("Delete content"),
            tr("All the %L1 selected content will be deleted, do you want to continue?").arg(doomed.size()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (!alive || answer != QMessageBox::Yes)
            return;
    }
    // Items that went while the question was open read as null here, which deleteContent passes
    // over.
    for (const QPointer<AbstractContent> &content : std::as_const(doomed))
        deleteContent(content);
    m_modified = true;
}

void Canvas::applyToSelectedPictures(const PictureEffect &effect)
{
    const QList<PictureContent *> pictures = filterItems<PictureContent>(selectedItems());
    for (PictureContent *picture : pictures)
        picture->applyEffect(effect);
}

// Takes back what addContent did for an item that failed to load. It is deleted on the spot,
// without a fade, which fits only an item made in the same call that nothing else refers to yet.
void Canvas::discardContent(AbstractContent *content, bool wasModified)
{
    m_stack.remove(content);
    delete content;
    m_modified = wasModified;
}
