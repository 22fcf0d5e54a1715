/*
 * Lets a test print to PDF files and then read back what was printed. While a TestPrinters object
 * lives, code that asks PrinterSource gets its printers, and jobPath() gives the test the file a
 * job ends in. readPdf() runs two poppler tools on such a file and parses their text, so
 * pdfToolsFound() has to hold before its facts mean anything.
 */
#pragma once

#include "printersource.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QStringList>

#include <memory>

// The printers of a test, installed while the object lives: each writes its
// jobs as an A4 PDF file named after it into one folder.
class TestPrinters : public PrinterSource
{
public:
    TestPrinters(const QStringList &names, const QString &defaultName, const QString &folder)
        : m_names(names)
        , m_default(defaultName)
        , m_folder(folder)
    {
        PrinterSource::setInstance(this);
    }
    // Clears the instance instead of putting an earlier one back, so the lifetimes of two sources
    // must not overlap.
    ~TestPrinters() override { PrinterSource::setInstance(nullptr); }

    QStringList availablePrinterNames() const override { return m_names; }
    QString defaultPrinterName() const override { return m_default; }
    std::unique_ptr<QPrinter> createPrinter(const QString &name) const override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        // The path hangs on the name alone: a second job for the same printer goes to the same
        // file.
        printer->setOutputFileName(jobPath(name));
        return printer;
    }
    QString jobPath(const QString &name) const { return QDir(m_folder).filePath(name + QStringLiteral(".pdf")); }

private:
    QStringList m_names;
    QString m_default;
    QString m_folder;
};

// What poppler's tools read from a PDF file.
struct PdfFacts
{
    int pages = 0;
    QSizeF pageSize; // points
    QStringList imageColors; // "rgb", "gray", ... per embedded image
};

inline bool pdfToolsFound()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty();
}

// Gives the tool's output, or an empty string when it cannot start, runs past 30 seconds or exits
// with an error; readPdf() sees these cases as text without matches.
inline QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline PdfFacts readPdf(const QString &path)
{
    PdfFacts facts;
    const QString info = runTool(QStringLiteral("pdfinfo"), { path });
    const auto pages
        = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info);
    if (pages.hasMatch())
        facts.pages = pages.captured(1).toInt();
    const auto size = QRegularExpression(
        QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"), QRegularExpression::MultilineOption)
                          .match(info);
    // Without a match the size stays invalid, as the page count stays 0.
    if (size.hasMatch())
        facts.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());

    // "page num type width height color comp bpc enc ...", under a ruled header.
    const QStringList lines = runTool(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path })
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Skips the two header lines; a failed run leaves no lines and so no colours.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Masks are listed under another type and are not counted.
        if (columns.size() > 5 && columns.at(2) == QLatin1String("image"))
            facts.imageColors << columns.at(5);
    }
    return facts;
}
