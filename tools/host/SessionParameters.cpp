#include "SessionParameters.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

void writeSessionParameters(QSqlDatabase& db, const SessionParameterList& parameters) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO TORVA__TORVA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (?, ?, ?)"));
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
