// Shows the dialogs of the canvas modes on the application's dark style, to
// look at them: "print [PRINTER...]" (the printers write PDF files into a
// temporary folder; none gives the no-printer form) or "size".
#include "exactsizedialog.h"
#include "printdialog.h"
#include "printersource.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPalette>
#include <QPrinter>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTemporaryDir>

namespace {

class GalleryPrinters : public PrinterSource
{
public:
    GalleryPrinters(const QStringList &names, const QString &folder)
        : m_names(names)
        , m_folder(folder)
    {
    }
    QStringList availablePrinterNames() const override { return m_names; }
    QString defaultPrinterName() const override { return m_names.value(0); }
    std::unique_ptr<QPrinter> createPrinter(const QString &name) const override
    {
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
    if (!file.open(QIODevice::ReadOnly))
        return;
    app.setPalette(QPalette(QColor(0x22, 0x22, 0x22)));
    app.setStyleSheet(QString::fromLatin1(file.readAll()));
}

QImage samplePicture()
{
    QImageReader reader(QStringLiteral(ZT_TESTDATA_DIR "/panorama/weir_1.jpg"));
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        image = QImage(1333, 750, QImage::Format_ARGB32);
        image.fill(QColor(67, 156, 243));
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    useApplicationStyle(app);
    QStringList arguments = app.arguments().mid(1);
    const QString which = arguments.isEmpty() ? QStringLiteral("print") : arguments.takeFirst();

    if (which == QLatin1String("size")) {
        ExactSizeDialog dialog;
        dialog.widthSpinBox()->setValue(3000);
        dialog.heightSpinBox()->setValue(2000);
        return dialog.exec() == QDialog::Accepted ? 0 : 1;
    }

    QTemporaryDir jobs;
    GalleryPrinters printers(arguments, jobs.path());
    PrinterSource::setInstance(&printers);
    PrintDialog dialog(PrintSettings {});
    dialog.setImage(samplePicture());
    dialog.exec();
    PrinterSource::setInstance(nullptr);
    return 0;
}
