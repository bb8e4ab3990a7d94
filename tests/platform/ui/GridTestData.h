#pragma once
// Test rows for the bound controls and the grid: a numbered table of any size in the fixture
// database, read through the "Data_Base" session.

#include "support/HostFixture.h"

#include <QSqlError>
#include <QSqlQuery>

/// Creates ITEMS (ID integer key, NAME text, PRICE number, DAY date) with rows 1..count.
inline void createItems(QSqlDatabase& db, int count) {
    QSqlQuery q(db);
    q.exec("CREATE TABLE ITEMS (ID INTEGER PRIMARY KEY, NAME VARCHAR2(40), PRICE NUMBER, DAY DATE)");
    if (count <= 0)
        return;
    q.exec(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                   "INSERT INTO ITEMS SELECT i, 'item ' || i, i * 1000.5, '2024-03-0' || (i % 9 + 1) || "
                   "' 00:00:00' FROM n")
               .arg(count));
}
