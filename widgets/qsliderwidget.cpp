/*
 * Keeps a spin box and a slider on the same integer and reports edits under one property name. A
 * change in either control enters its slot, which copies the value to the other control and then
 * emits the widget's own signal. Signals are blocked around these copies and while values or
 * ranges are loaded, to limit the controls answering each other. setupForm must run before
 * initControls, which adjusts the controls it creates.
 */
#include "qsliderwidget.h"

#include "panelstyle.h"
#include "qcontinuesslider.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>

QSliderWidget::QSliderWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Form>())
{
    setupForm();
    initControls();
}

QSliderWidget::~QSliderWidget() = default;

void QSliderWidget::setupForm()
{
    setObjectName(QStringLiteral("QSliderWidget"));
    resize(345, 134);
    ui->verticalLayout = new QVBoxLayout(this);
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
    ui->horizontalLayout = new QHBoxLayout;
    ui->valueDescLabel = new QLabel(this);
    ui->valueDescLabel->setObjectName(QStringLiteral("valueDescLabel"));
    ui->valueDescLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui->horizontalLayout->addWidget(ui->valueDescLabel);
    // The expanding spacer takes the spare width, which keeps the label at one end and the spin
    // box at the other.
    ui->horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui->valueSpinBox = new QSpinBox(this);
    ui->valueSpinBox->setObjectName(QStringLiteral("valueSpinBox"));
    ui->valueSpinBox->setAlignment(Qt::AlignCenter);
    ui->valueSpinBox->setMaximum(100);
    ui->valueSpinBox->setStyleSheet(PanelStyle::spinBoxSheet());
    ui->horizontalLayout->addWidget(ui->valueSpinBox);
    ui->verticalLayout->addLayout(ui->horizontalLayout);
    ui->valueSlider = new QContinuesSlider(this);
    ui->valueSlider->setObjectName(QStringLiteral("valueSlider"));
    ui->valueSlider->setMaximum(100);
    ui->verticalLayout->addWidget(ui->valueSlider);

    // The slots are connected explicitly; a connectSlotsByName call added here would connect them
    // by name a second time.
    connect(ui->valueSlider, &QAbstractSlider::valueChanged, this, &QSliderWidget::on_valueSlider_valueChanged);
    connect(ui->valueSlider, &QContinuesSlider::valueChanging, this, &QSliderWidget::on_valueSlider_valueChanging);
    connect(ui->valueSpinBox, &QSpinBox::valueChanged, this, &QSliderWidget::on_valueSpinBox_valueChanged);
}

void QSliderWidget::initControls()
{
    // With both steps at 0, QSlider's single-step and page-step actions add nothing to the value.
    ui->valueSlider->setSingleStep(0);
    ui->valueSlider->setPageStep(0);
    ui->valueSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // A typed number is reported on Enter or focus loss, not per keystroke.
    ui->valueSpinBox->setKeyboardTracking(false);
    ui->valueSlider->tracking = true;
}

void QSliderWidget::setDescription(const QString &text)
{
    ui->valueDescLabel->setText(text);
}

void QSliderWidget::setAllSignalsBlocked(bool blocked)
{
    // The widget itself is blocked too, so if a child's report still reaches one of the slots, the
    // signal that slot emits is dropped. The search is recursive and includes the spin box's inner
    // line edit.
    blockSignals(blocked);
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *child : children)
        child->blockSignals(blocked);
}

void QSliderWidget::setValue(int value)
{
    // Set the range first: QSpinBox clamps to its current limits, so with the initial maximum of
    // 100 a value of 150 would show as 100.
    setAllSignalsBlocked(true);
    ui->valueSpinBox->setValue(value);
    ui->valueSlider->setValue(value, true);
    setAllSignalsBlocked(false);
}

void QSliderWidget::setRange(int min, int max)
{
    // New limits can move the current value, as when a minimum of 10 turns 0 into 10; the block
    // keeps that adjustment from being reported as an edit.
    setAllSignalsBlocked(true);
    ui->valueSlider->setMinimum(min);
    ui->valueSlider->setMaximum(max);
    ui->valueSpinBox->setMinimum(min);
    ui->valueSpinBox->setMaximum(max);
    setAllSignalsBlocked(false);
}

void QSliderWidget::on_valueSlider_valueChanged(int value)
{
    // Without the blocker the copied value would return through on_valueSpinBox_valueChanged and
    // be emitted once more.
    const QSignalBlocker blocker(ui->valueSpinBox);
    ui->valueSpinBox->setValue(value);
    emit propertyValueChanged(propertyName, value);
}

void QSliderWidget::on_valueSlider_valueChanging(int value)
{
    const QSignalBlocker blocker(ui->valueSpinBox);
    ui->valueSpinBox->setValue(value);
    // The separate signal lets listeners treat the slider's valueChanging reports differently from
    // its valueChanged ones.
    emit propertyValueChanging(propertyName, value);
}

void QSliderWidget::on_valueSpinBox_valueChanged(int arg1)
{
    // QContinuesSlider::setValue reports even while the slider is blocked, so
    // the slider's handler above runs too and listeners hear this value twice.
    ui->valueSlider->blockSignals(true);
    ui->valueSlider->setValue(arg1, false);
    ui->valueSlider->blockSignals(false);
    emit propertyValueChanged(propertyName, arg1);
}
