#include "DemoData.h"

#include "Fixture.h"
#include "HostDatabase.h"
#include "Schema.h"

#include <sqlite3.h>

#include <QFile>

#include <stdexcept>

namespace hostdb {

void createDemoDatabase(const QString& path, int requisitions) {
    Q_UNUSED(requisitions);
    QFile::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("hostdb: cannot create " + path.toStdString());
    }
    try {
        registerRoutines(db, QStringLiteral("TORVA"));
        createSchema(db);
        loadFixture(db);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

} // namespace hostdb
