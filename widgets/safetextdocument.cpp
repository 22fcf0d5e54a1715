#include "safetextdocument.h"

#include "htmlmarkup.h"
#include "richtextreading.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextFormat>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <sys/stat.h>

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

bool isDataUrl(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0;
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

// What the name stands for: a data: URL is its own text; a file is the file
// the system finds under its path (device and inode), whatever the query,
// whichever of its names; an application resource is its path. Empty for a
// name that leads nowhere this document would read.
QString identityOf(const QUrl &name)
{
    if (isDataUrl(name))
        return name.toString(QUrl::FullyEncoded);
    const QString path = localPath(name);
    if (path.isEmpty())
        return {};
    if (path.startsWith(QLatin1Char(':')))
        return path;
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QLatin1String("missing:") + path;
    return QStringLiteral("file:%1:%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino));
}

// The resource's bytes, opened for reading, when they come from a data: URL
// or a regular file and are at most byteLimit long; null otherwise. Devices,
// FIFOs and the files of the proc and sys file systems (which say they are
// empty and may never end) are not regular files.
std::unique_ptr<QIODevice> openResource(const QUrl &name, qint64 byteLimit)
{
    if (isDataUrl(name)) {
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

// Formats whose decoder makes the picture its header declares, so the
// header tells the cost before anything is decoded. Others, such as icons,
// hold pictures of sizes their headers do not give.
bool declaresItsPicture(const QByteArray &format)
{
    for (const char *known : { "png", "jpeg", "gif", "bmp", "webp" })
        if (format == known)
            return true;
    return false;
}

// Whether every pixel of an image of Format_ARGB32_Premultiplied is opaque.
bool isOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return false;
    }
    return true;
}

// The picture in the form a pixmap holds it on the screens the application
// meets (32 bits a pixel). On the GUI thread, Qt makes a pixmap of an image
// resource for every document that shows it: the brush of a table's or a
// paragraph's background, a picture as it is drawn. A pixmap of any other
// form is a converted copy of its own: sixteen texts showing one picture
// would hold it seventeen times over. In this form every pixmap shares the
// decoded pixels. Converted in place where the depth allows.
QImage inPixmapForm(QImage image)
{
    if (!image.hasAlphaChannel())
        return std::move(image).convertToFormat(QImage::Format_RGB32);
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Qt makes an opaque picture's pixmap without an alpha channel.
    if (isOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

// The image, when its format declares its size and that size costs at most
// byteLimit, in the form a pixmap holds it. Nothing is decoded otherwise. A
// decode charges the declared cost to cost whatever comes of it.
QImage readImage(QIODevice *device, qint64 byteLimit, qint64 *cost)
{
    const QByteArray format = QImageReader::imageFormat(device);
    if (!declaresItsPicture(format))
        return {};
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    const QSize declared = reader.size();
    if (declared.isEmpty())
        return {};
    const qint64 declaredCost = qint64(declared.width()) * declared.height() * bytesPerPixel;
    if (declaredCost > byteLimit)
        return {};
    *cost = declaredCost;
    QImage image = reader.read();
    // A decoder that makes more than its header said is not believed.
    if (image.isNull() || qint64(image.width()) * image.height() * bytesPerPixel > declaredCost)
        return {};
    return inPixmapForm(std::move(image));
}

// Stands for an image that is left out: a null image would show Qt's
// broken-image icon.
QImage leftOutImage()
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

thread_local SafeTextDocument::StyleSheetAllowance *openAllowance = nullptr;
thread_local SafeTextDocument::ImageAllowance *openImages = nullptr;

} // namespace

SafeTextDocument::StyleSheetAllowance::StyleSheetAllowance(qint64 work)
    : m_left(work)
    , m_outer(openAllowance)
{
    openAllowance = this;
}

SafeTextDocument::StyleSheetAllowance::~StyleSheetAllowance()
{
    openAllowance = m_outer;
}

SafeTextDocument::ImageAllowance::ImageAllowance(qint64 bytes)
    : m_left(bytes)
    , m_outer(openImages)
{
    openImages = this;
}

SafeTextDocument::ImageAllowance::~ImageAllowance()
{
    openImages = m_outer;
}

SafeTextDocument::SafeTextDocument(QObject *parent)
    : QTextDocument(parent)
{
}

int SafeTextDocument::tableNesting(QStringView html)
{
    return HtmlMarkup::read(html).tableDepth;
}

qint64 SafeTextDocument::styleSheetBudgetLeft() const
{
    const qint64 held = m_sheetBytes + m_ownSheetBytes;
    qint64 left = std::min(StyleSheetBudget - held, StyleSheetWork / m_sheetWeight - held);
    if (openAllowance)
        left = std::min(left, openAllowance->m_left / m_sheetWeight);
    return std::max<qint64>(left, 0);
}

void SafeTextDocument::chargeStyleSheet(qint64 bytes, qint64 *to)
{
    *to += bytes;
    if (openAllowance)
        openAllowance->m_left -= bytes * m_sheetWeight;
}

void SafeTextDocument::setHtml(const QString &html)
{
    setHtml(html, RichTextReading::read(html));
}

void SafeTextDocument::setHtml(const QString &html, const RichTextReading &reading)
{
    m_ownSheetBytes = 0;
    if (reading.unclear()) {
        // Outside the form every stored text is in: what it would build is
        // not known, so it is shown as it is written.
        m_sheetWeight = 1;
        setPlainText(html);
        return;
    }
    // The sheets of the text this replaces apply no more; those it holds
    // and names are matched against its own elements.
    m_sheetWeight = std::max<qint64>(reading.elements() * std::max(reading.nesting(), 1), 1);
    QString admitted;
    qsizetype from = 0;
    for (const RichTextReading::StyleSheet &sheet : reading.styleSheets()) {
        const qint64 bytes = sheet.end - sheet.begin;
        if (bytes <= styleSheetBudgetLeft()) {
            chargeStyleSheet(bytes, &m_ownSheetBytes);
            continue;
        }
        // Emptied: the element stays, its sheet goes.
        admitted += QStringView(html).sliced(from, sheet.begin - from);
        from = sheet.end;
    }
    if (from == 0) {
        QTextDocument::setHtml(html);
        return;
    }
    admitted += QStringView(html).sliced(from);
    QTextDocument::setHtml(admitted);
}

QHash<QString, qint64> SafeTextDocument::imageBytes()
{
    const QList<QTextFormat> formats = allFormats();
    for (const QTextFormat &format : formats) {
        if (format.isImageFormat())
            resource(ImageResource, QUrl(format.toImageFormat().name()));
        if (format.hasProperty(QTextFormat::BackgroundImageUrl))
            resource(ImageResource, QUrl(format.stringProperty(QTextFormat::BackgroundImageUrl)));
    }
    QHash<QString, qint64> bytes;
    for (auto loaded = m_loaded.cbegin(); loaded != m_loaded.cend(); ++loaded)
        if (loaded->imageBytes > 0)
            bytes.insert(loaded.key(), loaded->imageBytes);
    return bytes;
}

void SafeTextDocument::clear()
{
    QTextDocument::clear();
    m_loaded.clear();
    m_spent = 0;
    m_sheetBytes = 0;
    m_ownSheetBytes = 0;
    m_sheetWeight = 1;
}

QVariant SafeTextDocument::loadResource(int type, const QUrl &name)
{
    if (type != ImageResource && type != StyleSheetResource) {
        // Documents and anything else a browser would fetch.
        return {};
    }
    const QString identity = identityOf(name);
    QVariant resource;
    if (identity.isEmpty()) {
        qint64 imageBytes = 0;
        resource = admit(type, name, identity, &imageBytes);
    } else if (const auto met = m_loaded.constFind(identity); met != m_loaded.cend()) {
        // A style sheet met under another name is in place already; its
        // rules once more would change nothing but cost their matching.
        resource = type == StyleSheetResource && met->name != name ? QVariant(QString()) : met->value;
    } else {
        qint64 imageBytes = 0;
        resource = admit(type, name, identity, &imageBytes);
        m_loaded.insert(identity, Loaded { name, resource, imageBytes });
    }
    // Kept, so that layouts and repaints neither read the resource again
    // nor charge it twice; the document lets go of it on clear().
    addResource(type, name, resource);
    return resource;
}

QVariant SafeTextDocument::admit(int type, const QUrl &name, const QString &identity, qint64 *imageBytes)
{
    if (type == StyleSheetResource) {
        const std::unique_ptr<QIODevice> device = openResource(name, styleSheetBudgetLeft());
        if (!device)
            return QString();
        const QByteArray text = device->read(styleSheetBudgetLeft());
        chargeStyleSheet(text.size(), &m_sheetBytes);
        return QString::fromUtf8(text);
    }
    const QImage image = admitImage(name, identity, imageBytes);
    if (image.isNull())
        return leftOutImage();
    return image;
}

QImage SafeTextDocument::admitImage(const QUrl &name, const QString &identity, qint64 *imageBytes)
{
    qint64 left = resourceBudgetLeft();
    if (openImages) {
        // Another text of the project shows it already: this one shares
        // its pixels, which take no memory, budget or decoding of its own.
        if (const auto decoded = openImages->m_decoded.constFind(identity);
            !identity.isEmpty() && decoded != openImages->m_decoded.cend()) {
            *imageBytes = qint64(4) * decoded->width() * decoded->height();
            return *decoded;
        }
        left = std::min(left, openImages->m_left);
    }
    // An image file is never larger than its decoded pixels would be.
    const std::unique_ptr<QIODevice> device = openResource(name, left);
    qint64 cost = 0;
    const QImage image = device ? readImage(device.get(), left, &cost) : QImage();
    m_spent += cost;
    *imageBytes = cost;
    if (openImages) {
        openImages->m_left -= cost;
        if (!image.isNull() && !identity.isEmpty())
            openImages->m_decoded.insert(identity, image);
    }
    return image;
}
