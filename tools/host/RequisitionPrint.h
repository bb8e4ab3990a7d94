#pragma once
// Prints a requisition's printout to a PDF file without a window: the launcher opens the header
// and item datasets the way the requisition windows do and lays the printout out.

#include <QSqlDatabase>
#include <QString>

/// Writes the printout of requisition year/number of a company to a PDF file. Throws
/// std::runtime_error when the requisition is not there or has no items (nothing is printed then).
void printRequisitionToPdf(QSqlDatabase& db, int company, int year, int number, const QString& pdfPath);
