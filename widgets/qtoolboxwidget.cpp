/*
 * Builds a collapsible section: a header button that shows or hides the body below it.
 * QToolBoxWidgetForm creates the widgets and connects the button by name, setupHeader places the
 * arrow and title in it, and setContent fills the body and chooses the first state. Later clicks
 * go through expand and collapse, which change the body's visibility, m_expanded and the arrow
 * together. showArrow reads m_expanded, so the flag must be updated before it is called.
 */
#include "qtoolboxwidget.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// The leading colon makes these Qt resource paths, so the pictures come from the resource system
// and not from disk.
const QString collapsedArrow = QStringLiteral(":/data/Icon_ret.png");
const QString expandedArrow = QStringLiteral(":/data/Icon_ex.png");
// Transparent and borderless, so the header's own colour shows through the button.
const QString clearButtonStyle = QStringLiteral("background-color:rgba(0,0,0,0);border:none");
const QString headerStyle = QStringLiteral("background-color:#303030");
} // namespace

// The section's form: a header row (the flat toggle button and the action
// widgets) above the collapsible body.
class QToolBoxWidgetForm
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *horizontalWidget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *closureButn = nullptr;
    QHBoxLayout *actionLayout = nullptr;
    QWidget *widgetContent = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QVBoxLayout *verticalLayoutContent = nullptr;

    void setupUi(QWidget *section)
    {
        if (section->objectName().isEmpty())
            section->setObjectName(QStringLiteral("QToolBoxWidget"));
        section->resize(421, 192);

        verticalLayout = new QVBoxLayout(section);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 1, 0);

        horizontalWidget = new QWidget(section);
        horizontalWidget->setObjectName(QStringLiteral("horizontalWidget"));
        horizontalWidget->setStyleSheet(headerStyle);
        horizontalLayout = new QHBoxLayout(horizontalWidget);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);

        closureButn = new QPushButton(horizontalWidget);
        closureButn->setObjectName(QStringLiteral("closureButn"));
        closureButn->setMinimumSize(0, 28);
        closureButn->setCheckable(false);
        closureButn->setFlat(true);
        closureButn->setStyleSheet(clearButtonStyle);
        // A push button may grow sideways, so the clickable area can take the width that the
        // action widgets leave over.
        horizontalLayout->addWidget(closureButn);

        actionLayout = new QHBoxLayout;
        actionLayout->setObjectName(QStringLiteral("actionLayout"));
        actionLayout->setSpacing(0);
        actionLayout->setContentsMargins(12, 0, 12, 0);
        // The action widgets sit beside the button, not inside it, so clicking one does not toggle
        // the section.
        horizontalLayout->addLayout(actionLayout);
        verticalLayout->addWidget(horizontalWidget);

        // The body is a widget and not just a layout, because one hide() or show() on it then
        // covers all its content.
        widgetContent = new QWidget(section);
        widgetContent->setObjectName(QStringLiteral("widgetContent"));
        verticalLayout_3 = new QVBoxLayout(widgetContent);
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        // A nested layout of its own lets setContent change the content margins without touching
        // the outer body layout.
        verticalLayoutContent = new QVBoxLayout;
        verticalLayoutContent->setObjectName(QStringLiteral("verticalLayoutContent"));
        verticalLayoutContent->setSpacing(6);
        verticalLayout_3->addLayout(verticalLayoutContent);
        verticalLayout->addWidget(widgetContent);

        // Matches the slot name on_closureButn_clicked to the object name set above, so it must
        // run after the button exists. Renaming either one breaks the toggle without a compile
        // error.
        QMetaObject::connectSlotsByName(section);
    }
};

QToolBoxWidget::QToolBoxWidget(QWidget *parent, bool indented)
    : QWidget(parent)
    , m_form(std::make_unique<QToolBoxWidgetForm>())
    , m_indented(indented)
{
    // setupUi must come first, as setupHeader puts its labels into the button created there.
    m_form->setupUi(this);
    setupHeader();
}

// Defined here, where QToolBoxWidgetForm is complete, because deleting the form needs the full
// type.
QToolBoxWidget::~QToolBoxWidget() = default;

QPixmap QToolBoxWidget::loadArrowPixmap(const QString &path) const
{
    QPixmap pixmap(path);
    const qreal ratio = devicePixelRatioF();
    // At a higher ratio the pixels are kept and drawn more densely: an 18 pixel picture at ratio 2
    // covers 9 logical pixels. Otherwise the picture is scaled to the 9 pixel width of the label.
    // The threshold just above 1 makes tiny rounding errors count as 1.
    if (ratio >= 1.001)
        pixmap.setDevicePixelRatio(ratio);
    else
        pixmap = pixmap.scaledToWidth(9, Qt::FastTransformation);
    return pixmap;
}

void QToolBoxWidget::setupHeader()
{
    // Both labels start without a parent; setting the layout on the button below makes it their
    // owner.
    m_arrowLabel = new QLabel;
    m_arrowLabel->setObjectName(QStringLiteral("arrowLabel"));
    m_arrowLabel->setFixedSize(9, 9);
    // This draws the arrow before setContent has chosen a state; setContent draws it again through
    // expand or collapse.
    showArrow();
    m_arrowLabel->setAlignment(Qt::AlignCenter);

    m_titleLabel = new QLabel;
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setMinimumHeight(14);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Arrow and title sit inside the flat button, so a click anywhere on
    // them toggles the section.
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // An indented section starts its arrow 8 pixels further in, at 10 instead of 2.
    layout->addSpacing(m_indented ? 10 : 2);
    layout->addWidget(m_arrowLabel);
    layout->addSpacing(2);
    layout->addWidget(m_titleLabel);
    m_form->closureButn->setLayout(layout);

    m_form->closureButn->setFlat(true);
    m_form->closureButn->setStyleSheet(clearButtonStyle);
    m_form->horizontalWidget->setStyleSheet(headerStyle);
}

void QToolBoxWidget::setContent(const QString &title, QWidget *content, bool expanded)
{
    m_titleLabel->setText(title);
    m_form->verticalLayoutContent->setContentsMargins(m_indented ? 6 : 0, 0, 0, 0);
    // Content is optional, and a further call adds below what is there instead of replacing it.
    // The layout gives the widget to the body, which then owns it.
    if (content)
        m_form->verticalLayoutContent->addWidget(content);
    if (expanded)
        expand();
    else
        collapse();
}

void QToolBoxWidget::addActionWidget(QWidget *widget)
{
    m_form->actionLayout->addWidget(widget);
}

void QToolBoxWidget::expand()
{
    m_form->widgetContent->show();
    // The state has its own flag because isVisible() on the body is also false while the section
    // or one of its ancestors is hidden.
    m_expanded = true;
    showArrow();
}

void QToolBoxWidget::collapse()
{
    // Hiding takes the body out of the layout's size calculation, so the section can shrink to its
    // header; the content widgets stay alive.
    m_form->widgetContent->hide();
    m_expanded = false;
    showArrow();
}

void QToolBoxWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The collapsed arrow depends on the layout direction, so it has to be redrawn when that
    // changes at run time.
    if (event->type() == QEvent::LayoutDirectionChange)
        showArrow();
}

void QToolBoxWidget::showArrow()
{
    if (m_expanded) {
        // The expanded picture serves both layout directions, so this branch returns before the
        // mirroring.
        m_arrowLabel->setPixmap(loadArrowPixmap(expandedArrow));
        return;
    }
    // A collapsed section points where its lines run: leftwards when they
    // read right to left.
    QPixmap arrow = loadArrowPixmap(collapsedArrow);
    if (isRightToLeft()) {
        // The ratio is read before the trip through QImage and set again afterwards, so the
        // mirrored arrow covers the same logical size as the plain one.
        const qreal ratio = arrow.devicePixelRatio();
        arrow = QPixmap::fromImage(arrow.toImage().mirrored(true, false));
        arrow.setDevicePixelRatio(ratio);
    }
    m_arrowLabel->setPixmap(arrow);
}

void QToolBoxWidget::on_closureButn_clicked()
{
    // Reached by the name match made in setupUi; the section's state flag decides the direction,
    // as the button itself is not checkable.
    if (m_expanded)
        collapse();
    else
        expand();
}
