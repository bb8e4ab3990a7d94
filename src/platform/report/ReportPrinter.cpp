#include "ReportPrinter.h"

#include "Report.h"
#include "ReportPainter.h"

#include <QPrinter>

namespace report {

namespace {
QString& installedOutput() {
    static QString fileName;
    return fileName;
}
} // namespace

void ReportPrinter::print(Report& report) {
    print(report.layout());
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
