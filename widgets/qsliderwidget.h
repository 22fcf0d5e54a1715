#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QContinuesSlider;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;

// A labelled row of a spin box over a slider that edit one integer. Both
// signals carry propertyName, so one handler can serve several rows.
class QSliderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QSliderWidget(QWidget *parent = nullptr);
    ~QSliderWidget() override;

    void setDescription(const QString &text);
    // Both load the controls with the signals of the widget and every child
    // blocked, so loading never reaches the owner.
    void setValue(int value);
    void setRange(int min, int max);

    QString propertyName;

signals:
    void propertyValueChanged(QString propertyName, int value);
    void propertyValueChanging(QString propertyName, int value);

private slots:
    void on_valueSlider_valueChanged(int value);
    void on_valueSlider_valueChanging(int value);
    void on_valueSpinBox_valueChanged(int arg1);

private:
    struct Form
    {
        QVBoxLayout *verticalLayout = nullptr;
        QHBoxLayout *horizontalLayout = nullptr;
        QLabel *valueDescLabel = nullptr;
        QSpinBox *valueSpinBox = nullptr;
        QContinuesSlider *valueSlider = nullptr;
    };

    void setupForm();
    void initControls();
    void setAllSignalsBlocked(bool blocked);

    std::unique_ptr<Form> ui;
};
