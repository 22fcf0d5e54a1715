#include "applicationappliancefactory.h"

#include "canvas.h"
#include "canvasappliance.h"
#include "homeappliance.h"

QGraphicsScene *ApplicationApplianceFactory::createCanvas(int dpiX, int dpiY, QObject *parent)
{
    return new Canvas(dpiX, dpiY, parent);
}

PlugGui::AbstractAppliance *ApplicationApplianceFactory::createHome()
{
    return new HomeAppliance;
}

bool ApplicationApplianceFactory::isHome(const PlugGui::AbstractAppliance *appliance) const
{
    return dynamic_cast<const HomeAppliance *>(appliance) != nullptr;
}

QObject *ApplicationApplianceFactory::takeScene(PlugGui::AbstractAppliance *appliance)
{
    auto *canvasMode = dynamic_cast<CanvasAppliance *>(appliance);
    return canvasMode ? canvasMode->takeScene() : nullptr;
}
