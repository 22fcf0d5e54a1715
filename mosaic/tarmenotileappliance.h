#pragma once

#include "abstractappliance.h"

#include <QImage>
#include <QObject>
#include <QPixmap>

#include <memory>

class FloatingWidgetContainer;
class IQThumbsViewer;

namespace Ui {
class TarmenoTileApplianceElements;
}

// The second mosaic step: the user collects the tile photos in a photo list;
// Next builds the first mosaic from them and the master picture the first
// step left in the generator, and on success asks for the retouch step.
class TarmenoTileAppliance : public QObject, public PlugGui::AbstractAppliance
{
    Q_OBJECT

public:
    explicit TarmenoTileAppliance(QObject *parent = nullptr);
    ~TarmenoTileAppliance() override;

    QString name() const override;

    IQThumbsViewer *viewer() const { return m_viewer; }
    // The form's widgets while no container holds them.
    QWidget *formHost() const { return m_formHost.get(); }

private slots:
    void slotAddPicture();
    void slotRemovePicture();
    void slotTarmeno();
    void slotTarmenoFinished(QPixmap pixmap, QImage mask, int errorCode);

private:
    void setupPhotoList();
    void updateCountLabel(int total, int selected);

    std::unique_ptr<QWidget> m_formHost;
    std::unique_ptr<Ui::TarmenoTileApplianceElements> m_ui;
    std::unique_ptr<FloatingWidgetContainer> m_central;
    IQThumbsViewer *m_viewer = nullptr;
};
