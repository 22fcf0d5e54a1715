#pragma once

#include "appliancefactory.h"

// The modes this application is built with. main() installs it before the
// main window makes the workflow; the modes add their makers here.
class ApplicationApplianceFactory : public ApplianceFactory
{
public:
    QGraphicsScene *createCanvas(int dpiX, int dpiY, QObject *parent) override;
    PlugGui::AbstractAppliance *createHome() override;
    PlugGui::AbstractAppliance *createCollage(QGraphicsScene *canvas) override;
    PlugGui::AbstractAppliance *createPanorama() override;
    PlugGui::AbstractAppliance *createPRetouch(QGraphicsScene *canvas, const QImage &panorama) override;
    QString openCollageFileName() override;
    bool loadCollageFile(const QString &path, QGraphicsScene *canvas, bool addToRecent) override;
    PlugGui::AbstractAppliance *createTarmeno(QGraphicsScene *canvas) override;
    PlugGui::AbstractAppliance *createTarmenoTile() override;
    PlugGui::AbstractAppliance *createTarmenoRetouch(QGraphicsScene *canvas, const QPixmap &mosaic) override;
    bool isHome(const PlugGui::AbstractAppliance *appliance) const override;
    QObject *takeScene(PlugGui::AbstractAppliance *appliance) override;
};
