#pragma once

#include "filmtypes.h"

#include <array>
#include <functional>
#include <vector>

// A chain of pointwise steps run row by row over a BGR picture. A step
// changes the pixels of one row in place and may depend on where the row
// lies (a vignette) but never on another row, so running the whole chain on
// a row before moving to the next gives the bytes of running the steps one
// after another over the whole picture, while each row stays in the cache:
// one pass over memory however many steps there are. Adjacent steps that map
// every channel through one byte table are folded into a single table.
class FilmRowOps
{
public:
    // step(row, width, y): changes the width pixels of row y in place.
    using Step = std::function<void(uchar *row, int width, int y)>;

    void add(Step step);
    // Maps blue, green and red of every pixel through `table`.
    void addTable(const uchar *table);

    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }

    // The byte table the chain ends with, null when its last step is not
    // one. A step whose first act is a lookup per channel can fold that table
    // into its own lookups and drop it, which saves a pass over every row.
    const uchar *lastTable() const;
    void dropLastTable();

    // Runs the chain on one row.
    void apply(uchar *row, int width, int y) const;

    // Runs the chain on every row of a picture in row bands over the cores.
    // With dst other than src, each dst row first receives the src row with
    // its padding (stride bytes) and the chain then changes dst; src is only
    // read.
    void run(const uchar *src, uchar *dst, int width, int height, int stride) const;

private:
    struct Entry
    {
        Step step;
        std::array<uchar, 256> table {};
    };
    std::vector<Entry> m_entries;
};

// Maps the count bytes at p through a 256-entry table.
void filmMapBytes(uchar *p, std::size_t count, const uchar *table);
