#include "safetextdocument.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QUrl>

namespace {

qint64 allocationLimitBytes()
{
    return qint64(QImageReader::allocationLimit()) * 1024 * 1024;
}

// The payload of a data: URL ("data:[<media type>][;base64],<data>").
QByteArray dataUrlPayload(const QUrl &url)
{
    const QByteArray text = url.toString(QUrl::FullyEncoded | QUrl::RemoveScheme).toLatin1();
    const qsizetype comma = text.indexOf(',');
    if (comma < 0)
        return {};
    const QByteArray payload = QByteArray::fromPercentEncoding(text.mid(comma + 1));
    if (text.left(comma).endsWith(";base64"))
        return QByteArray::fromBase64(payload);
    return payload;
}

// A local or resource path for the name, empty for anything else.
QString localPath(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    if (url.scheme().isEmpty())
        return url.path();
    return {};
}

// At most the file's own size is read: files of the proc and sys file systems
// say 0 and may never end.
QByteArray readRegularFile(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > allocationLimitBytes())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(info.size());
}

QImage decode(QByteArray data)
{
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.read();
}

} // namespace

SafeTextDocument::SafeTextDocument(QObject *parent)
    : QTextDocument(parent)
{
}

QImage SafeTextDocument::readImage(const QUrl &name)
{
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
        return decode(dataUrlPayload(name));
    return decode(readRegularFile(localPath(name)));
}

QVariant SafeTextDocument::loadResource(int type, const QUrl &name)
{
    if (type != ImageResource)
        return {};
    QImage image = readImage(name);
    if (image.isNull()) {
        // A null image would show Qt's broken-image icon.
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    // Kept, so that layouts and repaints do not read the file again.
    addResource(type, name, image);
    return image;
}
