/*
 * Builds the colour panel in code and keeps its parts in step. The colour square holds the panel's
 * current colour; the spin boxes and the hue strip write a new colour into it and then call
 * onColorChanged, which a pick in the square reaches directly. That slot copies the square's
 * colour to the spin boxes and the swatch and reports it. While values are copied between parts,
 * signals are blocked so that the updates do not trigger the slots again.
 */
#include "qcolorwidget.h"

#include "panelstyle.h"
#include "qcolorselectorbutton.h"
#include "qcolorsquare.h"
#include "qgradientslider.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>

QColorWidget::QColorWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Form>())
{
    // The form comes first, because setupConnections dereferences the widget pointers it fills in.
    setupForm();
    setupConnections();
}

// Destroying the form releases only its pointers; the widgets themselves are deleted by their Qt
// parents.
QColorWidget::~QColorWidget() = default;

void QColorWidget::setupForm()
{
    setObjectName(QStringLiteral("QColorWidget"));
    resize(330, 128);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMaximumSize(330, 128);

    auto *verticalLayout2 = new QVBoxLayout(this);
    verticalLayout2->setSpacing(0);
    verticalLayout2->setContentsMargins(0, 0, 0, 0);
    auto *verticalLayout = new QVBoxLayout;
    verticalLayout->setSpacing(12);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto *horizontalWidget = new QWidget(this);
    horizontalWidget->setObjectName(QStringLiteral("horizontalWidget"));
    horizontalWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    horizontalWidget->setMaximumHeight(48);
    auto *horizontalLayout = new QHBoxLayout(horizontalWidget);
    horizontalLayout->setSpacing(2);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    ui->colorDescLabel = new QLabel(tr("Color:"), horizontalWidget);
    ui->colorDescLabel->setObjectName(QStringLiteral("colorDescLabel"));
    horizontalLayout->addWidget(ui->colorDescLabel);
    ui->colorPreviewWidget = new QColorSelectorButton(horizontalWidget);
    ui->colorPreviewWidget->setObjectName(QStringLiteral("colorPreviewWidget"));
    ui->colorPreviewWidget->setFixedSize(12, 12);
    horizontalLayout->addWidget(ui->colorPreviewWidget);
    horizontalLayout->addItem(new QSpacerItem(4, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    // Adds one caption and spin box pair to the top row and returns the box. The label's object
    // name takes the first letter of the box's name, so rSpinBox is paired with rDescLabel. The
    // range matches the 8-bit channels of QColor.
    auto addChannel = [&](const QString &caption, const QString &name) {
        auto *label = new QLabel(caption, horizontalWidget);
        label->setObjectName(name.at(0) + QStringLiteral("DescLabel"));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        horizontalLayout->addWidget(label);
        auto *spinBox = new QSpinBox(horizontalWidget);
        spinBox->setObjectName(name);
        spinBox->setRange(0, 255);
        spinBox->setAlignment(Qt::AlignCenter);
        spinBox->setStyleSheet(PanelStyle::spinBoxSheet());
        horizontalLayout->addWidget(spinBox);
        return spinBox;
    };
    ui->rSpinBox = addChannel(tr("R:"), QStringLiteral("rSpinBox"));
    ui->gSpinBox = addChannel(tr("G:"), QStringLiteral("gSpinBox"));
    ui->bSpinBox = addChannel(tr("B:"), QStringLiteral("bSpinBox"));
    verticalLayout->addWidget(horizontalWidget);

    auto *horizontalLayout2 = new QHBoxLayout;
    horizontalLayout2->setSpacing(6);
    // The default top and bottom margins are kept; only the sides are cleared, to line up with the
    // row above.
    const QMargins margins = horizontalLayout2->contentsMargins();
    horizontalLayout2->setContentsMargins(0, margins.top(), 0, margins.bottom());
    ui->colorSquareWidget = new QColorSquare(this);
    ui->colorSquareWidget->setObjectName(QStringLiteral("colorSquareWidget"));
    horizontalLayout2->addWidget(ui->colorSquareWidget);
    ui->hueSlider = new QGradientSlider(this);
    ui->hueSlider->setObjectName(QStringLiteral("hueSlider"));
    ui->hueSlider->setOrientation(Qt::Vertical);
    ui->hueSlider->setMinimumWidth(24);
    horizontalLayout2->addWidget(ui->hueSlider);
    verticalLayout->addLayout(horizontalLayout2);

    verticalLayout2->addLayout(verticalLayout);
}

void QColorWidget::setupConnections()
{
    // These string-based connections are resolved at run time, so renaming a slot still compiles
    // but breaks the link.
    connect(ui->rSpinBox, SIGNAL(valueChanged(int)), this, SLOT(onRGBChanged()));
    connect(ui->gSpinBox, SIGNAL(valueChanged(int)), this, SLOT(onRGBChanged()));
    connect(ui->bSpinBox, SIGNAL(valueChanged(int)), this, SLOT(onRGBChanged()));
    connect(ui->hueSlider, SIGNAL(valueChanged(int)), this, SLOT(onHSVChanged()));

    ui->rSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    ui->gSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    ui->bSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);

    // Red at both ends; with the strip vertical the first colour is at the
    // top, where the slider's maximum (hue 359) sits.
    QList<QColor> hues { QColor(Qt::red) };
    // The hues fall by 60 per step to match the strip's direction: 300 lies a sixth of the way
    // down, where the slider value is about 299.
    for (int h : { 300, 240, 180, 120, 60, 0 })
        hues.append(QColor::fromHsv(h, 255, 255));
    ui->hueSlider->setColors(hues);
    ui->hueSlider->setMaximum(359);
    ui->hueSlider->setValue(0);

    // Listening to colorChanged instead would run onColorChanged an extra time whenever
    // onRGBChanged or onHSVChanged calls the square's setColor, which emits that signal.
    connect(ui->colorSquareWidget, SIGNAL(colorSelected(QColor)), this, SLOT(onColorChanged()));
}

// Covers the panel and all its descendant widgets. The flag is set outright and not counted, so a
// nested pair of calls would unblock everything at the inner end.
void QColorWidget::setAllSignalsBlocked(bool blocked)
{
    blockSignals(blocked);
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *child : children)
        child->blockSignals(blocked);
}

QColor QColorWidget::color() const
{
    return ui->colorSquareWidget->color();
}

void QColorWidget::setTitle(const QString &title)
{
    ui->colorDescLabel->setText(title);
    ui->colorDescLabel->setVisible(!title.isEmpty());
}

void QColorWidget::setColor(const QColor &color)
{
    setAllSignalsBlocked(true);
    // hue() is -1 for a grey; the slider bounds it to its minimum, 0.
    ui->hueSlider->setValue(color.hue());
    ui->colorSquareWidget->setColor(color);
    ui->colorPreviewWidget->setColor(color, true);
    ui->rSpinBox->setValue(color.red());
    ui->gSpinBox->setValue(color.green());
    ui->bSpinBox->setValue(color.blue());
    setAllSignalsBlocked(false);
}

void QColorWidget::onColorChanged()
{
    setAllSignalsBlocked(true);
    const QColor c = ui->colorSquareWidget->color();
    ui->rSpinBox->setValue(c.red());
    ui->gSpinBox->setValue(c.green());
    ui->bSpinBox->setValue(c.blue());
    ui->colorPreviewWidget->setColor(c, true);
    // The block has to end before the emit below, or the panel's own signal would be swallowed
    // too.
    setAllSignalsBlocked(false);
    emit colorChanged(c);
}

void QColorWidget::onRGBChanged()
{
    // The children may still emit when only the panel's signals were blocked from outside; in that
    // case the edit is not processed.
    if (signalsBlocked())
        return;
    const QColor c(ui->rSpinBox->value(), ui->gSpinBox->value(), ui->bSpinBox->value());
    ui->colorSquareWidget->setColor(c);
    onColorChanged();
}

void QColorWidget::onHSVChanged()
{
    if (signalsBlocked())
        return;
    const QColor current = ui->colorSquareWidget->color();
    // Only the hue is replaced. With a grey the saturation is 0, so moving the strip leaves the
    // visible colour as it was.
    const QColor c = QColor::fromHsv(ui->hueSlider->value(), current.hsvSaturation(), current.value(), 255);
    ui->colorSquareWidget->setColor(c);
    onColorChanged();
}
