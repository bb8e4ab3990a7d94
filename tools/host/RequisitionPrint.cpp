#include "RequisitionPrint.h"

#include "framework/ListingPrint.h"
#include "platform/db/Dataset.h"
#include "platform/db/Session.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportPrinter.h"
#include "platform/ui/DBGrid.h"
#include "requisition/RequisitionRecords.h"
#include "requisition/TF_Imprime_Requisicao_Manual.h"
#include "requisition/TF_Requisicao_Material_Novo.h"

#include <stdexcept>

namespace {
/// Moves the header dataset to the requisition; false when it is not listed.
bool findHeader(db::Dataset& header, int year, int number) {
    for (header.first(); !header.eof(); header.next())
        if (header.fieldByName(QStringLiteral("ANO_REQUISICAO")).asInteger() == year &&
            header.fieldByName(QStringLiteral("NUMERO_REQUISICAO")).asInteger() == number)
            return true;
    return false;
}
} // namespace

void printRequisitionToPdf(QSqlDatabase& db, int company, int year, int number, const QString& pdfPath) {
    db::Session session(db::kDataBaseAlias);
    session.adoptHandle(&db);
    const QString key = QStringLiteral("%1/%2").arg(year).arg(number);

    db::Dataset header;
    db::UpdateSql headerUpdates;
    requisition::configureRequisicao(header, headerUpdates);
    header.paramByName(QStringLiteral("ATENDIDA")).setAsString(QStringLiteral("S"));
    header.paramByName(QStringLiteral("NAO_ATENDIDA")).setAsString(QStringLiteral("S"));
    header.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(company);
    header.open();
    if (!findHeader(header, year, number))
        throw std::runtime_error(
            QStringLiteral("requisition %1 of company %2 not found").arg(key).arg(company).toStdString());

    db::Dataset items;
    db::UpdateSql itemUpdates;
    requisition::configureItemRequisicao(items, itemUpdates);
    items.paramByName(QStringLiteral("ANO")).setAsFloat(year);
    items.paramByName(QStringLiteral("NUMERO")).setAsFloat(number);
    items.open();

    requisition::TF_Imprime_Requisicao_Manual printout(header, items);
    printout.TituloRequisicao();
    // As on screen: a requisition without items has no printout.
    if (!printout.temItens())
        throw std::runtime_error(
            QStringLiteral("requisition %1 has no items; nothing printed").arg(key).toStdString());
    report::ReportPainter::exportPdf(printout.layout(), pdfPath);
}

void printRequisitionListToPdf(QSqlDatabase& db, const QString& pdfPath) {
    db::Session session(db::kDataBaseAlias);
    session.adoptHandle(&db);
    requisition::TF_Requisicao_Material_Novo window;
    window.show(); // showing runs the search of the current company
    const std::unique_ptr<PageFrameReport> listing = CriaListagem(
        window.findChild<ui::DBGrid*>(QStringLiteral("DBGrid1")), nullptr, nullptr, window.windowTitle());
    report::ReportPrinter::printToPdf(*listing, pdfPath);
}
