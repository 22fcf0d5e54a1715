/*
 * Runs the open dialog, drops chosen files that are already listed or have another suffix, and
 * appends the rest in one addItems call.
 */
#include "addchosenphotos.h"

#include "imagefiledialogs.h"
#include "imagesuffixes.h"
#include "iqimagefileitem.h"
#include "iqthumbsviewer.h"

#include <QSet>

QStringList addChosenPhotos(IQThumbsViewer *list, const QString &startFolder)
{
    QStringList files;
    if (getOpenImageFileNames(nullptr, &files, ImageFileType, startFolder, QFileDialog::ExistingFiles)
            != QDialog::Accepted
        || files.isEmpty())
        return {};

    QSet<QString> listed;
    // False asks for entries the filter hides too, so a hidden photo is not added twice.
    const QList<IQThumbsViewer::ItemPtr> items = list->items(false);
    for (const IQThumbsViewer::ItemPtr &item : items)
        listed.insert(item->filePath());
    QList<IQThumbsViewer::ItemPtr> added;
    for (const QString &path : std::as_const(files)) {
        if (listed.contains(path) || !matchesFileType(path, ImageFileType))
            continue;
        // Recorded at once, so a path chosen twice gives one entry.
        listed.insert(path);
        added << std::make_shared<IQImageFileItem>(path);
    }
    if (!added.isEmpty())
        list->addItems(added);
    return files;
}
