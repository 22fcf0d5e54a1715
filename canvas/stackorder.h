#pragma once

#include "keptitem.h"

#include <QList>

class AbstractContent;

// The stacking order of a canvas, back to front: its content items and,
// among them, the items its project's reading left out (KeptItem: pictures
// that could not be shown, texts left out). An item left out holds its
// place: an item brought to front, raised past it or added stands above it,
// one sent to back below it, and the items around it move without dragging
// it along. Every restack numbers the z values along the whole order, the
// items left out included, and a new item takes a z value above the last
// entry's and every item left out, so that the order written is the order
// drawn once the items left out are read again.
class StackOrder
{
public:
    // A content item, or an item left out.
    struct Entry
    {
        AbstractContent *item = nullptr; // null for an item left out
        KeptItem kept;
        double z = 0; // of an item left out; an item carries its own
        bool background = false; // an item left out that is the background

        double zValue() const;
    };

    // The items, back to front.
    const QList<AbstractContent *> &contents() const { return m_contents; }
    // Items and items left out, back to front.
    const QList<Entry> &entries() const { return m_entries; }
    int keptCount() const { return int(m_entries.size() - m_contents.size()); }
    bool hasKeptBackground() const;

    // Puts item on top of every entry, with the z value of the last entry
    // or of the highest item left out, whichever is higher, plus 1 (1 for
    // the first); the items before the last do not count.
    void append(AbstractContent *item);
    // Puts an item left out on top of every entry, with the z value it was
    // read with.
    void appendKept(const KeptItem &kept, double z, bool background);
    void remove(AbstractContent *item);
    // Moves the item at position from among the items to position to (as
    // QList::move does), and among all entries as opcode
    // (ContentStack::Opcode) asks: to front on top of all, to back beneath
    // all, raise directly above the item now beneath it, lower directly
    // beneath the item now above it; any other opcode leaves it in place.
    // Then the entry at position i has z value i + 1.
    void restack(int from, int to, int opcode);
    // The item left out that was the background goes, replaced by another
    // or removed by the user.
    void dropKeptBackground();
    // It stays, as an item like any other: another became the background.
    void unmarkKeptBackground();
    void clear();

private:
    qsizetype entryIndex(const AbstractContent *item) const;

    QList<AbstractContent *> m_contents;
    QList<Entry> m_entries;
};
