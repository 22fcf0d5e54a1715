/*
 * Connects the factory interface to the concrete modes and the concrete canvas class. The
 * interface passes canvases as plain graphics scenes, so the makers that need one first cast it to
 * Canvas and return null if that fails. The remaining makers simply construct their mode, and two
 * queries recognise appliances by their run-time type.
 */
#include "applicationappliancefactory.h"

#include "canvas.h"
#include "canvasappliance.h"
#include "collageappliance.h"
#include "collagefile.h"
#include "homeappliance.h"
#include "panoramaappliance.h"
#include "pretouchappliance.h"
#include "tarmenoappliance.h"
#include "tarmenoretouchappliance.h"
#include "tarmenotileappliance.h"

QGraphicsScene *ApplicationApplianceFactory::createCanvas(int dpiX, int dpiY, QObject *parent)
{
    return new Canvas(dpiX, dpiY, parent);
}

PlugGui::AbstractAppliance *ApplicationApplianceFactory::createHome()
{
    return new HomeAppliance;
}

PlugGui::AbstractAppliance *ApplicationApplianceFactory::createCollage(QGraphicsScene *canvas)
{
    // The cast also yields null for a null scene, so no appliance is built without a canvas.
    auto *document = qobject_cast<Canvas *>(canvas);
    return document ? new CollageAppliance(document, nullptr) : nullptr;
}

PlugGui::AbstractAppliance *ApplicationApplianceFactory::createPanorama()
{
    return new PanoramaAppliance(nullptr);
}

PlugGui::AbstractAppliance *ApplicationApplianceFactory::createPRetouch(QGraphicsScene *canvas, const QImage &panorama)
{
    auto *document = qobject_cast<Canvas *>(canvas);
    return document ? new PRetouchAppliance(document, panorama, nullptr) : nullptr;
}

QString ApplicationApplianceFactory::openCollageFileName()
{
    return getOpenCollageFileName();
}

bool ApplicationApplianceFactory::loadCollageFile(const QString &path, QGraphicsScene *canvas, bool addToRecent)
{
    auto *document = qobject_cast<Canvas *>(canvas);
    // The leading :: is essential: inside this class the bare name finds the member, which would
    // accept the same arguments and call itself without end. A scene that is not a Canvas gives
    // false before the file is touched.
    return document && ::loadCollageFile(path, document, addToRecent);
}

PlugGui::AbstractAppliance *ApplicationApplianceFactory::createTarmeno(QGraphicsScene *canvas)
{
    auto *document = qobject_cast<Canvas *>(canvas);
    return document ? new TarmenoAppliance(document) : nullptr;
}

PlugGui::AbstractAppliance *ApplicationApplianceFactory::createTarmenoTile()
{
    return new TarmenoTileAppliance;
}

PlugGui::AbstractAppliance *ApplicationApplianceFactory::createTarmenoRetouch(
    QGraphicsScene *canvas, const QPixmap &mosaic)
{
    auto *document = qobject_cast<Canvas *>(canvas);
    return document ? new TarmenoRetouchAppliance(document, mosaic) : nullptr;
}

bool ApplicationApplianceFactory::isHome(const PlugGui::AbstractAppliance *appliance) const
{
    // AbstractAppliance is not a QObject, so qobject_cast cannot start from it; dynamic_cast works
    // on its virtual functions and gives null, hence false, for a null appliance.
    return dynamic_cast<const HomeAppliance *>(appliance) != nullptr;
}

QObject *ApplicationApplianceFactory::takeScene(PlugGui::AbstractAppliance *appliance)
{
    // Matches by the shared canvas base, so a mode derived from it needs no entry of its own here.
    auto *canvasMode = dynamic_cast<CanvasAppliance *>(appliance);
    return canvasMode ? canvasMode->takeScene() : nullptr;
}
