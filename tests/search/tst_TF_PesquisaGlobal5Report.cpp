// TF_PesquisaGlobal5Report: the active-flag filter, ticks on the local copy only, the one-row
// confirmation, the result list and the reset of its parameters.
#include "SearchTestSupport.h"

#include "platform/db/Dataset.h"
#include "platform/db/ScratchQuery.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/SpeedButton.h"
#include "search/TF_PesquisaGlobal5Report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace search;

namespace {
// With an ATIVO column this statement shows pnlAtivo, and the first search adds AND ATIVO = 1.
const QString activeSql = "SELECT CODIGO_ALMOXARIFADO, NOME, ATIVO FROM TORVA_MAT.ALMOXARIFADO";
// Four of the six warehouses belong to company 1, so the unfiltered multi-select search shows 4
// rows.
const QString multiSql =
    "SELECT 0 SEL, CODIGO_ALMOXARIFADO, NOME FROM TORVA_MAT.ALMOXARIFADO WHERE CODIGO_EMPRESA = 1";
// Every search statement starts with this prefix; the check at the end of multipleSelection uses
// it to tell searches apart from any other statement.
const QString head = "SELECT T.*  FROM (\n";
} // namespace

// Each test fills parametrosPesquisa and calls Open, which returns the chosen values as a list, or
// no list at all on cancel or a failed search.
class tst_TF_PesquisaGlobal5Report : public QObject {
    Q_OBJECT
private slots:
    // A new fixture and dialog for every test, so parameters and ticks set by one test never reach
    // another.
    void init() {
        fixture = std::make_unique<SearchFixture>();
        dialog = std::make_unique<TF_PesquisaGlobal5Report>();
    }
    void cleanup() {
        dialog.reset();
        fixture.reset();
    }

    // An ATIVO column shows the panel and opens on the active rows; unticking both boxes only shows
    // the message; inactive rows are red, the current row white on dark blue.
    void activeFlagFilter() {
        // With the word empty the condition is LIKE '%%', which keeps every name, so the 5 rows of
        // the first search come from the active filter alone.
        dialog->parametrosPesquisa.Sql = activeSql;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            QVERIFY(dialog->pnlAtivo->isVisible());
            QCOMPARE(fixture->trace.statements().last(),
                     head + activeSql +
                         "\n) T \n/* Clausula WHERE */\nWHERE Upper(\"NOME\") LIKE '%%' \n"
                         "/* Clausula ORDER BY */\n AND ATIVO = 1 ");
            QCOMPARE(dialog->Query->recordCount(), 5);
            dialog->chkInativos->click(); // both: every row
            // With both boxes ticked nothing follows the statement's last newline, so there is no
            // ATIVO condition, and all 6 rows come back.
            QCOMPARE(fixture->trace.statements().last().section('\n', -1), QString());
            QCOMPARE(dialog->Query->recordCount(), 6);
            // This finds the first row whose ATIVO is 0. moveTo fails past the last row, which
            // ends the loop with -1.
            const int inactive = [&] {
                for (int r = 0; dialog->Query->moveTo(r); ++r)
                    if (dialog->Query->fieldByName("ATIVO").asInteger() == 0)
                        return r;
                return -1;
            }();
            // Row 0 becomes current, so it is the one drawn with the current-row colours.
            dialog->Query->first();
            QCOMPARE(dialog->DBGrid1->cellToDraw(inactive, 2).fontColor, QColor(Qt::red));
            // With row 0 current, an inactive row 1 leaves row 2 as the plain one; any other
            // inactive row leaves row 1.
            const int plain = inactive == 1 ? 2 : 1; // neither current nor inactive
            QCOMPARE(dialog->DBGrid1->cellToDraw(plain, 2).fontColor, QColor(Qt::black));
            const ui::GridCell current = dialog->DBGrid1->cellToDraw(0, 2);
            QCOMPARE(current.background, QColor(10, 36, 106));
            QCOMPARE(current.fontColor, QColor(Qt::white));

            dialog->chkAtivos->click();
            dialog->chkInativos->click(); // neither
            // With neither box ticked, this warning is the one message the presenter received.
            QCOMPARE(fixture->messages.texts(),
                     QStringList({"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"}));
            dialog->chkInativos->click(); // only the inactive one: confirmed at once
            QVERIFY(!dialog->isVisible());
        });
        // The one inactive row, confirmed without OK, gives the list "5".
        QCOMPARE(dialog->Open(), std::optional<QStringList>(QStringList{"5"}));
    }

    // The flag is offered for an ATIVO column of the result, wherever it stands, and that column is
    // the one hidden; the word ATIVO inside a literal offers nothing and the search still works.
    void activeFlagIsAColumnOfTheResult() {
        // ATIVO here sits between the code and the name; the shown titles prove it is that column
        // that gets hidden.
        dialog->parametrosPesquisa.Sql =
            "SELECT CODIGO_ALMOXARIFADO, ATIVO, NOME FROM TORVA_MAT.ALMOXARIFADO";
        QStringList shown;
        // Titles of the grid columns that are not hidden, in grid order.
        const auto shownColumns = [&] {
            QStringList titles;
            for (int c = 0; c < dialog->DBGrid1->columnCount(); ++c)
                if (!dialog->DBGrid1->isColumnHidden(c))
                    titles << dialog->DBGrid1->column(c).title;
            return titles;
        };
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            QVERIFY(dialog->pnlAtivo->isVisible());
            shown = shownColumns();
            QCOMPARE(dialog->Query->recordCount(), 5); // the active warehouses
            dialog->B_Cancela->click();
        });
        QVERIFY(!dialog->Open());
        QCOMPARE(shown, QStringList({"CODIGO_ALMOXARIFADO", "NOME"}));

        // Here ATIVO occurs only inside a string literal: no panel, no active filter (all 6 rows)
        // and no message to the user.
        dialog->parametrosPesquisa.Sql =
            "SELECT CODIGO_ALMOXARIFADO, NOME FROM TORVA_MAT.ALMOXARIFADO WHERE NOME <> 'INATIVO'";
        int rows = 0;
        ui::ModalRunner::ScopedHook plainHook([&](QWidget*) {
            QVERIFY(!dialog->pnlAtivo->isVisible());
            shown = shownColumns();
            rows = dialog->Query->recordCount();
            dialog->B_Cancela->click();
        });
        QVERIFY(!dialog->Open());
        QCOMPARE(shown, QStringList({"CODIGO_ALMOXARIFADO", "NOME"}));
        QCOMPARE(rows, 6);
        QVERIFY(fixture->messages.records().isEmpty());
    }

    // Ticks go to the local copy only; OK lists the value after SEL of every ticked row.
    void multipleSelection() {
        dialog->parametrosPesquisa.Sql = multiSql;
        dialog->parametrosPesquisa.utilizaMultiplasSelecao = true;
        dialog->parametrosPesquisa.DefaultField = 2; // NOME, counted without SEL
        QString searchColumn;
        QStringList ticked;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            QVERIFY(dialog->pnlMultiplasSelecao->isVisible());
            QVERIFY(!dialog->pnlAtivo->isVisible());
            QVERIFY(!dialog->DBGrid1->isColumnHidden(0));
            searchColumn = dialog->ComboBox1->currentText();
            QCOMPARE(dialog->Query->recordCount(), 4);
            dialog->b_SelecionarTodos->click();
            // Invert must not move the current row, which moveTo set to 1.
            dialog->Query->moveTo(1);
            dialog->b_InverterSelecao->click(); // every row unticked
            QCOMPARE(dialog->Query->currentRow(), 1);
            // A click on column 0 ticks that row, here rows 0 and 2; their codes, read below in
            // that order, are the expected result.
            emit dialog->DBGrid1->clicked(dialog->DBGrid1->model()->index(0, 0));
            emit dialog->DBGrid1->clicked(dialog->DBGrid1->model()->index(2, 0));
            for (int row : {0, 2}) {
                dialog->Query->moveTo(row);
                ticked << dialog->Query->fieldByName("CODIGO_ALMOXARIFADO").asString();
            }
            dialog->B_OK->click();
        });
        // Cleared before Open so the final loop sees only the statements of this use of the
        // dialog.
        fixture->trace.clear();
        const std::optional<QStringList> codes = dialog->Open();
        QCOMPARE(searchColumn, QString("NOME"));
        QVERIFY(codes);
        QCOMPARE(*codes, ticked);
        // The row count is read straight from the host connection and stays at 6, so ticking
        // changed no stored row.
        QSqlQuery stored(fixture->host.db);
        QVERIFY(stored.exec(
            hostdb::forDatabase(fixture->host.db, "SELECT COUNT(*) FROM TORVA_MAT__ALMOXARIFADO")));
        QVERIFY(stored.next());
        QCOMPARE(stored.value(0).toInt(), 6);
        for (const QString& statement : fixture->trace.statements())
            QVERIFY2(statement.startsWith(head), qPrintable(statement)); // nothing but the searches
    }

    // The dialog's own hooks: a title click keeps the statement as it is; a double click ticks the
    // current row and confirms the ticked rows.
    void titleClickKeepsTheOrderAndDoubleClickTicks() {
        dialog->parametrosPesquisa.Sql = multiSql;
        dialog->parametrosPesquisa.utilizaMultiplasSelecao = true;
        QString code;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            // sql() is a list of lines; the title click on column 2 must leave every line as it
            // was.
            const QStringList before = dialog->Query->sql();
            emit dialog->DBGrid1->titleClicked(2);
            QCOMPARE(dialog->Query->sql(), before);
            dialog->Query->moveTo(1);
            code = dialog->Query->fieldByName("CODIGO_ALMOXARIFADO").asString();
            emit dialog->DBGrid1->dblClicked();
        });
        const std::optional<QStringList> result = dialog->Open();
        QVERIFY(result);
        QCOMPARE(*result, QStringList{code});
    }

    // A word set before Open that matches one row confirms at the first search, even with
    // multi-select on. The hook never runs, and the list holds that row's code, "2", unticked.
    void oneRowInMultipleSelectionIsReturnedUnticked() {
        dialog->parametrosPesquisa.Sql = multiSql;
        dialog->parametrosPesquisa.utilizaMultiplasSelecao = true;
        dialog->Word_Search->setText("manutenção");
        bool shown = false;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) { shown = true; });
        QCOMPARE(dialog->Open(), std::optional<QStringList>(QStringList{"2"}));
        QVERIFY(!shown); // the first search found one row and confirmed it
        dialog->Word_Search->clear();
    }

    // Open resets parametrosPesquisa after each use, whatever the caller set: Sql and
    // nomeCampoAtivo empty, ResultField 1, DefaultField 2, DefaultOperator 3, multi-select off.
    void cancelGivesNoListAndEveryUseStartsFromDefaults() {
        dialog->parametrosPesquisa.Sql = multiSql;
        dialog->parametrosPesquisa.utilizaMultiplasSelecao = true;
        dialog->parametrosPesquisa.ResultField = 2;
        dialog->parametrosPesquisa.nomeCampoAtivo = "X";
        ui::ModalRunner::ScopedHook hook([&](QWidget*) { dialog->B_Cancela->click(); });
        QVERIFY(!dialog->Open());
        const TParametrosPesquisa& p = dialog->parametrosPesquisa;
        QCOMPARE(p.Sql, QString());
        QCOMPARE(p.ResultField, QVariant(1));
        QCOMPARE(p.DefaultField, QVariant(2));
        QCOMPARE(p.DefaultOperator, QVariant(3));
        QCOMPARE(p.nomeCampoAtivo, QString());
        QVERIFY(!p.utilizaMultiplasSelecao);

        // A search that fails gives no list, with the database's reason in the log.
        dialog->parametrosPesquisa.Sql = "SELECT NADA FROM TORVA_MAT.ALMOXARIFADO";
        dialog->parametrosPesquisa.ResultField = 3;
        // The warning is expected, and the test fails if it is not printed; the match ignores case
        // and needs the column name NADA in the text.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^multi-select search failed: .*NADA",
                                                              QRegularExpression::CaseInsensitiveOption));
        QVERIFY(!dialog->Open());
        // A failed search resets the parameters too: the ResultField of 3 is back to 1.
        QCOMPARE(dialog->parametrosPesquisa.ResultField, QVariant(1));
    }

    // Single-select on warehouseSql: column 0 is hidden, the default operator is Contendo, and
    // ResultField 2 makes the double-clicked row give its second column.
    void singleSelectionReturnsTheCurrentRow() {
        dialog->parametrosPesquisa.Sql = warehouseSql;
        dialog->parametrosPesquisa.ResultField = 2;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            QCOMPARE(dialog->ComboBox2->currentText(), QString("Contendo"));
            QVERIFY(dialog->DBGrid1->isColumnHidden(0));
            dialog->Word_Search->setText("central");
            QTest::keyClick(dialog->Word_Search, Qt::Key_Return);
            dialog->Query->moveTo(1);
            emit dialog->DBGrid1->dblClicked();
        });
        const std::optional<QStringList> names = dialog->Open();
        QVERIFY(names);
        QCOMPARE(names->size(), 1);
        QVERIFY(names->first().startsWith("ALMOXARIFADO CENTRAL"));
    }

private:
    std::unique_ptr<SearchFixture> fixture;
    std::unique_ptr<TF_PesquisaGlobal5Report> dialog;
};

QTEST_MAIN(tst_TF_PesquisaGlobal5Report)
#include "tst_TF_PesquisaGlobal5Report.moc"
