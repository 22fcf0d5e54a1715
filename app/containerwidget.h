#pragma once

#include "container.h"

#include <QWidget>

namespace PlugGui {

// A QWidget that is its own container window; subclasses supply the bars.
class ContainerWidget : public QWidget, public Container
{
    Q_OBJECT

public:
    explicit ContainerWidget(QWidget *parent = nullptr);

    QWidget *widget() override;
};

} // namespace PlugGui
