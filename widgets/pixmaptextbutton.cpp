/*
 * Paints a left-aligned icon at half its pixel size with a white label beside it, replacing the
 * centred painting of the base class. It reuses the base background, with hover shown on a
 * disabled button too, and gets the label position from textLeft.
 */
#include "pixmaptextbutton.h"

#include <QPainter>

PixmapTextButton::PixmapTextButton(QWidget *parent)
    : PixmapButton(parent)
{
}

int PixmapTextButton::textLeft(const QSize &pixmapSize, int buttonHeight)
{
    if (pixmapSize.isEmpty())
        return 10;
    const int pw = pixmapSize.width();
    const int ph = pixmapSize.height();
    // The test on buttonHeight prevents a division by zero. A 64x64 icon on a 32 px button gives 2
    // rows and a text start of 64 / 2 + 22 = 54, the same as the fallback below.
    const int rows = buttonHeight > 0 ? ph / buttonHeight : 0;
    if (rows > 0)
        return pw / rows + 22;
    // An icon shorter than the button: keep the gap the double-height icons
    // get, 12 px after the icon drawn at half its size from x 10.
    return 10 + pw / 2 + 12;
}

void PixmapTextButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBackground(painter, true);

    const int h = height();
    const QPixmap icon = pixmap();
    if (!icon.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const int pw = icon.width();
        const int ph = icon.height();
        // The explicit target rectangle fixes the drawn size whatever device pixel ratio the
        // pixmap carries.
        painter.drawPixmap(QRect(10, h / 2 - ph / 4, pw / 2, ph / 2), icon);
    }

    const QString label = text();
    if (!label.isEmpty()) {
        const int x0 = textLeft(icon.isNull() ? QSize() : icon.size(), h);
        const QRect bounds = fontMetrics().boundingRect(label);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::white);
        painter.drawText(QRect(x0, (h - bounds.height()) / 2, bounds.width(), bounds.height()),
            Qt::AlignLeft | Qt::AlignVCenter, label);
    }
}
