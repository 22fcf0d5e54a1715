#pragma once

#include <QColor>
#include <QWidget>

#include <memory>

class QColorSelectorButton;
class QColorSquare;
class QGradientSlider;
class QLabel;
class QSpinBox;

// The colour chooser panel: an optional title, a preview swatch and red,
// green and blue spin boxes above a colour field (hue fixed) with a vertical
// hue strip beside it. All parts follow each other; each user action ends in
// exactly one colorChanged.
class QColorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QColorWidget(QWidget *parent = nullptr);
    ~QColorWidget() override;

    QColor color() const;
    // An empty title hides the title label.
    void setTitle(const QString &title);
    // Loads every part; nothing leaves the panel.
    void setColor(const QColor &color);

signals:
    void colorChanged(QColor color);

public slots:
    void onRGBChanged();
    void onHSVChanged();
    void onColorChanged();

private:
    struct Form
    {
        QLabel *colorDescLabel = nullptr;
        QColorSelectorButton *colorPreviewWidget = nullptr;
        QSpinBox *rSpinBox = nullptr;
        QSpinBox *gSpinBox = nullptr;
        QSpinBox *bSpinBox = nullptr;
        QColorSquare *colorSquareWidget = nullptr;
        QGradientSlider *hueSlider = nullptr;
    };

    void setupForm();
    void setupConnections();
    void setAllSignalsBlocked(bool blocked);

    std::unique_ptr<Form> ui;
};
