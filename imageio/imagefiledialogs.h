#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

class QWidget;

// Modal file dialogs for pictures. Each returns the dialog's result code
// (QDialog::Accepted = 1, QDialog::Rejected = 0) and writes its output only on
// acceptance; a cancelled dialog leaves the output argument as it was.

// The folder a file dialog should start in for the given one: that folder
// when it exists, else its nearest existing parent, else the home folder. Qt's
// dialog would open a missing folder's parent and offer the missing folder's
// name as the file name. An empty folder stays empty (the dialog's own
// choice).
QString dialogStartFolder(const QString &folder);

// Pictures to open, filtered by the suffix groups of typeFlags (see
// fileTypeNameFilter). On acceptance *files is replaced by the chosen paths.
int getOpenImageFileNames(
    QWidget *parent, QStringList *files, int typeFlags, const QString &dir, QFileDialog::FileMode mode);

// A name for an exported image (JPEG, PNG or BMP). A name typed without a
// suffix comes back with the chosen filter's suffix. An empty selectedFilter
// starts on PNG.
int getSaveImageFileName(QWidget *parent, QString *file, const QString &dir, const QString &selectedFilter);

// A folder.
int getExistingDirectoryName(QWidget *parent, QString *dir, const QString &startFolder);

// The save dialog's filters; the texts are fixed (not translated) since the
// chosen one is recognised by its text.
namespace SaveImageFilter {
inline constexpr char Jpeg[] = "JPEG Image (*.jpeg *.jpg)";
inline constexpr char Png[] = "PNG image (*.png)";
inline constexpr char Bmp[] = "Windows BMP image (*.bmp)";
} // namespace SaveImageFilter
