#pragma once

#include <QtGlobal>

// What one canvas, and so one project, may hold. The project reader admits
// nothing beyond these, and the canvas stops the user where an item or a
// text would take it past them, so that every project the application
// writes opens again in full. Each text on its own is bound by
// RichTextBounds.
namespace ProjectBounds {

// Items, the background picture included: several times the largest
// collages made by hand, and as many as open in a few seconds.
constexpr int MaximumItems = 1000;
// Characters a user sees in all texts together (RichTextBounds counts
// them): five texts as long as one may be, or a caption of some 500
// characters on every item.
constexpr qint64 MaximumTextCharacters = 500000;
// File names a picture keeps: where it was first added from and where it
// was found since. A picture found again after its folder moved appends
// the path it was found through; the oldest of those make way, the first
// stays.
constexpr int MaximumFileNames = 32;
// Effect records of a picture: its nine slots, with room for records a
// later version may add.
constexpr int MaximumEffects = 64;
// The file as a whole: the texts' markup (MarkupBase a text and
// MarkupPerCharacter a character, some 24 M characters) escaped for XML,
// and a thousand pictures with their file names.
constexpr qint64 MaximumFileBytes = qint64(64) << 20;
// A picture an opening left out, as written back (KeptPicture): beside its
// file names a picture's element takes 6 KB at most (64 effect records of
// some 80 bytes, 700 bytes for the rest), which leaves room for 32 names of
// some 300 bytes each; however many pictures are left out, they take a
// quarter of the file at most.
constexpr qint64 MaximumKeptPictureBytes = 16 * 1024;
static_assert(MaximumItems * MaximumKeptPictureBytes <= MaximumFileBytes / 4);

} // namespace ProjectBounds
