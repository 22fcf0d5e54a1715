#pragma once

#include <QString>

class QGraphicsScene;
class QImage;
class QObject;
class QPixmap;

namespace PlugGui {
class AbstractAppliance;
}

// How the workflow makes the modes and their canvases. The modes live in
// libraries built on top of this one, so the workflow reaches them only
// through this interface; the application installs the factory that knows
// them before the main window creates the workflow.
//
// Every maker returns a new object the caller owns, or null when this build
// has no such mode; the workflow then opens nothing.
class ApplianceFactory
{
public:
    ApplianceFactory() = default;
    ApplianceFactory(const ApplianceFactory &) = delete;
    ApplianceFactory &operator=(const ApplianceFactory &) = delete;
    virtual ~ApplianceFactory();

    // An empty canvas document for a canvas mode, measuring sizes with the
    // given DPI.
    virtual QGraphicsScene *createCanvas(int dpiX, int dpiY, QObject *parent);

    // The appliances are made without parent. A canvas mode shows the canvas
    // it is given and never deletes it.
    virtual PlugGui::AbstractAppliance *createHome();
    virtual PlugGui::AbstractAppliance *createCollage(QGraphicsScene *canvas);
    virtual PlugGui::AbstractAppliance *createTarmeno(QGraphicsScene *canvas);
    virtual PlugGui::AbstractAppliance *createTarmenoTile();
    virtual PlugGui::AbstractAppliance *createTarmenoRetouch(QGraphicsScene *canvas, const QPixmap &mosaic);
    virtual PlugGui::AbstractAppliance *createPanorama();
    virtual PlugGui::AbstractAppliance *createPRetouch(QGraphicsScene *canvas, const QImage &panorama);

    // The project open dialog: the chosen path, or empty when cancelled.
    virtual QString openCollageFileName();
    // Reads a project into the canvas; reports its own errors to the user.
    virtual bool loadCollageFile(const QString &path, QGraphicsScene *canvas, bool addToRecent);

    // True for the home screen, which closing stops at.
    virtual bool isHome(const PlugGui::AbstractAppliance *appliance) const;
    // A canvas mode hands its canvas back (the caller deletes it); null for
    // every other appliance.
    virtual QObject *takeScene(PlugGui::AbstractAppliance *appliance);

    // The installed factory, else one that makes nothing.
    static ApplianceFactory *instance();
    // Not owned; it must outlive every workflow. Null restores the empty one.
    static void setInstance(ApplianceFactory *factory);
};
