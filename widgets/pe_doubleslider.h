#pragma once

#include "pe_typecontrol.h"
#include "qdoubleslider.h"

// Binds a QDoubleSlider to a double or int property (an int receives the
// slider's value truncated toward zero). Loading never echoes back.
class PE_DoubleSlider : public PE_TypeControl<QDoubleSlider>
{
    Q_OBJECT

public:
    PE_DoubleSlider(QDoubleSlider *control, QObject *target, const char *propertyName, QObject *parent);

private slots:
    void slotSliderValueChanged(double value);
    void slotPropertyChanged();
};
