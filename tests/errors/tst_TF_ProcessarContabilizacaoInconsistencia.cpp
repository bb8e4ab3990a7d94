/*
 * Tests that clicking B_Imprime on the accounting-inconsistency window prints the list with its
 * company and period headers. It inserts two inconsistency rows into the fixture database and
 * opens the window's Q_Inconsistencia dataset. It points ReportPrinter's output at a PDF in a
 * temporary directory, clicks the button, then restores the previous output. Finally it reads the
 * PDF's text back and checks the header labels, the order of the lines, the footer and that a long
 * description is printed in full.
 */
#include "errors/InconsistencyReport.h"
#include "errors/TF_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Dataset.h"
#include "platform/report/ReportPrinter.h"
#include "platform/ui/SpeedButton.h"
#include "support/HostFixture.h"
#include "support/PdfText.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using errors::TF_ProcessarContabilizacaoInconsistencia;

class TestInconsistencyReport : public QObject {
    Q_OBJECT
private slots:
    // "Imprime" prints straight to the printer (here a PDF through the printer's output seam): the
    // header lines carry the company and the period, every inconsistency prints with its whole
    // description, in the list's order.
    void printsTheListWithCompanyAndPeriod() {
        HostFixture host;
        const QString longText =
            QString("Conta contábil sem centro de custo informado. ").repeated(7).trimmed();
        QSqlQuery q(host.db);
        QVERIFY(q.exec(hostdb::forDatabase(
            host.db,
            "INSERT INTO TORVA_FIS__INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, "
            "DOCUMENTO, DESCRICAO_ERRO) VALUES "
            "(1, '2024-03-05 00:00:00', 17, 'REQ', '2024/15', 'Empenho bloqueado'), "
            "(1, '2024-03-04 00:00:00', 18, 'REQ', '2024/16', '" +
                longText + "')")));
        hostdb::setClockOffset(host.db, 0);
        TF_ProcessarContabilizacaoInconsistencia window;
        window.Q_Inconsistencia->open();

        QTemporaryDir dir;
        const QString file = dir.filePath("inconsistencias.pdf");
        const QString previous = report::ReportPrinter::setOutputFileName(file);
        window.B_Imprime->click();
        report::ReportPrinter::setOutputFileName(previous);

        const QString today = QDate::currentDate().toString("dd/MM/yyyy");
        QCOMPARE(window.Relatorio->pplbEmpresa->text, QString("METALúRGICA ARAUCáRIA LTDA"));
        QCOMPARE(window.Relatorio->pplbPeriodo->text, today + " a " + today);
        QCOMPARE(pdf::pageCount(file), 1);
        // simplified() folds the PDF's line breaks and runs of spaces into single spaces, so
        // multi-word fragments can match across layout gaps.
        const QString text = pdf::text(file).simplified();
        const QStringList inOrder{"Relação Inconsistências Contabilização",
                                  "Empresa: METALúRGICA ARAUCáRIA LTDA",
                                  "Período: " + today + " a " + today,
                                  "Empresa Data Chave Espécie Documento Descrição",
                                  "1 04/03/2024 18 REQ 2024/16",
                                  "1 05/03/2024 17 REQ 2024/15 Empenho bloqueado",
                                  "Torva - Sistemas Corporativos - RB",
                                  "Emissão: " + today,
                                  "Pag.: 1"};
        // Each search starts just past the previous match, so the test fails if the fragments
        // appear out of order, not only if one is missing.
        qsizetype at = 0;
        for (const QString& expected : inOrder) {
            const qsizetype found = text.indexOf(expected, at);
            QVERIFY2(found >= 0, qPrintable(expected + "\n" + text));
            at = found + expected.size();
        }
        // The description's last words, past the 250 characters the grid shows, are printed too.
        QVERIFY(longText.size() > 250);
        QVERIFY(text.contains("sem centro de custo informado."));
        // Seven occurrences prove that every repetition was printed, not just a truncated prefix.
        QCOMPARE(text.count("Conta contábil"), 7);
    }
};

QTEST_MAIN(TestInconsistencyReport)
#include "tst_TF_ProcessarContabilizacaoInconsistencia.moc"
