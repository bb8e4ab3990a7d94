#pragma once
// Qt's print preview of a laid-out report: opens maximised, the page fitted to the window, and
// offers saving as PDF next to printing. Shown modally through the modal runner, so a test's hook
// receives it and reads the document it shows.

#include "ReportDocument.h"

#include <QPrintPreviewDialog>

namespace report {

class Report;

class ReportPreview : public QPrintPreviewDialog {
    Q_OBJECT
public:
    explicit ReportPreview(Document document, QWidget* parent = nullptr);
    ~ReportPreview() override;

    const Document& document() const { return document_; }
    /// Writes the shown document to a PDF file.
    void saveAsPdf(const QString& fileName);

    /// Lays a report out and shows it modally; shows nothing when the report has no pages or the
    /// user cancelled a long layout in its progress window. Returns whether a preview was shown.
    static bool run(Report& report, QWidget* parent = nullptr);

private:
    void askPdfFileName();

    Document document_;
};

} // namespace report
