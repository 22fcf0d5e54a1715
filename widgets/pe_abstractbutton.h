#pragma once

#include "pe_typecontrol.h"

#include <QAbstractButton>

// Binds a checkable button to a bool or int property (an int receives 0 or 1).
// Loading never echoes back.
class PE_AbstractButton : public PE_TypeControl<QAbstractButton>
{
    Q_OBJECT

public:
    PE_AbstractButton(QAbstractButton *control, QObject *target, const char *propertyName, QObject *parent);

private slots:
    void slotButtonChecked(bool checked);
    void slotPropertyChanged();
};
