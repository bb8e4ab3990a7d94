/*
 * Times, in CPU milliseconds, a query with a given number of named parameters through the database
 * layer. It runs on a fresh in-memory SQLite connection, registered under a name per bind count
 * and adopted by the session "Data_Base".
 */
#include "BindLookup.h"

#include "Timing.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/Session.h"

#include <QSqlDatabase>
#include <QStringList>

double BindLookup::millis(int binds) {
    const QString connection = QStringLiteral("bench_binds_%1").arg(binds);
    double seconds = 0;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(QStringLiteral(":memory:"));
        database.open();
        db::Session session(QStringLiteral("Data_Base"));
        session.adoptHandle(&database);
        QStringList names;
        for (int k = 0; k < binds; ++k)
            names << QStringLiteral(":p%1").arg(k);
        // With binds 0..n-1 in the list, N is 1 when there are at least two binds and 0 otherwise;
        // the text is the same for every run of one size.
        const QStringList text{QStringLiteral("SELECT COUNT(*) N WHERE 1 IN (") + names.join(u',') + u')'};
        {
            db::ScratchQuery warm(QStringLiteral("Data_Base"),
                                  text); // translated once, as a second run finds it
            warm.open();
        }
        // Only the second query is timed: building it, setting every parameter by name and running
        // it.
        seconds = Timing::once([&] {
                      db::ScratchQuery query(QStringLiteral("Data_Base"), text);
                      for (int k = 0; k < binds; ++k)
                          query.paramByName(QStringLiteral("P%1").arg(k)).setAsInteger(k);
                      query.open();
                      benchSink = benchSink + query.fieldByName(QStringLiteral("N")).asInteger();
                  }).cpu;
        database.close();
    }
    // Removed after the scope ends, once the QSqlDatabase copy holding the connection is gone.
    QSqlDatabase::removeDatabase(connection);
    return seconds * 1e3;
}
