#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QContinuesSlider;
class QLabel;
class QNoMouseWheelSpinbox;

// The panel that fine-tunes one picture: six adjustments, each edited by a
// spin box and a slider that always show the same value. The controls are
// the panel's only state; every user change leaves as one valueChanged.
class FinetuneWidget : public QWidget
{
    Q_OBJECT

public:
    // Owners connect by the qualified name in the signal's signature, so this
    // enumeration keeps its name and scope.
    enum FinetuneType {
        Saturation = 0,
        Contrast = 1,
        Brightness = 2,
        Sharpness = 3,
        Temperature = 4,
        Tint = 5,
    };

    explicit FinetuneWidget(QWidget *parent = nullptr);
    ~FinetuneWidget() override;

    // Loads one row; with blockSignals true nothing leaves the panel. Types
    // 0 to 5 only.
    void setValue(FinetuneWidget::FinetuneType type, int value, bool blockSignals);
    // Whether the six sliders report during a drag or only on release.
    void setSliderTracking(bool tracking);
    // The six defaults, silently.
    void resetValues();

signals:
    void valueChanged(FinetuneWidget::FinetuneType type, int value);

private:
    struct Row
    {
        QLabel *label = nullptr;
        QNoMouseWheelSpinbox *spinBox = nullptr;
        QContinuesSlider *slider = nullptr;
    };
    static constexpr int RowCount = 6;

    void setupForm();
    void setupConnections();

    std::array<Row, RowCount> m_rows;
};
