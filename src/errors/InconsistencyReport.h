#pragma once
// The printed list of accounting inconsistencies ("Relatorio" of the inconsistency window): a
// header with the title, the company and period lines and the column titles; one line per
// inconsistency with its full description; a footer with the product line, the date of printing
// and the page number.

#include "platform/report/Report.h"

namespace errors {

class InconsistencyReport : public report::Report {
    Q_OBJECT
public:
    explicit InconsistencyReport(db::Dataset* inconsistencies, QObject* parent = nullptr);

    report::ReportItem* pplbEmpresa; // the company line
    report::ReportItem* pplbPeriodo; // the period line
};

} // namespace errors
