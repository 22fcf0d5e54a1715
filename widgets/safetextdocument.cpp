#include "safetextdocument.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QUrl>

#include <memory>

namespace {

constexpr qint64 bytesPerPixel = 4;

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

// The resource's bytes, opened for reading, when they come from a data: URL
// or a regular file and are at most byteLimit long; null otherwise. Devices,
// FIFOs and the files of the proc and sys file systems (which say they are
// empty and may never end) are not regular files.
std::unique_ptr<QIODevice> openResource(const QUrl &name, qint64 byteLimit)
{
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(dataUrlPayload(name));
        if (buffer->size() == 0 || buffer->size() > byteLimit || !buffer->open(QIODevice::ReadOnly))
            return nullptr;
        return buffer;
    }
    const QString path = localPath(name);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() == 0 || info.size() > byteLimit)
        return nullptr;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

// The image, when the size its header declares costs at most byteLimit; the
// cost goes to cost. Nothing is decoded for a larger one.
QImage readImage(QIODevice *device, qint64 byteLimit, qint64 *cost)
{
    QImageReader reader(device);
    const QSize declared = reader.size();
    if (declared.isEmpty())
        return {};
    const qint64 declaredCost = qint64(declared.width()) * declared.height() * bytesPerPixel;
    if (declaredCost > byteLimit)
        return {};
    const QImage image = reader.read();
    // A decoder that makes more than its header said is not believed.
    if (image.isNull() || qint64(image.width()) * image.height() * bytesPerPixel > declaredCost)
        return {};
    *cost = declaredCost;
    return image;
}

// Stands for an image that is left out: a null image would show Qt's
// broken-image icon.
QImage leftOutImage()
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

SafeTextDocument::SafeTextDocument(QObject *parent)
    : QTextDocument(parent)
{
}

void SafeTextDocument::clear()
{
    QTextDocument::clear();
    m_spent = 0;
}

QVariant SafeTextDocument::loadResource(int type, const QUrl &name)
{
    const QVariant resource = admit(type, name);
    // Kept, so that layouts and repaints neither read the resource again
    // nor charge it twice; the document lets go of it on clear().
    if (resource.isValid())
        addResource(type, name, resource);
    return resource;
}

QVariant SafeTextDocument::admit(int type, const QUrl &name)
{
    const qint64 left = resourceBudgetLeft();
    switch (type) {
    case ImageResource: {
        // An image file is never larger than its decoded pixels would be.
        const std::unique_ptr<QIODevice> device = openResource(name, left);
        qint64 cost = 0;
        const QImage image = device ? readImage(device.get(), left, &cost) : QImage();
        if (image.isNull())
            return leftOutImage();
        m_spent += cost;
        return image;
    }
    case StyleSheetResource: {
        const std::unique_ptr<QIODevice> device = openResource(name, std::min(left, StyleSheetLimit));
        if (!device)
            return QString();
        const QByteArray text = device->read(StyleSheetLimit);
        m_spent += text.size();
        return QString::fromUtf8(text);
    }
    default:
        // Documents and anything else a browser would fetch.
        return {};
    }
}
