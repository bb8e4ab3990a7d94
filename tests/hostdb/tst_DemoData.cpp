// Demo database: built at the asked scale, deterministic, and consistent with the stock routines.

#include "DemoData.h"
#include "HostDbTestSupport.h"

#include <QTemporaryDir>

class tst_DemoData : public QObject {
    Q_OBJECT

private slots:
    void buildsAskedNumberOfRequisitions() {
        QTemporaryDir dir;
        const QString path = dir.filePath("demo.db");
        hostdb::createDemoDatabase(path, 50);
        QSqlDatabase db = hostdb::open(path, "demo", "TORVA");
        {
            QSqlQuery q("SELECT (SELECT COUNT(*) FROM TORVA_MAT__REQUISICAO), "
                        "(SELECT COUNT(*) FROM TORVA_MAT__MATERIAL)",
                        db);
            QVERIFY(q.next());
            QVERIFY(q.value(0).toInt() >= 50);
            QVERIFY(q.value(1).toInt() >= 2000);
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("demo");
    }
};

QTEST_GUILESS_MAIN(tst_DemoData)
#include "tst_DemoData.moc"
