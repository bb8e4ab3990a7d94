// TF_PesquisaGlobal on the caller's statement: the :WordSearch pattern, the toggling title click,
// "Erro no filtro!" with the list restored, results and cancel.
#include "SearchTestSupport.h"

#include "platform/db/Dataset.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/SpeedButton.h"
#include "search/TF_PesquisaGlobal.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace search;

namespace {
// The second line binds :WordSearch, and the program comment in the first line passes through
// every rewritten statement unchanged.
const QStringList requesterLines{
    "select /*PRG# 2051*/ nome \"Nome\", codigo_funcionario \"Código\" from TORVA_RH.Funcionario",
    "Where nome like :WordSearch"};

// Matches the bind name without regard to case and returns a null QVariant when it is not bound,
// so a statement without the parameter fails the comparison instead of passing by accident.
QVariant wordSearchOf(const db::TraceEntry& entry) {
    for (const auto& p : entry.params)
        if (p.first.compare("WordSearch", Qt::CaseInsensitive) == 0)
            return p.second;
    return {};
}
} // namespace

// Drives TF_PesquisaGlobal through ModalRunner hooks, which run the scripted user actions while
// the dialog is shown modally. The fixture's statement trace shows what the dialog sent and which
// patterns it bound.
class tst_TF_PesquisaGlobal : public QObject {
    Q_OBJECT
private slots:
    // A fresh fixture and dialog for each test; ResultField = 2 picks the "Código" value returned
    // by Open.
    void init() {
        fixture = std::make_unique<SearchFixture>();
        dialog = std::make_unique<TF_PesquisaGlobal>();
        dialog->Query->setSql(requesterLines);
        dialog->ResultField = 2;
        dialog->WordSearch = true;
    }
    // Destroyed in reverse order of creation, so the dialog goes while the fixture's database
    // still exists.
    void cleanup() {
        dialog.reset();
        fixture.reset();
    }

    void patternsByMode_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("Conteúdo") << "RadioButton1"
                                  << "%SILVA%";
        QTest::newRow("Iniciado por") << "RadioButton2"
                                      << "SILVA%";
        QTest::newRow("Finalizado por") << "RadioButton3"
                                        << "%SILVA";
    }
    // The first open binds "%%". Enter in the search box then re-runs the query with the mode's
    // pattern built from the trimmed, upper-cased " silva ", and moves focus to the grid.
    void patternsByMode() {
        QFETCH(QString, radio);
        QFETCH(QString, pattern);
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            QCOMPARE(wordSearchOf(fixture->trace.entries().back()), QVariant("%%"));
            dialog->findChild<QRadioButton*>(radio)->setChecked(true);
            dialog->Word_Search->setText(" silva ");
            QTest::keyClick(dialog->Word_Search, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), dialog->DBGrid1);
            QCOMPARE(wordSearchOf(fixture->trace.entries().back()), QVariant(pattern));
            dialog->B_Cancela->click();
        });
        dialog->Open();
        dialog->RadioButton1->setChecked(true);
    }

    // Every non-null name at first; titles toggle the order; the chosen row's values are kept.
    void titleClicksToggleAndOkKeepsResults() {
        QStringList sent;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            QCOMPARE(dialog->Query->recordCount(), 4);
            fixture->trace.clear();
            emit dialog->DBGrid1->titleClicked(0);
            QCOMPARE(dialog->Query->field(0).asString(), QString("CARLOS PEREIRA"));
            emit dialog->DBGrid1->titleClicked(0);
            QCOMPARE(wordSearchOf(fixture->trace.entries().back()), QVariant("%%"));
            sent = fixture->trace.statements();
            dialog->DBGrid1->setFocus();
            QTest::keyClick(dialog->DBGrid1, Qt::Key_Return);
            QVERIFY(!dialog->isVisible());
        });
        const QVariant code = dialog->Open();
        const QString head = requesterLines[0] + "\n";
        QCOMPARE(sent, QStringList(
                           {head + " where nome like :WordSearch order by \"Nome\" ASC /* ORDER ASC */",
                            head + "  where nome like :WordSearch order by \"Nome\" DESC /* ORDER DESC */"}));
        // Open returns the value GetResults(2) yields, and Results holds one entry per column of
        // the chosen row. The query is closed once the dialog is done.
        QCOMPARE(dialog->GetResults(2), code);
        QCOMPARE(dialog->Results.size(), 2);
        QVERIFY(!dialog->Query->isOpen());
    }

    // A WHERE inside a literal is no clause of the statement: the title click orders the list.
    void titleClickOverWordsInLiterals() {
        // With no :WordSearch in the statement, WordSearch is switched off so the dialog binds
        // nothing.
        dialog->Query->setSql({"select nome \"Nome\", 'nowhere' \"Lugar\" from TORVA_RH.Funcionario"});
        dialog->WordSearch = false;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            emit dialog->DBGrid1->titleClicked(0);
            // No message was presented, so the ordering ran without the "Erro no filtro!" path.
            QVERIFY(fixture->messages.records().isEmpty());
            QCOMPARE(dialog->Query->sqlText(),
                     "select nome \"Nome\", 'nowhere' \"Lugar\" from TORVA_RH.Funcionario "
                     "order by \"Nome\" ASC /* ORDER ASC */");
            QCOMPARE(dialog->Query->field(0).asString(), QString("CARLOS PEREIRA"));
            dialog->close();
        });
        QVERIFY(dialog->Open().isNull());
    }

    // A union ordered by its unnamed expression column: the database refuses the ordering.
    void refusedOrderingRestoresTheList() {
        // On the PostgreSQL driver the ordering succeeds, so the refusal this test needs never
        // happens there.
        if (fixture->host.db.driverName() == QLatin1String("QPSQL"))
            QSKIP("The server names the expression column itself (\"UPPER\") and orders by it");
        dialog->Query->setSql({"select upper(nome) from TORVA_RH.Funcionario",
                               "union all select nome from TORVA_RH.Funcionario"});
        dialog->WordSearch = false;
        QStringList before;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            // With WordSearch off, the search panel is hidden and its menu action disabled.
            QVERIFY(!dialog->Panel1->isVisible());
            QVERIFY(!dialog->Pesquisar1->isEnabled());
            before = dialog->Query->sql();
            emit dialog->DBGrid1->titleClicked(0);
            QCOMPARE(fixture->messages.texts(), QStringList({"Erro no filtro!"}));
            QCOMPARE(dialog->Query->sql(), before);
            QVERIFY(dialog->Query->isOpen());
            // The rejected statement is undone: the earlier SQL is restored and reopened, giving 8
            // rows, the 4 names twice over from the union all.
            QCOMPARE(dialog->Query->recordCount(), 8);
            dialog->close();
        });
        QVERIFY(dialog->Open().isNull());
    }

    // Esc closes the dialog without touching Results, and Open returns null.
    void cancelKeepsPreviousResults() {
        dialog->Results = {QVariant("x")};
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            dialog->DBGrid1->setFocus();
            QTest::keyClick(dialog->DBGrid1, Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        });
        QVERIFY(dialog->Open().isNull());
        QCOMPARE(dialog->Results, QVector<QVariant>({QVariant("x")}));
    }

private:
    std::unique_ptr<SearchFixture> fixture;
    std::unique_ptr<TF_PesquisaGlobal> dialog;
};

QTEST_MAIN(tst_TF_PesquisaGlobal)
#include "tst_TF_PesquisaGlobal.moc"
