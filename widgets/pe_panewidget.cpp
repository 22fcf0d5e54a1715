/*
 * Passes a point between a pad and a QPointF property. The pad eases, so one click can write the
 * property repeatedly, with the values passed on the way.
 */
#include "pe_panewidget.h"

PE_PaneWidget::PE_PaneWidget(PaneWidget *control, QObject *target, const char *propertyName, QObject *parent)
    : PE_TypeControl<PaneWidget>(control, target, parent)
{
    bind(propertyName, [this] { slotPropertyChanged(); });
    if (control)
        connect(control, SIGNAL(valueChanged(QPointF)), this, SLOT(slotPaneValueChanged(QPointF)));
}

void PE_PaneWidget::slotPaneValueChanged(QPointF value)
{
    if (!alive() || propertyType() != QMetaType::QPointF)
        return;
    property.write(target, QVariant(value));
}

void PE_PaneWidget::slotPropertyChanged()
{
    if (!alive() || propertyType() != QMetaType::QPointF)
        return;
    // This does not stop a running ease, whose next step replaces the loaded point.
    control->setValue(property.read(target).toPointF());
}
