#pragma once

#include "canvasborder.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QColorWidget;
class QContinuesSlider;
class QNoMouseWheelSpinbox;

// Edits a canvas border record: the four edges, strip width, colour and the
// colour's opacity. Every user edit sends the whole record; the owner hands
// it to the canvas. The panel itself never talks to the canvas.
class ColorBorderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ColorBorderWidget(QWidget *parent = nullptr);
    ~ColorBorderWidget() override;

    // Stores the record and loads every control; nothing is emitted. Owners
    // call it before the panel is shown.
    void setBorder(const CanvasBorder &border);
    CanvasBorder border() const { return m_border; }

signals:
    void borderChanged(CanvasBorder border);

private:
    struct Form
    {
        QCheckBox *topChck = nullptr;
        QCheckBox *bottomChck = nullptr;
        QCheckBox *leftChck = nullptr;
        QCheckBox *rightChck = nullptr;
        QColorWidget *colorWidget = nullptr;
        QNoMouseWheelSpinbox *borderOpacitySpinBox = nullptr;
        QContinuesSlider *transparencySlider = nullptr;
        QNoMouseWheelSpinbox *borderWidthSpinBox = nullptr;
    };

    void setupForm();
    void setupConnections();
    void setChildrenSignalsBlocked(bool blocked);

    std::unique_ptr<Form> ui;
    CanvasBorder m_border;
};
