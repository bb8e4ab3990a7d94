// The module library as a console-only host loads it: the host's application object is a
// QCoreApplication, on which no window can be made. Every export refuses with one line on standard
// error and returns; the host lives on.
#include "support/StandardError.h"
#include "tools/host/ModuleLibrary.h"

#include <QSqlDatabase>
#include <QTest>

class TestLibraryExports : public QObject {
    Q_OBJECT
private slots:
    void consoleHostSurvivesEveryExport() {
        QStringList lines;
        {
            QSqlDatabase host = QSqlDatabase::addDatabase("QSQLITE", "console-host");
            host.setDatabaseName(":memory:");
            QVERIFY(host.open());
            ModuleLibrary module(QStringLiteral(TORVA_MODULE_PATH));
            const QString written = standardErrorOf([&] {
                module.DBSync(&host);
                module.executa_requisicao_manual(true);
                module.LibExit();
            });
            for (const QString& line : written.split('\n'))
                if (line.startsWith("torva_saida_materiais: "))
                    lines << line;
        }
        QSqlDatabase::removeDatabase("console-host");
        const QString refusal =
            ": the host's application object is not a QApplication; the module's windows cannot be created";
        QCOMPARE(lines, QStringList({"torva_saida_materiais: DBSync" + refusal,
                                     "torva_saida_materiais: executa_requisicao_manual" + refusal,
                                     "torva_saida_materiais: LibExit" + refusal}));
    }
};

QTEST_GUILESS_MAIN(TestLibraryExports)
#include "tst_LibraryExports.moc"
