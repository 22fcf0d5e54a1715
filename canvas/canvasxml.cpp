#include "canvas.h"

#include "abstractcontent.h"
#include "keptitem.h"
#include "picturecontent.h"
#include "picturereadahead.h"
#include "renderscratch.h"
#include "safetextdocument.h"
#include "textcontent.h"

#include "terminationrequest.h"
#include "xmlvalues.h"

#include <QBuffer>
#include <QDomDocument>

namespace {

constexpr int previewSize = 48;

} // namespace

void Canvas::writeXml(QDomElement &canvasElement)
{
    QDomDocument document = canvasElement.ownerDocument();

    QDomElement mode = document.createElement(QStringLiteral("mode"));
    canvasElement.appendChild(mode);
    m_sizeMode->writeXml(mode);

    QDomElement background = document.createElement(QStringLiteral("background"));
    canvasElement.appendChild(background);
    CanvasBackgroundXml::write(background, { m_background, m_backRatio, m_border.color });

    QDomElement content = document.createElement(QStringLiteral("content"));
    canvasElement.appendChild(content);
    for (const StackOrder::Entry &entry : m_stack.entries()) {
        if (!entry.item) {
            entry.kept.writeTo(content, entry.z, entry.background);
            continue;
        }
        // The item names its own element.
        QDomElement element = document.createElement(QStringLiteral("dummy-renamed-element"));
        content.appendChild(element);
        entry.item->writeXml(element, baseDir);
        if (entry.item == m_backContent)
            element.appendChild(document.createElement(QStringLiteral("set-as-background")));
    }

    const QImage preview
        = renderImage(QSize(previewSize, previewSize), Qt::KeepAspectRatio, true, QImage::Format_ARGB32);
    if (!preview.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        preview.save(&buffer, "PNG");
        QDomElement element = document.createElement(QStringLiteral("preview"));
        element.appendChild(document.createCDATASection(QString::fromLatin1(png.toBase64())));
        canvasElement.appendChild(element);
    }
    m_modified = false;
}

std::unique_ptr<PictureReadAhead> Canvas::startReadingPhotos(const QDomElement &canvasElement) const
{
    QList<PictureReadAhead::Picture> pictures;
    const QDomElement content = canvasElement.firstChildElement(QStringLiteral("content"));
    for (QDomElement element = content.firstChildElement(QStringLiteral("picture")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("picture")))
        pictures << PictureReadAhead::Picture { PictureContent::sourceFiles(element, baseDir),
            PictureContent::effectRecords(element) };
    return std::make_unique<PictureReadAhead>(std::move(pictures));
}

void Canvas::readXml(const QDomElement &canvasElement, QList<LostPicture> *lostPictures, const LongWorkRunner &run,
    const std::function<bool(int)> &textShown, PictureReadAhead *readAhead)
{
    clearContent();

    QDomElement mode = canvasElement.firstChildElement(QStringLiteral("mode"));
    if (mode.isNull())
        mode = canvasElement.firstChildElement(QStringLiteral("project")).firstChildElement(QStringLiteral("mode"));
    if (!mode.isNull())
        m_sizeMode->readXml(mode);

    QDomElement background = canvasElement.firstChildElement(QStringLiteral("background"));
    if (background.isNull())
        background = canvasElement.firstChildElement(QStringLiteral("desk"));
    if (!background.isNull()) {
        CanvasBackgroundXml::Values values { m_background, m_backRatio, m_border.color };
        CanvasBackgroundXml::read(background, &values);
        // The checker switch is not stored.
        values.background.showChecker = m_background.showChecker;
        m_background = values.background;
        m_backRatio = values.ratio;
        m_border.color = values.borderColor;
    }

    const QDomElement content = canvasElement.firstChildElement(QStringLiteral("content"));
    const auto isPicture = [](const QDomElement &element) { return element.tagName() == QLatin1String("picture"); };
    // The photos decode on worker threads, in document order, while the
    // items are read here, unless the caller started them earlier.
    std::unique_ptr<PictureReadAhead> own;
    if (!readAhead) {
        own = startReadingPhotos(canvasElement);
        readAhead = own.get();
    }
    PictureReadAhead &photos = *readAhead;
    // The style sheets of all texts share one allowance of matching work,
    // their images one of memory.
    const SafeTextDocument::StyleSheetAllowance sheets(SafeTextDocument::ProjectStyleSheetWork);
    const SafeTextDocument::ImageAllowance images(SafeTextDocument::ProjectResourceBudget);

    // A request to terminate ends the reading between two items (a picture's
    // first render is not broken off).
    int textIndex = 0;
    for (QDomElement element = content.firstChildElement(); !element.isNull() && !zt::terminationRequested();
         element = element.nextSiblingElement()) {
        AbstractContent *item = nullptr;
        bool read = false;
        bool noMemory = false;
        const bool marked = !element.firstChildElement(QStringLiteral("set-as-background")).isNull();
        if (isPicture(element)) {
            if (!photos.nextReady())
                run([&photos] { photos.waitForNext(); });
            if (zt::terminationRequested())
                break;
            PictureContent *picture = createPicture(QPoint(0, 0), false);
            read = picture->readXml(element, baseDir, photos.take(), &noMemory, run);
            if (read && picture->effectsWithheld() && lostPictures)
                *lostPictures << LostPicture { picture->filePaths().value(0), LostPicture::EffectsWithheld };
            item = picture;
        } else if (element.tagName() == QLatin1String("text")) {
            if (textShown && !textShown(textIndex++)) {
                // Kept as read, in its place, as a picture left out is.
                m_stack.appendKept(KeptItem(element),
                    XmlValues::readDouble(element.firstChildElement(QStringLiteral("zvalue")).text()),
                    marked && !m_backContent && !m_stack.hasKeptBackground());
                continue;
            }
            item = createText(QPoint(0, 0));
            read = item->readXml(element, baseDir);
        } else {
            continue;
        }
        if (!read) {
            m_stack.remove(item);
            if (auto *picture = dynamic_cast<PictureContent *>(item)) {
                // Saving writes it back in its place. Marked first, it is
                // the background until a picture read later shows as one.
                m_stack.appendKept(KeptItem(*picture, baseDir), picture->zValue(),
                    marked && !m_backContent && !m_stack.hasKeptBackground());
                if (lostPictures) {
                    const QString named = picture->filePaths().value(0);
                    *lostPictures << LostPicture { named.isEmpty() && !picture->relativeFilePath().isEmpty()
                            ? QDir::cleanPath(baseDir.absoluteFilePath(picture->relativeFilePath()))
                            : named,
                        noMemory ? LostPicture::NoMemory : LostPicture::NotFound };
                }
            }
            delete item;
            continue;
        }
        if (!m_backContent && marked) {
            setBackContent(item);
            m_stack.unmarkKeptBackground();
        }
    }

    // The pictures' first renders passed one buffer on from picture to
    // picture. No render follows now, and the memory is wanted back while
    // the user looks at what opened, not when the buffer's timer ends.
    RenderScratch::releaseOffThread();

    m_modified = false;
    update();
    emit sceneSizeChanged();
}
