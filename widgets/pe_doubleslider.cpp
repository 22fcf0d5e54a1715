/*
 * Passes a number between a slider and a property. The slider is connected only if the property is
 * an int or a double, and only after bind() has looked it up and loaded the slider once.
 */
#include "pe_doubleslider.h"

PE_DoubleSlider::PE_DoubleSlider(QDoubleSlider *control, QObject *target, const char *propertyName, QObject *parent)
    : PE_TypeControl<QDoubleSlider>(control, target, parent)
{
    bind(propertyName, [this] { slotPropertyChanged(); });
    const int type = propertyType();
    if (control && (type == QMetaType::Int || type == QMetaType::Double))
        connect(control, SIGNAL(valueChanged(double)), this, SLOT(slotSliderValueChanged(double)));
}

void PE_DoubleSlider::slotSliderValueChanged(double value)
{
    if (!alive())
        return;
    switch (propertyType()) {
    case QMetaType::Double:
        property.write(target, QVariant(value));
        break;
    case QMetaType::Int:
        // 2.9 is written as 2 and -2.9 as -2.
        property.write(target, QVariant(int(value)));
        break;
    default:
        break;
    }
}

void PE_DoubleSlider::slotPropertyChanged()
{
    if (!alive())
        return;
    const int type = propertyType();
    if (type != QMetaType::Int && type != QMetaType::Double)
        return;
    const double value = property.read(target).toDouble();
    // Blocked so that the value being loaded does not reach slotSliderValueChanged().
    control->blockSignals(true);
    control->setValue(value, true);
    control->blockSignals(false);
}
