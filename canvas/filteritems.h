#pragma once

#include <QList>

class PictureContent;

// The members of items that are of class T (by dynamic cast), in order; null
// entries are skipped. Text items have their own graphics-item type, so a
// type test on the item would miss them.
template <typename T, typename Item> QList<T *> filterItems(const QList<Item *> &items)
{
    QList<T *> result;
    for (Item *item : items)
        if (T *match = dynamic_cast<T *>(item))
            result.append(match);
    return result;
}

// The pictures among contents, in order.
template <typename Content> QList<PictureContent *> filterContents(const QList<Content *> &contents)
{
    return filterItems<PictureContent>(contents);
}
