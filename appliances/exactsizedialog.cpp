/*
 * Wraps a generated form and lends out its two spin boxes.
 */
#include "exactsizedialog.h"

#include "ui_exactsizedialog.h"

ExactSizeDialog::ExactSizeDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ExactSizeDialog>())
{
    m_ui->setupUi(this);
}

// Defaulted here because unique_ptr must see the complete form class.
ExactSizeDialog::~ExactSizeDialog() = default;

QSpinBox *ExactSizeDialog::widthSpinBox() const
{
    return m_ui->widthSpinBox;
}

QSpinBox *ExactSizeDialog::heightSpinBox() const
{
    return m_ui->heightSpinBox;
}
