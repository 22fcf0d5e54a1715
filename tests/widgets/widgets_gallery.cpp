// Shows the side-panel controls under the application's style sheet, to look
// at them. Arguments: "popup" opens the colour popup too, "rtl" lays the
// panels out right to left.
#include "applicationstylesheet.h"
#include "colorborderwidget.h"
#include "finetunewidget.h"
#include "panewidget.h"
#include "qcolorselectorbutton.h"
#include "qcolorwidget.h"
#include "qdoubleslider.h"
#include "qpopupcolorwidget.h"
#include "qsliderwidget.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QLabel>
#include <QScrollArea>
#include <QStyleFactory>
#include <QTimer>

namespace {

// Neither the box nor the widgets get a parent by hand: the layouts take them over, the box once
// the caller adds it to a row. The stretch at the end soaks up spare height, so the controls stay
// at the top of the column.
QWidget *column(const QString &title, const QList<QWidget *> &widgets)
{
    auto *box = new QWidget;
    box->setFixedWidth(240);
    auto *layout = new QVBoxLayout(box);
    auto *caption = new QLabel(title);
    caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(caption);
    for (QWidget *w : widgets)
        layout->addWidget(w);
    layout->addStretch();
    return box;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    ApplicationStyleSheet::apply();
    const QStringList arguments = app.arguments();
    // The direction is set on the application, so it reaches the panels without being set on each
    // one.
    if (arguments.contains(QStringLiteral("rtl")))
        app.setLayoutDirection(Qt::RightToLeft);

    // The window lives on the stack and is declared after the application object, so it is
    // destroyed first, together with the widgets it owns.
    QWidget window;
    auto *row = new QHBoxLayout(&window);

    auto *finetune = new FinetuneWidget;
    finetune->setValue(FinetuneWidget::Contrast, 35, true);
    finetune->setValue(FinetuneWidget::Temperature, 6500, true);
    row->addWidget(column(QStringLiteral("Fine-tune"), { finetune }));

    auto *border = new ColorBorderWidget;
    border->setBorder(CanvasBorder { 200, 40, QColor(40, 140, 230), true, false, true, false });
    row->addWidget(column(QStringLiteral("Border"), { border }));

    auto *chooser = new QColorWidget;
    chooser->setColor(QColor(230, 120, 40));
    auto *rowWidget = new QSliderWidget;
    rowWidget->setDescription(QStringLiteral("Column Count:"));
    rowWidget->setRange(10, 200);
    rowWidget->setValue(60);
    auto *doubleSlider = new QDoubleSlider;
    doubleSlider->setRange(0.05, 4.0);
    doubleSlider->setValue(1.0, true);
    auto *swatch = new QColorSelectorButton;
    swatch->setFixedSize(40, 20);
    swatch->setColor(QColor(230, 120, 40), true);
    // Same size and colour as the swatch before it, so that the enabled and disabled looks can be
    // compared side by side.
    auto *disabledSwatch = new QColorSelectorButton;
    disabledSwatch->setFixedSize(40, 20);
    disabledSwatch->setColor(QColor(230, 120, 40), true);
    disabledSwatch->setEnabled(false);
    auto *pane = new PaneWidget;
    pane->setFixedSize(141, 141);
    // QRectF takes a corner and a size, so the range runs from -70 to 70 on both axes with zero in
    // the middle; the value set next lies off centre.
    pane->setRange(QRectF(-70, -70, 140, 140));
    pane->setValue(QPointF(25, -30));
    row->addWidget(column(QStringLiteral("Chooser, sliders, swatches, pad"),
        { chooser, rowWidget, doubleSlider, swatch, disabledSwatch, pane }));

    window.resize(900, 640);
    window.show();

    // On request the popup opens too, at a fixed place, to look at it.
    auto *popup = new QPopupColorWidget(&window);
    popup->setColor(QColor(90, 200, 120));
    // The timer fires only once exec() runs the event loop, after the window has been shown. The
    // popup is also the timer's context object, so the call is dropped if the popup is destroyed
    // first.
    if (arguments.contains(QStringLiteral("popup")))
        QTimer::singleShot(300, popup, [popup] { popup->showAt(QPoint(700, 380)); });
    return app.exec();
}
