/*
 * Shows one colour in a thin frame and repaints when setColor stores a different one.
 */
#include "qcolorselectorbutton.h"

#include <QPainter>

QColorSelectorButton::QColorSelectorButton(QWidget *parent)
    : ClickableLabel(parent)
{
}

void QColorSelectorButton::setColor(const QColor &color, bool block)
{
    if (block) {
        blockSignals(true);
        if (color != m_color) {
            m_color = color;
            update();
        }
        // Signals are switched back on outright, whatever their state was before the call.
        blockSignals(false);
        return;
    }
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged(color);
}

void QColorSelectorButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.5);
    painter.setPen(QColor(QStringLiteral("#a4a4a4")));
    // The half-pixel offset keeps the antialiased one-pixel frame sharp. On a 12 px swatch the
    // fill covers pixels 2 to 9, leaving a one-pixel gap inside the frame.
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    painter.fillRect(QRect(2, 2, width() - 4, height() - 4), m_color);
}
