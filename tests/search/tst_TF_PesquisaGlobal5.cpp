// TF_PesquisaGlobal5: the one-row confirmation, the hidden row identifier, the order column and
// the search button that needs text.
#include "SearchTestSupport.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/SpeedButton.h"
#include "search/TF_PesquisaGlobal5.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace search;

// Each test acts on the dialog from a ModalRunner::ScopedHook callback while Open has it showing;
// what the callback records is checked after Open returns, together with Open's value.
class tst_TF_PesquisaGlobal5 : public QObject {
    Q_OBJECT
private slots:
    // A new fixture and dialog for every test function, so no trace or row position carries over
    // from one test to the next.
    void init() {
        fixture = std::make_unique<SearchFixture>();
        dialog = std::make_unique<TF_PesquisaGlobal5>();
    }
    void cleanup() {
        dialog.reset();
        fixture.reset();
    }

    // The first word, searched with Return, must leave the dialog up on record 1. The second,
    // searched with the button, must close the dialog by itself, and Open then returns 4.
    void oneRowConfirmsTwoRowsStay() {
        bool stayedOnFirst = false;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            QCOMPARE(dialog->ComboBox2->currentText(), QString("Iniciado"));
            dialog->Word_Search->setText("almoxarifado central");
            QTest::keyClick(dialog->Word_Search, Qt::Key_Return);
            stayedOnFirst = dialog->isVisible() && dialog->Query->recNo() == 1;
            dialog->Word_Search->setText("depósito");
            dialog->B_Localiza->click();
            QVERIFY(!dialog->isVisible());
        });
        QCOMPARE(dialog->Open(warehouseSql, 1, 2, 1, pgWordSearch, ""), QVariant(4));
        QVERIFY(stayedOnFirst);
    }

    // The order argument " Nome " reaches the statement trimmed and quoted as ORDER BY "Nome". The
    // Contendo search keeps that order, and a title click on column 0 switches it to ORDER BY
    // "Código", with no DESC in any of the three.
    void orderFieldAndTitleClickOrderAscending() {
        QStringList sent;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            dialog->Word_Search->setText("A");
            dialog->ComboBox2->setCurrentIndex(2); // Contendo
            dialog->B_Localiza->click();
            emit dialog->DBGrid1->titleClicked(0);
            // Read before cancelling, so sent holds the opening, the search and the reordering.
            sent = fixture->trace.statements();
            dialog->B_Cancela->click();
        });
        QVERIFY(dialog->Open(warehouseSql, 1, 2, 1, pgWordSearch, " Nome ").isNull());
        // Every statement wraps the caller's SQL in a derived table followed by marker comments;
        // for the word A with Contendo the condition is Upper("Nome") LIKE '%A%'.
        const QString head = "SELECT * FROM (\n" + warehouseSql + "\n)\n/* Clausula WHERE */\n";
        const QString condition = "WHERE Upper(\"Nome\") LIKE '%A%' \n";
        QCOMPARE(sent, QStringList({head + "/* Clausula ORDER BY */\nORDER BY \"Nome\"",
                                    head + condition + "/* Clausula ORDER BY */\nORDER BY \"Nome\"",
                                    head + condition + "/* Clausula ORDER BY */\nORDER BY \"Código\""}));
    }

    // A ROWID column stays out of the column list and out of the grid, where it is column 0, yet
    // OK still gives Open a non-null value.
    void rowIdHiddenFromGridAndColumnList() {
        QStringList columns;
        bool hidden = false;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            for (int i = 0; i < dialog->ComboBox1->count(); ++i)
                columns << dialog->ComboBox1->itemText(i);
            hidden = dialog->DBGrid1->isColumnHidden(0) && !dialog->DBGrid1->isColumnHidden(1);
            emit dialog->DBGrid1->titleClicked(1); // reopening hides it again
            hidden = hidden && dialog->DBGrid1->isColumnHidden(0);
            dialog->B_OK->click();
        });
        const QVariant rowId = dialog->Open("SELECT ROWID, NOME \"Nome\" FROM TORVA_MAT.ALMOXARIFADO", 1, 2,
                                            1, pgWordSearch, "");
        QCOMPARE(columns, QStringList({"Nome"}));
        QVERIFY(hidden);
        QVERIFY(!rowId.isNull());
    }

    // With an empty word the search button is disabled and typing enables it. In this style focus
    // starts on the word, and Escape on the grid closes the dialog with a null result.
    void searchButtonNeedsText() {
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            dialog->Word_Search->clear();
            QVERIFY(!dialog->B_Localiza->isEnabled());
            dialog->Word_Search->setText("x");
            QVERIFY(dialog->B_Localiza->isEnabled());
            QCOMPARE(QApplication::focusWidget(), dialog->Word_Search);
            QTest::keyClick(dialog->DBGrid1, Qt::Key_Escape);
        });
        QVERIFY(dialog->Open(warehouseSql, 1, 2, 1, pgWordSearch, "").isNull());
    }

    // In the pgSingle style focus starts on the grid, F3 sends no statement, and Return on the
    // grid returns the current row's value.
    void singleStyleFocusesTheGridAndF3DoesNothing() {
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            QCOMPARE(QApplication::focusWidget(), dialog->DBGrid1);
            fixture->trace.clear();
            QTest::keyClick(dialog->DBGrid1, Qt::Key_F3);
            QVERIFY(fixture->trace.statements().isEmpty());
            QTest::keyClick(dialog->DBGrid1, Qt::Key_Return);
        });
        QCOMPARE(dialog->Open(warehouseSql, 2, 1, 1, pgSingle, ""), QVariant("ALMOXARIFADO CENTRAL"));
    }

private:
    std::unique_ptr<SearchFixture> fixture;
    std::unique_ptr<TF_PesquisaGlobal5> dialog;
};

QTEST_MAIN(tst_TF_PesquisaGlobal5)
#include "tst_TF_PesquisaGlobal5.moc"
