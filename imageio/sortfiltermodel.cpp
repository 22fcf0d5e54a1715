/*
 * Filters and sorts rows by role data from the source model: filterAcceptsRow hands column 0's
 * text to acceptsText, while lessThan picks a comparison by the left value's type.
 */
#include "sortfiltermodel.h"

#include <QDateTime>

SortFilterModel::SortFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void SortFilterModel::setFilterText(const QString &filter)
{
    m_filterText = filter;
}

bool SortFilterModel::acceptsText(const QString &text) const
{
    return m_filterText.isEmpty() || text.indexOf(m_filterText, 0, Qt::CaseInsensitive) >= 0;
}

bool SortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return acceptsText(sourceModel()->data(index, filterRole()).toString());
}

bool SortFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant l = sourceModel()->data(left, sortRole());
    const QVariant r = sourceModel()->data(right, sortRole());
    if (l.typeId() == QMetaType::QDateTime)
        return l.toDateTime() < r.toDateTime();
    // Case counts here: "Z" (90) sorts before "a" (97).
    if (l.typeId() == QMetaType::QString)
        return QString::compare(l.toString(), r.toString(), Qt::CaseSensitive) < 0;
    // Other types, numbers among them, fall to the base class's comparison.
    return QSortFilterProxyModel::lessThan(left, right);
}
