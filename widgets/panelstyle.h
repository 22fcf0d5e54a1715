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

} // namespace PanelStyle
