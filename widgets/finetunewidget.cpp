/*
 * Builds six identical rows from a constant table and ties each row's box to its slider. The row
 * number is at once the FinetuneType, the index into the table and the index into m_rows, and it
 * goes out with valueChanged(). Whichever control the user moves updates its partner silently and
 * then reports, so an edit is not announced twice. Values loaded by an owner go through
 * setValue(), which can keep the whole change silent.
 */
#include "finetunewidget.h"

#include "panelstyle.h"
#include "qcontinuesslider.h"
#include "qnomousewheelspinbox.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QSpacerItem>

namespace {

// The fixed data of one row. The name serves only as a prefix for Qt object names, such as
// saturationSlider.
struct RowSpec
{
    const char *name;
    const char *caption;
    int minimum;
    int maximum;
    int defaultValue;
};

// The order must follow FinetuneType and the number of entries must equal RowCount, since the
// loops index this table and m_rows with the same number. Swapping two entries would give a row
// another row's caption, range and default.
constexpr RowSpec rowSpecs[] = {
    { "saturation", QT_TRANSLATE_NOOP("FinetuneWidget", "Saturation"), -100, 100, 0 },
    { "contrast", QT_TRANSLATE_NOOP("FinetuneWidget", "Contrast"), -100, 100, 0 },
    { "brightness", QT_TRANSLATE_NOOP("FinetuneWidget", "Brightness"), -100, 100, 0 },
    { "sharpness", QT_TRANSLATE_NOOP("FinetuneWidget", "Sharpness"), 0, 100, 0 },
    { "temperature", QT_TRANSLATE_NOOP("FinetuneWidget", "Temperature"), 2000, 12000, 5000 },
    { "tint", QT_TRANSLATE_NOOP("FinetuneWidget", "Tint"), -150, 150, 10 },
};

} // namespace

FinetuneWidget::FinetuneWidget(QWidget *parent)
    : QWidget(parent)
{
    setupForm();
    setupConnections();
}

FinetuneWidget::~FinetuneWidget() = default;

void FinetuneWidget::setupForm()
{
    setObjectName(QStringLiteral("FinetuneWidget"));
    resize(213, 306);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    const QMargins margins = verticalLayout->contentsMargins();
    verticalLayout->setContentsMargins(margins.left(), 0, margins.right(), 0);

    for (int t = 0; t < RowCount; ++t) {
        const RowSpec &spec = rowSpecs[t];
        Row &row = m_rows[t];
        auto *group = new QVBoxLayout;
        group->setSpacing(6);
        const QMargins groupMargins = group->contentsMargins();
        group->setContentsMargins(groupMargins.left(), 0, groupMargins.right(), groupMargins.bottom());

        auto *line = new QHBoxLayout;
        row.label = new QLabel(this);
        row.label->setObjectName(QStringLiteral("%1Label").arg(QLatin1String(spec.name)));
        row.label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The table holds untranslated text marked for the FinetuneWidget context, so the lookup
        // has to happen at run time with that same context.
        row.label->setText(QCoreApplication::translate("FinetuneWidget", spec.caption));
        line->addWidget(row.label);
        line->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

        row.spinBox = new QNoMouseWheelSpinbox(this);
        row.spinBox->setObjectName(QStringLiteral("%1SpinBox").arg(QLatin1String(spec.name)));
        row.spinBox->setAlignment(Qt::AlignCenter);
        row.spinBox->setRange(spec.minimum, spec.maximum);
        row.spinBox->setStyleSheet(PanelStyle::spinBoxSheet());
        // Five digits of kelvin need more room than the other rows' numbers.
        if (t != Temperature)
            row.spinBox->setFixedWidth(40);
        line->addWidget(row.spinBox);
        group->addLayout(line);

        row.slider = new QContinuesSlider(this);
        row.slider->setObjectName(QStringLiteral("%1Slider").arg(QLatin1String(spec.name)));
        row.slider->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        row.slider->setMinimumSize(0, 0);
        // The range must be set before the value. A Qt slider starts with a range of 0 to 99,
        // which would clamp the temperature default of 5000 to 99.
        row.slider->setRange(spec.minimum, spec.maximum);
        row.slider->setValue(spec.defaultValue, true);
        group->addWidget(row.slider);

        verticalLayout->addLayout(group);
    }
}

void FinetuneWidget::setupConnections()
{
    for (int t = 0; t < RowCount; ++t) {
        // Each handler captures its own copy of the type, because the loop variables are gone by
        // the time a signal arrives.
        const auto type = FinetuneType(t);
        Row &row = m_rows[t];
        row.spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
        connect(row.spinBox, &QSpinBox::valueChanged, this, [this, type](int v) {
            // The slider always shows the last value reported. Enter in a box
            // with keyboard tracking re-sends the value typing already
            // reported; each report re-renders the picture, so only a change
            // goes out.
            QContinuesSlider *slider = m_rows[type].slider;
            if (v == slider->value())
                return;
            // Moving the slider silently leaves the report to the next line. Typing 30 in a
            // saturation row that stands at 0 moves the slider to 30 and emits
            // valueChanged(Saturation, 30) once.
            slider->setValue(v, true);
            emit valueChanged(type, v);
        });
        connect(row.slider, &QAbstractSlider::valueChanged, this, [this, type](int v) {
            QSpinBox *spinBox = m_rows[type].spinBox;
            // Without the block, the box's handler would run in the middle of this one.
            spinBox->blockSignals(true);
            spinBox->setValue(v);
            spinBox->blockSignals(false);
            emit valueChanged(type, v);
        });
    }
    // The spin boxes start at the bottom of their ranges; loading the defaults
    // through the sliders brings the temperature and tint boxes along. The
    // signals this causes fire before any owner has connected.
    for (const FinetuneType type : { Temperature, Tint }) {
        const RowSpec &spec = rowSpecs[type];
        QContinuesSlider *slider = m_rows[type].slider;
        slider->blockSignals(true);
        slider->setMaximum(spec.maximum);
        slider->setMinimum(spec.minimum);
        slider->setValue(spec.defaultValue, false);
        slider->blockSignals(false);
    }
}

void FinetuneWidget::setValue(FinetuneWidget::FinetuneType type, int value, bool blockSignals)
{
    // A bad type stops a debug build here. In a release build the check below returns before
    // m_rows is indexed out of bounds, and nothing changes.
    Q_ASSERT(type >= 0 && type < RowCount);
    if (type < 0 || type >= RowCount)
        return;
    Row &row = m_rows[type];
    // With blockSignals false, a report from the slider runs its handler from setupConnections(),
    // and that handler emits valueChanged().
    row.slider->setValue(value, blockSignals);
    // The box stays silent whatever blockSignals says, so it cannot add a report of its own. It
    // clamps to the row's range: 20000 for Temperature shows as 12000.
    row.spinBox->blockSignals(true);
    row.spinBox->setValue(value);
    row.spinBox->blockSignals(false);
}

// Affects the sliders only; a value typed in a box is reported in either mode.
void FinetuneWidget::setSliderTracking(bool tracking)
{
    for (Row &row : m_rows)
        row.slider->tracking = tracking;
}

// Defaults come from the table, so temperature returns to 5000 and tint to 10, not to zero. An
// owner that shows the result must refresh it itself, as no signal tells it.
void FinetuneWidget::resetValues()
{
    for (int t = 0; t < RowCount; ++t)
        setValue(FinetuneType(t), rowSpecs[t].defaultValue, true);
}
