#include "picturecontent.h"

#include "cpixmap.h"
#include "pictureproperties.h"
#include "projectbounds.h"
#include "xmlvalues.h"

#include "finetunewidget.h"
#include "imagefilereader.h"
#include "pixmapbutton.h"
#include "xmlcharacters.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include <algorithm>

namespace {

// Heights beyond the range of item coordinates that the project file keeps.
constexpr qint64 maximumHeight = 1 << 24;

bool isRemote(const QString &path)
{
    for (const char *scheme : { "http:", "https:", "ftp:" })
        if (path.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    return false;
}

// The files an item element names: every "fileUrl" below it in document
// order, or, in older projects without one, its "path".
QStringList namedFiles(const QDomElement &element)
{
    QStringList paths;
    const QDomNodeList urls = element.elementsByTagName(QStringLiteral("fileUrl"));
    for (int i = 0; i < urls.count(); ++i)
        paths << urls.at(i).toElement().text();
    if (paths.isEmpty()) {
        const QDomElement path = element.firstChildElement(QStringLiteral("path"));
        if (!path.isNull())
            paths << path.text();
    }
    return paths;
}

} // namespace

PictureContent::PictureContent(bool fadeIn, QGraphicsScene *scene, int frameClass, QGraphicsItem *parent)
    : AbstractContent(scene, fadeIn, false, frameClass, parent)
{
    setAcceptDrops(true);
}

PictureContent::~PictureContent() = default;

bool PictureContent::loadFile(const QString &filePath, bool keepPath, bool refit, bool, bool applyEffects)
{
    if (keepPath && !canKeepPath(filePath))
        return false;
    QImage image = readImageFile(filePath);
    if (image.isNull())
        return false;
    return adopt(std::make_unique<CPixmap>(std::move(image)), filePath, keepPath, refit, applyEffects);
}

bool PictureContent::loadImage(const QString &filePath, QImage image, bool keepPath, bool refit, bool applyEffects)
{
    if (image.isNull())
        return false;
    return adopt(std::make_unique<CPixmap>(std::move(image)), filePath, keepPath, refit, applyEffects);
}

bool PictureContent::loadPixmap(
    const QString &filePath, const QPixmap &pixmap, const QImage &mask, bool keepPath, bool refit, bool applyEffects)
{
    if (pixmap.isNull())
        return false;
    return adopt(std::make_unique<CPixmap>(pixmap, mask), filePath, keepPath, refit, applyEffects);
}

bool PictureContent::adopt(
    std::unique_ptr<CPixmap> pixmap, const QString &filePath, bool keepPath, bool refit, bool applyEffects)
{
    // The new picture is complete before anything of the old one goes, so a
    // file that cannot be read leaves the item as it was; so does a path no
    // project can store, whichever load brought it.
    const QString kept = keepPath ? keptPath(filePath) : QString();
    if (pixmap->isNull() || XmlCharacters::holdsForbidden(kept))
        return false;
    m_pixmap = std::move(pixmap);
    m_screenCopy.clear();
    m_opaque = !m_pixmap->hasAlphaChannel();
    if (keepPath)
        m_filePaths = QStringList { kept };
    if (refit)
        refitContentRect();
    // A photo loaded by other means starts from the default slots.
    if (applyEffects)
        applyLoadedEffects();
    else
        m_pendingEffects.clear();
    update();
    emit contentChanged();
    return true;
}

QString PictureContent::keptPath(const QString &filePath)
{
    const QString canonical = QFileInfo(filePath).canonicalFilePath();
    return canonical.isEmpty() ? filePath : canonical;
}

bool PictureContent::canKeepPath(const QString &filePath)
{
    return !XmlCharacters::holdsForbidden(keptPath(filePath));
}

bool PictureContent::applyLoadedEffects()
{
    if (!m_pixmap)
        return false;
    const bool shown = m_pixmap->setEffects(m_pendingEffects);
    if (shown)
        m_pendingEffects.clear();
    m_screenCopy.clear();
    update();
    return shown;
}

void PictureContent::applyEffect(const PictureEffect &effect)
{
    // An effect on top of slots that lack the project's would be saved in
    // their place and lose them.
    if (!m_pixmap || (effectsWithheld() && !applyLoadedEffects()))
        return;
    m_pixmap->applyEffect(effect);
    if (effect.type == PictureEffect::Opacity)
        setContentOpacity(effect.param);
    m_screenCopy.clear();
    update();
    emit contentChanged();
}

PictureEffectList PictureContent::effects() const
{
    return m_pixmap ? m_pixmap->effects() : PictureEffectList();
}

void PictureContent::setMaskImage(const QImage &mask, const LongWorkRunner &run)
{
    if (!m_pixmap)
        return;
    m_pixmap->setAlphaMask(mask, run);
    // After the work: a repaint while it ran may have made a copy of the
    // picture as it was.
    m_screenCopy.clear();
    update();
}

void PictureContent::dropWorkingImage()
{
    if (m_pixmap)
        m_pixmap->dropWorkingImage();
}

void PictureContent::discardWorkingImage()
{
    if (m_pixmap)
        m_pixmap->discardWorkingImage();
}

bool PictureContent::tracksFinetuneDrags() const
{
    return m_pixmap && tracksFinetuneDrags(QSize(m_pixmap->width(), m_pixmap->height()));
}

bool PictureContent::tracksFinetuneDrags(const QSize &pictureSize)
{
    // Below this many pixels a re-render keeps up with a dragged slider.
    constexpr qint64 trackingPixelLimit = 4000000;
    return qint64(pictureSize.width()) * pictureSize.height() < trackingPixelLimit;
}

void PictureContent::showFinetuneValues(FinetuneWidget *widget) const
{
    widget->setSliderTracking(tracksFinetuneDrags());
    if (!m_pixmap)
        return;
    // The first slots hold the fine-tune values in the widget's order.
    const PictureEffectList slotList = m_pixmap->effects();
    for (int type = FinetuneWidget::Saturation; type <= FinetuneWidget::Tint; ++type)
        widget->setValue(FinetuneWidget::FinetuneType(type), int(slotList.at(type)->param), true);
}

QString PictureContent::displayName() const
{
    return tr("Picture");
}

void PictureContent::paintBody(QPainter *painter, const QRect &target, Qt::AspectRatioMode mode) const
{
    if (!m_pixmap)
        return;
    painter->save();
    if (mode == Qt::IgnoreAspectRatio) {
        if (isTransforming()) {
            // While a handle drags the item, the last smooth copy is merely
            // stretched; the smooth rescale follows when the drag ends.
            m_screenCopy.paintStretched(painter, *m_pixmap, target);
        } else {
            m_screenCopy.paint(painter, *m_pixmap, target);
        }
    } else {
        // Output: the whole picture, fitted by the mode and centred. The clip
        // is intersected with the painter's, so a frame's shape still cuts
        // the picture.
        painter->setRenderHints(
            QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
        painter->setClipRect(target, Qt::IntersectClip);
        painter->drawPixmap(fittedRect(m_pixmap->size(), target, mode), *m_pixmap);
    }
    painter->restore();
}

int PictureContent::fittingHeight(int width) const
{
    if (!m_pixmap || m_pixmap->width() < 1)
        return -1;
    const qint64 height = qint64(width) * m_pixmap->height() / m_pixmap->width();
    return int(std::clamp(height, -maximumHeight, maximumHeight));
}

QPixmap PictureContent::snapshot(const QSize &size, Qt::AspectRatioMode mode) const
{
    if (!m_pixmap)
        return AbstractContent::snapshot(size, mode);
    return ratioScaledPixmap(*m_pixmap, size, mode);
}

QMap<QString, QWidget *> PictureContent::extraPropertySections()
{
    auto *panel = new PictureProperties;
    connect(panel->flipButn, &QPushButton::clicked, this, &PictureContent::flipHorizontally);
    connect(panel->invertButn, &QPushButton::clicked, this, &PictureContent::flipVertically);
    connect(panel->finetuneWidget, &FinetuneWidget::valueChanged, this,
        [this](FinetuneWidget::FinetuneType type, int value) { emitFinetune(type, value); });

    if (m_pixmap) {
        showFinetuneValues(panel->finetuneWidget);
    } else {
        // Nothing to tune: the defaults, greyed out.
        panel->setEnabled(false);
    }

    QMap<QString, QWidget *> sections;
    sections.insert(tr("Fine-tuning"), panel);
    return sections;
}

void PictureContent::emitFinetune(int finetuneType, int value)
{
    switch (finetuneType) {
    case FinetuneWidget::Saturation:
        emit saturation(value);
        break;
    case FinetuneWidget::Contrast:
        emit contrast(value);
        break;
    case FinetuneWidget::Brightness:
        emit brightness(value);
        break;
    case FinetuneWidget::Sharpness:
        emit sharpness(value);
        break;
    case FinetuneWidget::Temperature:
        emit temperature(value);
        break;
    case FinetuneWidget::Tint:
        emit tint(value);
        break;
    default:
        break;
    }
}

void PictureContent::onViewScaleChanged()
{
    // Each zoom step would scale the picture anew for the new device size:
    // while the steps follow each other the copy is stretched, and the new
    // one is made once the zoom rests.
    constexpr int zoomRestMs = 200;
    if (!m_screenCopy.size().isEmpty())
        markTransforming(zoomRestMs);
}

void PictureContent::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // The second click of a double click is not another press.
    Q_UNUSED(event);
}

void PictureContent::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData() ? event->mimeData()->urls() : QList<QUrl>();
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && QFileInfo::exists(path) && loadFile(path, true, true, true, false)) {
            event->accept();
            return;
        }
    }
    // The canvas adds the files as new pictures instead.
    event->ignore();
}

void PictureContent::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    if (QGraphicsScene *s = scene())
        s->clearSelection();
    setSelected(true);

    QMenu menu;
    menu.addAction(QIcon(QStringLiteral(":/data/action-order-front24.png")), tr("To Front"), this,
        &PictureContent::slotStackFront);
    menu.addAction(
        QIcon(QStringLiteral(":/data/action-order-raise24.png")), tr("Raise"), this, &PictureContent::slotStackRaise);
    menu.addAction(
        QIcon(QStringLiteral(":/data/action-order-lower24.png")), tr("Lower"), this, &PictureContent::slotStackLower);
    menu.addAction(
        QIcon(QStringLiteral(":/data/action-order-back24.png")), tr("To Back"), this, &PictureContent::slotStackBack);
    menu.addSeparator();
    menu.addAction(QIcon(QStringLiteral(":/data/action-flip-horizontal24.png")), tr("Flip H"), this,
        &PictureContent::flipHorizontally);
    menu.addAction(QIcon(QStringLiteral(":/data/action-flip-vertical24.png")), tr("Flip V"), this,
        &PictureContent::flipVertically);
    menu.addSeparator();
    menu.addAction(
        QIcon(QStringLiteral(":/data/action-delete.png")), tr("Remove"), this, &AbstractContent::requestRemoval);
    menu.exec(event->screenPos());
    event->accept();
}

void PictureContent::writeXml(QDomElement &element, const QDir &baseDir)
{
    using namespace XmlValues;
    AbstractContent::writeXml(element, baseDir);
    element.setTagName(QStringLiteral("picture"));

    // Each move of a project with its photos appends the path they were
    // found through; what a project keeps is the first name and the newest.
    QStringList kept = m_filePaths;
    if (kept.size() > ProjectBounds::MaximumFileNames)
        kept = QStringList { kept.first() } + kept.sliced(kept.size() - (ProjectBounds::MaximumFileNames - 1));

    // One relative path, before the first local file's entry, so a project
    // moved with its photos still finds them.
    bool relativeDecided = false;
    for (const QString &path : std::as_const(kept)) {
        if (!relativeDecided && !isRemote(path)) {
            relativeDecided = true;
            const QString relative = m_relativeFilePath.isEmpty() ? baseDir.relativeFilePath(path) : m_relativeFilePath;
            if (!relative.isEmpty())
                appendTextElement(element, QStringLiteral("relativeFilePath"), relative);
        }
        appendTextElement(element, QStringLiteral("fileUrl"), path);
    }

    // The item's opacity is the one truth; the opacity slot carries a copy.
    // Records the picture could not show stand in for its slots, which lack
    // them: saved as they were read, they come back whole.
    PictureEffectList records = m_pendingEffects;
    if (m_pixmap && records.isEmpty()) {
        records = m_pixmap->effects();
        records.at(CPixmap::OpacitySlot)->param = contentOpacity();
    }
    QDomDocument document = element.ownerDocument();
    QDomElement effects = document.createElement(QStringLiteral("effects"));
    element.appendChild(effects);
    for (const QSharedPointer<PictureEffect> &record : std::as_const(records)) {
        QDomElement node = document.createElement(QStringLiteral("effect"));
        node.setAttribute(QStringLiteral("type"), record->type);
        node.setAttribute(QStringLiteral("param"), record->param);
        node.setAttribute(QStringLiteral("enable"), record->enabled ? 1 : 0);
        effects.appendChild(node);
    }
}

bool PictureContent::readXml(QDomElement &element, const QDir &baseDir)
{
    return readXml(element, baseDir, decodeSource(sourceFiles(element, baseDir)));
}

PictureEffectList PictureContent::effectRecords(const QDomElement &element)
{
    using namespace XmlValues;
    PictureEffectList records;
    const QDomElement effects = element.firstChildElement(QStringLiteral("effects"));
    for (QDomElement e = effects.firstChildElement(QStringLiteral("effect")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("effect"))) {
        const int type = readInt(e.attribute(QStringLiteral("type")));
        const double param = PictureEffect::boundedParam(type, readDouble(e.attribute(QStringLiteral("param"))));
        const bool enabled = readInt(e.attribute(QStringLiteral("enable"))) != 0;
        records.append(QSharedPointer<PictureEffect>::create(PictureEffect { type, param, QRect(), enabled }));
    }
    return records;
}

bool PictureContent::readXml(
    QDomElement &element, const QDir &baseDir, Source source, bool *noMemory, const LongWorkRunner &run)
{
    AbstractContent::readXml(element, baseDir);

    // The opacity came with the common part; a type-7 record only fills the
    // picture's opacity slot.
    m_pendingEffects = effectRecords(element);

    m_relativeFilePath = element.firstChildElement(QStringLiteral("relativeFilePath")).text();
    m_filePaths = namedFiles(element);

    const PictureEffectList records = m_pendingEffects;
    bool memoryShort = source.noMemory;
    while (source.decoded >= 0) {
        const QString path = source.files.at(source.decoded);
        auto pixmap = std::make_unique<CPixmap>(std::move(source.image));
        // Rendered before the item shows it, so over the photo's own pixels.
        // When memory refuses the render, the picture shows without its
        // effects and keeps them.
        const bool rendered = !pixmap->isNull() && pixmap->setEffects(records, run, CPixmap::Seen::NotYet);
        if (adopt(std::move(pixmap), path, false, false, false)) {
            if (!rendered)
                m_pendingEffects = records;
            // Found through the relative path: kept beside the named ones.
            if (source.decoded >= m_filePaths.size())
                m_filePaths.append(path);
            return true;
        }
        // A decoded photo whose pixmap cannot be made.
        memoryShort = true;
        source = decodeSource(std::move(source.files), source.decoded + 1);
        memoryShort = memoryShort || source.noMemory;
    }
    if (noMemory)
        *noMemory = memoryShort;
    return false;
}

QStringList PictureContent::sourceFiles(const QDomElement &element, const QDir &baseDir)
{
    QStringList files = namedFiles(element);
    // Last, the relative path under the base folder, for a project moved
    // together with its photos.
    const QString relative = element.firstChildElement(QStringLiteral("relativeFilePath")).text();
    if (!relative.isEmpty())
        files << QDir::cleanPath(baseDir.absoluteFilePath(relative));
    return files;
}

PictureContent::Source PictureContent::decodeSource(QStringList files, int from)
{
    Source source;
    source.files = std::move(files);
    for (int i = std::max(from, 0); i < source.files.size(); ++i) {
        ImageFileReader file(source.files.at(i));
        source.image = file.read();
        if (!source.image.isNull()) {
            source.decoded = i;
            source.noMemory = false;
            break;
        }
        source.noMemory = source.noMemory || file.ranOutOfMemory();
    }
    return source;
}
