/*
 * Copies a button's checked state to a property and back. bind() runs first, so the initial load
 * happens before toggled is connected; it also finds slotPropertyChanged() by name, so that slot
 * must keep its signature.
 */
#include "pe_abstractbutton.h"

PE_AbstractButton::PE_AbstractButton(
    QAbstractButton *control, QObject *target, const char *propertyName, QObject *parent)
    : PE_TypeControl<QAbstractButton>(control, target, parent)
{
    bind(propertyName, [this] { slotPropertyChanged(); });
    if (control)
        connect(control, SIGNAL(toggled(bool)), this, SLOT(slotButtonChecked(bool)));
}

void PE_AbstractButton::slotButtonChecked(bool checked)
{
    if (!alive())
        return;
    switch (propertyType()) {
    case QMetaType::Bool:
        property.write(target, QVariant(checked));
        break;
    case QMetaType::Int:
        property.write(target, QVariant(checked ? 1 : 0));
        break;
    default:
        break;
    }
}

void PE_AbstractButton::slotPropertyChanged()
{
    if (!alive())
        return;
    const int type = propertyType();
    if (type != QMetaType::Bool && type != QMetaType::Int)
        return;
    // Blocked so that loading an int such as 3 checks the button without toggled writing 1 over
    // it.
    control->blockSignals(true);
    control->setChecked(property.read(target).toBool());
    control->blockSignals(false);
}
