#include "printdialog.h"

#include "imagefiledialogs.h"
#include "pendingfile.h"
#include "printersource.h"
#include "ui_printdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QtMath>

PrintDialog::PrintDialog(const PrintSettings &settings, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::PrintDialog>())
    , m_settings(settings)
{
    m_ui->setupUi(this);
    m_ui->previewLabel->setContentsMargins(0, 0, 0, 0);

    m_pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
    m_pdfPrinter.setPageSize(QPageSize(QPageSize::A4));

    const PrinterSource *source = PrinterSource::instance();
    const QStringList printers = source->availablePrinterNames();
    if (!printers.isEmpty()) {
        m_ui->printerListPlaceholder->hide();
        m_ui->printerListComboBox->addItems(printers);
        QString name = m_settings.printerName;
        if (!printers.contains(name))
            name = source->defaultPrinterName();
        // Without a default among them the list's first printer is the one
        // shown, so it is the one used.
        if (!printers.contains(name))
            name = printers.first();
        m_ui->printerListComboBox->setCurrentText(name);
        onPrinterSelected(name);
    } else {
        m_ui->printerListComboBox->hide();
        m_ui->printButton->setEnabled(false);
        m_ui->exportPdfButton->setFocus();
    }

    (m_settings.color ? m_ui->color : m_ui->grayscale)->setChecked(true);
    setLandscape(m_settings.landscape);
    m_ui->fitToPageCheckBox->setChecked(m_settings.fitToPage);
    if (!printers.isEmpty() && m_settings.lastOutputPdf)
        m_ui->exportPdfButton->setFocus();

    connect(m_ui->cancelButton, &QPushButton::clicked, this, &PrintDialog::close);
    connect(m_ui->printButton, &QPushButton::clicked, this, &PrintDialog::print);
    connect(m_ui->exportPdfButton, &QPushButton::clicked, this, &PrintDialog::exportPdf);
    connect(m_ui->printerListComboBox, &QComboBox::currentTextChanged, this, &PrintDialog::onPrinterSelected);
    connect(m_ui->landscape, &QRadioButton::toggled, this, &PrintDialog::setLandscape);
    connect(m_ui->fitToPageCheckBox, &QCheckBox::toggled, this, &PrintDialog::onFitToPageToggled);
    connect(m_ui->color, &QRadioButton::toggled, this, &PrintDialog::onColorToggled);
}

PrintDialog::~PrintDialog() = default;

void PrintDialog::setImage(const QImage &image)
{
    m_image = image;
    // The image keeps its aspect ratio on the page and is never wider there
    // than the preview label, so a copy twice the label's width in device
    // pixels serves every layout and spares scaling the whole picture (a
    // 24-megapixel canvas) on each change of printer, orientation or fit.
    const int width = qCeil(2 * m_ui->previewLabel->width() * qApp->devicePixelRatio());
    m_previewSource = image.width() > width ? image.scaledToWidth(width, Qt::SmoothTransformation) : image;
    updatePreview();
}

void PrintDialog::print()
{
    if (m_image.isNull() || !m_printer) {
        close();
        return;
    }
    m_printer->setColorMode(colorMode());
    paintImage(m_printer.get());
    m_settings.lastOutputPdf = false;
    accept();
}

void PrintDialog::exportPdf()
{
    if (m_image.isNull()) {
        close();
        return;
    }
    const QString path = pdfPathDialog();
    if (path.isEmpty())
        return;
    if (!writePdf(path)) {
        QMessageBox::warning(this, tr("Error"), tr("Failed to save file:") + path);
        return;
    }
    m_settings.lastOutputPdf = true;
    accept();
}

// The image's place on printer's page, in device pixels of its printable area:
// fitted to that area (up or down) when asked or when it is wider, else one
// image pixel per device pixel, cut off at the bottom when taller. Either way
// centred across and at the top.
QRectF PrintDialog::getImagePrintRect(QPrinter *printer)
{
    if (!printer || m_image.isNull())
        return QRectF();
    const QSizeF page = printer->pageRect(QPrinter::DevicePixel).size();
    QSizeF size = m_image.size();
    if (m_ui->fitToPageCheckBox->isChecked() || size.width() > page.width())
        size.scale(page, Qt::KeepAspectRatio);
    return QRectF(page.width() / 2 - size.width() / 2, 0, size.width(), size.height());
}

// The preview page is the whole sheet scaled into the label; the print
// rectangle, relative to the printable area, moves by the left and top
// margins onto the sheet and then scales with it.
void PrintDialog::updatePreview()
{
    if (m_image.isNull())
        return;
    QPrinter *printer = m_printer ? m_printer.get() : &m_pdfPrinter;
    const QRectF r = getImagePrintRect(printer);
    const QPageLayout layout = printer->pageLayout();
    const int resolution = printer->resolution();
    const QRect paper = layout.fullRectPixels(resolution);
    const QMargins margins = layout.marginsPixels(resolution);
    if (paper.isEmpty())
        return;

    const QSizeF pageSize = QSizeF(paper.size()).scaled(m_ui->previewLabel->size(), Qt::KeepAspectRatio);
    const qreal s = qRound(pageSize.width()) / qreal(paper.width());
    const QRect target
        = QRectF((r.x() + margins.left()) * s, (r.y() + margins.top()) * s, r.width() * s, r.height() * s).toRect();

    const qreal d = qApp->devicePixelRatio();
    const QSize previewSize = pageSize.toSize();
    QPixmap pixmap(qRound(previewSize.width() * d), qRound(previewSize.height() * d));
    pixmap.setDevicePixelRatio(d);

    QImage scaled;
    if (!target.isEmpty()) {
        scaled = m_previewSource.scaled(
            qRound(target.width() * d), qRound(target.height() * d), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (m_ui->grayscale->isChecked())
            scaled = scaled.convertToFormat(QImage::Format_Grayscale8);
        scaled.setDevicePixelRatio(d);
    }

    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.drawImage(target.topLeft(), scaled);
    // A white page needs an edge on a light window background.
    if (QPalette().color(QPalette::Window).valueF() > 0.45) {
        painter.setOpacity(0.25);
        painter.setPen(Qt::black);
        painter.drawRect(QRectF(0.5, 0.5, qRound(pixmap.width() / d) - 1, qRound(pixmap.height() / d) - 1));
    }
    painter.end();
    m_ui->previewLabel->setPixmap(pixmap);
}

void PrintDialog::setLandscape(bool mode)
{
    {
        // The radios are exclusive: checking one unchecks the other, while
        // unchecking the checked one directly would be refused.
        const QSignalBlocker landscape(m_ui->landscape);
        const QSignalBlocker portrait(m_ui->portrait);
        (mode ? m_ui->landscape : m_ui->portrait)->setChecked(true);
    }
    const QPageLayout::Orientation orientation = mode ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (m_printer)
        m_printer->setPageOrientation(orientation);
    m_pdfPrinter.setPageOrientation(orientation);
    m_settings.landscape = mode;
    updatePreview();
}

void PrintDialog::onPrinterSelected(QString name)
{
    m_printer.reset();
    m_printer = PrinterSource::instance()->createPrinter(name);
    if (m_printer)
        m_printer->setPageOrientation(m_ui->landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_settings.printerName = name;
    updatePreview();
}

QString PrintDialog::pdfPathDialog()
{
    QString start;
    if (!m_pdfPath.isEmpty()) {
        const QFileInfo previous(m_pdfPath);
        start = QDir(dialogStartFolder(previous.path())).filePath(previous.fileName());
    } else {
        const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
        start = dialogStartFolder(pictures.isEmpty() ? QDir::currentPath() : pictures.last());
    }
    const QString path = QFileDialog::getSaveFileName(this, tr("Choose pdf location"), start, QStringLiteral("*.pdf"));
    if (!path.isEmpty())
        m_pdfPath = path;
    return path;
}

void PrintDialog::onFitToPageToggled(bool checked)
{
    updatePreview();
    m_settings.fitToPage = checked;
}

void PrintDialog::onColorToggled(bool checked)
{
    updatePreview();
    m_settings.color = checked;
}

QPrinter::ColorMode PrintDialog::colorMode() const
{
    return m_ui->color->isChecked() ? QPrinter::Color : QPrinter::GrayScale;
}

bool PrintDialog::paintImage(QPrinter *printer)
{
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    painter.drawImage(getImagePrintRect(printer), m_image, QRectF(m_image.rect()));
    return painter.end() && printer->printerState() != QPrinter::Error;
}

// The PDF goes to a temporary file beside the chosen one and replaces it only
// once complete, so a failed export never leaves a half-written file behind
// nor spoils the one it was to replace.
bool PrintDialog::writePdf(const QString &path)
{
    PendingFile file(path);
    if (!file.create())
        return false;
    m_pdfPrinter.setOutputFileName(file.temporaryPath());
    m_pdfPrinter.setColorMode(colorMode());
    return paintImage(&m_pdfPrinter) && file.commit();
}
