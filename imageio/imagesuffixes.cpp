/*
 * Holds the suffix lists and answers two questions from them: whether a path belongs to the
 * selected groups, and what name filter an open dialog shows for them. Each has-suffix function
 * passes its list to suffixIn, and matchesFileType combines those answers. fileTypeNameFilter
 * takes the same lists through selectedGroups, so a suffix added to a list reaches both the dialog
 * and the tests.
 */
#include "imagesuffixes.h"

#include <QFileInfo>

// Function-local statics: created on first use, thread-safe, filled once.

QList<QByteArray> commonImageSuffixes()
{
    static const QList<QByteArray> list { "jpg", "jpeg", "bmp", "png", "tif", "tiff", "webp", "gif" };
    return list;
}

QList<QByteArray> heifImageSuffixes()
{
    // The image reader also looks up format names here with an exact comparison, so entries must
    // stay lower case.
    static const QList<QByteArray> list { "heic", "heif", "heics", "heifs" };
    return list;
}

QList<QByteArray> rawImageSuffixes()
{
    // A suffix listed here also changes how such a file is read: the reader sets the lower-case
    // suffix as the format name and turns detection off. An entry therefore has to be a format
    // name that the RAW decoder answers to.
    static const QList<QByteArray> list { "arw", "sr2", "srf", "nef", "nrw", "dng", "orf", "raf", "mrw", "pef", "x3f",
        "crw", "cr2", "cr3", "raw", "rw2" };
    return list;
}

// The spare and further groups are empty on purpose: they are the places where
// a new kind of file joins the dialogs and tests without touching the callers.
QList<QByteArray> spareImageSuffixesA()
{
    static const QList<QByteArray> list;
    return list;
}

QList<QByteArray> spareImageSuffixesB()
{
    static const QList<QByteArray> list;
    return list;
}

QList<QByteArray> fileTypeGroup4Suffixes()
{
    static const QList<QByteArray> list;
    return list;
}

QList<QByteArray> fileTypeGroup8Suffixes()
{
    static const QList<QByteArray> list;
    return list;
}

namespace {

// The suffix is what follows the last dot, so "a.png.JPG" is looked up as "JPG" and matches the
// entry "jpg".
bool suffixIn(const QString &path, const QList<QByteArray> &list)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return false;
    for (const QByteArray &entry : list) {
        if (QString::compare(QString::fromUtf8(entry), suffix, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The order here is the order of the patterns in the dialog's filter. The groups under
// ImageFileType are named again in matchesFileType; a group added in one place only would be
// offered by the dialog and then rejected, or the reverse.
QList<QList<QByteArray>> selectedGroups(int typeFlags)
{
    QList<QList<QByteArray>> groups;
    if (typeFlags & ImageFileType) {
        groups << commonImageSuffixes() << heifImageSuffixes() << rawImageSuffixes() << spareImageSuffixesA()
               << spareImageSuffixesB();
    }
    if (typeFlags & FileTypeGroup4)
        groups << fileTypeGroup4Suffixes();
    if (typeFlags & FileTypeGroup8)
        groups << fileTypeGroup8Suffixes();
    return groups;
}

} // namespace

bool hasCommonImageSuffix(const QString &path)
{
    return suffixIn(path, commonImageSuffixes());
}
bool hasHeifImageSuffix(const QString &path)
{
    return suffixIn(path, heifImageSuffixes());
}
bool hasRawImageSuffix(const QString &path)
{
    return suffixIn(path, rawImageSuffixes());
}
bool hasSpareImageSuffixA(const QString &path)
{
    return suffixIn(path, spareImageSuffixesA());
}
bool hasSpareImageSuffixB(const QString &path)
{
    return suffixIn(path, spareImageSuffixesB());
}
bool hasFileTypeGroup4Suffix(const QString &path)
{
    return suffixIn(path, fileTypeGroup4Suffixes());
}
bool hasFileTypeGroup8Suffix(const QString &path)
{
    return suffixIn(path, fileTypeGroup8Suffixes());
}

// Flags may be combined, and one matching group is enough. Bits that name no group are ignored, so
// 0 matches nothing.
bool matchesFileType(const QString &path, int typeFlags)
{
    if ((typeFlags & ImageFileType)
        && (hasCommonImageSuffix(path) || hasHeifImageSuffix(path) || hasRawImageSuffix(path)
            || hasSpareImageSuffixA(path) || hasSpareImageSuffixB(path))) {
        return true;
    }
    if ((typeFlags & FileTypeGroup4) && hasFileTypeGroup4Suffix(path))
        return true;
    if (typeFlags & FileTypeGroup8)
        return hasFileTypeGroup8Suffix(path);
    return false;
}

QString fileTypeNameFilter(int typeFlags)
{
    // Qt takes the patterns from between the parentheses, separated by spaces. ImageFileType gives
    // "( *.jpg *.jpeg *.bmp" and so on; empty groups add nothing.
    QString filter = QStringLiteral("(");
    const QList<QList<QByteArray>> groups = selectedGroups(typeFlags);
    for (const QList<QByteArray> &group : groups) {
        for (const QByteArray &entry : group)
            filter += QLatin1Char(' ') + QStringLiteral("%1.%2").arg(QLatin1String("*"), QString::fromUtf8(entry));
    }
    filter += QLatin1Char(')');
    return filter;
}
