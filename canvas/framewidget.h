#pragma once

#include <QColor>
#include <QWidget>

#include <memory>

class QButtonGroup;
class QPopupColorWidget;

namespace Ui {
class FrameWidget;
}

// The "Shape" section of an item's panel: one checkable preview button per
// frame class and the frame's colour, opacity and margin. It reports the
// user's choices and is loaded through setters that never echo back.
class FrameWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FrameWidget(QWidget *parent = nullptr);
    ~FrameWidget() override;

    // Checks the class's button silently; an id without a button changes
    // nothing. The style controls are enabled for every class but 0.
    void setFrameClass(uint frameClass);
    void setShapeColor(const QColor &color);
    void setShapeAlpha(int alpha);
    void setShapeMargin(int margin);

signals:
    void frameSelected(uint frameClass);
    void shapeColorChanged(QColor color);
    void shapeAlphaChanged(int alpha);
    void shapeMarginChanged(int margin);

private slots:
    void buttonToggled(int id, bool checked);
    void on_alphaSlider_valueChanged(int value);
    void on_marginSlider_valueChanged(int value);

private:
    void setupFrameButtons();
    void setStyleControlsEnabled(bool enabled);
    void toggleColorPopup();

    std::unique_ptr<Ui::FrameWidget> ui;
    QButtonGroup *m_buttonGroup = nullptr;
    QPopupColorWidget *m_colorPopup = nullptr;
};
