#pragma once

#include <QDialog>

#include <memory>

class QSpinBox;

namespace Ui {
class ExactSizeDialog;
}

// Asks for an exact canvas size in pixels, each side between 400 and 20000.
// The caller presets and reads the two spin boxes itself; the dialog changes
// nothing on its own.
class ExactSizeDialog : public QDialog
{
public:
    explicit ExactSizeDialog(QWidget *parent = nullptr);
    ~ExactSizeDialog() override;

    QSpinBox *widthSpinBox() const;
    QSpinBox *heightSpinBox() const;

private:
    std::unique_ptr<Ui::ExactSizeDialog> m_ui;
};
