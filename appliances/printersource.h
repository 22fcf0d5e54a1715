#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;

// Where the print dialog finds its printers: the platform's, through Qt's
// print support (CUPS on Linux), unless another source is installed, as tests
// do to print without a print server.
class PrinterSource
{
public:
    virtual ~PrinterSource();

    // The printers' names in the platform's order.
    virtual QStringList availablePrinterNames() const;
    virtual QString defaultPrinterName() const;
    // A printer in ScreenResolution mode for one of availablePrinterNames().
    virtual std::unique_ptr<QPrinter> createPrinter(const QString &name) const;

    // The installed source, else the platform's.
    static PrinterSource *instance();
    // Not owned; null restores the platform's printers.
    static void setInstance(PrinterSource *source);
};
