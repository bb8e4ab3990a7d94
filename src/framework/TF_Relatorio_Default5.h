#pragma once
// Second generation of the page frame: Arial title, the rules QRShape2 (header) and ShapeRodape
// (footer), titled "Visualização". Prints the frame even when its dataset has no rows; the page
// header loads the logo too.

#include "PageFrameReport.h"

class TF_Relatorio_Default5 : public PageFrameReport {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject* parent = nullptr);

    report::ReportItem* QRShape2;    // rule under the header
    report::ReportItem* ShapeRodape; // rule over the footer
};
