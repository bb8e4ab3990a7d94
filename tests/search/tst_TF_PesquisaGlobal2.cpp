// TF_PesquisaGlobal2 driven as a user does: the statements it sends for searches and orderings.
#include "SearchTestSupport.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/SpeedButton.h"
#include "search/TF_PesquisaGlobal2.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace search;

namespace {
// The trace records each statement as its lines joined by "\n"; this is the wrapped warehouse
// query up to the WHERE marker, and each test appends the condition and ordering lines it expects.
const QString wrappedHead = "SELECT * FROM (\n" + warehouseSql + "\n)\n/* Clausula WHERE */\n";
}

// Drives TF_PesquisaGlobal2, which wraps the caller's SQL itself and builds conditions from its
// column box, operator box and case radios, checking each statement it sends.
class tst_TF_PesquisaGlobal2 : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture = std::make_unique<SearchFixture>();
        dialog = std::make_unique<TF_PesquisaGlobal2>();
    }
    void cleanup() {
        dialog.reset();
        fixture.reset();
    }

    // The combo items are collected and then the current text is added at the end, so the last
    // expected "Nome" is the column selected on opening.
    void openWrapsAndSelectsDefaults() {
        QStringList columns;
        QString op;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            for (int i = 0; i < dialog->ComboBox1->count(); ++i)
                columns << dialog->ComboBox1->itemText(i);
            columns << dialog->ComboBox1->currentText();
            op = dialog->ComboBox2->currentText();
            QVERIFY(dialog->Panel1->isVisible());
            QCOMPARE(QApplication::focusWidget(), dialog->Word_Search);
        });
        // Opening sends exactly one statement: the wrapped query with no condition and no
        // ordering.
        QVERIFY(dialog->Open(warehouseSql, 1, 2, 1, pgWordSearch).isNull());
        QCOMPARE(fixture->trace.statements(), QStringList({wrappedHead + "/* Clausula ORDER BY */"}));
        QCOMPARE(columns, QStringList({"Código", "Nome", "Nome"}));
        QCOMPARE(op, QString("Contendo"));
        QVERIFY(!dialog->Query->isOpen());
    }

    // Enter in the search box searches; searching again replaces the condition; a title click orders
    // ascending, keeps the condition, and orders ascending again on a second click; Enter in the grid
    // confirms the current row.
    void searchOrderAndConfirm() {
        // " central " matches warehouses 1 and 3. Both clicks on column 1 send the same "ORDER BY
        // \"Nome\"", with no toggling here, unlike TF_PesquisaGlobal. F3 then replaces the
        // condition with an identical-case "Iniciado" search, keeps the ordering and leaves
        // warehouse 3 alone.
        QStringList sent;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            fixture->trace.clear();
            dialog->Word_Search->setText(" central ");
            QTest::keyClick(dialog->Word_Search, Qt::Key_Return);
            QCOMPARE(dialog->Query->recordCount(), 2);
            QCOMPARE(QApplication::focusWidget(), dialog->DBGrid1);
            emit dialog->DBGrid1->titleClicked(1);
            emit dialog->DBGrid1->titleClicked(1);
            dialog->RadioIdentico->setChecked(true);
            dialog->ComboBox2->setCurrentIndex(dialog->ComboBox2->findText("Iniciado"));
            dialog->Word_Search->setText("ALMOXARIFADO CENTRAL C");
            QTest::keyClick(dialog->Word_Search, Qt::Key_F3);
            sent = fixture->trace.statements();
            QCOMPARE(dialog->Query->recordCount(), 1);
            QTest::keyClick(dialog->DBGrid1, Qt::Key_Return);
        });
        // Confirming the single remaining row returns its code, 3.
        QCOMPARE(dialog->Open(warehouseSql, 1, 2, 1, pgWordSearch), QVariant(3));
        const QString condition = "WHERE Upper(\"Nome\") LIKE '%CENTRAL%' ";
        const QString ordered = wrappedHead + condition + "\n/* Clausula ORDER BY */\nORDER BY \"Nome\"";
        QCOMPARE(sent, QStringList({wrappedHead + condition + "\n/* Clausula ORDER BY */", ordered, ordered,
                                    wrappedHead + "WHERE \"Nome\" LIKE 'ALMOXARIFADO CENTRAL C%' " +
                                        "\n/* Clausula ORDER BY */\nORDER BY \"Nome\""}));
    }

    // The doubled quote in the literal finds warehouse 6, CAIXA D'ÁGUA, and a double click in the
    // grid confirms it.
    void singleQuoteIsSearchedFor() {
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            dialog->Word_Search->setText("d'água");
            dialog->B_Pesquisa->click();
            QCOMPARE(fixture->trace.statements().last(),
                     wrappedHead + "WHERE Upper(\"Nome\") LIKE '%D''ÁGUA%' \n/* Clausula ORDER BY */");
            QCOMPARE(dialog->Query->recordCount(), 1);
            emit dialog->DBGrid1->dblClicked();
        });
        QCOMPARE(dialog->Open(warehouseSql, 1, 2, 1, pgWordSearch), QVariant(6));
    }

    void cancelAndEscReturnNull_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancela") << "button";
        QTest::newRow("Esc in the search box") << "esc-box";
        QTest::newRow("Esc in the grid") << "esc-grid";
        QTest::newRow("closing the window") << "close";
    }
    // Every way of leaving without confirming makes Open return a null QVariant.
    void cancelAndEscReturnNull() {
        QFETCH(QString, how);
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            if (how == "button")
                dialog->B_Cancela->click();
            else if (how == "esc-box")
                QTest::keyClick(dialog->Word_Search, Qt::Key_Escape);
            else if (how == "esc-grid")
                QTest::keyClick(dialog->DBGrid1, Qt::Key_Escape);
            else
                dialog->close();
            QVERIFY(!dialog->isVisible());
        });
        QVERIFY(dialog->Open(warehouseSql, 1, 2, 1, pgWordSearch).isNull());
    }

    // pgSingle hides the search panel, and OK returns the name of the current row on opening, here
    // warehouse 1.
    void singleStyleHidesThePanel() {
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            QVERIFY(!dialog->Panel1->isVisible());
            QVERIFY(!dialog->Pesquisar1->isEnabled());
            dialog->B_OK->click();
        });
        QCOMPARE(dialog->Open(warehouseSql, 2, 1, 1, pgSingle), QVariant("ALMOXARIFADO CENTRAL"));
    }

    // The bad column makes Open throw before the dialog is shown, so the hook never runs.
    void refusedStatementFailsBeforeShowing() {
        bool shown = false;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) { shown = true; });
        QVERIFY_THROWS_EXCEPTION(
            std::exception, dialog->Open("SELECT NADA FROM TORVA_MAT.ALMOXARIFADO", 1, 1, 1, pgWordSearch));
        QVERIFY(!shown);
    }

    // A picture of the dialog after a search, for a person to look at (TORVA_SHOT_DIR set).
    void screenshot() {
        const QString dir = qEnvironmentVariable("TORVA_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TORVA_SHOT_DIR not set");
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            dialog->Word_Search->setText("almox");
            dialog->B_Pesquisa->click();
            QVERIFY(window->grab().save(dir + "/search-dialog.png"));
        });
        dialog->Open(warehouseSql, 1, 2, 1, pgWordSearch);
    }

private:
    std::unique_ptr<SearchFixture> fixture;
    std::unique_ptr<TF_PesquisaGlobal2> dialog;
};

QTEST_MAIN(tst_TF_PesquisaGlobal2)
#include "tst_TF_PesquisaGlobal2.moc"
