#pragma once

#include <cstdint>
#include <functional>

// Row bands over the cores. Every operation handed to filmForRowBands must
// give each output row the same bytes whichever band computes it, so a run on
// several threads is bit-identical to a run on one.

// The number of threads a band split uses; 0 means one per core. Tests set 1
// to get the single-threaded reference.
void filmSetThreadLimit(int threads);
int filmThreadLimit();

// The fewest pixels a picture needs to be split into bands; 0 restores the
// default (a few hundred thousand). Tests set 1 so that even a picture of a
// few pixels is split, one row a band if need be.
void filmSetParallelThreshold(std::int64_t pixels);

// Calls work(firstRow, endRow) over [0, rows) in contiguous bands, on several
// threads when the picture is large enough for that to pay (pixelsPerRow x
// rows above a few hundred thousand), else once on the calling thread.
void filmForRowBands(int rows, std::int64_t pixelsPerRow, const std::function<void(int, int)> &work);

// The same split in two steps, for work that must prepare something per band
// boundary first: the number of bands filmForRowBands would use, the rows of
// band `band`, and running a given number of bands.
int filmBandCount(int rows, std::int64_t pixelsPerRow);
inline int filmBandFirstRow(int rows, int bands, int band)
{
    return int(std::int64_t(rows) * band / bands);
}
void filmRunBands(int rows, int bands, const std::function<void(int, int)> &work);
// The same, telling work(band, firstRow, endRow) which band it runs, so that
// per-band scratch made beforehand can be found.
void filmRunIndexedBands(int rows, int bands, const std::function<void(int, int, int)> &work);
