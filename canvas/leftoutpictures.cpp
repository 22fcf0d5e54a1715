#include "leftoutpictures.h"

#include "abstractcontent.h"

#include <QSet>

void LeftOutPictures::clear()
{
    m_kept.clear();
    m_read.clear();
    m_document = QDomDocument();
}

void LeftOutPictures::noteRead(AbstractContent *item)
{
    m_read.append(item);
}

void LeftOutPictures::keep(const QDomElement &element)
{
    // In a document of their own: the project's may be large, and holding
    // one of its nodes would hold all of it.
    m_kept.append({ m_document.importNode(element, true).toElement(), int(m_read.size()) });
}

QHash<const AbstractContent *, QList<QDomElement>> LeftOutPictures::placed(
    const QList<AbstractContent *> &contents) const
{
    QHash<const AbstractContent *, QList<QDomElement>> places;
    if (m_kept.isEmpty())
        return places;
    const QSet<const AbstractContent *> listed(contents.cbegin(), contents.cend());
    for (const Kept &kept : m_kept) {
        const AbstractContent *after = nullptr;
        for (int i = kept.itemsBefore - 1; i >= 0 && !after; --i) {
            const AbstractContent *item = m_read.at(i).data();
            if (item && listed.contains(item))
                after = item;
        }
        places[after].append(kept.element);
    }
    return places;
}
