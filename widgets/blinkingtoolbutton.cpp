#include "blinkingtoolbutton.h"

#include <QGuiApplication>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>

BlinkingToolButton::BlinkingToolButton(QWidget *parent)
    : QToolButton(parent)
    , m_buttonPalette(palette())
{
    m_attentionPixmap = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16, QIcon::Normal, QIcon::Off);
    connect(this, SIGNAL(clicked()), this, SLOT(clearAttenction()));
}

QColor BlinkingToolButton::backColor() const
{
    return m_buttonPalette.brush(QPalette::Current, QPalette::Button).color();
}

void BlinkingToolButton::setBackColor(const QColor &color)
{
    setRoleColor(QPalette::Button, color);
}

QColor BlinkingToolButton::textColor() const
{
    return m_buttonPalette.brush(QPalette::Current, QPalette::ButtonText).color();
}

void BlinkingToolButton::setTextColor(const QColor &color)
{
    setRoleColor(QPalette::ButtonText, color);
}

void BlinkingToolButton::setRoleColor(QPalette::ColorRole role, const QColor &color)
{
    if (m_buttonPalette.brush(QPalette::Current, role).color() == color)
        return;
    m_buttonPalette.setBrush(QPalette::All, role, QBrush(color));
    setPalette(m_buttonPalette);
    update();
}

void BlinkingToolButton::setAttentionOpacity(double opacity)
{
    if (opacity == m_attentionOpacity)
        return;
    m_attentionOpacity = opacity;
    update();
}

void BlinkingToolButton::animateTo(const QColor &back, const QColor &text, int msec)
{
    // Both colours run in one group, so they advance on the same tick and land
    // on their end values together; a new fade replaces one still running, so
    // two fades never pull the colours apart.
    if (m_fade)
        m_fade->stop();
    m_fade = new QParallelAnimationGroup(this);
    const QList<QPair<QByteArray, QColor>> targets { { "backColor", back }, { "textColor", text } };
    for (const auto &[property, colour] : targets) {
        auto *animation = new QPropertyAnimation(this, property, m_fade);
        animation->setEasingCurve(QEasingCurve::Linear);
        animation->setDuration(msec);
        animation->setEndValue(colour);
    }
    m_fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void BlinkingToolButton::drawAttenction()
{
    setAttentionOpacity(1.0);
    const QPalette app = QGuiApplication::palette();
    animateTo(app.color(QPalette::Current, QPalette::Highlight),
        app.color(QPalette::Current, QPalette::HighlightedText), 1000);
}

void BlinkingToolButton::clearAttenction()
{
    setAttentionOpacity(0.0);
    const QPalette app = QGuiApplication::palette();
    animateTo(app.color(QPalette::Current, QPalette::Button), app.color(QPalette::Current, QPalette::ButtonText), 200);
}

QSize BlinkingToolButton::sizeHint() const
{
    QSize hint = QToolButton::sizeHint();
    if (hint.width() >= 0 && hint.height() >= 0 && !m_attentionPixmap.isNull())
        hint.rwidth() += qRound(m_attentionPixmap.deviceIndependentSize().width());
    return hint;
}

void BlinkingToolButton::paintEvent(QPaintEvent *)
{
    // The size hint adds a column as wide as the icon on the right. The panel
    // spans the whole button; the label is centred in the part left of that
    // column, as in a plain tool button, so the icon never touches the text.
    const qreal iconWidth = m_attentionPixmap.isNull() ? 0 : m_attentionPixmap.deviceIndependentSize().width();
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);

    QStyleOptionToolButton panel = option;
    panel.text.clear();
    panel.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, panel);

    QStyleOptionToolButton label = option;
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    label.rect = rect().adjusted(frame, frame, -frame - qRound(iconWidth), -frame);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        label.rect.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
            style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.drawControl(QStyle::CE_ToolButtonLabel, label);

    if (m_attentionOpacity <= 0 || m_attentionPixmap.isNull())
        return;
    if (m_attentionOpacity < 1)
        painter.setOpacity(m_attentionOpacity);
    painter.drawPixmap(QPointF(width() - iconWidth, 0), m_attentionPixmap);
}
