#pragma once
// Draws laid-out pages with QPainter: on the print preview, a printer or a PDF file.

#include "ReportDocument.h"

#include <QCoreApplication>

class QPagedPaintDevice;
class QPainter;

namespace report {

class ReportPainter {
    Q_DECLARE_TR_FUNCTIONS(report::ReportPainter)

public:
    /// The resolution of the PDF and of the print preview, so that the preview shows what the PDF shows.
    static constexpr int kPdfDotsPerInch = 300;

    /// Prints every page of a document on a paged device (printer or PDF writer), each page with
    /// its own size and orientation and no device margins.
    static void print(const Document& document, QPagedPaintDevice& device);
    /// Writes a document to a PDF file; throws std::runtime_error when the file cannot be written.
    static void exportPdf(const Document& document, const QString& fileName);
    /// Draws one page with the painter's device at the given resolution (dots per inch).
    static void paintPage(const Page& page, QPainter& painter, double dotsPerInch);
};

} // namespace report
