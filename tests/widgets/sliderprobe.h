#pragma once

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

// The handle rectangle the style gives a slider, as its press handling sees it.
struct SliderProbe : QSlider
{
    static QRect handle(const QSlider *slider)
    {
        QStyleOptionSlider option;
        (slider->*(&SliderProbe::initStyleOption))(&option);
        return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    }
};
