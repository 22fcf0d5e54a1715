#pragma once

#include <QProxyStyle>

// Draws a menu's icons at 30 x 30: the mask templates are shapes, told apart
// only by their icons, which the usual small-icon size makes too small.
class IQMenuIconSizeStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Wraps the application's style.
    IQMenuIconSizeStyle();

    // PM_SmallIconSize is the icon size; every other metric is the common
    // style's own.
    int pixelMetric(
        PixelMetric metric, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;

private:
    int m_iconSize = 30;
};
