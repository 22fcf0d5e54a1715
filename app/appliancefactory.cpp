/*
 * Supplies the do-nothing answers of the factory interface and holds the pointer to the installed
 * factory. Callers go through instance(), which falls back to a plain base object when none is
 * installed, so they get null, empty or false results instead of a null factory.
 */
#include "appliancefactory.h"

namespace {

ApplianceFactory *installedFactory = nullptr;

} // namespace

ApplianceFactory::~ApplianceFactory() = default;

QGraphicsScene *ApplianceFactory::createCanvas(int, int, QObject *)
{
    return nullptr;
}

PlugGui::AbstractAppliance *ApplianceFactory::createHome()
{
    return nullptr;
}

PlugGui::AbstractAppliance *ApplianceFactory::createCollage(QGraphicsScene *)
{
    return nullptr;
}

PlugGui::AbstractAppliance *ApplianceFactory::createTarmeno(QGraphicsScene *)
{
    return nullptr;
}

PlugGui::AbstractAppliance *ApplianceFactory::createTarmenoTile()
{
    return nullptr;
}

PlugGui::AbstractAppliance *ApplianceFactory::createTarmenoRetouch(QGraphicsScene *, const QPixmap &)
{
    return nullptr;
}

PlugGui::AbstractAppliance *ApplianceFactory::createPanorama()
{
    return nullptr;
}

PlugGui::AbstractAppliance *ApplianceFactory::createPRetouch(QGraphicsScene *, const QImage &)
{
    return nullptr;
}

QString ApplianceFactory::openCollageFileName()
{
    return QString();
}

bool ApplianceFactory::loadCollageFile(const QString &, QGraphicsScene *, bool)
{
    return false;
}

bool ApplianceFactory::isHome(const PlugGui::AbstractAppliance *) const
{
    return false;
}

QObject *ApplianceFactory::takeScene(PlugGui::AbstractAppliance *)
{
    return nullptr;
}

ApplianceFactory *ApplianceFactory::instance()
{
    // Built on the first call and kept until the program exits. The choice below is made anew on
    // each call, so a pointer fetched before setInstance() still refers to the earlier factory.
    static ApplianceFactory nothing;
    return installedFactory ? installedFactory : &nothing;
}

void ApplianceFactory::setInstance(ApplianceFactory *factory)
{
    installedFactory = factory;
}
