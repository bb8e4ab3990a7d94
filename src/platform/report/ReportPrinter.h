#pragma once
// Printing straight to the printer, without a preview. The output can be turned into a PDF file
// (a test or an unattended run names the file); otherwise the system's default printer prints.
// A report is laid out and printed a page at a time; when that takes long, a progress window shows
// the pages printed so far and lets the user cancel.

#include "ReportDocument.h"

#include <QCoreApplication>
#include <QString>

namespace report {

class Report;

class ReportPrinter {
    Q_DECLARE_TR_FUNCTIONS(report::ReportPrinter)

public:
    /// Lays a report out and prints it page by page; nothing is printed when it has no pages.
    /// Returns false when the user cancelled (the printer's job is aborted then).
    static bool print(Report& report);
    static void print(const Document& document);
    /// Lays a report out and writes it to a PDF file page by page; no file when it has no pages.
    /// Returns false when the user cancelled (the file is removed then).
    static bool printToPdf(Report& report, const QString& fileName);

    /// Sends printing to a PDF file instead of the printer (empty: the printer again); returns the
    /// previous setting.
    static QString setOutputFileName(const QString& fileName);
    static QString outputFileName();

    /// The progress line: "Página N".
    static QString progressText(int page);
};

} // namespace report
