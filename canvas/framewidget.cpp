/*
 * Lets the user pick a frame class and its colour, opacity and margin, and reports each choice by
 * signal. The buttons come from the catalogue and carry the class id as their group id, so a
 * toggle maps straight to a class. A user's toggle runs through buttonToggled(), which also shows
 * the class's default style, while setFrameClass() checks a button with the group silenced. The
 * colour popup is created on first use and kept.
 */
#include "framewidget.h"

#include "ui_framewidget.h"

#include "frame.h"
#include "framecatalog.h"

#include "pixmapbutton.h"
#include "qpopupcolorwidget.h"

#include <QButtonGroup>
#include <QCursor>
#include <QLocale>
#include <QPainter>

namespace {

constexpr int previewSize = 96;
constexpr int buttonSize = 56;
constexpr int buttonsPerRow = 3;

QPixmap previewOf(uint frameClass)
{
    // The frame lives only as long as its preview is painted; class 0 yields null and falls
    // through to the cross.
    const std::unique_ptr<Frame> frame(FrameCatalog::createFrame(frameClass));
    if (frame)
        return frame->previewPixmap(previewSize, previewSize);

    // "No Shape": a light-grey cross.
    QPixmap cross(previewSize, previewSize);
    // A new pixmap's content is undefined until it is filled.
    cross.fill(Qt::transparent);
    QPainter painter(&cross);
    painter.setPen(QPen(Qt::lightGray, 2));
    painter.drawLine(20, 20, 77, 77);
    painter.drawLine(20, 77, 77, 20);
    return cross;
}

} // namespace

FrameWidget::FrameWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::FrameWidget>())
{
    ui->setupUi(this);
    setupFrameButtons();
}

FrameWidget::~FrameWidget() = default;

void FrameWidget::setupFrameButtons()
{
    ui->gridLayout->setSpacing(2);
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);

    const QList<uint> classes = FrameCatalog::offeredClasses();
    for (int n = 0; n < classes.size(); ++n) {
        const uint frameClass = classes.at(n);
        auto *button = new PixmapButton(this);
        button->setCheckable(true);
        button->setFixedSize(buttonSize, buttonSize);
        button->setPixmap(previewOf(frameClass));
        if (frameClass == 0)
            button->setToolTip(tr("No Shape"));
        // Fills the grid row by row: the fifth button, n = 4, lands in row 1, column 1.
        ui->gridLayout->addWidget(button, n / buttonsPerRow, n % buttonsPerRow);
        m_buttonGroup->addButton(button, int(frameClass));
    }
    connect(m_buttonGroup, &QButtonGroup::idToggled, this, &FrameWidget::buttonToggled);

    ui->marginSlider->setRange(0, 15);
    ui->alphaSlider->setRange(0, 255);
    ui->frameColorButn->setFixedSize(16, 16);
    connect(ui->frameColorButn, &ClickableLabel::clicked, this, &FrameWidget::toggleColorPopup);
}

void FrameWidget::setFrameClass(uint frameClass)
{
    QAbstractButton *button = m_buttonGroup->button(int(frameClass));
    if (!button)
        return;
    // Silences idToggled, so loading a class does not come back as the user's choice. The group
    // still unchecks the previous button, but buttonToggled() does not run, so the style controls
    // are updated here.
    m_buttonGroup->blockSignals(true);
    button->setChecked(true);
    m_buttonGroup->blockSignals(false);
    setStyleControlsEnabled(frameClass != 0);
}

void FrameWidget::setShapeColor(const QColor &color)
{
    ui->frameColorButn->setColor(color, true);
}

void FrameWidget::setShapeAlpha(int alpha)
{
    ui->alphaSlider->setValue(alpha, true);
    // Set directly, so the label is right whether or not the slider reports the change.
    ui->opacityValueLabel->setText(QLocale().toString(alpha));
}

void FrameWidget::setShapeMargin(int margin)
{
    ui->marginSlider->setValue(margin, true);
    ui->marginValueLabel->setText(QLocale().toString(margin));
}

void FrameWidget::buttonToggled(int id, bool checked)
{
    // Switching from class 1 to 5 toggles both buttons, 1 off and 5 on; only the one switched on
    // is a choice.
    if (!checked)
        return;
    emit frameSelected(uint(id));

    // The class's own style is shown but not sent: a class change is one
    // request, and the canvas creates the frame with that style anyway.
    const FrameStyle style = FrameCatalog::defaultStyle(uint(id));
    setShapeAlpha(style.alpha);
    setShapeMargin(style.margin);
    // Only the first gradient colour has a control; for the heart the darker second one is not
    // shown.
    setShapeColor(style.color1);
    setStyleControlsEnabled(id != 0);
}

void FrameWidget::on_alphaSlider_valueChanged(int value)
{
    ui->opacityValueLabel->setText(QLocale().toString(value));
    emit shapeAlphaChanged(value);
}

void FrameWidget::on_marginSlider_valueChanged(int value)
{
    ui->marginValueLabel->setText(QLocale().toString(value));
    emit shapeMarginChanged(value);
}

void FrameWidget::setStyleControlsEnabled(bool enabled)
{
    ui->frameColorButn->setEnabled(enabled);
    ui->marginSlider->setEnabled(enabled);
    ui->alphaSlider->setEnabled(enabled);
}

void FrameWidget::toggleColorPopup()
{
    if (!m_colorPopup) {
        // A child of this widget, so it goes with the panel; it still opens
        // as a popup window of its own.
        m_colorPopup = new QPopupColorWidget(this);
        // Connected once, together with the creation, so reopening the popup does not report a
        // colour twice.
        connect(m_colorPopup, &QPopupColorWidget::colorChanged, this, [this](QColor color) {
            ui->frameColorButn->setColor(color, false);
            emit shapeColorChanged(color);
        });
    }
    // Loading the current colour into the popup must not be reported as a newly picked one.
    m_colorPopup->blockSignals(true);
    m_colorPopup->setColor(ui->frameColorButn->color());
    m_colorPopup->blockSignals(false);
    if (m_colorPopup->isVisible())
        m_colorPopup->hide();
    else
        m_colorPopup->showAt(QCursor::pos());
}
