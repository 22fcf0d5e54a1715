#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Which files count as pictures is decided from the file name's suffix alone,
// against fixed lists (lower case, without the dot). The lists may be asked
// for from any thread; each accessor returns a cheap implicitly shared copy.

// Bits selecting suffix groups, combined with OR.
enum FileTypeFlag : int {
    ImageFileType = 2, // common, HEIF, RAW and the two spare image groups
    FileTypeGroup4 = 4,
    FileTypeGroup8 = 8,
};

QList<QByteArray> commonImageSuffixes();
QList<QByteArray> heifImageSuffixes();
QList<QByteArray> rawImageSuffixes();
QList<QByteArray> spareImageSuffixesA();
QList<QByteArray> spareImageSuffixesB();
QList<QByteArray> fileTypeGroup4Suffixes();
QList<QByteArray> fileTypeGroup8Suffixes();

// Whether the text after the last dot of the file name is in the list,
// ignoring case. A name without a dot, or ending in one, never matches.
bool hasCommonImageSuffix(const QString &path);
bool hasHeifImageSuffix(const QString &path);
bool hasRawImageSuffix(const QString &path);
bool hasSpareImageSuffixA(const QString &path);
bool hasSpareImageSuffixB(const QString &path);
bool hasFileTypeGroup4Suffix(const QString &path);
bool hasFileTypeGroup8Suffix(const QString &path);

// Whether the path's suffix belongs to a group selected by typeFlags.
bool matchesFileType(const QString &path, int typeFlags);

// The open dialog's one name filter for the selected groups: "( *.jpg *.jpeg ...)",
// without a label; "()" when no group is selected.
QString fileTypeNameFilter(int typeFlags);
