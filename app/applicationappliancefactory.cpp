#include "applicationappliancefactory.h"

#include "homeappliance.h"

PlugGui::AbstractAppliance *ApplicationApplianceFactory::createHome()
{
    return new HomeAppliance;
}

bool ApplicationApplianceFactory::isHome(const PlugGui::AbstractAppliance *appliance) const
{
    return dynamic_cast<const HomeAppliance *>(appliance) != nullptr;
}
