// Draws the images of the dark style sheet: check boxes, radio buttons, arrows
// of spin boxes, combo boxes and calendars, and tree branches.
//
//   zt_qssart OUTPUT_FOLDER
//
// Each image is written at its size in the sheet and as "@2x" at twice that,
// which Qt picks on high-density screens.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

// Renders small widget images from a table in main, where each row binds one of four shape
// functions to fixed arguments such as colour, state or angle. For each row and each scale, main
// makes a transparent image with its own painter, scales that painter and calls the row's
// function, so the shapes are described once in logical units. The colours below are shared by the
// shape functions and the table, with the dim ones standing for disabled controls. The first image
// that cannot be saved ends the run.
const QColor accent(0x43, 0x9c, 0xf3);
const QColor frame(0xa4, 0xa4, 0xa4);
const QColor field(0x44, 0x44, 0x44);
const QColor text(0xdc, 0xdc, 0xdc);
const QColor dimFrame(0x66, 0x66, 0x66);
const QColor dimField(0x2e, 0x2e, 0x2e);
const QColor dimText(0x80, 0x80, 0x80);

using Drawing = std::function<void(QPainter &, double side)>;

void checkBox(QPainter &p, double s, bool enabled, int state) // 0 off, 1 on, 2 partial
{
    // The further half unit taken off below puts the one-unit outline on whole pixels. With s = 15
    // the outline's middle runs from 1.5 to 13.5, so the stroke fills 1 to 2 and 13 to 14 and
    // stays sharp at both scales.
    const QRectF box(1, 1, s - 2, s - 2);
    p.setPen(QPen(enabled ? frame : dimFrame, 1));
    p.setBrush(state == 0 ? (enabled ? field : dimField) : (enabled ? accent : dimFrame));
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p.setPen(QPen(enabled ? Qt::white : dimText, s / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (state == 1) {
        QPainterPath tick;
        tick.moveTo(s * 0.26, s * 0.52);
        tick.lineTo(s * 0.43, s * 0.70);
        tick.lineTo(s * 0.75, s * 0.32);
        p.drawPath(tick);
    } else if (state == 2) {
        p.drawLine(QPointF(s * 0.3, s * 0.5), QPointF(s * 0.7, s * 0.5));
    }
}

// The circle is inset by 1.5 for the same reason as the check box outline. The dot's radius
// follows the side: 3.3 for a side of 15.
void radioButton(QPainter &p, double s, bool enabled, bool checked)
{
    p.setPen(QPen(enabled ? frame : dimFrame, 1));
    p.setBrush(enabled ? field : dimField);
    p.drawEllipse(QRectF(1.5, 1.5, s - 3, s - 3));
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(enabled ? accent : dimFrame);
        p.drawEllipse(QPointF(s / 2, s / 2), s * 0.22, s * 0.22);
    }
}

// A solid triangle pointing up (angle 0), right (90), down (180) or left (270).
void arrow(QPainter &p, double s, const QColor &colour, int angle)
{
    // The origin moves to the middle so that the rotation turns the shape in place. The transform
    // is not restored, so each call needs a painter of its own, as main provides.
    p.translate(s / 2, s / 2);
    p.rotate(angle);
    QPolygonF triangle;
    // Y grows downwards, so the negative y is the tip. With s = 10 and angle 0 the tip lands at
    // (5, 2.2) and the base runs from 1.2 to 8.8 at y = 7.2.
    triangle << QPointF(0, -s * 0.28) << QPointF(s * 0.38, s * 0.22) << QPointF(-s * 0.38, s * 0.22);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(triangle);
}

// An open chevron, for the tree branches and the calendar's month buttons.
void chevron(QPainter &p, double s, const QColor &colour, int angle)
{
    p.translate(s / 2, s / 2);
    p.rotate(angle);
    p.setPen(QPen(colour, s / 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    // The tip lies on the positive x side, so angle 0 points right, 90 down and 180 left, unlike
    // arrow, where 0 points up.
    path.moveTo(-s * 0.18, -s * 0.32);
    path.lineTo(s * 0.16, 0);
    path.lineTo(-s * 0.18, s * 0.32);
    p.drawPath(path);
}

struct Art
{
    // Used as the file name without its ending.
    const char *name;
    // The side in logical pixels, before the scale is applied.
    int size;
    Drawing draw;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());

    const Art art[] = {
        { "checkbox_unchecked", 15, [](QPainter &p, double s) { checkBox(p, s, true, 0); } },
        { "checkbox_checked", 15, [](QPainter &p, double s) { checkBox(p, s, true, 1); } },
        { "checkbox_parcial", 15, [](QPainter &p, double s) { checkBox(p, s, true, 2); } },
        { "checkbox_unchecked_disable", 15, [](QPainter &p, double s) { checkBox(p, s, false, 0); } },
        { "checkbox_checked_disable", 15, [](QPainter &p, double s) { checkBox(p, s, false, 1); } },
        { "checkbox_parcial_disable", 15, [](QPainter &p, double s) { checkBox(p, s, false, 2); } },
        { "radiobutton_unchecked", 15, [](QPainter &p, double s) { radioButton(p, s, true, false); } },
        { "radiobutton_checked", 15, [](QPainter &p, double s) { radioButton(p, s, true, true); } },
        { "radiobutton_unchecked_disable", 15, [](QPainter &p, double s) { radioButton(p, s, false, false); } },
        { "radiobutton_checked_disable", 15, [](QPainter &p, double s) { radioButton(p, s, false, true); } },
        { "add_top", 10, [](QPainter &p, double s) { arrow(p, s, text, 0); } },
        { "add_bottom", 10, [](QPainter &p, double s) { arrow(p, s, text, 180); } },
        { "add_top_grey", 10, [](QPainter &p, double s) { arrow(p, s, dimText, 0); } },
        { "add_bottom_grey", 10, [](QPainter &p, double s) { arrow(p, s, dimText, 180); } },
        { "branch_open", 10, [](QPainter &p, double s) { chevron(p, s, text, 0); } },
        { "branch_close", 10, [](QPainter &p, double s) { chevron(p, s, text, 90); } },
        { "calendar_prevmonth", 16, [](QPainter &p, double s) { chevron(p, s, text, 180); } },
        { "calendar_nextmonth", 16, [](QPainter &p, double s) { chevron(p, s, text, 0); } },
    };
    for (const Art &a : art) {
        // A 15 pixel entry gives a 15 x 15 file and a 30 x 30 one.
        for (int scale : { 1, 2 }) {
            const int side = a.size * scale;
            QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // The scaling happens here, so the drawing gets a.size and not side; passing side as
            // well would double the shape twice.
            painter.scale(scale, scale);
            a.draw(painter, a.size);
            painter.end();
            const QString name
                = QString::fromLatin1(a.name) + (scale == 2 ? QLatin1String("@2x.png") : QLatin1String(".png"));
            // Files saved before a failure stay in the folder.
            if (!image.save(folder.filePath(name), "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(name)));
                return 1;
            }
        }
    }
    return 0;
}
