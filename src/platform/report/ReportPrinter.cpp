/*
 * Prints reports without a preview by handing each laid-out page straight to a PagedOutput, so
 * pages are never collected first. The destination is the system printer, or a PDF file when an
 * output name is installed in a process-wide static. The device is built inside the output's
 * factory, so it exists only once a first page arrives.
 */
#include "ReportPrinter.h"

#include "Report.h"
#include "ReportPainter.h"

#include "platform/ui/ProgressDialog.h"

#include <QDateTime>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>

#include <memory>

namespace report {

namespace {
// One function-local static holds the output name for the whole process; it starts empty.
QString& installedOutput() {
    static QString fileName;
    return fileName;
}

// Lays the report out into the output a page at a time, with the progress window; false when cancelled.
bool printPages(Report& report, PagedOutput& output) {
    ui::ProgressDialog progress(report.title());
    report.layoutPages(
        [&](Page& page) {
            output.add(page);
            return progress.step(ReportPrinter::progressText(page.number));
        },
        QDateTime::currentDateTime());
    // finish runs even after a cancel, ending the painter on the pages already drawn.
    output.finish();
    return !progress.wasCancelled();
}
} // namespace

QString ReportPrinter::progressText(int page) {
    return tr("Página %1").arg(page);
}

bool ReportPrinter::print(Report& report) {
    if (!outputFileName().isEmpty())
        return printToPdf(report, outputFileName());
    std::unique_ptr<QPrinter> printer;
    PagedOutput output([&]() -> QPagedPaintDevice& {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setFullPage(true);
        printer->setDocName(report.title());
        return *printer;
    });
    if (printPages(report, output))
        return true;
    // printer stays null when no page arrived. Otherwise a cancelled job is aborted.
    if (printer)
        printer->abort();
    return false;
}

bool ReportPrinter::printToPdf(Report& report, const QString& fileName) {
    std::unique_ptr<QPdfWriter> writer;
    bool finished = false;
    {
        PagedOutput output([&]() -> QPagedPaintDevice& {
            writer = ReportPainter::pdfWriter(fileName, report.title());
            return *writer;
        });
        finished = printPages(report, output);
    }
    // The output's painter has ended, and the writer is destroyed here so the file is closed
    // before it may be removed.
    writer.reset();
    if (!finished)
        QFile::remove(fileName);
    return finished;
}

void ReportPrinter::print(const Document& document) {
    if (document.isEmpty())
        return;
    if (!outputFileName().isEmpty()) {
        ReportPainter::exportPdf(document, outputFileName());
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(document.title);
    ReportPainter::print(document, printer);
}

QString ReportPrinter::setOutputFileName(const QString& fileName) {
    QString previous = installedOutput();
    installedOutput() = fileName;
    return previous;
}

QString ReportPrinter::outputFileName() {
    return installedOutput();
}

} // namespace report
