/*
 * Keeps an ordered chain of row steps and byte tables and runs it over a picture, one row at a
 * time within bands of rows. An entry whose step is empty is a table; adding, peeking, dropping
 * and applying tell the two kinds apart by that test alone.
 */
#include "filmrowops.h"

#include "filmparallel.h"

#include <cstring>

void filmMapBytes(uchar *p, std::size_t count, const uchar *table)
{
    // Four independent lookups an iteration let the loads overlap.
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const uchar a = table[p[i]], b = table[p[i + 1]], c = table[p[i + 2]], d = table[p[i + 3]];
        p[i] = a;
        p[i + 1] = b;
        p[i + 2] = c;
        p[i + 3] = d;
    }
    for (; i < count; ++i)
        p[i] = table[p[i]];
}

void FilmRowOps::add(Step step)
{
    m_entries.push_back(Entry { std::move(step), {} });
}

void FilmRowOps::addTable(const uchar *table)
{
    if (!m_entries.empty() && !m_entries.back().step) {
        // Two byte tables in a row are one: t2[t1[v]].
        for (uchar &v : m_entries.back().table)
            v = table[v];
        return;
    }
    Entry entry;
    std::memcpy(entry.table.data(), table, 256);
    m_entries.push_back(std::move(entry));
}

const uchar *FilmRowOps::lastTable() const
{
    return m_entries.empty() || m_entries.back().step ? nullptr : m_entries.back().table.data();
}

void FilmRowOps::dropLastTable()
{
    // A table that lies before a later step stays, since removing it would change what that step
    // receives.
    if (lastTable())
        m_entries.pop_back();
}

void FilmRowOps::apply(uchar *row, int width, int y) const
{
    for (const Entry &entry : m_entries) {
        if (entry.step)
            entry.step(row, width, y);
        else
            filmMapBytes(row, std::size_t(width) * 3, entry.table.data());
    }
}

void FilmRowOps::run(const uchar *src, uchar *dst, int width, int height, int stride) const
{
    // An empty chain still has work to do when dst is another buffer: the rows must be copied.
    if (!src || !filmBgrUsable(dst, width, height, stride) || (src == dst && empty()))
        return;
    filmForRowBands(height, width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            // The offset is widened before the multiplication so that y times stride cannot
            // overflow int.
            uchar *row = dst + std::ptrdiff_t(y) * stride;
            if (src != dst)
                std::memcpy(row, src + std::ptrdiff_t(y) * stride, std::size_t(stride));
            apply(row, width, y);
        }
    });
}
