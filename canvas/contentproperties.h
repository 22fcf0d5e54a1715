#pragma once

#include "ui_contentproperties.h"

#include <QWidget>

class AbstractContent;

// The property panel of one content item: stacking, perspective, opacity and
// shadow in a "Layer" section, the item kind's own sections, and the frame
// chooser in a "Shape" section. The controls are bound to the item's
// properties; frame choices go out as the item's change requests, which the
// canvas applies to the whole selection.
class ContentProperties : public QWidget, public Ui::ContentProperties
{
    Q_OBJECT

public:
    ContentProperties(AbstractContent *content, const QString &title, QWidget *parent = nullptr);

private:
    void addSection(const QString &title, QWidget *content);
    void bindLayer(AbstractContent *content);
    void bindShape(AbstractContent *content);
};
