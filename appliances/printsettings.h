#pragma once

#include <QString>

// The choices of a print dialog, handed from one dialog to the next. Kept in
// memory only: a new session starts from these defaults.
struct PrintSettings
{
    QString printerName;
    // The last output was a PDF file, so the next dialog focuses its PDF button.
    bool lastOutputPdf = false;
    bool color = true;
    bool landscape = false;
    bool fitToPage = true;

    friend bool operator==(const PrintSettings &, const PrintSettings &) = default;
};
