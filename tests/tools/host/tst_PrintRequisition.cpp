/*
 * Runs the host launcher as a child process, without a display, against a demo SQLite database
 * built once for the class, and checks the PDF files it prints by reading them back with the pdf
 * helpers. A requisition prints on an A4 portrait page (595 × 842 points) and the requisition list
 * on a landscape one (842 × 595). Exit codes tell the outcomes apart: 0 when printed, 1 for a
 * requisition that does not exist, 2 for an argument with no /number part.
 */
#include "hostdb/DemoData.h"
#include "hostdb/HostDatabase.h"
#include "support/PdfText.h"

#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The launcher prints a requisition of the demo database to a PDF file, without a display.
class TestPrintRequisition : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString database;

    // DISPLAY and QT_QPA_PLATFORM are removed, so the launcher must print with neither set. A run
    // over 60 seconds counts as -1; otherwise the exit code is returned.
    int runHost(const QStringList& arguments) {
        QProcess host;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        host.setProcessEnvironment(environment);
        host.start(TORVA_HOST, QStringList{"--db", database} + arguments);
        if (!host.waitForFinished(60000))
            return -1;
        return host.exitCode();
    }

private slots:
    void initTestCase() {
        database = dir.filePath("demo.sqlite");
        hostdb::createDemoDatabase(database, 20);
    }

    // The query picks company 1's MANUAL requisition with the most item rows, so the item total
    // the PDF shows can be checked against that count.
    void printsARequisitionWithItems() {
        int year = 0, number = 0, items = 0;
        {
            // Scoped so the connection's handles are gone before removeDatabase is called on its
            // name.
            QSqlDatabase db = hostdb::open(database, "print-test", "JSILVA");
            QSqlQuery q(db);
            QVERIFY(
                q.exec("SELECT R.ANO_REQUISICAO, R.NUMERO_REQUISICAO, COUNT(*) FROM TORVA_MAT__REQUISICAO R "
                       "JOIN TORVA_MAT__ITEM_REQUISICAO I ON I.ANO_REQUISICAO = R.ANO_REQUISICAO AND "
                       "I.NUMERO_REQUISICAO = R.NUMERO_REQUISICAO WHERE R.CODIGO_EMPRESA = 1 AND "
                       "R.USO_INTERNO = 'MANUAL' GROUP BY 1, 2 ORDER BY 3 DESC LIMIT 1"));
            QVERIFY(q.next());
            year = q.value(0).toInt();
            number = q.value(1).toInt();
            items = q.value(2).toInt();
        }
        QSqlDatabase::removeDatabase("print-test");
        const QString file = dir.filePath("requisicao.pdf");
        QCOMPARE(runHost({"--print-requisition", QString("%1/%2").arg(year).arg(number), "--pdf", file}), 0);
        QCOMPARE(pdf::pageSize(file), QSize(595, 842));
        // simplified() folds the layout's runs of spaces and line breaks into single spaces before
        // the texts are searched.
        const QString text = pdf::text(file).simplified();
        QVERIFY2(text.contains(QString("Requisição : %1 / %2").arg(year).arg(number)), qPrintable(text));
        QVERIFY2(QRegularExpression(QString("Total de Itens :\\s*%1").arg(items)).match(text).hasMatch(),
                 qPrintable(text));
    }

    // The listing of the requisition list window's grid: too wide for portrait, it turns to landscape.
    void printsTheRequisitionList() {
        const QString file = dir.filePath("lista.pdf");
        QCOMPARE(runHost({"--print-list", "--pdf", file}), 0);
        QCOMPARE(pdf::pageSize(file), QSize(842, 595));
        const QString text = pdf::text(file).simplified();
        QVERIFY2(text.contains("Listagem Saída de Materiais"), qPrintable(text));
        QVERIFY2(text.contains("Solicitante"), qPrintable(text));
    }

    void unknownRequisitionPrintsNothing() {
        const QString file = dir.filePath("nada.pdf");
        QCOMPARE(runHost({"--print-requisition", "1990/1", "--pdf", file}), 1);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(runHost({"--print-requisition", "1990", "--pdf", file}), 2);
    }
};

QTEST_MAIN(TestPrintRequisition)
#include "tst_PrintRequisition.moc"
