#pragma once

#include "ui_selectionproperties.h"

#include <QList>
#include <QWidget>

class AbstractContent;

// The panel a canvas shows while several items are selected: how many, and a
// button that removes them all.
class SelectionProperties : public QWidget, public Ui::SelectionProperties
{
    Q_OBJECT

public:
    explicit SelectionProperties(const QList<AbstractContent *> &contents, QWidget *parent = nullptr);

signals:
    // Declared for the canvas to connect; the panel never emits it.
    void collateSelection();
    void deleteSelection();
};
