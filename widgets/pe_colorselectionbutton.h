#pragma once

#include "pe_typecontrol.h"
#include "qcolorselectorbutton.h"

// Binds a colour swatch to a QColor property: the swatch's colorChanged
// writes the property, and loading uses the swatch's own silent setter.
class PE_ColorSelectionButton : public PE_TypeControl<QColorSelectorButton>
{
    Q_OBJECT

public:
    PE_ColorSelectionButton(QColorSelectorButton *control, QObject *target, const char *propertyName, QObject *parent);

private slots:
    void slotColorChanged(QColor color);
    void slotPropertyChanged();
};
