// Shows the dialogs of the canvas modes on the application's dark style, to
// look at them: "print [PRINTER...]" (the printers write PDF files into a
// temporary folder; none gives the no-printer form), "size", or "canvas" (a
// canvas mode's view with a background picture, a text and the zoom
// indicator, between bars of the shared icons).
#include "canvas.h"
#include "canvasappliance.h"
#include "exactsizedialog.h"
#include "pixmapbutton.h"
#include "printdialog.h"
#include "printersource.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPalette>
#include <QPrinter>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

// Stands in for the system's printers: the names come from the command line, and each printer made
// here writes a PDF instead of paper.
class GalleryPrinters : public PrinterSource
{
public:
    GalleryPrinters(const QStringList &names, const QString &folder)
        : m_names(names)
        , m_folder(folder)
    {
    }
    QStringList availablePrinterNames() const override { return m_names; }
    // With no names given, value(0) yields an empty string rather than reading past the end of the
    // list.
    QString defaultPrinterName() const override { return m_names.value(0); }
    std::unique_ptr<QPrinter> createPrinter(const QString &name) const override
    {
        // Each call makes a new printer that the caller owns. The .pdf suffix makes QPrinter write
        // PDF, so a printer named A prints to A.pdf in the folder, and a second job under that
        // name overwrites the first.
        auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        printer->setOutputFileName(QDir(m_folder).filePath(name + QStringLiteral(".pdf")));
        return printer;
    }

private:
    QStringList m_names;
    QString m_folder;
};

void useApplicationStyle(QApplication &app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    QFile file(QStringLiteral(":/qss/psblack.css"));
    // Without the style sheet resource the application keeps the plain fusion style and its
    // default palette.
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The other palette roles are derived from this one dark colour, for whatever the style sheet
    // leaves unstyled.
    app.setPalette(QPalette(QColor(0x22, 0x22, 0x22)));
    app.setStyleSheet(QString::fromLatin1(file.readAll()));
}

QImage samplePicture()
{
    QImageReader reader(QStringLiteral(ZT_TESTDATA_DIR "/panorama/weir_1.jpg"));
    // Turns the photo upright as its orientation tag says; the reader ignores the tag by default.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    // A missing or unreadable test photo gives a plain blue picture, so callers never get a null
    // image.
    if (image.isNull()) {
        image = QImage(1333, 750, QImage::Format_ARGB32);
        image.fill(QColor(67, 156, 243));
    }
    return image;
}

class GalleryMode : public CanvasAppliance
{
public:
    using CanvasAppliance::CanvasAppliance;
    QString name() const override { return QStringLiteral("Gallery"); }
};

// Returns a bar without a parent; the caller must put it in a layout, whose widget then owns it.
QWidget *toolBar(const QList<std::pair<QString, QString>> &buttons)
{
    auto *bar = new QWidget;
    bar->setFixedHeight(36);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(12, 4, 20, 4);
    layout->setSpacing(6);
    for (const auto &[icon, text] : buttons) {
        auto *button = new QToolButton;
        button->setIcon(QIcon(icon));
        button->setText(text);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The margins leave 36 - 4 - 4 = 28 pixels of height, so a button of 25 fits.
        button->setMaximumHeight(25);
        button->setStyleSheet(QStringLiteral(
            "QToolButton { background-color:#222222; color:white; border:1px solid #444444; border-radius:4px;}"
            "QToolButton:hover {background-color:#333333; border:1px solid #444444; border-radius:4px;}"));
        layout->addWidget(button);
    }
    layout->addStretch();
    return bar;
}

int showCanvasMode()
{
    // Locals are destroyed in reverse, so the window goes first, then the mode, and last the
    // canvas the mode points to.
    Canvas canvas(96, 96, nullptr);
    GalleryMode mode(&canvas);
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(toolBar({ { ":/data/step-backward.png", "Back" }, { ":/data/save-image.png", "Export" },
        { ":/data/printer.png", "Print" }, { ":/data/insert-image.png", "Stickers" },
        { ":/data/insert-text.png", "Text" } }));
    // Only the view stretches: of the initial 700 pixels of height, the bars take 36 and 52 and
    // leave it 612.
    column->addWidget(mode.viewContainer(), 1);
    auto *bottom = new QWidget;
    bottom->setFixedHeight(52);
    auto *row = new QHBoxLayout(bottom);
    row->addStretch();
    for (const char *icon : { ":/data/icon_fit_in.png", ":/data/icon-actual_size.png" }) {
        auto *button = new PixmapButton;
        button->setFixedSize(16, 16);
        button->setPixmap(QPixmap(QLatin1String(icon)));
        row->addWidget(button);
    }
    column->addWidget(bottom);
    window.resize(1000, 700);
    window.show();

    canvas.setBackPicture(QString(), samplePicture());
    canvas.addText();
    // Runs once the event loop has been going for a while, so the scale changes in view of the
    // user. With the mode as context, the call is dropped if the mode is gone.
    QTimer::singleShot(2500, &mode, [&mode] { mode.view()->setViewScale(0.75); });
    const int result = QApplication::exec();
    // Done after the event loop ends, while canvas, mode and window all still exist.
    mode.takeScene();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    useApplicationStyle(app);
    QStringList arguments = app.arguments().mid(1);
    // Takes the mode's word off the list, leaving the printer names: "print A B" leaves A and B.
    // Any word other than canvas or size also ends in the print dialog.
    const QString which = arguments.isEmpty() ? QStringLiteral("print") : arguments.takeFirst();

    if (which == QLatin1String("canvas"))
        return showCanvasMode();
    if (which == QLatin1String("size")) {
        ExactSizeDialog dialog;
        dialog.widthSpinBox()->setValue(3000);
        dialog.heightSpinBox()->setValue(2000);
        return dialog.exec() == QDialog::Accepted ? 0 : 1;
    }

    // Deleted with its PDF files when main returns, so look at them while the dialog is open.
    QTemporaryDir jobs;
    GalleryPrinters printers(arguments, jobs.path());
    PrinterSource::setInstance(&printers);
    PrintDialog dialog(PrintSettings {});
    dialog.setImage(samplePicture());
    dialog.exec();
    // The instance points to a local object, so it is cleared before that object is destroyed.
    PrinterSource::setInstance(nullptr);
    return 0;
}
