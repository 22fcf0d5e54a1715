/*
 * Builds one Qt file dialog per call, runs it modally and copies the choice out only when it was
 * accepted. A non-empty start folder first goes through dialogStartFolder, so a folder that has
 * since disappeared still opens somewhere near. The output pointers may be null; the caller then
 * learns only the result code.
 */
#include "imagefiledialogs.h"

#include "imagesuffixes.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

QString dialogStartFolder(const QString &folder)
{
    if (folder.isEmpty())
        return folder;
    // Cleaning removes a trailing slash and any "..", so that each step below really reaches the
    // parent folder.
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // With only /a present, /a/b/c is tried first, then /a/b, then /a is returned. A path that
    // names a file climbs to the folder holding it.
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        // A root is its own parent, so without this test the loop could run forever.
        if (parent == path)
            return QDir::homePath();
        path = parent;
    }
    return path;
}

int getOpenImageFileNames(
    QWidget *parent, QStringList *files, int typeFlags, const QString &dir, QFileDialog::FileMode mode)
{
    const QString filter = fileTypeNameFilter(typeFlags);
    QFileDialog dialog(parent, QObject::tr("Open File"), QString(), filter);
    if (!dir.isEmpty())
        dialog.setDirectory(dialogStartFolder(dir));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    dialog.selectNameFilter(fileTypeNameFilter(typeFlags));
    const int result = dialog.exec();
    if (result == QDialog::Accepted && files)
        *files = dialog.selectedFiles();
    return result;
}

int getSaveImageFileName(QWidget *parent, QString *file, const QString &dir, const QString &selectedFilter)
{
    const QString filters = QStringList { QLatin1String(SaveImageFilter::Jpeg), QLatin1String(SaveImageFilter::Png),
        QLatin1String(SaveImageFilter::Bmp) }
                                .join(QLatin1String(";;"));
    QFileDialog dialog(parent, QObject::tr("Save File"), QString(), filters);
    if (!dir.isEmpty())
        dialog.setDirectory(dialogStartFolder(dir));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The text must equal one of the entries in filters to select it.
    dialog.selectNameFilter(selectedFilter.isEmpty() ? QLatin1String(SaveImageFilter::Png) : selectedFilter);
    const int result = dialog.exec();
    if (result == QDialog::Accepted) {
        // The default suffix is set after the dialog closed and before the
        // selection is read, so it follows the filter the user ended on.
        const QByteArray chosen = dialog.selectedNameFilter().toUtf8();
        // Stays empty when the filter matches none of the three; a name typed without a suffix
        // then comes back as typed.
        QString suffix;
        if (chosen == SaveImageFilter::Bmp)
            suffix = QStringLiteral("bmp");
        else if (chosen == SaveImageFilter::Png)
            suffix = QStringLiteral("png");
        else if (chosen == SaveImageFilter::Jpeg)
            suffix = QStringLiteral("jpg");
        dialog.setDefaultSuffix(suffix);
        // Reading the selection is what applies the default suffix: with PNG chosen, "photo" comes
        // back as "photo.png", while "photo.jpg" keeps its own.
        const QStringList selected = dialog.selectedFiles();
        if (file && !selected.isEmpty())
            *file = selected.first();
    }
    return result;
}

int getExistingDirectoryName(QWidget *parent, QString *dir, const QString &startFolder)
{
    QFileDialog dialog(parent, QString(), QString(), QString());
    if (!startFolder.isEmpty())
        dialog.setDirectory(dialogStartFolder(startFolder));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    const int result = dialog.exec();
    if (result == QDialog::Accepted) {
        const QStringList selected = dialog.selectedFiles();
        if (dir && !selected.isEmpty())
            *dir = selected.first();
    }
    return result;
}
