/*
 * Drives a PrintDialog through its named child widgets and checks its preview, its settings and
 * the files it leaves. TestPrinters supplies the printer list and puts each job into the test's
 * temporary folder. A typical function sets up TestPrinters, builds the dialog from a
 * PrintSettings, gives it an image, clicks, and then compares printSettings() and the folder with
 * what it expects. A click that opens a modal dialog returns only once that dialog is closed, so
 * the callback answering it is armed with whenModalShown before the click. Written PDFs are read
 * back with readPdf where its tools are found; otherwise those last checks are skipped.
 */
#include "modaldialogs.h"
#include "printdialog.h"
#include "printtesthelpers.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using zt::test::typeFileName;
using zt::test::whenModalShown;

namespace {

// The three channels differ, so a pixel of this colour fails isGray and a preview in colour cannot
// pass for one in grayscale.
const QColor ImageColor(220, 40, 30);

QImage testImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(ImageColor);
    return image;
}

// Sets only the two choices the data rows vary. The printer name stays at its default, so the
// dialog picks the printer itself.
PrintSettings pageChoices(bool landscape, bool color)
{
    PrintSettings settings;
    settings.landscape = landscape;
    settings.color = color;
    return settings;
}

// Finds a child widget by type and object name. A missing one ends the whole test program through
// qFatal, which is why callers use the result without a null check. The names are the dialog's
// object names: renaming a widget there breaks these tests at run time, not when compiling.
template <typename T> T *part(const QWidget &dialog, const char *name)
{
    auto *widget = dialog.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("the print dialog has no %s", name);
    return widget;
}

// True for black and white as well, so white paper counts as gray; a caller that must tell a gray
// picture from bare paper has to look at the brightness too.
bool isGray(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

} // namespace

// Qt Test pairs each function with the one of the same name ending in _data and runs it once per
// row. The functions share only m_dir; each builds its own printers and dialogs, so they can run
// in any order or alone.
class TestPrintDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row too, so a file left by one row is not seen by the
    // next. Assigning the new folder deletes the previous one with its contents.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void noPrinters();
    void preview_data();
    void preview();
    void imagePrintRect_data();
    void imagePrintRect();
    void rememberedPrinter_data();
    void rememberedPrinter();
    void landscapeCarriesToAnotherPrinter();
    void exportPdf_data();
    void exportPdf();
    void pdfNotWritten_data();
    void pdfNotWritten();
    void pdfDialogStartsInAnExistingFolder_data();
    void pdfDialogStartsInAnExistingFolder();
    void choicesSurviveCancel();
    void focusFollowsLastOutput_data();
    void focusFollowsLastOutput();
    void nullImageClosesWithoutOutput_data();
    void nullImageClosesWithoutOutput();

private:
    QString folder() const { return m_dir->path(); }
    QString filePath(const QString &name) const { return m_dir->filePath(name); }
    // Hidden files are listed so that a leftover temporary file whose name starts with a dot fails
    // the comparison as well. Subfolders are not listed.
    QStringList filesInFolder() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden); }

    // A fresh folder per test function.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPrintDialog::noPrinters()
{
    TestPrinters printers({}, QString(), folder());
    PrintDialog dialog(PrintSettings {});
    dialog.setImage(testImage(QSize(400, 300)));
    dialog.show();
    // QApplication::focusWidget() is null until a window of the application is active, so the
    // focus check below depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    auto *placeholder = part<QLabel>(dialog, "printerListPlaceholder");
    QVERIFY(placeholder->isVisible());
    QCOMPARE(placeholder->text(), QStringLiteral("<No printers found>"));
    QVERIFY(!part<QComboBox>(dialog, "printerListComboBox")->isVisible());
    QVERIFY(!part<QPushButton>(dialog, "printButton")->isEnabled());
    // With Print disabled, the focus goes to the one output that still works.
    QCOMPARE(QApplication::focusWidget(), part<QPushButton>(dialog, "exportPdfButton"));
    // The PDF page is A4 (210 x 297 mm) scaled into the preview label, whose
    // minimum of 180 x 180 outweighs its maximum.
    QCOMPARE(part<QLabel>(dialog, "previewLabel")->pixmap().deviceIndependentSize().toSize(), QSize(127, 180));
}

void TestPrintDialog::preview_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("color");
    QTest::addColumn<QSize>("pageSize");

    // A4 scaled to a height of 180 is 180 * 210 / 297 = 127.3 wide, hence 127; landscape swaps the
    // two sides.
    QTest::newRow("portrait, colour") << false << true << QSize(127, 180);
    QTest::newRow("landscape, grayscale") << true << false << QSize(180, 127);
}

// The picture sits at the top of the page preview, in the chosen colour mode,
// with white paper below it.
void TestPrintDialog::preview()
{
    QFETCH(bool, landscape);
    QFETCH(bool, color);
    QFETCH(QSize, pageSize);

    TestPrinters printers({ QStringLiteral("Office") }, QStringLiteral("Office"), folder());
    PrintDialog dialog(pageChoices(landscape, color));
    dialog.setImage(testImage(QSize(1600, 400)));

    // The dialog is not shown here: setImage alone must have drawn the preview.
    const QImage page = part<QLabel>(dialog, "previewLabel")->pixmap().toImage();
    QCOMPARE(page.size(), pageSize);
    // A tenth of the way down lies inside the picture. It is four times as wide as high, so across
    // a portrait page of 127 pixels it is up to 31 high and the sample is at row 18; across a
    // landscape page of 180 it is up to 45 high and the sample is at row 12.
    const QRgb picture = page.pixel(page.width() / 2, page.height() / 10);
    // White paper would pass isGray, so the limit on red is what shows that the picture itself was
    // drawn at this point.
    if (color)
        QCOMPARE(QColor(picture), ImageColor);
    else
        QVERIFY2(isGray(picture) && qRed(picture) < 200, qPrintable(QColor(picture).name()));
    QCOMPARE(QColor(page.pixel(page.width() / 2, page.height() - 2)), QColor(Qt::white));

    // Clicks the mode not chosen at the start, so the same point must change from colour to gray
    // or back: the preview is redrawn on the click, without another setImage.
    part<QRadioButton>(dialog, color ? "grayscale" : "color")->click();
    const QRgb switched
        = part<QLabel>(dialog, "previewLabel")->pixmap().toImage().pixel(page.width() / 2, page.height() / 10);
    QCOMPARE(isGray(switched), color);
}

void TestPrintDialog::imagePrintRect_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<bool>("fitToPage");
    QTest::addColumn<QRectF>("expected");

    // Centred across, (800 - 200) / 2 = 300, and placed at the top. The height stays 3000 although
    // the area is only 1100 high, so the rest falls off the page.
    QTest::newRow("tall, at its size, cut off") << QSize(200, 3000) << false << QRectF(300, 0, 200, 3000);
    // The height limits the scale: 1100 / 3000 = 0.3667 makes the width 73.333, and (800 - 73.333)
    // / 2 = 363.333 centres it.
    QTest::newRow("tall, fitted") << QSize(200, 3000) << true << QRectF(363.333, 0, 73.333, 1100);
    // Too wide an image shrinks even without fitting: 800 / 3000 turns 3000 x 1500 into 800 x 400.
    // Only excess height is cut off, as in the first row.
    QTest::newRow("wider than the page, scaled down") << QSize(3000, 1500) << false << QRectF(0, 0, 800, 400);
    QTest::newRow("small, at its size") << QSize(400, 275) << false << QRectF(200, 0, 400, 275);
    // Fitting also enlarges. The smaller of 800 / 400 = 2 and 1100 / 275 = 4 applies, so the image
    // becomes 800 x 550.
    QTest::newRow("small, fitted up") << QSize(400, 275) << true << QRectF(0, 0, 800, 550);
    QTest::newRow("no image") << QSize() << true << QRectF();
}

// Placement on a page whose printable area is 800 x 1100 device pixels inside
// margins of 25: the rectangle is relative to that area.
void TestPrintDialog::imagePrintRect()
{
    QFETCH(QSize, imageSize);
    QFETCH(bool, fitToPage);
    QFETCH(QRectF, expected);

    TestPrinters printers({}, QString(), folder());
    PrintDialog dialog(PrintSettings {});
    // The row without an image has an invalid size and skips setImage, so the dialog is asked for
    // a rectangle while it holds no picture; the answer must be an empty one.
    if (imageSize.isValid())
        dialog.setImage(testImage(imageSize));
    part<QCheckBox>(dialog, "fitToPageCheckBox")->setChecked(fitToPage);

    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // At 72 dots per inch one point is one device pixel, so the page size and margins given in
    // points below are also the numbers of the expected rectangles.
    printer.setResolution(72);
    QVERIFY(printer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(850, 1150), QPageSize::Point, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(25, 25, 25, 25))));
    // Checks the ground the expected values stand on: 850 - 2 * 25 = 800 and 1150 - 2 * 25 = 1100.
    QCOMPARE(printer.pageRect(QPrinter::DevicePixel).size(), QSizeF(800, 1100));

    QRectF rect;
    // Called by name through the meta-object, so the method must stay a slot or invokable with
    // this exact signature; a mismatch shows up here only at run time. The direct connection makes
    // the call at once, which the return value needs.
    QVERIFY(QMetaObject::invokeMethod(
        &dialog, "getImagePrintRect", Qt::DirectConnection, Q_RETURN_ARG(QRectF, rect), Q_ARG(QPrinter *, &printer)));
    // The expected values are rounded to three decimals, so an exact comparison would fail on
    // 363.333.
    QVERIFY2(qAbs(rect.x() - expected.x()) < 0.01 && qAbs(rect.y() - expected.y()) < 0.01
            && qAbs(rect.width() - expected.width()) < 0.01 && qAbs(rect.height() - expected.height()) < 0.01,
        qPrintable(QStringLiteral("%1, %2, %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())));
}

void TestPrintDialog::rememberedPrinter_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("platformDefault");
    QTest::addColumn<QString>("expected");

    QTest::newRow("still there") << "Office"
                                 << "Studio"
                                 << "Office";
    QTest::newRow("removed since") << "Basement"
                                   << "Studio"
                                   << "Studio";
    // Names are matched with their case: "office" is not "Office", so the default printer is taken
    // as if the remembered one were gone.
    QTest::newRow("differs in case") << "office"
                                     << "Studio"
                                     << "Studio";
    QTest::newRow("none yet") << ""
                              << "Studio"
                              << "Studio";
    // With neither the remembered printer nor a default to go by, the first in the list is chosen.
    QTest::newRow("no default printer") << "Basement"
                                        << ""
                                        << "Office";
}

void TestPrintDialog::rememberedPrinter()
{
    QFETCH(QString, remembered);
    QFETCH(QString, platformDefault);
    QFETCH(QString, expected);

    TestPrinters printers({ QStringLiteral("Office"), QStringLiteral("Studio") }, platformDefault, folder());
    PrintSettings settings;
    settings.printerName = remembered;
    PrintDialog dialog(settings);

    auto *list = part<QComboBox>(dialog, "printerListComboBox");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentText(), expected);
    // The settings name the printer actually selected, not the remembered one that was not found.
    QCOMPARE(dialog.printSettings().printerName, expected);
    // The dialog is not shown, so isVisible() would be false for any child. isHidden() is true
    // here only if the dialog hid the placeholder itself.
    QVERIFY(part<QLabel>(dialog, "printerListPlaceholder")->isHidden());
}

void TestPrintDialog::landscapeCarriesToAnotherPrinter()
{
    TestPrinters printers({ QStringLiteral("Office"), QStringLiteral("Studio") }, QStringLiteral("Office"), folder());
    PrintDialog dialog(PrintSettings {});
    dialog.setImage(testImage(QSize(400, 300)));
    dialog.show();

    part<QRadioButton>(dialog, "landscape")->click();
    // Changes the printer after the orientation: selecting Studio must not bring back portrait.
    // The printed page below is checked for the same, as the settings alone would not show it.
    part<QComboBox>(dialog, "printerListComboBox")->setCurrentIndex(1);
    part<QPushButton>(dialog, "printButton")->click();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const PrintSettings settings = dialog.printSettings();
    QCOMPARE(settings.printerName, QStringLiteral("Studio"));
    QVERIFY(settings.landscape);
    QVERIFY(!settings.lastOutputPdf);
    QCOMPARE(filesInFolder(), QStringList { QStringLiteral("Studio.pdf") });

    // The checks above have already run at this point; the skip leaves out only those that need
    // the tools.
    if (!pdfToolsFound())
        QSKIP("pdfinfo or pdfimages (poppler-utils, installed by scripts/setup.sh test) missing: "
              "the printed page is not checked");
    const PdfFacts facts = readPdf(printers.jobPath(QStringLiteral("Studio")));
    QCOMPARE(facts.pages, 1);
    // A4 on its side is 841.9 x 595.3 points; the tolerance of one point covers the rounding.
    QVERIFY2(qAbs(facts.pageSize.width() - 842) <= 1 && qAbs(facts.pageSize.height() - 595) <= 1,
        qPrintable(QStringLiteral("%1 x %2").arg(facts.pageSize.width()).arg(facts.pageSize.height())));
}

void TestPrintDialog::exportPdf_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("color");
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<QSizeF>("pageSize");
    QTest::addColumn<QString>("imageColor");

    QTest::newRow("portrait, colour") << false << true << false << QSizeF(595, 842) << "rgb";
    QTest::newRow("landscape, grayscale, over an older file") << true << false << true << QSizeF(842, 595) << "gray";
}

void TestPrintDialog::exportPdf()
{
    QFETCH(bool, landscape);
    QFETCH(bool, color);
    QFETCH(bool, replacing);
    QFETCH(QSizeF, pageSize);
    QFETCH(QString, imageColor);

    const QString path = filePath(QStringLiteral("collage.pdf"));
    // The file is closed at the end of this block, so its contents are on disk before the export
    // replaces them.
    if (replacing) {
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    TestPrinters printers({ QStringLiteral("Office") }, QStringLiteral("Office"), folder());
    PrintDialog dialog(pageChoices(landscape, color));
    dialog.setImage(testImage(QSize(400, 300)));
    dialog.show();

    QString caption;
    // Armed before the click on the export button, which does not return until the file dialog has
    // closed.
    whenModalShown<QFileDialog>([&](QFileDialog *files) {
        caption = files->windowTitle();
        typeFileName(files, path);
        QMetaObject::invokeMethod(files, "accept");
    });
    // Answers the question about replacing the file. It is armed only when there is a file to
    // replace; otherwise it would be left waiting for a box that does not come.
    if (replacing)
        whenModalShown<QMessageBox>([](QMessageBox *question) { question->button(QMessageBox::Yes)->click(); });
    part<QPushButton>(dialog, "exportPdfButton")->click();

    QCOMPARE(caption, QStringLiteral("Choose pdf location"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.printSettings().lastOutputPdf);
    QCOMPARE(filesInFolder(), QStringList { QStringLiteral("collage.pdf") });
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // In the replacing row this also shows that the old contents, "older", are gone.
    QVERIFY(written.read(5) == "%PDF-");
    // Exporting must not send a job to the selected printer as well.
    QVERIFY(!QFile::exists(printers.jobPath(QStringLiteral("Office"))));

    if (!pdfToolsFound())
        QSKIP("pdfinfo or pdfimages (poppler-utils, installed by scripts/setup.sh test) missing: "
              "the PDF's contents are not checked");
    const PdfFacts facts = readPdf(path);
    QCOMPARE(facts.pages, 1);
    QVERIFY2(
        qAbs(facts.pageSize.width() - pageSize.width()) <= 1 && qAbs(facts.pageSize.height() - pageSize.height()) <= 1,
        qPrintable(QStringLiteral("%1 x %2").arg(facts.pageSize.width()).arg(facts.pageSize.height())));
    // Comparing the whole list also checks that the page holds exactly one image.
    QCOMPARE(facts.imageColors, QStringList { imageColor });
}

void TestPrintDialog::pdfNotWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("warned");

    QTest::newRow("file dialog cancelled") << "" << false;
    // A folder that is a plain file refuses new files even to the superuser.
    QTest::newRow("folder cannot take files") << "plain/collage.pdf" << true;
}

// Nothing written, nothing half-written: the dialog stays open for another try
// and the last output is not a PDF.
void TestPrintDialog::pdfNotWritten()
{
    QFETCH(QString, name);
    QFETCH(bool, warned);

    QFile plain(filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = name.isEmpty() ? QString() : filePath(name);

    TestPrinters printers({}, QString(), folder());
    PrintDialog dialog(PrintSettings {});
    dialog.setImage(testImage(QSize(400, 300)));
    dialog.show();

    // In the cancelled row the path is empty and the callback returns without accepting, so no
    // file is chosen.
    whenModalShown<QFileDialog>([&](QFileDialog *files) {
        if (path.isEmpty())
            return;
        typeFileName(files, path);
        QMetaObject::invokeMethod(files, "accept");
    });
    // Both stay null unless a message box appears, so in the cancelled row the comparisons with
    // QString() prove that no warning was shown.
    QString title;
    QString text;
    QPointer<QTimer> warning = whenModalShown<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    part<QPushButton>(dialog, "exportPdfButton")->click();
    // The watcher is still waiting if no box came. It holds references to title and text, so it
    // must be gone before they are; it could also answer a box of a later test.
    if (!warned)
        delete warning;

    QCOMPARE(title, warned ? QStringLiteral("Error") : QString());
    QCOMPARE(text, warned ? QStringLiteral("Failed to save file:") + path : QString());
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.printSettings().lastOutputPdf);
    QCOMPARE(filesInFolder(), QStringList { QStringLiteral("plain") });
}

void TestPrintDialog::pdfDialogStartsInAnExistingFolder_data()
{
    QTest::addColumn<bool>("earlierPdf");

    QTest::newRow("no earlier PDF, no Pictures folder") << false;
    QTest::newRow("the earlier PDF's folder removed") << true;
}

// Qt's file dialog asked to start in a folder that is gone opens its parent
// and offers the gone folder's name as the file name: accepting that wrote a
// PDF called "Pictures" into the home folder.
void TestPrintDialog::pdfDialogStartsInAnExistingFolder()
{
    QFETCH(bool, earlierPdf);

    // The test needs a home folder without a Pictures folder and without files of its own; the
    // check on the next line stops it elsewhere, before anything is exported.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY2(!QFileInfo::exists(pictures), qPrintable(pictures));
    TestPrinters printers({}, QString(), folder());
    PrintDialog dialog(PrintSettings {});
    dialog.setImage(testImage(QSize(400, 300)));
    QString expectedFolder = QDir::homePath();
    QString expectedName;
    // A first export makes the dialog remember a path in "gone", and the folder is then removed.
    // The next export must open in the nearest folder left, the parent of "gone", and still offer
    // "earlier.pdf".
    if (earlierPdf) {
        QVERIFY(QDir(folder()).mkdir(QStringLiteral("gone")));
        dialog.show();
        whenModalShown<QFileDialog>([&](QFileDialog *files) {
            typeFileName(files, filePath(QStringLiteral("gone/earlier.pdf")));
            QMetaObject::invokeMethod(files, "accept");
        });
        part<QPushButton>(dialog, "exportPdfButton")->click();
        QVERIFY(!dialog.isVisible());
        QVERIFY(QDir(filePath(QStringLiteral("gone"))).removeRecursively());
        expectedFolder = QDir(folder()).absolutePath();
        expectedName = QStringLiteral("earlier.pdf");
    }
    // The first export, if there was one, accepted and closed the dialog. The same object is shown
    // again because it holds the remembered path.
    dialog.show();

    QString openedIn;
    QString offeredName;
    whenModalShown<QFileDialog>([&](QFileDialog *files) {
        openedIn = files->directory().absolutePath();
        // The line edit of Qt's own file dialog, found by its object name; a native dialog of the
        // platform has no such child.
        offeredName = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        // Accepted as offered; an empty name leaves the file dialog open.
        QMetaObject::invokeMethod(files, "accept");
    });
    part<QPushButton>(dialog, "exportPdfButton")->click();

    QCOMPARE(openedIn, expectedFolder);
    QCOMPARE(offeredName, expectedName);
    QVERIFY(!QFileInfo::exists(pictures));
    // Nothing may have been written into the home folder under the name of a missing folder.
    QCOMPARE(QDir::home().entryList(QDir::Files), QStringList());
}

void TestPrintDialog::choicesSurviveCancel()
{
    TestPrinters printers({ QStringLiteral("Office"), QStringLiteral("Studio") }, QStringLiteral("Office"), folder());
    PrintDialog first(PrintSettings {});
    first.show();
    part<QComboBox>(first, "printerListComboBox")->setCurrentIndex(1);
    part<QRadioButton>(first, "grayscale")->click();
    part<QRadioButton>(first, "landscape")->click();
    // This click clears the box: fitting is on in default settings, so each choice made here
    // differs from its default and a lost one would show.
    part<QCheckBox>(first, "fitToPageCheckBox")->click();
    part<QPushButton>(first, "cancelButton")->click();

    QVERIFY(!first.isVisible());
    QCOMPARE(first.result(), int(QDialog::Rejected));
    const PrintSettings kept = first.printSettings();
    // The one true value is landscape. Colour and fitting were switched off, and cancelling counts
    // as no PDF output.
    QCOMPARE(kept, (PrintSettings { QStringLiteral("Studio"), false, false, true, false }));

    PrintDialog second(kept);
    QCOMPARE(part<QComboBox>(second, "printerListComboBox")->currentText(), QStringLiteral("Studio"));
    QVERIFY(part<QRadioButton>(second, "grayscale")->isChecked());
    QVERIFY(!part<QRadioButton>(second, "color")->isChecked());
    QVERIFY(part<QRadioButton>(second, "landscape")->isChecked());
    QVERIFY(!part<QRadioButton>(second, "portrait")->isChecked());
    QVERIFY(!part<QCheckBox>(second, "fitToPageCheckBox")->isChecked());
    QCOMPARE(filesInFolder(), QStringList());

    // Back to portrait and colour through the same radios.
    part<QRadioButton>(second, "portrait")->click();
    part<QRadioButton>(second, "color")->click();
    QVERIFY(!second.printSettings().landscape);
    QVERIFY(second.printSettings().color);
}

void TestPrintDialog::focusFollowsLastOutput_data()
{
    QTest::addColumn<bool>("lastOutputPdf");
    QTest::newRow("after a PDF") << true;
    QTest::newRow("after a print") << false;
}

void TestPrintDialog::focusFollowsLastOutput()
{
    QFETCH(bool, lastOutputPdf);

    TestPrinters printers({ QStringLiteral("Office") }, QStringLiteral("Office"), folder());
    PrintSettings settings;
    settings.lastOutputPdf = lastOutputPdf;
    PrintDialog dialog(settings);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    auto *pdf = part<QPushButton>(dialog, "exportPdfButton");
    // Compares two truth values, so it checks both directions: the PDF button has the focus after
    // a PDF and does not have it after a print.
    QCOMPARE(QApplication::focusWidget() == pdf, lastOutputPdf);
    // Print is available in both rows, so the focus on the PDF button comes from the last output
    // and not from a disabled Print button as in noPrinters().
    QVERIFY(part<QPushButton>(dialog, "printButton")->isEnabled());
}

void TestPrintDialog::nullImageClosesWithoutOutput_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Print") << "printButton";
    QTest::newRow("PDF") << "exportPdfButton";
}

void TestPrintDialog::nullImageClosesWithoutOutput()
{
    QFETCH(QString, button);

    TestPrinters printers({ QStringLiteral("Office") }, QStringLiteral("Office"), folder());
    PrintDialog dialog(PrintSettings {});
    dialog.show();
    bool asked = false;
    // Here the callback only records that a file dialog appeared, which must not happen without an
    // image. The watcher is deleted after the click because it refers to the local variable asked.
    QPointer<QTimer> fileDialog = whenModalShown<QFileDialog>([&](QFileDialog *) { asked = true; });
    // The temporary byte array lives until the end of this statement, so the name passed to part()
    // stays valid during the search.
    part<QPushButton>(dialog, button.toLatin1().constData())->click();
    delete fileDialog;

    QVERIFY(!asked);
    // Without an image both buttons still close the dialog, but they leave no file and do not mark
    // a PDF as the last output.
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.printSettings().lastOutputPdf);
    QCOMPARE(filesInFolder(), QStringList());
}

ZT_TEST_MAIN(TestPrintDialog)
#include "tst_printdialog.moc"
