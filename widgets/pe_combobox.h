#pragma once

#include "pe_typecontrol.h"

#include <QComboBox>

// Binds a combo box's current index to an int property. Loading does not
// block the combo box, so a changed index is written back once.
class PE_ComboBox : public PE_TypeControl<QComboBox>
{
    Q_OBJECT

public:
    PE_ComboBox(QComboBox *control, QObject *target, const char *propertyName, QObject *parent);

private slots:
    void slotComboChanged(int index);
    void slotPropertyChanged();
};
