/*
 * Passes a colour between a swatch and a property, in either direction only when the property's
 * type is QColor. A property that was not found has type 0, so the same test makes both slots do
 * nothing for it.
 */
#include "pe_colorselectionbutton.h"

PE_ColorSelectionButton::PE_ColorSelectionButton(
    QColorSelectorButton *control, QObject *target, const char *propertyName, QObject *parent)
    : PE_TypeControl<QColorSelectorButton>(control, target, parent)
{
    bind(propertyName, [this] { slotPropertyChanged(); });
    if (control)
        connect(control, SIGNAL(colorChanged(QColor)), this, SLOT(slotColorChanged(QColor)));
}

void PE_ColorSelectionButton::slotColorChanged(QColor color)
{
    if (!alive() || propertyType() != QMetaType::QColor)
        return;
    property.write(target, QVariant(color));
}

void PE_ColorSelectionButton::slotPropertyChanged()
{
    if (!alive() || propertyType() != QMetaType::QColor)
        return;
    control->setColor(property.read(target).value<QColor>(), true);
}
