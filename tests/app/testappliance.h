#pragma once

#include "abstractappliance.h"

#include <QGraphicsScene>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

// A mode that does nothing but report what happens to it in a shared log.
// Its title and central widget carry its name, so a recording host shows
// which appliance is attached.
class TestAppliance : public QObject, public PlugGui::AbstractAppliance
{
public:
    TestAppliance(const QString &name, QStringList *log, QGraphicsScene *canvas = nullptr)
        : applianceName(name)
        , log(log)
        , canvas(canvas)
        , central(new QWidget)
    {
        central->setObjectName(name);
        setTitle(name);
        setCentralWidget(central.get());
        *log << QLatin1String("create:") + name;
    }
    ~TestAppliance() override { *log << QLatin1String("delete:") + applianceName; }

    QString name() const override { return applianceName; }
    bool handleKey(int key) override
    {
        keys << key;
        return true;
    }
    bool isModified() const override { return modified; }
    bool save(const QString &path) override
    {
        *log << QStringLiteral("save:%1:%2").arg(applianceName, path);
        return saveSucceeds;
    }

    // What a canvas mode does when it closes: hand the canvas back.
    QObject *takeScene()
    {
        QGraphicsScene *scene = canvas;
        canvas = nullptr;
        return scene;
    }

    const QString applianceName;
    QStringList *log;
    QPointer<QGraphicsScene> canvas;
    std::unique_ptr<QWidget> central;
    bool modified = false;
    bool saveSucceeds = true;
    QList<int> keys;
};
