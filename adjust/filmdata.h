#pragma once

#include "filmtypes.h"

// Layout of the film data block (":/film/data/filmdata/film.data"): 43 colour
// lookup tables in the FilmLut3d layout, then 23 grain-response tables, no
// header.
namespace FilmData {

constexpr int LutCount = 43;
constexpr int GrainCount = 23;
constexpr int GrainTableSize = 16 * 16 * 16 * 3; // 12288
constexpr int LutBlockSize = LutCount * FilmLut3d::Size;
constexpr int Size = LutBlockSize + GrainCount * GrainTableSize;
static_assert(Size == 916401, "the film data has a fixed size");

// The table groups by 0-based position.
constexpr int PresetCount = 28; // presets 1..28: tables 0..27
constexpr int LutACount = 4; // group A 1..4: tables 28..31
constexpr int LutBCount = 4; // group B 1..4: tables 32..35
constexpr int LutCCount = 7; // group C 1..7: tables 36..42
constexpr int FirstLutA = 28;
constexpr int FirstLutB = 32;
constexpr int FirstLutC = 36;
// The built-in film look sits in both of these slots (presets 27 and 28).
constexpr int BuiltinSlots[2] = { 26, 27 };

constexpr int lutOffset(int table)
{
    return table * FilmLut3d::Size;
}
constexpr int presetOffset(int preset)
{
    return lutOffset(preset - 1);
}
constexpr int lutAOffset(int n)
{
    return lutOffset(FirstLutA - 1 + n);
}
constexpr int lutBOffset(int n)
{
    return lutOffset(FirstLutB - 1 + n);
}
constexpr int lutCOffset(int n)
{
    return lutOffset(FirstLutC - 1 + n);
}
// Grain type g, 1-based.
constexpr int grainOffset(int type)
{
    return LutBlockSize + (type - 1) * GrainTableSize;
}

// The three-byte cell (blue, green, red responses in 1/256) of a grain table
// for a pixel's colour.
constexpr int grainCell(int b, int g, int r)
{
    return (r >> 4) * 768 + (g >> 4) * 48 + (b >> 4) * 3;
}

// Grain types whose grain is one value for all three channels.
constexpr bool grainIsMonochrome(int type)
{
    return type >= 13 && type <= 21;
}

} // namespace FilmData
