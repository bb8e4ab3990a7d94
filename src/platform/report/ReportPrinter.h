#pragma once
// Printing straight to the printer, without a preview. The output can be turned into a PDF file
// (a test or an unattended run names the file); otherwise the system's default printer prints.

#include "ReportDocument.h"

#include <QString>

namespace report {

class Report;

class ReportPrinter {
public:
    /// Lays a report out and prints it; nothing is printed when it has no pages.
    static void print(Report& report);
    static void print(const Document& document);

    /// Sends printing to a PDF file instead of the printer (empty: the printer again); returns the
    /// previous setting.
    static QString setOutputFileName(const QString& fileName);
    static QString outputFileName();
};

} // namespace report
