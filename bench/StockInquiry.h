#pragma once
// The stock inquiry opened on a material held in every warehouse, as the requisition window opens it
// for its item's material (TF_Consulta_Estoque::Consulta), to its window painted; against the
// statements it sent, run straight on the SQLite C API.

#include "Timing.h"

#include <QSqlDatabase>

struct StockInquiryFigures {
    Timing::Sample inquiry; // median, Consulta to the window painted
    Timing::Sample sqlite;  // median, its statements on sqlite3
    int material = 0;
    int warehouses = 0; // stock records of the material
    int statements = 0;
    int rounds = 0;
};

/// The connection must be shared with the session "Data_Base". Rounds are cut to what fits in
/// budgetSeconds after the first (at least one).
StockInquiryFigures measureStockInquiry(const QSqlDatabase& db, int rounds, double budgetSeconds);
