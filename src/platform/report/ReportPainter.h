#pragma once
// Draws laid-out pages with QPainter: on the print preview, a printer or a PDF file.

#include "ReportDocument.h"

#include <QCoreApplication>
#include <QPainter>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPdfWriter;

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
    /// A PDF writer for a document of that title (the module's creator line, 300 dpi).
    static std::unique_ptr<QPdfWriter> pdfWriter(const QString& fileName, const QString& title);
};

/// Prints pages on a paged device as they come, each with its own size and orientation and no device
/// margins. The device is asked for at the first page: no page, no output.
class PagedOutput {
    Q_DECLARE_TR_FUNCTIONS(report::ReportPainter)

public:
    explicit PagedOutput(std::function<QPagedPaintDevice&()> device);
    ~PagedOutput();
    PagedOutput(const PagedOutput&) = delete;
    PagedOutput& operator=(const PagedOutput&) = delete;

    void add(const Page& page);
    /// Ends the output; throws std::runtime_error when the device could not start it.
    void finish();
    int pages() const { return pages_; }

private:
    std::function<QPagedPaintDevice&()> deviceOf_;
    QPagedPaintDevice* device_ = nullptr;
    QPainter painter_;
    int pages_ = 0;
};

} // namespace report
