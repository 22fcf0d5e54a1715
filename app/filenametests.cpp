/*
 * Judges files by the ending of their names without opening them, and asks the file system only
 * whether they exist. Image endings come from Qt's image reader, so they follow the image plugins
 * available at run time.
 */
#include "filenametests.h"

#include <QFile>
#include <QImageReader>
#include <QUrl>

namespace FileNameTests {

bool isCollageFile(const QString &path)
{
    return path.endsWith(QLatin1String(".rvx2"), Qt::CaseInsensitive);
}

bool isSupportedImageFile(const QString &path)
{
    // Without a dot lastIndexOf gives -1, so mid(0) keeps the whole text and a file named just
    // "png" passes.
    const QString suffix = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    return std::any_of(formats.cbegin(), formats.cend(), [&suffix](const QByteArray &format) {
        return suffix.compare(QLatin1String(format), Qt::CaseInsensitive) == 0;
    });
}

bool isAcceptedCommandLineFile(const QString &argument)
{
    const bool reachable = QFile::exists(argument) || argument.startsWith(QLatin1String("http:/"), Qt::CaseInsensitive)
        || argument.startsWith(QLatin1String("ftp:/"), Qt::CaseInsensitive);
    return reachable && (isCollageFile(argument) || isSupportedImageFile(argument));
}

bool isRecentCollageUrl(const QString &entry)
{
    // The list holds URL strings; a local file's URL is tested as its path, so
    // that a recent project survives a restart.
    const QUrl url(entry, QUrl::TolerantMode);
    // Text that is not a local file URL, such as a plain path, is tested as it stands.
    const QString path = url.isLocalFile() ? url.toLocalFile() : entry;
    return QFile::exists(path) && isCollageFile(path);
}

QString supportedImageNameFilter()
{
    // Built once, on the first call.
    static const QString filter = [] {
        QString text;
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QByteArray &format : formats) {
            const QString name = QString::fromLatin1(format);
            // Both cases are listed because name filters can be case-sensitive.
            text += QLatin1String("*.") + name + QLatin1String(" *.") + name.toUpper() + QLatin1Char(' ');
        }
        return text;
    }();
    return filter;
}

} // namespace FileNameTests
