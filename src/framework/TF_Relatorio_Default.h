#pragma once
// First generation of the page frame: Tahoma title, the rules QRShape1 (header) and QRShape2
// (footer). Prints nothing when its dataset has no rows.

#include "PageFrameReport.h"

class TF_Relatorio_Default : public PageFrameReport {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default(QObject* parent = nullptr);

    report::ReportItem* QRShape1; // rule under the header
    report::ReportItem* QRShape2; // rule over the footer
};
