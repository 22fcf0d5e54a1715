/*
 * Answers printer queries from Qt's print support through virtual methods, which a source
 * installed with setInstance() can override for callers that go through instance().
 */
#include "printersource.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

PrinterSource *installedSource = nullptr;

} // namespace

PrinterSource::~PrinterSource() = default;

QStringList PrinterSource::availablePrinterNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString PrinterSource::defaultPrinterName() const
{
    return QPrinterInfo::defaultPrinterName();
}

std::unique_ptr<QPrinter> PrinterSource::createPrinter(const QString &name) const
{
    return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::ScreenResolution);
}

PrinterSource *PrinterSource::instance()
{
    static PrinterSource platform;
    // Chosen anew on each call, so an installed source must stay alive until it is replaced.
    return installedSource ? installedSource : &platform;
}

void PrinterSource::setInstance(PrinterSource *source)
{
    installedSource = source;
}
