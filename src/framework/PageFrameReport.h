#pragma once
// The page frame the module's printouts share: the company logo and a title in the page header
// with a rule under them, and in the page footer a rule, the product line, "Emissão:" with the
// date and time of printing and "Página:" with the page number. The two generations of the frame
// differ only in the measures and fonts given here (report pixels).

#include "platform/report/Report.h"

#include <QFont>
#include <QString>

struct PageFrameMeasures {
    QString headerLine; // name of the rule under the header
    QString footerLine; // name of the rule over the footer
    double headerHeight;
    double footerHeight;
    double logoWidth;
    double logoHeight;
    QFont titleFont;
    QString productLine;
    double emissaoLeft;
    double printTimeLeft;
    double paginaLeft;
    double pageNumberLeft;
};

class PageFrameReport : public report::Report {
    Q_OBJECT
public:
    /// A4 portrait with 10 mm margins and Arial 10, with the frame's two bands. The report loads
    /// the logo before it prints.
    explicit PageFrameReport(const PageFrameMeasures& measures, QObject* parent = nullptr);

    /// Loads the current company's logo into QRImage1 once per report: a disabled image or one
    /// already loaded is left alone; no logo, or any failure, leaves the picture empty.
    void CarregaLogotipo();

    report::Band* QRBand2;          // page header
    report::Band* QRBand4;          // page footer
    report::ReportItem* QRImage1;   // logo
    report::ReportItem* QRLabel1;   // title
    report::ReportItem* QRLabel4;   // product line
    report::ReportItem* QRLabel5;   // "Emissão:"
    report::ReportItem* QRSysData1; // date and time of printing
    report::ReportItem* QRLabel6;   // "Página:"
    report::ReportItem* QRSysData2; // page number
};
