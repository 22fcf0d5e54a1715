/*
 * Builds the property panel of one canvas item. The constructor sets up the form, then stacks
 * titled sections in the scroll layout: the layer controls, the item's own extra sections, and the
 * shape controls. Buttons call the item's slots directly, while sliders, the perspective pane and
 * the colour swatch are handed to helper objects together with the name of the item property they
 * edit.
 */
#include "contentproperties.h"

#include "abstractcontent.h"
#include "framewidget.h"

#include "pe_colorselectionbutton.h"
#include "pe_doubleslider.h"
#include "pe_panewidget.h"
#include "qtoolboxwidget.h"

#include <QLocale>

namespace {

// The label beside a slider shows trunc(value x scale) of the item's
// property, following the slider while it moves and the item when the value
// changes elsewhere.
template <typename Read, typename Changed>
void showValue(QLabel *label, double scale, QDoubleSlider *slider, AbstractContent *content, Read read, Changed changed)
{
    // The cast cuts off the fraction: an opacity of 0.5 on the 255 scale is 127.5 and shows as
    // 127.
    auto show = [label, scale](double value) { label->setText(QLocale().toString(int(value * scale))); };
    // Fills the label at once, since neither signal has fired yet.
    show((content->*read)());
    QObject::connect(slider, qOverload<double>(&QDoubleSlider::valueChanged), label, show);
    // The value is read back through the getter, so the signal's own arguments do not matter. The
    // label is the context object of both connections, which therefore end when it is destroyed.
    QObject::connect(content, changed, label, [content, read, show] { show((content->*read)()); });
}

} // namespace

ContentProperties::ContentProperties(AbstractContent *content, const QString &title, QWidget *parent)
    : QWidget(parent)
{
    // Has to come first: it creates the widgets and the layout that everything below uses.
    setupUi(this);
    titleLabel->setText(title);
    addSection(AbstractContent::tr("Layer"), contentWidget);
    bindLayer(content);

    // A QMap iterates in key order, so these sections appear sorted by title, not in the order the
    // item added them.
    const QMap<QString, QWidget *> sections = content->extraPropertySections();
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        addSection(it.key(), it.value());

    bindShape(content);
}

void ContentProperties::addSection(const QString &title, QWidget *content)
{
    // Created without a parent; adding it to the layout hands it to the widget that the layout
    // manages.
    auto *section = new QToolBoxWidget(nullptr, false);
    section->setContent(title, content, true);
    scrollLayout->addWidget(section);
}

void ContentProperties::bindLayer(AbstractContent *content)
{
    connect(cFront, &QPushButton::clicked, content, &AbstractContent::slotStackFront);
    connect(cRaise, &QPushButton::clicked, content, &AbstractContent::slotStackRaise);
    connect(cLower, &QPushButton::clicked, content, &AbstractContent::slotStackLower);
    connect(cBack, &QPushButton::clicked, content, &AbstractContent::slotStackBack);

    // The opacity runs from 0 to 1 and is shown on a 0 to 255 scale.
    cOpacity->setRange(0, 1);
    showValue(opacityValueLabel, 255, cOpacity, content, &AbstractContent::contentOpacity,
        &AbstractContent::contentOpacityChanged);
    new PE_DoubleSlider(cOpacity, content, "contentOpacity", this);

    // The rectangle is given as corner and size, so both axes run from -70 to 70.
    cPerspWidget->setRange(QRectF(-70, -70, 140, 140));
    new PE_PaneWidget(cPerspWidget, content, "perspective", this);
    restoreButn->setFixedSize(16, 16);
    connect(restoreButn, &QPushButton::clicked, content, &AbstractContent::slotClearPerspective);

    // The popup's picks reach this swatch and, through its binding, the item.
    content->m_shadowColorButton = shadowColorButn;
    shadowColorButn->setFixedSize(16, 16);
    new PE_ColorSelectionButton(shadowColorButn, content, "shadowColor", this);
    // The swatch pointer is copied into the lambda, which therefore does not need this panel's
    // this pointer. With the item as context, the connection ends when the item is destroyed.
    connect(shadowColorButn, &ClickableLabel::clicked, content,
        [content, swatch = shadowColorButn] { content->toggleShadowColorPopup(swatch); });

    cShadowRadius->setRange(0, 50);
    // With a scale of 1 the label shows whole units: a radius of 7.9 reads 7.
    showValue(radiusValueLabel, 1, cShadowRadius, content, &AbstractContent::shadowRadius,
        &AbstractContent::shadowRadiusChanged);
    new PE_DoubleSlider(cShadowRadius, content, "shadowRadius", this);
}

void ContentProperties::bindShape(AbstractContent *content)
{
    auto *frames = new FrameWidget;
    addSection(AbstractContent::tr("Shape"), frames);

    // The widget's signal carries only the frame class, so the lambda supplies the second argument
    // that changeFrame takes.
    connect(frames, &FrameWidget::frameSelected, content,
        [content](uint frameClass) { emit content->changeFrame(frameClass, false); });
    connect(frames, &FrameWidget::shapeAlphaChanged, content, &AbstractContent::changeShapeAlpha);
    connect(frames, &FrameWidget::shapeMarginChanged, content, &AbstractContent::changeShapeMargin);
    connect(frames, &FrameWidget::shapeColorChanged, content, &AbstractContent::changeShapeColor);

    // Loads the item's current frame settings into the widget. The connections above already
    // exist, so a change signal sent by one of these setters would reach the item.
    frames->setFrameClass(uint(content->frameClass()));
    frames->setShapeMargin(content->frameMargin());
    frames->setShapeAlpha(content->frameAlpha());
    frames->setShapeColor(content->frameColor());
}
