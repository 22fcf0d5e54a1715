/*
 * Passes an index between a combo box and an int property; other property types are ignored both
 * ways.
 */
#include "pe_combobox.h"

PE_ComboBox::PE_ComboBox(QComboBox *control, QObject *target, const char *propertyName, QObject *parent)
    : PE_TypeControl<QComboBox>(control, target, parent)
{
    bind(propertyName, [this] { slotPropertyChanged(); });
    if (control)
        connect(control, SIGNAL(currentIndexChanged(int)), this, SLOT(slotComboChanged(int)));
}

void PE_ComboBox::slotComboChanged(int index)
{
    if (!alive() || propertyType() != QMetaType::Int)
        return;
    property.write(target, QVariant(index));
}

void PE_ComboBox::slotPropertyChanged()
{
    if (!alive() || propertyType() != QMetaType::Int)
        return;
    // The echo ends after one write, as setting the same index again emits nothing. An index
    // without an item selects nothing.
    control->setCurrentIndex(property.read(target).toInt());
}
