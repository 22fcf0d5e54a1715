/*
 * Keeps two lists in step: the content items alone, and the same items with the kept entries among
 * them. Both must hold the items in the same relative order, because restack() takes positions in
 * the first and finds places in the second through neighbouring items.
 */
#include "stackorder.h"

#include "abstractcontent.h"
#include "contentstack.h"

#include <algorithm>

double StackOrder::Entry::zValue() const
{
    return item ? item->zValue() : z;
}

bool StackOrder::hasKeptBackground() const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(), [](const Entry &entry) { return entry.background; });
}

void StackOrder::append(AbstractContent *item)
{
    // Above the last entry, and above every item left out: a project may
    // list those with z values above the items after them.
    double top = m_entries.isEmpty() ? 0 : m_entries.last().zValue();
    // With a last entry at z 2 and a kept one beneath it at z 7, the new item gets 8.
    for (const Entry &entry : std::as_const(m_entries))
        if (!entry.item)
            top = std::max(top, entry.z);
    item->setZValue(top + 1);
    m_entries.append(Entry { item, {}, 0, false });
    m_contents.append(item);
}

void StackOrder::appendKept(const KeptItem &kept, double z, bool background)
{
    m_entries.append(Entry { nullptr, kept, z, background });
}

void StackOrder::remove(AbstractContent *item)
{
    m_contents.removeAll(item);
    m_entries.removeIf([item](const Entry &entry) { return entry.item == item; });
}

void StackOrder::restack(int from, int to, int opcode)
{
    AbstractContent *item = m_contents.at(from);
    m_contents.move(from, to);
    const qsizetype at = entryIndex(item);
    switch (opcode) {
    case ContentStack::ToFront:
        m_entries.move(at, m_entries.size() - 1);
        break;
    case ContentStack::ToBack:
        m_entries.move(at, 0);
        break;
    case ContentStack::Raise: {
        const Entry entry = m_entries.takeAt(at);
        // The neighbour is looked up after takeAt(), so its index already allows for the gap. With
        // entries A, K, B and K kept, raising A makes the items B, A; B is then at 1 and A goes in
        // at 2, giving K, B, A.
        m_entries.insert(entryIndex(m_contents.at(to - 1)) + 1, entry);
        break;
    }
    case ContentStack::Lower: {
        const Entry entry = m_entries.takeAt(at);
        m_entries.insert(entryIndex(m_contents.at(to + 1)), entry);
        break;
    }
    default:
        break;
    }
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        Entry &entry = m_entries[i];
        if (entry.item)
            entry.item->setZValue(double(i + 1));
        else
            entry.z = double(i + 1);
    }
}

void StackOrder::dropKeptBackground()
{
    m_entries.removeIf([](const Entry &entry) { return entry.background; });
}

void StackOrder::unmarkKeptBackground()
{
    for (Entry &entry : m_entries)
        entry.background = false;
}

void StackOrder::clear()
{
    m_contents.clear();
    m_entries.clear();
}

// Gives the size of the list when item is not found, so a caller indexing with the result needs an
// item that is present.
qsizetype StackOrder::entryIndex(const AbstractContent *item) const
{
    const auto found
        = std::find_if(m_entries.cbegin(), m_entries.cend(), [item](const Entry &entry) { return entry.item == item; });
    return found - m_entries.cbegin();
}
