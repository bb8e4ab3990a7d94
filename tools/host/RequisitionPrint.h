#pragma once
// Prints to a PDF file without a display: a requisition's printout (the launcher opens the header
// and item datasets the way the requisition windows do) or the requisition list's listing.

#include <QSqlDatabase>
#include <QString>

/// Writes the printout of requisition year/number of a company to a PDF file. Throws
/// std::runtime_error when the requisition is not there or has no items (nothing is printed then).
void printRequisitionToPdf(QSqlDatabase& db, int company, int year, int number, const QString& pdfPath);
/// Writes the listing the requisition list window prints of its grid (the current company's open
/// requisitions) to a PDF file.
void printRequisitionListToPdf(QSqlDatabase& db, const QString& pdfPath);
