#pragma once

#include <QString>

namespace PanelStyle {

// Side-panel spin boxes: a thin dark frame, a compact height and no step
// buttons, so a number reads like a field beside its slider.
inline QString spinBoxSheet()
{
    return QStringLiteral("QSpinBox\n{\n\tborder:1px solid #242424;\nheight:14\n\n}\n \n"
                          "QSpinBox::up-button,QSpinBox::down-button\n{\n\twidth:0px;\n}\n");
}

// The tool buttons of a mode's top bar: dark, outlined, rounded, with a
// lighter fill on hover and grey text while disabled.
inline QString topBarButtonSheet()
{
    return QStringLiteral(
        "QToolButton { background-color:#222222; color:white; border:1px solid #444444; border-radius:4px;}"
        "QToolButton:hover {background-color:#333333; border:1px solid #444444; border-radius:4px;}"
        "QToolButton:disabled {background-color:#222222; color:#646464;border:1px solid #444444; "
        "border-radius:4px;}");
}

} // namespace PanelStyle
