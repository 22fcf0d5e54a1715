/*
 * Builds the panel in code and keeps one border record in step with its controls. A control's
 * handler writes its own field into m_border and then emits the whole record, so the fields the
 * user did not touch travel along unchanged. Opacity has two controls, a box and a slider, and
 * each updates the other silently so that one edit gives one signal. Loading runs the other way:
 * setBorder() stores the record and fills the controls while their signals are blocked.
 */
#include "colorborderwidget.h"

#include "panelstyle.h"
#include "qcolorwidget.h"
#include "qcontinuesslider.h"
#include "qnomousewheelspinbox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QSpacerItem>

ColorBorderWidget::ColorBorderWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Form>())
{
    // Only the record gets these values. Nothing in the constructor copies them into the controls,
    // so the two agree only once setBorder() has run.
    m_border = CanvasBorder { 128, 25, QColor(Qt::red), false, false, false, false };
    // The form comes first because setupConnections() uses the pointers it stores in ui.
    setupForm();
    setupConnections();
}

// Frees the Form struct but not the controls it points to; those belong to the Qt parent tree and
// are deleted with it.
ColorBorderWidget::~ColorBorderWidget() = default;

void ColorBorderWidget::setupForm()
{
    setObjectName(QStringLiteral("ColorBorderWidget"));
    resize(180, 195);
    auto *horizontalLayout5 = new QHBoxLayout(this);
    horizontalLayout5->setSpacing(6);
    horizontalLayout5->setContentsMargins(18, 12, 18, 12);
    auto *borderWidget = new QWidget(this);
    borderWidget->setObjectName(QStringLiteral("borderWidget"));
    horizontalLayout5->addWidget(borderWidget);
    auto *verticalLayout3 = new QVBoxLayout(borderWidget);
    verticalLayout3->setContentsMargins(0, 0, 0, 0);

    auto checkBox = [borderWidget](const QString &text, const char *name) {
        auto *box = new QCheckBox(text, borderWidget);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    auto *edgeRow1 = new QHBoxLayout;
    ui->topChck = checkBox(tr("Top"), "topChck");
    ui->bottomChck = checkBox(tr("Bottom"), "bottomChck");
    edgeRow1->addWidget(ui->topChck);
    edgeRow1->addWidget(ui->bottomChck);
    verticalLayout3->addLayout(edgeRow1);
    auto *edgeRow2 = new QHBoxLayout;
    ui->leftChck = checkBox(tr("Left"), "leftChck");
    ui->rightChck = checkBox(tr("Right"), "rightChck");
    edgeRow2->addWidget(ui->leftChck);
    edgeRow2->addWidget(ui->rightChck);
    verticalLayout3->addLayout(edgeRow2);

    auto *colorRow = new QHBoxLayout;
    ui->colorWidget = new QColorWidget(borderWidget);
    ui->colorWidget->setObjectName(QStringLiteral("colorWidget"));
    colorRow->addWidget(ui->colorWidget);
    verticalLayout3->addLayout(colorRow);

    auto *verticalLayout12 = new QVBoxLayout;
    verticalLayout12->setSpacing(6);
    auto *opacityRow = new QHBoxLayout;
    auto *opacityLabel = new QLabel(tr("Opacity"), borderWidget);
    opacityLabel->setObjectName(QStringLiteral("label_10"));
    opacityLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    opacityRow->addWidget(opacityLabel);
    opacityRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui->borderOpacitySpinBox = new QNoMouseWheelSpinbox(borderWidget);
    ui->borderOpacitySpinBox->setObjectName(QStringLiteral("borderOpacitySpinBox"));
    ui->borderOpacitySpinBox->setFixedWidth(40);
    ui->borderOpacitySpinBox->setAlignment(Qt::AlignCenter);
    // Opacity is edited as an alpha value from 0 to 255, not as a percentage.
    ui->borderOpacitySpinBox->setRange(0, 255);
    ui->borderOpacitySpinBox->setStyleSheet(PanelStyle::spinBoxSheet());
    opacityRow->addWidget(ui->borderOpacitySpinBox);
    verticalLayout12->addLayout(opacityRow);

    ui->transparencySlider = new QContinuesSlider(borderWidget);
    ui->transparencySlider->setObjectName(QStringLiteral("transparencySlider"));
    ui->transparencySlider->setMaximum(255);
    verticalLayout12->addWidget(ui->transparencySlider);

    auto *widthRow = new QHBoxLayout;
    auto *widthLabel = new QLabel(tr("Width"), borderWidget);
    widthLabel->setObjectName(QStringLiteral("label_2"));
    widthRow->addWidget(widthLabel);
    widthRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui->borderWidthSpinBox = new QNoMouseWheelSpinbox(borderWidget);
    ui->borderWidthSpinBox->setObjectName(QStringLiteral("borderWidthSpinBox"));
    ui->borderWidthSpinBox->setFixedWidth(40);
    ui->borderWidthSpinBox->setAlignment(Qt::AlignCenter);
    // The box clamps what it is given: a record with width 5 shows as 20, while m_border keeps 5
    // until the user changes the width.
    ui->borderWidthSpinBox->setRange(20, 200);
    widthRow->addWidget(ui->borderWidthSpinBox);
    verticalLayout12->addLayout(widthRow);
    verticalLayout3->addLayout(verticalLayout12);
}

void ColorBorderWidget::setupConnections()
{
    // One handler serves all four boxes because the record's field is passed as a pointer to
    // member. The flag is captured by value, as the handler runs long after this function has
    // returned.
    auto edge = [this](QCheckBox *box, bool CanvasBorder::*flag) {
        connect(box, &QCheckBox::toggled, this, [this, flag](bool on) {
            m_border.*flag = on;
            emit borderChanged(m_border);
        });
    };
    edge(ui->topChck, &CanvasBorder::top);
    edge(ui->bottomChck, &CanvasBorder::bottom);
    edge(ui->leftChck, &CanvasBorder::left);
    edge(ui->rightChck, &CanvasBorder::right);

    connect(ui->borderOpacitySpinBox, &QSpinBox::valueChanged, this, [this](int v) {
        m_border.alpha = v;
        // The second argument keeps the slider quiet; otherwise its handler would run as well and
        // send the record twice.
        ui->transparencySlider->setValue(v, true);
        emit borderChanged(m_border);
    });
    connect(ui->transparencySlider, &QAbstractSlider::valueChanged, this, [this](int v) {
        m_border.alpha = v;
        // The box is blocked for the same reason in the other direction: moving the slider to 200
        // sets alpha to 200, shows 200 in the box and emits once.
        ui->borderOpacitySpinBox->blockSignals(true);
        ui->borderOpacitySpinBox->setValue(v);
        ui->borderOpacitySpinBox->blockSignals(false);
        emit borderChanged(m_border);
    });
    ui->borderOpacitySpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    connect(ui->borderWidthSpinBox, &QSpinBox::valueChanged, this, [this](int v) {
        m_border.width = v;
        emit borderChanged(m_border);
    });

    ui->colorWidget->setTitle(QString());
    ui->colorWidget->setMaximumWidth(200);
    // Only the colour field is replaced, so picking a new colour leaves the opacity in alpha as it
    // was.
    connect(ui->colorWidget, &QColorWidget::colorChanged, this, [this](QColor c) {
        m_border.color = c;
        emit borderChanged(m_border);
    });
}

// Reaches every descendant widget, including those inside the colour widget and the spin boxes,
// because findChildren() is recursive. The panel itself is not in the list. Unblocking is
// unconditional: a child that was blocked beforehand comes out unblocked.
void ColorBorderWidget::setChildrenSignalsBlocked(bool blocked)
{
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *child : children)
        child->blockSignals(blocked);
}

void ColorBorderWidget::setBorder(const CanvasBorder &border)
{
    m_border = border;
    setChildrenSignalsBlocked(true);
    ui->topChck->setChecked(border.top);
    ui->bottomChck->setChecked(border.bottom);
    ui->leftChck->setChecked(border.left);
    ui->rightChck->setChecked(border.right);
    ui->borderOpacitySpinBox->blockSignals(true);
    ui->borderOpacitySpinBox->setValue(border.alpha);
    // Signal blocking is a plain flag, not a counter, so this already lifts the block set above
    // for this box. Changing the box further down would emit borderChanged().
    ui->borderOpacitySpinBox->blockSignals(false);
    ui->transparencySlider->setValue(border.alpha, true);
    ui->borderWidthSpinBox->setValue(border.width);
    ui->colorWidget->setColor(border.color);
    setChildrenSignalsBlocked(false);
}
