#pragma once

#include "panewidget.h"
#include "pe_typecontrol.h"

// Binds a PaneWidget to a QPointF property. Loading does not block the pad,
// so a changed point is written back once.
class PE_PaneWidget : public PE_TypeControl<PaneWidget>
{
    Q_OBJECT

public:
    PE_PaneWidget(PaneWidget *control, QObject *target, const char *propertyName, QObject *parent);

private slots:
    void slotPaneValueChanged(QPointF value);
    void slotPropertyChanged();
};
