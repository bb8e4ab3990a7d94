#include "SessionParameters.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

void writeSessionParameters(QSqlDatabase& db, const SessionParameterList& parameters) {
    QSqlQuery q(db);
    const bool postgres = db.driverName() == QLatin1String("QPSQL");
    q.prepare(
        QStringLiteral("INSERT INTO %1 (NAME, C_VALUE, N_VALUE) VALUES (?, ?, ?)")
            .arg(postgres ? QStringLiteral("torva.torva_session") : QStringLiteral("TORVA__TORVA_SESSION")));
    int order = 0;
    for (const auto& [name, value] : parameters) {
        if (name.compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0)
            continue;
        q.addBindValue(QStringLiteral("*BDE*") + name);
        q.addBindValue(value);
        q.addBindValue(++order);
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString());
    }
}
