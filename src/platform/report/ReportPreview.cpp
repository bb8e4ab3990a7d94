/*
 * Wraps Qt's print preview around a document that is already laid out. The constructor sets the
 * printer to full-page 300 dpi output, repaints the whole document on each request and adds a
 * save-as-PDF action to the toolbar. run lays a report out under a progress window and shows the
 * preview modally only when there are pages and the user did not cancel.
 */
#include "ReportPreview.h"

#include "Report.h"
#include "ReportPainter.h"
#include "ReportPrinter.h"

#include "platform/ui/Guard.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ProgressDialog.h"

#include <QAction>
#include <QDateTime>
#include <QFileDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QToolBar>

namespace report {

ReportPreview::ReportPreview(Document document, QWidget* parent)
    : QPrintPreviewDialog(parent), document_(std::move(document)) {
    setObjectName(QStringLiteral("ReportPreview"));
    printer()->setFullPage(true);
    // At the screen's resolution hinted letters are wider than in the PDF: texts that fit there
    // would overlap or lose their last letter here.
    printer()->setResolution(ReportPainter::kPdfDotsPerInch);
    printer()->setDocName(document_.title);
    // The printer starts with the first page's orientation. An empty document keeps the default
    // layout.
    if (!document_.isEmpty())
        printer()->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), document_.pages.front().orientation,
                                             QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    setWindowTitle(document_.title);
    setWindowState(windowState() | Qt::WindowMaximized);
    // paintRequested fires on each preview refresh and on printing, so the whole document is
    // repainted every time through the same code that writes PDFs.
    ui::connectGuarded(this, &QPrintPreviewDialog::paintRequested, this,
                       [this](QPrinter* target) { ReportPainter::print(document_, *target); });
    if (auto* view = findChild<QPrintPreviewWidget*>())
        view->setZoomMode(QPrintPreviewWidget::FitInView);
    if (auto* toolBar = findChild<QToolBar*>()) {
        QAction* save = toolBar->addAction(tr("Salvar em PDF"));
        save->setObjectName(QStringLiteral("SavePdf"));
        ui::connectGuarded(save, &QAction::triggered, this, &ReportPreview::askPdfFileName);
    }
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::saveAsPdf(const QString& fileName) {
    ReportPainter::exportPdf(document_, fileName);
}

void ReportPreview::askPdfFileName() {
    QFileDialog dialog(this, tr("Salvar em PDF"), document_.title + QStringLiteral(".pdf"),
                       tr("Documento PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Nothing is written when the dialog is rejected or no file is selected.
    if (ui::ModalRunner::exec(&dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        saveAsPdf(dialog.selectedFiles().front());
}

bool ReportPreview::run(Report& report, QWidget* parent) {
    Document document;
    document.title = report.title();
    {
        ui::ProgressDialog progress(report.title(), parent);
        // Pages move into the document as they come. The sink returns the progress window's
        // answer, so a cancel stops the layout after the current page.
        report.layoutPages(
            [&](Page& page) {
                document.pages.push_back(std::move(page));
                return progress.step(ReportPrinter::progressText(document.pages.back().number));
            },
            QDateTime::currentDateTime());
        // Leaving this block closes the progress window before any preview opens.
        if (progress.wasCancelled())
            return false;
    }
    if (document.isEmpty())
        return false;
    ReportPreview preview(std::move(document), parent);
    ui::ModalRunner::exec(&preview);
    return true;
}

} // namespace report
