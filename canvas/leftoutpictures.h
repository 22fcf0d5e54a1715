#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QPointer>

class AbstractContent;

// The pictures of a project that its reading left out (no file they name
// could be read, or memory could not hold their photo), kept as their
// elements were read, so that saving the project writes them back unchanged
// where they stood instead of losing them. They are no items of the canvas:
// selection, stacking and exports never see them.
class LeftOutPictures
{
public:
    // Forgets everything: a new reading begins, or the canvas is cleared.
    void clear();
    // An item read from the project, in file order.
    void noteRead(AbstractContent *item);
    // An element left out, after the items noted so far; a deep copy is
    // kept.
    void keep(const QDomElement &element);
    int count() const { return int(m_kept.size()); }

    // The kept elements by the item of contents each follows: the item that
    // preceded it in the file, or, when that is no longer listed, the
    // nearest one read before that. Those preceded by none of contents come
    // under null, to stand before every item. File order within each.
    QHash<const AbstractContent *, QList<QDomElement>> placed(const QList<AbstractContent *> &contents) const;

private:
    struct Kept
    {
        QDomElement element;
        int itemsBefore = 0; // items read before it
    };

    QDomDocument m_document;
    QList<QPointer<AbstractContent>> m_read;
    QList<Kept> m_kept;
};
