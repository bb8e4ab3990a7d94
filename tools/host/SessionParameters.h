#pragma once
// The host's connection parameters, written as "*BDE*" rows of TORVA.TORVA_SESSION before DBSync.

#include <QList>
#include <QPair>
#include <QString>

class QSqlDatabase;

using SessionParameterList = QList<QPair<QString, QString>>;

/// Writes one row per parameter (NAME "*BDE*" + name, C_VALUE the value, N_VALUE the order).
/// A parameter named PASSWORD is never written.
void writeSessionParameters(QSqlDatabase& db, const SessionParameterList& parameters);
