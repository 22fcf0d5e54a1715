/*
 * Overrides one style metric, the small icon size, and takes the rest directly from QCommonStyle.
 */
#include "iqmenuiconsizestyle.h"

IQMenuIconSizeStyle::IQMenuIconSizeStyle()
    : QProxyStyle()
{
}

int IQMenuIconSizeStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_SmallIconSize)
        return m_iconSize;
    return QCommonStyle::pixelMetric(metric, option, widget);
}
