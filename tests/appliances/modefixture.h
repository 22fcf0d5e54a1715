#pragma once

#include "canvas.h"
#include "testhost.h"

#include <QWidget>

#include <memory>
#include <utility>

// A canvas mode on a canvas of its own, closed as the workflow closes a mode:
// the mode hands the canvas back, the canvas goes first, then the mode leaves
// its host and goes. A test's fixture derives from it and adds the questions
// it asks the mode.
template <typename Mode> struct ModeFixture
{
    template <typename... Arguments>
    explicit ModeFixture(std::unique_ptr<Canvas> ownCanvas, Arguments &&...arguments)
        : canvas(std::move(ownCanvas))
        , appliance(std::make_unique<Mode>(canvas.get(), std::forward<Arguments>(arguments)...))
    {
    }
    ~ModeFixture()
    {
        appliance->takeScene();
        canvas.reset();
        appliance->removeFromContainer();
        appliance.reset();
    }
    ModeFixture(const ModeFixture &) = delete;
    ModeFixture &operator=(const ModeFixture &) = delete;

    static std::unique_ptr<Canvas> freshCanvas() { return std::make_unique<Canvas>(96, 96, nullptr); }

    // Shown as the main window shows a mode.
    void showInHost()
    {
        appliance->addToContainer(&host);
        host.show();
    }
    template <typename T> T *part(const char *name) const { return host.part<T>(name); }
    bool shown(const char *name) const { return part<QWidget>(name)->isVisibleTo(&host); }

    TestHost host;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<Mode> appliance;
};
