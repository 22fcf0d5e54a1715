#pragma once

#include "iqthumbnailitem.h"

#include <QItemSelection>
#include <QListView>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPixmap>

#include <functional>
#include <memory>

class QStandardItem;
class QStandardItemModel;
class SortFilterModel;

// The photo list: tiles of a thumbnail above the file name. Thumbnails are made
// lazily on the GUI thread for the rows on screen and a stretch ahead in the
// scrolling direction, with events processed between them; a placeholder icon
// stands in for the rest. The entries are kept, shared, by identifier, so
// callers get back the very objects they added.
class IQThumbsViewer : public QListView
{
    Q_OBJECT

public:
    enum ThumbItemRole {
        IdRole = Qt::UserRole + 1,
        NameRole,
        SuffixRole,
        CreatedRole,
        AddedRole,
        ThumbLoadedRole,
    };

    using ItemPtr = std::shared_ptr<IQThumbnailItem>;
    using ThumbItemMap = QMap<QString, ItemPtr>;
    // Asked before each removal with the entry, the number of rows removed so
    // far and a flag it may set to stop after this row; false keeps this row
    // and every selected row above it.
    using ThumbItemFilter = std::function<bool(ItemPtr item, int ordinal, bool *stop)>;

    static constexpr int LookAheadFactor = 2;
    static constexpr int IconMargin = 10;
    static constexpr int DefaultThumbSize = 120;

    explicit IQThumbsViewer(QWidget *parent = nullptr);
    ~IQThumbsViewer() override;

    void setLoadingIcon(const QString &path);
    void setErrorIcon(const QString &path);

    void addItems(const QList<ItemPtr> &items);
    void addItemWithThumbnail(const ItemPtr &item);
    void removeSelectedItems(const ThumbItemFilter &filter);
    void setItems(const QList<ItemPtr> &items);
    void clear();

    // The entries in row order: of the rows shown (visibleOnly) or of all rows.
    QList<ItemPtr> items(bool visibleOnly) const;
    // The selected entries, in the reverse order of the selection's indexes.
    QList<ItemPtr> selectedItems() const;
    ItemPtr itemAtRow(int sourceRow) const;
    QStandardItem *standardItemAtRow(int sourceRow) const;
    ItemPtr itemForId(const QString &id) const;

    int count() const;
    int filteredCount() const;
    int selectedCount() const;
    void notifyCount();

    int currentPosition() const { return m_currentPosition; }
    void setCurrentPosition(int position);
    int nextPosition() const;
    int previousPosition() const;
    int lastPosition() const;
    int randomPosition() const;
    bool setCurrentRow(int sourceRow);
    void showCurrent();
    void goToRow(int sourceRow);

    void stopThumbLoading();
    void setScrollToTopOnClear(bool scrollToTop);
    void applyDarkStyle();
    double fitScale(const QSize &size, const QRect &rect, double *width, double *height) const;

    int thumbnailSize() const { return m_thumbSize; }

signals:
    void selectionCountChanged(int selection);
    void countChanged(int count);
    void contextMenu(const QModelIndex &index);

public slots:
    void loadVisibleThumbs(int scrollBarValue = 0);
    void onSelectionChanged(const QItemSelection &selection);
    void invertSelection();
    void applyFilter(const QString &filter);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private slots:
    void loadThumbsRange();

private:
    QPixmap makeIconPixmap(const QString &path) const;
    QPixmap makeThumbnailPixmap(const ItemPtr &item) const;
    QPixmap paintTile(const QPixmap &picture) const;
    QStandardItem *makeRow(const ItemPtr &item, const QSize &sizeHint) const;
    QSize tileSizeHint() const;
    bool isShown(int sourceRow) const;
    int firstVisibleRow() const;
    int lastVisibleRow() const;
    bool isRowVisible(int sourceRow, const QRect &viewportRect) const;
    void reloadVisibleThumbs(int scrollBarValue);

    QStandardItemModel *m_model = nullptr;
    SortFilterModel *m_proxy = nullptr;
    int m_thumbSize = DefaultThumbSize;
    ThumbItemMap m_items;
    QPersistentModelIndex m_currentIndex;
    bool m_stop = false;
    bool m_scrollToTopOnClear = false;
    int m_currentPosition = 0;
    bool m_forward = true;
    int m_loadFirst = -1;
    int m_loadLast = -1;
    QPixmap m_loadingIcon;
    QPixmap m_errorIcon;
    // A removal processes events between rows; a second one started from
    // those events would work on rows the first is about to remove.
    bool m_removing = false;
};
