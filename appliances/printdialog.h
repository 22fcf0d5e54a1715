#pragma once

#include "printsettings.h"

#include <QDialog>
#include <QImage>
#include <QPrinter>

#include <memory>

namespace Ui {
class PrintDialog;
}

// Prints one ready-made image on a printer, or writes it to a PDF file, with a
// preview of the page. It starts from a PrintSettings record and keeps the
// user's choices in its own copy, which the caller reads back after the
// dialog has closed, whatever ended it.
class PrintDialog : public QDialog
{
    Q_OBJECT

public:
    PrintDialog(const PrintSettings &settings, QWidget *parent = nullptr);
    ~PrintDialog() override;

    void setImage(const QImage &image);
    PrintSettings printSettings() const { return m_settings; }

private slots:
    void print();
    void exportPdf();
    QRectF getImagePrintRect(QPrinter *printer);
    void updatePreview();
    void setLandscape(bool mode);
    void onPrinterSelected(QString name);
    QString pdfPathDialog();

private:
    void onFitToPageToggled(bool checked);
    void onColorToggled(bool checked);
    QPrinter::ColorMode colorMode() const;
    // Draws the whole image into its place on printer's page.
    bool paintImage(QPrinter *printer);
    bool writePdf(const QString &path);

    std::unique_ptr<Ui::PrintDialog> m_ui;
    QImage m_image;
    // The image reduced for the preview.
    QImage m_previewSource;
    QPrinter m_pdfPrinter { QPrinter::ScreenResolution };
    std::unique_ptr<QPrinter> m_printer;
    PrintSettings m_settings;
    QString m_pdfPath;
};
