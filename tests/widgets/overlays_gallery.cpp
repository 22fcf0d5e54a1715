// A gallery of the overlays, buttons and dialogs of the widget kit under the
// application's style sheet, for looking at them under a virtual display.
// Never shipped.

#include "aboutbox.h"
#include "applicationstylesheet.h"
#include "blinkingtoolbutton.h"
#include "ccolorpickeritem.h"
#include "checkboxwordwrap.h"
#include "floatingwidgetcontainer.h"
#include "pixmapbutton.h"
#include "pixmaptextbutton.h"
#include "qhistogramwidget.h"
#include "qtoast.h"
#include "qtoolboxwidget.h"
#include "qwaitingdialog.h"
#include "richtexteditordialog.h"
#include "trianglepopupwidget.h"
#include "zoomindicatorholder.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

namespace {

// Builds a row without a parent, so it has to be handed to something that takes it; here that is
// the setContent call of the first section. The buttons belong to the row and go with it.
QWidget *formatButtons()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(12);
    const char *icons[] = { ":/data/textbold.png", ":/data/textitalic.png", ":/data/textunder.png" };
    for (int i = 0; i < 3; ++i) {
        auto *button = new PixmapButton(row);
        button->setPixmap(QPixmap(QString::fromLatin1(icons[i])));
        button->setCheckable(true);
        // One row shows three looks side by side: the first button starts checked, the second is
        // plain and the third fades while inactive.
        button->setChecked(i == 0);
        button->setFadeInactive(i == 2);
        layout->addWidget(button);
    }
    layout->addStretch();
    return row;
}

// The histogram and the canvas both draw from this one picture, so what they show belongs
// together.
QImage sampleImage()
{
    QImage image(320, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    // The gradient runs from corner to corner in opaque colours and fills the whole rectangle.
    // That matters because a QImage made from a size starts with undefined pixels.
    QLinearGradient gradient(0, 0, 320, 200);
    gradient.setColorAt(0, QColor(20, 30, 60));
    gradient.setColorAt(0.6, QColor(200, 140, 80));
    gradient.setColorAt(1, QColor(250, 240, 220));
    painter.fillRect(image.rect(), gradient);
    return image;
}

} // namespace

// Builds the window and its permanent widgets first, then leaves the overlays to a timer that
// fires once the window is on screen.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Style and style sheet are set before the first widget exists, so nothing has to be restyled
    // later.
    app.setStyle(QStringLiteral("fusion"));
    ApplicationStyleSheet::apply();

    // Declared after the application object and therefore destroyed before it, as Qt requires of
    // widgets.
    QWidget window;
    window.setObjectName(QStringLiteral("gallery"));
    window.setAttribute(Qt::WA_StyledBackground);
    window.setWindowTitle(QStringLiteral("Widget gallery"));
    auto *columns = new QHBoxLayout(&window);

    // Side panel: sections, buttons, histogram.
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("panel"));
    panel->setFixedWidth(240);
    auto *panelLayout = new QVBoxLayout(panel);
    // Without margins or spacing the sections lie edge to edge over the full 240 px of the panel.
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    auto *formats = new QToolBoxWidget(panel);
    formats->setContent(QStringLiteral("Text format"), formatButtons(), true);
    panelLayout->addWidget(formats);
    // The second argument asks for the indented form of a section; the other sections here use the
    // plain one.
    auto *histogramSection = new QToolBoxWidget(panel, true);
    auto *histogram = new QHistogramWidget;
    histogram->setFixedHeight(80);
    histogram->setImage(sampleImage());
    histogramSection->setContent(QStringLiteral("Histogram"), histogram, true);
    panelLayout->addWidget(histogramSection);
    auto *collapsed = new QToolBoxWidget(panel);
    // The last argument is the starting state: false leaves this section closed, so its label
    // should not be seen until the header is clicked.
    collapsed->setContent(QStringLiteral("Collapsed section"), new QLabel(QStringLiteral("hidden")), false);
    panelLayout->addWidget(collapsed);
    auto *styles = new QToolBoxWidget(panel);
    auto *styleButton = new PixmapTextButton;
    // With an 80x80 icon on a button 40 high, the icon is drawn 40x40 from x 10 and the text
    // starts at x 62, the same case the button tests measure.
    styleButton->setFixedSize(212, 40);
    styleButton->setPixmap(QPixmap(QStringLiteral(":/data/icon_tarmeno.png")).scaled(80, 80));
    styleButton->setText(QStringLiteral("Horizontal"));
    styles->setContent(QStringLiteral("Style"), styleButton, true);
    panelLayout->addWidget(styles);
    auto *blinking = new BlinkingToolButton;
    blinking->setText(QStringLiteral("Update"));
    panelLayout->addWidget(blinking);
    // The text is far too long for one line of the 240 px panel, which forces the wrapping this
    // widget is here to show.
    auto *wrapping
        = new CheckBoxWordWrap(QStringLiteral("Apply the same border to every picture, hidden ones included"));
    wrapping->setStyleSheet(QStringLiteral("color:#DCDCDC;"));
    panelLayout->addWidget(wrapping);
    panelLayout->addStretch();
    columns->addWidget(panel);

    // Canvas area with the zoom indicator.
    auto *container = new FloatingWidgetContainer;
    container->setMinimumSize(480, 360);
    // The canvas is placed by hand, not by a layout, and fills just the container's minimum size
    // of 480x360. It does not grow if the container does.
    auto *canvas = new QLabel(container);
    canvas->setPixmap(QPixmap::fromImage(sampleImage().scaled(480, 360)));
    canvas->setGeometry(0, 0, 480, 360);
    columns->addWidget(container);
    // The timer's lambda uses this local by reference. It lives until main returns, which is after
    // the event loop has ended.
    ZoomIndicatorHolder zoom(container);

    // Colour picker on a scene.
    auto *scene = new QGraphicsScene(&window);
    auto *picker = new CColorPickerItem(240, 180);
    picker->setColor(QColor(0, 187, 158));
    scene->addItem(picker);
    auto *view = new QGraphicsView(scene);
    view->setBackgroundBrush(QColor(0x22, 0x22, 0x22));
    view->setFixedSize(260, 200);
    columns->addWidget(view);

    window.move(20, 20);
    window.show();

    // The overlays are placed from the window's geometry, which is settled only after it has been
    // shown. The window is also the timer's context object, so the lambda is dropped if the window
    // goes first. Capturing locals by reference works because exec below keeps main running.
    QTimer::singleShot(300, &window, [&] {
        zoom.setScale(1.2345);
        zoom.showFor(60000);
        blinking->drawAttenction();

        // The About box opens over its parent's centre; moved aside below.
        showAboutBox(&window,
            { { 0, QStringLiteral("Zenvoro Tarmeno") }, { 1, QStringLiteral("Version: 1.0.0") },
                { 2,
                    QStringLiteral(
                        "<a style='color: #3399FF;' href='https://zenvoro.example'>https://zenvoro.example</a>") },
                { 3,
                    QStringLiteral("<a style='color: #3399FF;' "
                                   "href='https://zenvoro.example/support'>https://zenvoro.example/support</a>") },
                { 4, QStringLiteral("Copyright © 2026 Zenvoro. All rights reserved.") },
                { 5, QStringLiteral(":/data/icon_tarmeno.png") } });

        // The box is looked up by class name among the top-level windows and put 40 px under the
        // gallery. This relies on showAboutBox returning while the box is still open.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->inherits("QMessageBox"))
                top->move(window.geometry().left(), window.geometry().bottom() + 40);
        }

        auto *toast = new QToast(&window);
        auto *message = new QLabel(QStringLiteral("  Saved  "));
        message->setStyleSheet(QStringLiteral("background:#444444;color:#DCDCDC;padding:8px;border-radius:4px;"));
        toast->setContentWidget(message);
        // Content and position are set before the animation starts, so the toast appears with its
        // final look and place.
        toast->setPositionRatio(0.5, 0.85);
        toast->StartShowAnimation();

        // Edit Text with a text of the default colour and one coloured white.
        const QStringList texts { QStringLiteral("<p style='font-size:20pt'>Summer <b>2026</b></p>"),
            QStringLiteral("<p style='font-size:20pt; color:#ffffff'>Summer <b>2026</b></p>") };
        for (int i = 0; i < texts.size(); ++i) {
            auto *editor = new RichTextEditorDialog(&window);
            // Equal minimum and maximum sizes pin the editor at 600x300, whatever adjustSize works
            // out from the text.
            editor->setMinimumSize(600, 300);
            editor->setMaximumSize(600, 300);
            editor->setText(texts.at(i));
            editor->adjustSize();
            // A step of 640 is the 600 px width plus a gap of 40: the first editor starts 600 px
            // left of the window's right edge, the second 40 px right of it.
            editor->move(window.geometry().right() - 600 + i * 640, window.geometry().bottom() + 40);
            editor->show();
        }

        auto *waiting = new QWaitingDialog(&window);
        // Changing window flags hides a widget, so this has to come before show.
        waiting->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        waiting->move(window.geometry().right() + 40, window.geometry().top());
        waiting->show();

        // The anchor is in global coordinates: 400 px from the window's left edge and 20 px above
        // its bottom. The bounds passed next to it are a fixed 1920x1080 area, not the real
        // screen's.
        const QPoint anchor = window.mapToGlobal(QPoint(400, window.height() - 20));
        auto *popup = new TrianglePopupWidget(anchor, QSize(200, 60), QRect(0, 0, 1920, 1080), &window);
        popup->setColor(QColor(0x44, 0x44, 0x44));
        auto *popupText = new QLabel(QStringLiteral("Popup panel"));
        popup->addWidget(popupText);
        popup->show();
    });
    return app.exec();
}
