#pragma once

#include <QSortFilterProxyModel>

// The photo list's proxy: keeps the rows whose filter-role text contains the
// filter text, ignoring case, and sorts dates by time and texts by code point.
class SortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SortFilterModel(QObject *parent = nullptr);

    // Stores the text; the caller invalidates the filter.
    void setFilterText(const QString &filter);
    QString filterText() const { return m_filterText; }
    bool acceptsText(const QString &text) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString m_filterText;
};
