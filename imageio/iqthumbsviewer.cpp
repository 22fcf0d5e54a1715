/*
 * Shows photo entries as tiles and makes their thumbnails only when they come near the viewport.
 * Rows live in a source model, a filtering proxy sits between it and the view, and m_items finds
 * the entry for a row's id. Scrolling, filtering, adding and removing lead to loadVisibleThumbs,
 * which picks a range of source rows for loadThumbsRange to fill. Long loops process events, which
 * may scroll, change or delete the list, so they check a QPointer, m_stop or the row count before
 * going on.
 */
#include "iqthumbsviewer.h"

#include "imagehelpers.h"
#include "rand15.h"
#include "sortfiltermodel.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTime>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Shared by every photo list of the process: one thumbnail loop runs at a time
// (a nested one hands over through the stop flag), and the scrolling direction
// is judged against the last scroll-bar value any list saw.
bool thumbLoopBusy = false;
int lastScrollBarValue = 0;

constexpr int AddedRowsBetweenEvents = 100;
// Rows still loaded below the last visible one while scrolling up.
constexpr int BackwardRowsBelow = 10;
const QColor TileBackground(39, 39, 39);
const QColor DarkBackground(34, 34, 34);

} // namespace

IQThumbsViewer::IQThumbsViewer(QWidget *parent)
    : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setResizeMode(QListView::Adjust);
    setWordWrap(false);
    setDragEnabled(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(false);
    setSpacing(0);
    setTextElideMode(Qt::ElideMiddle);

    // Both models are children of the view and are deleted with it.
    m_model = new QStandardItemModel(this);
    m_model->setSortRole(NameRole);
    m_proxy = new SortFilterModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setSortRole(NameRole);
    m_proxy->setFilterRole(Qt::DisplayRole);
    setModel(m_proxy);

    // The signal also arrives while a loading loop processes events, so loadVisibleThumbs can be
    // entered again from inside itself.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &IQThumbsViewer::loadVisibleThumbs);
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this](const QItemSelection &selected, const QItemSelection &) { onSelectionChanged(selected); });

    zt::srand15(std::uint32_t(QTime::currentTime().msec()));
    // Also sets the icon size and replaces the zero spacing from above with one text line's
    // height.
    clear();
}

IQThumbsViewer::~IQThumbsViewer() = default;

// Only rows added from now on get the new icon; addItems copies it into each row.
void IQThumbsViewer::setLoadingIcon(const QString &path)
{
    m_loadingIcon = makeIconPixmap(path);
}

void IQThumbsViewer::setErrorIcon(const QString &path)
{
    m_errorIcon = makeIconPixmap(path);
}

// Works in device pixels: a thumb size of 100 on a screen with ratio 1.5 gives a tile of 150 x
// 150.
QPixmap IQThumbsViewer::paintTile(const QPixmap &picture) const
{
    const int side = int(m_thumbSize * devicePixelRatioF());
    QPixmap tile(side, side);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // IconMargin free at the left and right, twice that below: QIcon shrinks
    // the picture into the box keeping its aspect ratio and never enlarges it.
    const int box = side - 2 * IconMargin;
    QIcon(picture).paint(&painter, QRect(IconMargin, 0, box, box), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    return tile;
}

// A picture that cannot be loaded gives a transparent tile rather than a null pixmap.
QPixmap IQThumbsViewer::makeIconPixmap(const QString &path) const
{
    return paintTile(QPixmap(path));
}

// A null pixmap means that there is no entry or its file could not be decoded; callers then show
// m_errorIcon.
QPixmap IQThumbsViewer::makeThumbnailPixmap(const ItemPtr &item) const
{
    const int side = int(m_thumbSize * devicePixelRatioF());
    const QImage thumbnail = item ? item->thumbnail(QSize(side, side)) : QImage();
    if (thumbnail.isNull())
        return QPixmap();
    return paintTile(QPixmap::fromImage(thumbnail));
}

QSize IQThumbsViewer::tileSizeHint() const
{
    // The extra height holds the label, one and a half text lines: a thumb size of 100 and a font
    // height of 16 give 100 x 124.
    return QSize(m_thumbSize, m_thumbSize + int(1.5 * QFontMetrics(font()).height()));
}

// The row copies the entry's facts as they are now and refers to the entry only by id, so later
// changes to the entry do not show in it. The caller owns the row until it is appended to the
// model.
QStandardItem *IQThumbsViewer::makeRow(const ItemPtr &item, const QSize &sizeHint) const
{
    auto *row = new QStandardItem;
    // False marks the tile as still waiting for loadThumbsRange.
    row->setData(false, ThumbLoadedRole);
    row->setData(item->displayName(), NameRole);
    row->setData(item->suffix(), SuffixRole);
    row->setData(item->createdTime(), CreatedRole);
    row->setData(item->addedTime(), AddedRole);
    row->setData(item->id(), IdRole);
    row->setData(int(Qt::AlignHCenter | Qt::AlignTop), Qt::TextAlignmentRole);
    row->setData(sizeHint, Qt::SizeHintRole);
    row->setData(item->displayName(), Qt::DisplayRole);
    return row;
}

void IQThumbsViewer::addItems(const QList<ItemPtr> &items)
{
    // Slots and events run below may delete this list; self is then null and no member may be
    // touched.
    QPointer<IQThumbsViewer> self(this);
    // Our own copy: events processed below may change the caller's list or
    // call addItems again.
    const QList<ItemPtr> entries = items;
    const QSize sizeHint = tileSizeHint();
    const QIcon loadingIcon(m_loadingIcon);
    QList<QStandardItem *> batch;
    int added = 0;
    for (const ItemPtr &entry : entries) {
        if (!entry)
            continue;
        // Stored before the row enters the model, so code reacting to the new row already finds
        // its entry.
        m_items.insert(entry->id(), entry);
        QStandardItem *row = makeRow(entry, sizeHint);
        row->setData(TileBackground, Qt::BackgroundRole);
        row->setIcon(loadingIcon);
        batch.append(row);
        // Rows go in a hundred at a time, one model signal each, with events
        // processed in between so the window stays alive for long lists.
        if (++added % AddedRowsBetweenEvents == 0) {
            // The model owns the rows from here on, and clearing the batch drops only the
            // pointers. For 250 entries this runs at 100 and 200, and the last 50 follow after the
            // loop.
            m_model->invisibleRootItem()->appendRows(batch);
            batch.clear();
            QCoreApplication::processEvents();
            if (!self)
                return;
        }
    }
    if (!batch.isEmpty())
        m_model->invisibleRootItem()->appendRows(batch);

    emit countChanged(m_proxy->rowCount());
    reloadVisibleThumbs(0);
    if (!self)
        return;
    // The first photo becomes current only when nothing is selected, so adding more photos leaves
    // an existing selection alone.
    if (!m_items.isEmpty() && selectionModel()->selectedIndexes().isEmpty()) {
        setCurrentRow(0);
        showCurrent();
    }
}

// Decodes the thumbnail before returning and marks the row as loaded, so the loading loop skips
// it. No countChanged is emitted; a caller that needs the signal can use notifyCount.
void IQThumbsViewer::addItemWithThumbnail(const ItemPtr &item)
{
    if (!item)
        return;
    QStandardItem *row = makeRow(item, tileSizeHint());
    const QPixmap pixmap = makeThumbnailPixmap(item);
    row->setIcon(QIcon(pixmap.isNull() ? m_errorIcon : pixmap));
    row->setToolTip(item->fileName());
    row->setData(true, ThumbLoadedRole);
    m_items.insert(item->id(), item);
    m_model->appendRow(row);
}

// Removes from the highest selected row upwards and asks the filter before each one. With rows 2,
// 5 and 7 selected, it sees 7 as ordinal 0 and 5 as ordinal 1. Returning false keeps that row and
// ends the whole pass; setting stop while returning true removes the row and then ends it.
void IQThumbsViewer::removeSelectedItems(const ThumbItemFilter &filter)
{
    // Events processed below can call this again; the flag lets only the outer call work.
    if (m_removing)
        return;
    m_removing = true;
    QPointer<IQThumbsViewer> self(this);

    // Mapped to the source, because the rows are removed from the source model.
    QModelIndexList selected = m_proxy->mapSelectionToSource(selectionModel()->selection()).indexes();
    std::sort(
        selected.begin(), selected.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    // Persistent, so rows that events processed below add or remove elsewhere
    // leave the remaining ones pointing at the right entries.
    QList<QPersistentModelIndex> remaining(selected.cbegin(), selected.cend());

    int ordinal = 0;
    bool stop = false;
    while (!remaining.isEmpty()) {
        const QPersistentModelIndex index = remaining.takeLast();
        // The row was removed while events ran; it uses up no ordinal.
        if (!index.isValid())
            continue;
        const QString id = index.data(IdRole).toString();
        // This shared pointer keeps the entry alive through the filter call, even if its place in
        // m_items goes meanwhile.
        const ItemPtr entry = m_items.value(id);
        if (filter) {
            const bool remove = filter(entry, ordinal, &stop);
            if (!self)
                return;
            if (!remove)
                break;
        }
        // Tested again because the filter itself may have changed the list.
        if (index.isValid()) {
            m_items.remove(id);
            m_model->removeRows(index.row(), 1);
        }
        if (stop)
            break;
        ++ordinal;
        QCoreApplication::processEvents();
        if (!self)
            return;
    }
    m_removing = false;

    reloadVisibleThumbs(0);
    if (!self)
        return;
    emit countChanged(m_proxy->rowCount());
}

void IQThumbsViewer::setItems(const QList<ItemPtr> &items)
{
    clear();
    // clear() removes the rows but leaves m_items filled, so the map is emptied here.
    m_items.clear();
    addItems(items);
}

void IQThumbsViewer::clear()
{
    m_model->clear();
    m_proxy->setFilterText(QString());
    m_proxy->invalidate();
    setIconSize(QSize(m_thumbSize, m_thumbSize));
    setSpacing(QFontMetrics(font()).height());
    if (m_scrollToTopOnClear)
        scrollToTop();
    // While m_stop is set, loadVisibleThumbs returns at once, so a stop meant for the old contents
    // must not carry over to the new ones.
    m_stop = false;
    m_loadFirst = m_loadLast = -1;
}

// Visible means let through by the filter, not on screen. Those entries come in the proxy's order;
// otherwise all come in source order, hidden ones included.
QList<IQThumbsViewer::ItemPtr> IQThumbsViewer::items(bool visibleOnly) const
{
    QList<ItemPtr> result;
    if (visibleOnly) {
        for (int row = 0; row < m_proxy->rowCount(); ++row)
            result.append(m_items.value(m_proxy->index(row, 0).data(IdRole).toString()));
    } else {
        for (int row = 0; row < m_model->rowCount(); ++row)
            result.append(itemAtRow(row));
    }
    return result;
}

QList<IQThumbsViewer::ItemPtr> IQThumbsViewer::selectedItems() const
{
    const QModelIndexList indexes = m_proxy->mapSelectionToSource(selectionModel()->selection()).indexes();
    QList<ItemPtr> result;
    result.reserve(indexes.size());
    // Walks backwards, so the result is the reverse of the order in which the mapped selection
    // lists its rows.
    for (auto it = indexes.crbegin(); it != indexes.crend(); ++it)
        result.append(m_items.value(it->data(IdRole).toString()));
    return result;
}

// Null when the row is out of range or its id is not in m_items.
IQThumbsViewer::ItemPtr IQThumbsViewer::itemAtRow(int sourceRow) const
{
    const QStandardItem *row = m_model->item(sourceRow);
    return row ? m_items.value(row->data(IdRole).toString()) : ItemPtr();
}

QStandardItem *IQThumbsViewer::standardItemAtRow(int sourceRow) const
{
    return m_model->item(sourceRow, 0);
}

IQThumbsViewer::ItemPtr IQThumbsViewer::itemForId(const QString &id) const
{
    return m_items.value(id);
}

int IQThumbsViewer::count() const
{
    return m_model->rowCount();
}

int IQThumbsViewer::filteredCount() const
{
    return m_proxy->rowCount();
}

int IQThumbsViewer::selectedCount() const
{
    return int(m_proxy->mapSelectionToSource(selectionModel()->selection()).indexes().size());
}

void IQThumbsViewer::notifyCount()
{
    emit countChanged(m_proxy->rowCount());
}

// Moves only the remembered position; the selection and the current index stay as they are.
void IQThumbsViewer::setCurrentPosition(int position)
{
    m_currentPosition = std::max(0, position);
}

// With three rows, 0 leads to 1 and 2 leads to -1, the sign that the end is reached.
int IQThumbsViewer::nextPosition() const
{
    return m_currentPosition == m_model->rowCount() - 1 ? -1 : m_currentPosition + 1;
}

// Gives -1 from position 0, the same end sign as nextPosition.
int IQThumbsViewer::previousPosition() const
{
    return m_currentPosition - 1;
}

int IQThumbsViewer::lastPosition() const
{
    return m_model->rowCount() - 1;
}

// The list must not be empty, since the row count is the divisor.
int IQThumbsViewer::randomPosition() const
{
    return zt::rand15() % m_model->rowCount();
}

// Takes a source row but stores a proxy index in m_currentIndex, which the view needs. A row that
// does not exist or that the filter hides returns false and leaves both members unchanged.
bool IQThumbsViewer::setCurrentRow(int sourceRow)
{
    const QModelIndex index = m_proxy->mapFromSource(m_model->index(sourceRow, 0));
    if (!index.isValid())
        return false;
    m_currentIndex = index;
    m_currentPosition = sourceRow;
    return true;
}

void IQThumbsViewer::showCurrent()
{
    if (!m_currentIndex.isValid() || m_model->rowCount() == 0)
        return;
    scrollTo(m_currentIndex, QAbstractItemView::EnsureVisible);
    // This also selects the tile, which leads to onSelectionChanged.
    setCurrentIndex(m_currentIndex);
}

void IQThumbsViewer::goToRow(int sourceRow)
{
    // If the row is hidden or missing, the previous current tile is the one shown again.
    setCurrentRow(sourceRow);
    showCurrent();
}

// A running loop finishes its present tile, then ends and resets the flag. With no loop running,
// the flag stays set and holds back loadVisibleThumbs, for instance until clear().
void IQThumbsViewer::stopThumbLoading()
{
    m_stop = true;
}

void IQThumbsViewer::setScrollToTopOnClear(bool scrollToTop)
{
    m_scrollToTopOnClear = scrollToTop;
}

void IQThumbsViewer::applyDarkStyle()
{
    // Saved before the style sheet and put back at the end, so that the scroll bar keeps its
    // colours.
    const QPalette scrollBarPalette = verticalScrollBar()->palette();
    setStyleSheet(QStringLiteral("QListView { ")
        + QStringLiteral("background: rgb(%1, %2, %3); ")
              .arg(DarkBackground.red())
              .arg(DarkBackground.green())
              .arg(DarkBackground.blue())
        + QStringLiteral("background-attachment: fixed; }"));
    QPalette listPalette = palette();
    listPalette.setBrush(QPalette::All, QPalette::Text, QBrush(Qt::white));
    setPalette(listPalette);
    verticalScrollBar()->setPalette(scrollBarPalette);
}

double IQThumbsViewer::fitScale(const QSize &size, const QRect &rect, double *width, double *height) const
{
    return fitScaleInRect(size, rect, width, height);
}

void IQThumbsViewer::onSelectionChanged(const QItemSelection &)
{
    // The signal names only the newly selected tiles, so the whole selection is read here. The
    // position follows a single selected tile; with none or several it stays where it was.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() == 1)
        m_currentPosition = std::max(0, m_proxy->mapToSource(selected.first()).row());
    emit selectionCountChanged(int(selected.size()));
}

void IQThumbsViewer::invertSelection()
{
    const int rows = m_proxy->rowCount();
    if (rows == 0)
        return;
    // Spans the proxy's rows only, so photos hidden by the filter are not toggled.
    const QItemSelection all(m_proxy->index(0, 0), m_proxy->index(rows - 1, 0));
    selectionModel()->select(all, QItemSelectionModel::Toggle);
}

void IQThumbsViewer::applyFilter(const QString &filter)
{
    m_proxy->setFilterText(filter);
    m_proxy->invalidate();
    QPointer<IQThumbsViewer> self(this);
    // Selected rows that the filter hides leave the selection, so its count is announced as well.
    // Each slot may delete the list, hence the test after each signal.
    emit selectionCountChanged(int(selectionModel()->selectedIndexes().size()));
    if (!self)
        return;
    emit countChanged(m_proxy->rowCount());
    if (!self)
        return;
    // Other rows come into view: give them their thumbnails now rather than
    // at the next scroll.
    reloadVisibleThumbs(verticalScrollBar()->value());
}

// The value serves only to judge the direction; the rows come from the viewport. Passing 0 counts
// as forward only if the last value seen was 0 or less. Forgetting the old range forces a new
// pass, needed when the same row numbers now stand for other tiles.
void IQThumbsViewer::reloadVisibleThumbs(int scrollBarValue)
{
    m_loadFirst = m_loadLast = -1;
    loadVisibleThumbs(scrollBarValue);
}

bool IQThumbsViewer::isShown(int sourceRow) const
{
    return m_proxy->mapFromSource(m_model->index(sourceRow, 0)).isValid();
}

// A row counts as visible when the point just below its tile lies inside the
// viewport: a tile cut off at the bottom edge is not yet on screen, one cut off
// at the top still is. Rows the filter hides are never visible.
bool IQThumbsViewer::isRowVisible(int sourceRow, const QRect &viewportRect) const
{
    const QModelIndex index = m_proxy->mapFromSource(m_model->index(sourceRow, 0));
    if (!index.isValid())
        return false;
    const QRect rect = visualRect(index);
    // The x of 0 leaves only the height to decide. In a viewport 500 high, a tile 124 high at top
    // 380 tests y 505 and is not visible; one at top -100 tests y 25 and is.
    return viewportRect.contains(QPoint(0, rect.top() + rect.height() + 1));
}

// Scans in source order and returns the lowest source row on screen, or -1 when no tile qualifies.
int IQThumbsViewer::firstVisibleRow() const
{
    const QRect viewportRect(0, 0, viewport()->width(), viewport()->height());
    const int rows = m_model->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (isRowVisible(row, viewportRect))
            return row;
    }
    return -1;
}

int IQThumbsViewer::lastVisibleRow() const
{
    const QRect viewportRect(0, 0, viewport()->width(), viewport()->height());
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        if (isRowVisible(row, viewportRect))
            return row;
    }
    return -1;
}

// Repeats because the user may scroll while loadThumbsRange processes events; each round looks at
// the viewport afresh until the range no longer changes.
void IQThumbsViewer::loadVisibleThumbs(int scrollBarValue)
{
    m_forward = scrollBarValue >= lastScrollBarValue;
    lastScrollBarValue = scrollBarValue;
    QPointer<IQThumbsViewer> self(this);
    for (;;) {
        int first = firstVisibleRow();
        int last = lastVisibleRow();
        if (m_stop || first < 0 || last < 0)
            return;
        // Three visible spans ahead when scrolling down; when scrolling up,
        // three spans above and a few rows below.
        const int ahead = (LookAheadFactor + 1) * (last - first);
        // With rows 40 to 60 visible and three spans, ahead is 60: going down loads 40 to 120,
        // going up loads 0 to 70.
        if (m_forward) {
            last += ahead;
        } else {
            last += BackwardRowsBelow;
            first = std::max(0, first - ahead);
        }
        const int rows = m_model->rowCount();
        if (last >= rows)
            last = rows - 1;
        // The same range as in the last round ends the loop, and also makes small scrolls that
        // bring no new row cost nothing more.
        if (first == m_loadFirst && last == m_loadLast)
            return;
        m_loadFirst = first;
        m_loadLast = last;
        loadThumbsRange();
        // A loop that ran has reset m_stop, so finding it set here means that another loop was
        // busy and loadThumbsRange has queued itself instead.
        if (!self || m_stop)
            return;
    }
}

void IQThumbsViewer::loadThumbsRange()
{
    if (thumbLoopBusy) {
        // A loop runs further up the call stack: ask it to end and take over
        // from the event loop once it has.
        m_stop = true;
        QTimer::singleShot(0, this, &IQThumbsViewer::loadThumbsRange);
        return;
    }
    thumbLoopBusy = true;
    QPointer<IQThumbsViewer> self(this);
    const int rows = m_model->rowCount();
    // Starts at the edge the user is coming from: the top when scrolling down, the bottom when
    // scrolling up.
    int row = m_forward ? m_loadFirst : m_loadLast;
    while ((m_forward ? row <= m_loadLast : row >= m_loadFirst) && !m_stop) {
        // Rows added or removed by events shift the numbering, so the range no longer fits and the
        // loop ends.
        if (m_model->rowCount() != rows || row < 0)
            break;
        QStandardItem *tile = m_model->item(row);
        // Loaded and hidden rows are passed over, so overlapping ranges do not decode a photo
        // again.
        if (!tile->data(ThumbLoadedRole).toBool() && isShown(row)) {
            const ItemPtr entry = m_items.value(tile->data(IdRole).toString());
            const QPixmap pixmap = makeThumbnailPixmap(entry);
            tile->setIcon(QIcon(pixmap.isNull() ? m_errorIcon : pixmap));
            tile->setToolTip(entry ? entry->fileName() : QString());
            // Set after a failed decode too, so a broken file shows the error icon and is not
            // tried again at each scroll.
            tile->setData(true, ThumbLoadedRole);
            // The tile may be deleted while events run, so its pointer must not be used after
            // this.
            QCoreApplication::processEvents();
            if (!self) {
                // The list went away while events ran: free the loop for
                // the other lists and touch nothing of ours.
                thumbLoopBusy = false;
                return;
            }
        }
        row += m_forward ? 1 : -1;
    }
    // Both flags are reset however the loop ended, or the next one could not start.
    thumbLoopBusy = false;
    m_stop = false;
}

void IQThumbsViewer::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        // A purely sideways turn: nothing to scroll here.
        event->ignore();
        return;
    }
    QScrollBar *bar = verticalScrollBar();
    // One event moves the list by one thumb size however large the turn was. Changing the value
    // emits valueChanged, which loads the thumbnails.
    bar->setValue(bar->value() + (delta < 0 ? m_thumbSize : -m_thumbSize));
    event->accept();
}

// The emitted index belongs to the proxy, unlike the one doubleClicked carries.
void IQThumbsViewer::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit contextMenu(index);
}

void IQThumbsViewer::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Handled as a press, so that the selection is updated but Qt does not emit doubleClicked with
    // a proxy index. The signal below carries a source index and is sent only when exactly one
    // photo is selected.
    QAbstractItemView::mousePressEvent(event);
    const QModelIndexList selected = m_proxy->mapSelectionToSource(selectionModel()->selection()).indexes();
    if (selected.size() == 1)
        emit doubleClicked(selected.first());
}

void IQThumbsViewer::startDrag(Qt::DropActions)
{
    // Pressing on a tile and moving neither moves it nor drags it out of the
    // list: the order of the photos is the order in which they were added.
}
