// The detail window, driven as a user drives it: a small company window on a cached-updates
// dataset of the stand-in host database, keys and clicks inside the modal hook, answers to the
// questions from a script, and the statements and transactions the database sees.
#include "framework/TF_DetailGrid2.h"
#include "platform/db/Abort.h"
#include "platform/db/Dataset.h"
#include "platform/db/StatementTrace.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScriptedPresenter.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBar.h"
#include "support/HostFixture.h"
#include "support/TraceLines.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

const QStringList kEmpresas{"SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE FROM TORVA_FIS.EMPRESA",
                            "ORDER BY CODIGO_EMPRESA"};
const QString kModify = "UPDATE TORVA_FIS.EMPRESA SET CODIGO_EMPRESA = :CODIGO_EMPRESA, RAZAO_SOCIAL = "
                        ":RAZAO_SOCIAL, CIDADE = :CIDADE WHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA";
const QString kInsert = "INSERT INTO TORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE) VALUES "
                        "(:CODIGO_EMPRESA, :RAZAO_SOCIAL, :CIDADE)";
const QString kDelete = "DELETE FROM TORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA";
const QString kPermissions = "SELECT NVL(torva.pkg_torva.get_NO_INSERT,0) NO_INSERT, "
                             "NVL(torva.pkg_torva.get_NO_UPDATE,0) NO_UPDATE, "
                             "NVL(torva.pkg_torva.get_NO_DELETE,0) NO_DELETE from DUAL";
const QString kQuestion = "Dados alterados. Deseja gravar o registro?";

// A company window as the module's detail windows are written: bound edits, an item grid with
// the second menu, a button of its own, a memo, its own show handler and an exit check.
class CompanyWindow : public TF_DetailGrid2 {
public:
    using TF_DetailGrid2::B_Grava;
    using TF_DetailGrid2::B_Novo;

    explicit CompanyWindow(db::Dataset* companies) {
        setWindowTitle("Empresa");
        DS_Empresa = new ui::DataSource(this);
        DS_Empresa->setDataSet(companies);
        auto* layout = new QVBoxLayout(body());
        auto* form = new QFormLayout;
        layout->addLayout(form);
        const auto addEdit = [&](const char* name, const QString& field, const QString& label) {
            auto* edit = new ui::DBEdit(name);
            edit->setDataSource(DS_Empresa);
            edit->setDataField(field);
            form->addRow(label, edit);
            return edit;
        };
        DBEdit1 = addEdit("DBEdit1", "CODIGO_EMPRESA", "Código");
        DBEdit2 = addEdit("DBEdit2", "RAZAO_SOCIAL", "Razão social");
        DBEdit3 = addEdit("DBEdit3", "CIDADE", "Cidade");
        Memo1 = new QPlainTextEdit;
        Memo1->setObjectName("Memo1");
        Memo1->setFixedHeight(40);
        form->addRow("Observação", Memo1);
        DBGrid1 = new ui::DBGrid("DBGrid1");
        DBGrid1->setDataSource(DS_Empresa);
        DBGrid1->setReadOnly(false); // an editable grid that the read-only display must lock and give back
        layout->addWidget(DBGrid1);
        toolBar()->addDivider();
        B_Print = toolBar()->addButton("B_Print", "&Imprime", "Imprime Documento");
        B_Print->setEnabled(false); // a state the read-only display must put back as it was
        usePopupMenu2(DBGrid1);
        QObject::connect(Adiciona1, &QAction::triggered, this, [this] { ++adiciona; });
        DBEdit2->setOnExit([this] { DBEdit2Exit(); });
        FirstTabField = DBEdit2;
        resize(520, 330);
    }

    void FormShow() override {
        TF_DetailGrid2::FormShow();
        ++shows;
    }

    // Refuses a placeholder name: message, focus back, silent abort.
    void DBEdit2Exit() {
        ++exitChecks;
        if (DBEdit2->text() == "RECUSA") {
            ui::Messages::information("Informe a razão social.");
            DBEdit2->setFocus();
            db::Abort();
        }
    }

    ui::DataSource* DS_Empresa;
    ui::DBEdit* DBEdit1;
    ui::DBEdit* DBEdit2;
    ui::DBEdit* DBEdit3;
    QPlainTextEdit* Memo1;
    ui::DBGrid* DBGrid1;
    ui::SpeedButton* B_Print;
    int shows = 0;
    int exitChecks = 0;
    int adiciona = 0;
};

// The company window with the city chosen from a lookup combo box instead of typed.
class CityWindow : public TF_DetailGrid2 {
public:
    explicit CityWindow(db::Dataset* companies) {
        auto* cities = new db::Dataset(this);
        cities->setSql({"SELECT DISTINCT CIDADE FROM TORVA_FIS.EMPRESA ORDER BY CIDADE"});
        auto* DS_Cidade = new ui::DataSource(this);
        DS_Cidade->setDataSet(cities);
        auto* DS_Empresa = new ui::DataSource(this);
        DS_Empresa->setDataSet(companies);
        Combo_Cidade = new ui::DBLookupComboBox("Combo_Cidade");
        Combo_Cidade->setListSource(DS_Cidade);
        Combo_Cidade->setKeyField("CIDADE");
        Combo_Cidade->setListField("CIDADE");
        Combo_Cidade->setDataSource(DS_Empresa);
        Combo_Cidade->setDataField("CIDADE");
        auto* form = new QFormLayout(body());
        form->addRow("Cidade", Combo_Cidade);
        cities->open();
        FirstTabField = Combo_Cidade;
    }

    ui::DBLookupComboBox* Combo_Cidade;
};

void type(QWidget* edit, const QString& text) {
    edit->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->selectAll();
    QTest::keyClicks(edit, text);
}

void key(QWidget* window, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, k, modifiers);
    QCoreApplication::processEvents();
}

} // namespace

class tst_TF_DetailGrid2 : public QObject {
    Q_OBJECT

    std::unique_ptr<HostFixture> host;
    std::unique_ptr<db::Dataset> Q_Empresa;
    std::unique_ptr<db::UpdateSql> updates;
    std::unique_ptr<CompanyWindow> window;
    std::unique_ptr<ui::ScriptedPresenter> messages;
    QStringList errors;

    QString stored(int code, const QString& column = "RAZAO_SOCIAL") {
        QSqlQuery q(host->db);
        q.exec(hostdb::forDatabase(
            host->db,
            QString("SELECT %1 FROM TORVA_FIS__EMPRESA WHERE CODIGO_EMPRESA = %2").arg(column).arg(code)));
        return q.next() ? q.value(0).toString() : QString("<none>");
    }
    QString current(const QString& field) { return Q_Empresa->fieldByName(field).asString(); }

private slots:
    void init() {
        host = std::make_unique<HostFixture>();
        updates = std::make_unique<db::UpdateSql>(db::UpdateSql{{kModify}, {kInsert}, {kDelete}});
        Q_Empresa = std::make_unique<db::Dataset>();
        Q_Empresa->setObjectName("Q_Empresa");
        Q_Empresa->setSql(kEmpresas);
        Q_Empresa->setCachedUpdates(true);
        Q_Empresa->setUpdateObject(updates.get());
        Q_Empresa->open();
        window = std::make_unique<CompanyWindow>(Q_Empresa.get());
        messages = std::make_unique<ui::ScriptedPresenter>();
        errors.clear();
        ui::setErrorHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
    }

    void cleanup() {
        ui::setErrorHandler({});
        messages.reset();
        window.reset();
        Q_Empresa.reset();
        host.reset();
    }

    void toolbarAndMenus_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("B_Novo") << "B_Novo"
                                << "&Novo"
                                << "Grava e insere um novo registro" << QKeySequence();
        QTest::newRow("B_Grava") << "B_Grava"
                                 << "&Grava"
                                 << "Grava e fecha a tela" << QKeySequence();
        QTest::newRow("B_Sair") << "B_Sair"
                                << "&Sair"
                                << "Fechar a tela" << QKeySequence();
        QTest::newRow("Novo1") << "Novo1"
                               << "&Novo"
                               << "" << QKeySequence(Qt::Key_Insert);
        QTest::newRow("Grava1") << "Grava1"
                                << "&Grava"
                                << "" << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("Sair1") << "Sair1"
                               << "&Sair"
                               << "" << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Adiciona1") << "Adiciona1"
                                   << "&Adiciona"
                                   << "" << QKeySequence(Qt::Key_Insert);
        QTest::newRow("Modifica1") << "Modifica1"
                                   << "&Modifica"
                                   << "" << QKeySequence(Qt::ALT | Qt::Key_Return);
        QTest::newRow("Exclui1") << "Exclui1"
                                 << "&Exclui"
                                 << "" << QKeySequence(Qt::CTRL | Qt::Key_Delete);
    }

    void toolbarAndMenus() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(QKeySequence, shortcut);
        if (auto* button = window->findChild<ui::SpeedButton*>(name)) {
            QCOMPARE(button->text(), caption);
            QCOMPARE(button->hint(), hint);
            QCOMPARE(button->width(), 76);
            return;
        }
        auto* item = window->findChild<QAction*>(name);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->shortcut(), shortcut);
    }

    void windowSettings() {
        QVERIFY(window->keyPreview());
        QCOMPARE(window->borderStyle(), BaseForm::BorderStyle::Sizeable);
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->findChild<QObject*>("siLang_F_DetailGrid2"));
        // Window menu: Novo, Grava, a separator, Sair.
        auto* menu = window->findChild<QMenu*>("PopupMenu1");
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 4);
        QVERIFY(menu->actions().at(2)->isSeparator());
    }

    // The window with a record being changed, as a person sees it (saved when TORVA_SHOT_DIR is set).
    void screenshot() {
        const QString dir = qEnvironmentVariable("TORVA_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TORVA_SHOT_DIR not set");
        Q_Empresa->first();
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            QVERIFY(window->grab().save(dir + "/detail-window.png"));
            key(w, Qt::Key_Escape);
        });
        window->AlteraRegistro(*Q_Empresa);
        QVERIFY(QFile::exists(dir + "/detail-window.png"));
    }

    // New record: FirstTabField has the focus, Ctrl+S inserts it in one transaction and closes.
    void novoRegistro_ctrlS_savesAndCloses() {
        db::StatementTrace::Recorder trace;
        QList<QPair<bool, bool>> commits; // (deleting, inside the transaction)
        window->OnCommit = [&](bool deleting) {
            commits << qMakePair(deleting, host->session->inTransaction());
        };
        bool stillOpen = true;
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            QCOMPARE(Q_Empresa->state(), db::Dataset::State::Insert);
            QCOMPARE(w->focusWidget(), window->DBEdit2);
            type(window->DBEdit1, "40");
            type(window->DBEdit3, "Pinhais");
            type(window->DBEdit2, "Fundicao Pinhais Ltda");
            key(w, Qt::Key_S, Qt::ControlModifier);
            stillOpen = w->isVisible();
        });
        window->NovoRegistro(*Q_Empresa);

        QVERIFY(!stillOpen);
        QCOMPARE(traceLines(trace), QStringList({kPermissions, "START", kInsert, "COMMIT"}));
        QCOMPARE(commits, (QList<QPair<bool, bool>>{{false, true}}));
        QCOMPARE(stored(40), QString("Fundicao Pinhais Ltda"));
        QCOMPARE(Q_Empresa->state(), db::Dataset::State::Browse);
        QVERIFY(!Q_Empresa->updatesPending());
        QVERIFY(messages->records().isEmpty()); // saved: closing asks nothing
    }

    // A save the database refuses: rolled back, reported, the user's values kept and the window
    // open; correcting the value and saving again stores it.
    void grava_failingApply_rollsBackAndKeepsValues() {
        db::StatementTrace::Recorder trace;
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            type(window->DBEdit1, "1"); // the code of an existing company
            type(window->DBEdit2, "Outra Empresa");
            window->B_Grava->click();
            QVERIFY(w->isVisible());
            QCOMPARE(errors.size(), 1);
            QCOMPARE(traceLines(trace).mid(1), QStringList({"START", kInsert, "ROLLBACK"}));
            QCOMPARE(Q_Empresa->state(), db::Dataset::State::Edit);
            QCOMPARE(current("RAZAO_SOCIAL"), QString("Outra Empresa"));
            QCOMPARE(window->DBEdit2->text(), QString("Outra Empresa"));
            QVERIFY(!host->session->inTransaction());

            trace.clear();
            type(window->DBEdit1, "41");
            window->B_Grava->click();
            QVERIFY(!w->isVisible());
        });
        window->NovoRegistro(*Q_Empresa);

        QCOMPARE(traceLines(trace), QStringList({"START", kInsert, "COMMIT"}));
        QCOMPARE(stored(41), QString("Outra Empresa"));
        QCOMPARE(stored(1), QString("Metalúrgica Araucária Ltda"));
    }

    // A before-post rule that refuses aborts silently: no error, nothing sent, state and values kept.
    void grava_beforePostAbort_isSilent() {
        db::StatementTrace::Recorder trace;
        Q_Empresa->beforePost = [](db::Dataset&) { db::Abort(); };
        Q_Empresa->first();
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            type(window->DBEdit3, "Londrina");
            key(w, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(w->isVisible());
            QCOMPARE(Q_Empresa->state(), db::Dataset::State::Edit);
            QCOMPARE(current("CIDADE"), QString("Londrina"));
            messages->answer(ui::Button::No);
            key(w, Qt::Key_Escape);
        });
        window->AlteraRegistro(*Q_Empresa);

        QVERIFY(errors.isEmpty());
        QCOMPARE(traceLines(trace), QStringList({kPermissions, "START", "ROLLBACK"}));
        QCOMPARE(stored(1, "CIDADE"), QString("São Paulo"));
    }

    // The focused edit's check refuses before anything is posted; the focus stays in the edit.
    void grava_exitCheckRefuses_beforeTransaction() {
        db::StatementTrace::Recorder trace;
        Q_Empresa->first();
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            type(window->DBEdit2, "RECUSA");
            key(w, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(w->isVisible());
            QCOMPARE(messages->texts(), QStringList({"Informe a razão social."}));
            QCOMPARE(w->focusWidget(), window->DBEdit2);
            QVERIFY(window->DBEdit2->onExit()); // the check is bound again
            messages->answer(ui::Button::No);
            key(w, Qt::Key_Escape);
        });
        window->AlteraRegistro(*Q_Empresa);

        QVERIFY(errors.isEmpty());
        QCOMPARE(traceLines(trace), QStringList({kPermissions}));
        QCOMPARE(stored(1), QString("Metalúrgica Araucária Ltda"));
    }

    // Closing with unsaved changes asks; Yes saves, No discards, Cancel keeps the window open. The
    // text is still in the focused edit when Esc is pressed: it counts as a change all the same.
    void close_question_data() {
        QTest::addColumn<ui::Button>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("storedCity");
        QTest::addColumn<QString>("datasetCity");
        QTest::newRow("yes") << ui::Button::Yes << true << "Londrina"
                             << "Londrina";
        QTest::newRow("no") << ui::Button::No << true << "São Paulo"
                            << "São Paulo";
        QTest::newRow("cancel") << ui::Button::Cancel << false << "São Paulo"
                                << "Londrina";
    }

    void close_question() {
        QFETCH(ui::Button, answer);
        QFETCH(bool, closes);
        QFETCH(QString, storedCity);
        QFETCH(QString, datasetCity);
        Q_Empresa->first();
        bool closed = false;
        QString cityAfterAnswer;
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            type(window->DBEdit3, "Londrina");
            messages->answer(answer);
            key(w, Qt::Key_Escape);
            closed = !w->isVisible();
            cityAfterAnswer = current("CIDADE");
        });
        window->AlteraRegistro(*Q_Empresa);

        QCOMPARE(messages->records().size(), 1);
        QCOMPARE(messages->last().text, kQuestion);
        QCOMPARE(messages->last().kind, ui::MessageKind::Confirmation);
        QCOMPARE(messages->last().buttons, ui::Buttons::YesNoCancel);
        QCOMPARE(closed, closes);
        QCOMPARE(cityAfterAnswer, datasetCity);
        QCOMPARE(stored(1, "CIDADE"), storedCity);
        QCOMPARE(Q_Empresa->state(), db::Dataset::State::Browse); // the opener cancels what is left
    }

    void close_unchanged_asksNothing() {
        Q_Empresa->first();
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) { key(w, Qt::Key_Escape); });
        window->AlteraRegistro(*Q_Empresa);
        QVERIFY(messages->records().isEmpty());
        QCOMPARE(Q_Empresa->state(), db::Dataset::State::Browse);
    }

    // Novo saves the record, inserts the next and runs the show handler again; the window stays.
    void novo_savesAndStartsNext() {
        db::StatementTrace::Recorder trace;
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            QCOMPARE(window->shows, 1);
            type(window->DBEdit1, "50");
            type(window->DBEdit2, "Primeira");
            const int checksBefore = window->exitChecks;
            window->B_Novo->click();
            QVERIFY(w->isVisible());
            // The focused edit's check ran once, though the focus never left the edit.
            QCOMPARE(window->exitChecks, checksBefore + 1);
            QCOMPARE(w->focusWidget(), window->DBEdit2);
            QCOMPARE(window->shows, 2);
            QCOMPARE(Q_Empresa->state(), db::Dataset::State::Insert);
            QVERIFY(Q_Empresa->fieldByName("CODIGO_EMPRESA").isNull());

            // A record that fails to save starts no next one.
            type(window->DBEdit1, "1");
            type(window->DBEdit2, "Duplicada");
            window->B_Novo->click();
            QCOMPARE(window->shows, 2);
            QCOMPARE(errors.size(), 1);
            QCOMPARE(current("RAZAO_SOCIAL"), QString("Duplicada"));
            messages->answer(ui::Button::No);
            key(w, Qt::Key_Escape);
        });
        const int rows = Q_Empresa->recordCount();
        window->NovoRegistro(*Q_Empresa);

        QCOMPARE(stored(50), QString("Primeira"));
        QCOMPARE(traceLines(trace).count("COMMIT"), 1);
        QCOMPARE(traceLines(trace).count("ROLLBACK"), 1);
        QCOMPARE(Q_Empresa->recordCount(), rows + 1); // the refused one was discarded on close
    }

    void excluiRegistro_data() {
        QTest::addColumn<ui::Button>("answer");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("stored");
        QTest::newRow("yes") << ui::Button::Yes << QStringList({kPermissions, "START", kDelete, "COMMIT"})
                             << "<none>";
        QTest::newRow("no") << ui::Button::No << QStringList({kPermissions}) << "Comércio de Peças Ipê S/A";
    }

    void excluiRegistro() {
        QFETCH(ui::Button, answer);
        QFETCH(QStringList, sent);
        QFETCH(QString, stored);
        QVERIFY(Q_Empresa->locate("CODIGO_EMPRESA", 3));
        const int rows = Q_Empresa->recordCount();
        bool shown = false;
        QList<bool> commits;
        window->OnCommit = [&](bool deleting) { commits << deleting; };
        ui::ModalRunner::ScopedHook hook([&](QWidget*) { shown = true; });
        db::StatementTrace::Recorder trace;
        messages->answer(answer);
        window->ExcluiRegistro(*Q_Empresa);

        QVERIFY(!shown);
        QCOMPARE(messages->texts(), QStringList({"Deseja excluir registro?"}));
        QCOMPARE(messages->last().buttons, ui::Buttons::YesNo);
        QCOMPARE(traceLines(trace), sent);
        QCOMPARE(this->stored(3), stored);
        QCOMPARE(Q_Empresa->recordCount(), answer == ui::Button::Yes ? rows - 1 : rows);
        QCOMPARE(commits, answer == ui::Button::Yes ? QList<bool>{true} : QList<bool>{});
        QVERIFY(!Q_Empresa->updatesPending());
    }

    // A delete the database refuses: rolled back, the row back in the dataset, the error to the caller.
    void excluiRegistro_failing_rollsBack() {
        updates->deleteSql =
            QStringList{"DELETE FROM TORVA_FIS.NAO_EXISTE WHERE CODIGO = :OLD_CODIGO_EMPRESA"};
        QVERIFY(Q_Empresa->locate("CODIGO_EMPRESA", 3));
        const int rows = Q_Empresa->recordCount();
        db::StatementTrace::Recorder trace;
        messages->answer(ui::Button::Yes);
        QVERIFY_THROWS_EXCEPTION(std::exception, window->ExcluiRegistro(*Q_Empresa));
        QCOMPARE(traceLines(trace).at(1), QString("START"));
        QCOMPARE(traceLines(trace).last(), QString("ROLLBACK"));
        QCOMPARE(Q_Empresa->recordCount(), rows);
        QVERIFY(!Q_Empresa->updatesPending());
        QVERIFY(!host->session->inTransaction());
        QCOMPARE(stored(3), QString("Comércio de Peças Ipê S/A"));
    }

    // Letters in the number field: the save (and Novo) stops before anything is posted, the
    // window stays open with the text in the edit; closing still asks, Yes stops the same way, No
    // discards, Cancel stays.
    void refusedText_stopsTheSave_andClosingAsks() {
        db::StatementTrace::Recorder trace;
        bool visibleAfterSave = false, visibleAfterNovo = false, visibleAfterYes = false,
             visibleAfterCancel = false;
        QString textAfterSave;
        QStringList questions;
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            type(window->DBEdit2, "Fundicao Pinhais Ltda");
            type(window->DBEdit1, "4O"); // a letter O for a zero
            key(w, Qt::Key_S, Qt::ControlModifier);
            visibleAfterSave = w->isVisible();
            textAfterSave = window->DBEdit1->text();
            QCOMPARE(w->focusWidget(), window->DBEdit1);
            window->B_Novo->click();
            visibleAfterNovo = w->isVisible();
            QCOMPARE(Q_Empresa->state(), db::Dataset::State::Insert);

            messages->answer(ui::Button::Yes);
            key(w, Qt::Key_Escape);
            visibleAfterYes = w->isVisible();
            messages->answer(ui::Button::Cancel);
            key(w, Qt::Key_Escape);
            visibleAfterCancel = w->isVisible();
            QCOMPARE(window->DBEdit1->text(), QString("4O"));
            messages->answer(ui::Button::No);
            key(w, Qt::Key_Escape);
            questions = messages->texts();
        });
        const int rows = Q_Empresa->recordCount();
        window->NovoRegistro(*Q_Empresa);

        QVERIFY(visibleAfterSave && visibleAfterNovo && visibleAfterYes && visibleAfterCancel);
        QCOMPARE(textAfterSave, QString("4O"));
        // Grava, Novo and the Yes of the question each show the refusal, naming the field by its label.
        const QString refusal = "'4O' não é um número válido para Código.";
        QCOMPARE(questions, QStringList({refusal, refusal, kQuestion, refusal, kQuestion, kQuestion}));
        QVERIFY(errors.isEmpty());
        QCOMPARE(traceLines(trace), QStringList({kPermissions})); // nothing posted, nothing sent
        QCOMPARE(Q_Empresa->recordCount(), rows);
        QCOMPARE(Q_Empresa->state(), db::Dataset::State::Browse);
    }

    // A city chosen by keys in a lookup combo box is what the save stores, and a change closing
    // asks about.
    void comboChoiceIsStored_data() {
        QTest::addColumn<QKeySequence>("ending");
        QTest::addColumn<QStringList>("questions");
        QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << QStringList{};
        QTest::newRow("Esc, answered Yes") << QKeySequence(Qt::Key_Escape) << QStringList{kQuestion};
    }
    void comboChoiceIsStored() {
        QFETCH(QKeySequence, ending);
        QFETCH(QStringList, questions);
        CityWindow cities(Q_Empresa.get());
        QVERIFY(Q_Empresa->locate("CODIGO_EMPRESA", 3));
        QCOMPARE(current("CIDADE"), QString("Campinas"));
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            QCOMPARE(w->focusWidget(), cities.Combo_Cidade);
            key(w, Qt::Key_Down);
            QCOMPARE(cities.Combo_Cidade->currentText(), QString("Curitiba"));
            messages->answer(ui::Button::Yes);
            key(w, ending[0].key(), ending[0].keyboardModifiers());
            QVERIFY(!w->isVisible());
        });
        cities.AlteraRegistro(*Q_Empresa);
        QCOMPARE(stored(3, "CIDADE"), QString("Curitiba"));
        QCOMPARE(messages->texts(), questions);
        QVERIFY(errors.isEmpty());
    }

    // NO_UPDATE with inserting allowed: a new record typed is asked about on close, and stored on Yes.
    void noUpdate_newRecordIsStillAskedAbout() {
        hostdb::setPermissionFlags(host->db, 0, 1, 0);
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            type(window->DBEdit1, "42");
            type(window->DBEdit2, "Nova Empresa");
            messages->answer(ui::Button::Yes);
            key(w, Qt::Key_Escape);
        });
        window->NovoRegistro(*Q_Empresa);
        QCOMPARE(messages->texts(), QStringList({kQuestion}));
        QCOMPARE(stored(42), QString("Nova Empresa"));
    }

    // NO_INSERT: Novo and Ins in a change opening insert nothing, and a new-record opening is
    // refused before the window shows; NO_DELETE refuses a delete before its question.
    void noInsertNoDelete_refuseBeforeAnythingHappens() {
        hostdb::setPermissionFlags(host->db, 1, 0, 1);
        const QString insertRefused =
            "Operação não permitida. O usuário atual não possui permissão de incluir registros !";
        const QString deleteRefused =
            "Operação não permitida. O usuário atual não possui permissão de excluir registros !";
        Q_Empresa->first();
        const int rows = Q_Empresa->recordCount();
        db::StatementTrace::Recorder trace;
        int shown = 0;
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            ++shown;
            type(window->DBEdit3, "Londrina");
            window->B_Novo->click();
            key(w, Qt::Key_Insert);
            QVERIFY(w->isVisible());
            QCOMPARE(Q_Empresa->state(), db::Dataset::State::Edit);
            messages->answer(ui::Button::No);
            key(w, Qt::Key_Escape);
        });
        window->AlteraRegistro(*Q_Empresa);
        QCOMPARE(messages->texts(), QStringList({insertRefused, insertRefused, kQuestion}));
        QCOMPARE(messages->records().first().call.kind, ui::MessageKind::Error);

        messages->clear();
        QVERIFY_THROWS_EXCEPTION(db::EAbort, window->NovoRegistro(*Q_Empresa));
        QVERIFY_THROWS_EXCEPTION(db::EAbort, window->ExcluiRegistro(*Q_Empresa));
        QCOMPARE(messages->texts(), QStringList({insertRefused, deleteRefused}));
        QCOMPARE(shown, 1);
        QCOMPARE(traceLines(trace), QStringList({kPermissions, kPermissions, kPermissions}));
        QCOMPARE(Q_Empresa->recordCount(), rows);
        QCOMPARE(Q_Empresa->state(), db::Dataset::State::Browse);
        QVERIFY(errors.isEmpty());
    }

    // NO_UPDATE: the change opening shows the record read-only; the next new record puts every
    // saved state back as it was before the view.
    void view_locksControls_andNovoRegistroRestoresThem() {
        hostdb::setPermissionFlags(host->db, 0, 1, 0);
        Q_Empresa->first();
        auto* Novo1 = window->findChild<QAction*>("Novo1");
        auto* Grava1 = window->findChild<QAction*>("Grava1");
        auto* Sair1 = window->findChild<QAction*>("Sair1");
        auto* Adiciona1 = window->findChild<QAction*>("Adiciona1");
        auto* B_Grava = window->findChild<ui::SpeedButton*>("B_Grava");
        auto* B_Sair = window->findChild<ui::SpeedButton*>("B_Sair");
        Adiciona1->setEnabled(false); // disabled before the view: stays disabled after it

        ui::ModalRunner::ScopedHook viewHook([&](QWidget* w) {
            QVERIFY(!window->B_Novo->isEnabled());
            QVERIFY(!B_Grava->isEnabled());
            QVERIFY(B_Sair->isEnabled());
            QVERIFY(!Novo1->isEnabled() && !Grava1->isEnabled() && Sair1->isEnabled());
            QVERIFY(window->DBGrid1->isReadOnly());
            QVERIFY(!window->DBEdit2->isReadOnly() && window->DBEdit2->isEnabled()); // edits untouched
            QVERIFY(!window->OnShow);
            // Typed changes are neither asked about nor kept.
            type(window->DBEdit3, "Londrina");
            key(w, Qt::Key_Escape);
            QVERIFY(!w->isVisible());
        });
        window->AlteraRegistro(*Q_Empresa);
        QVERIFY(messages->records().isEmpty());
        QCOMPARE(Q_Empresa->state(), db::Dataset::State::Browse);
        QCOMPARE(current("CIDADE"), QString("São Paulo"));
        // Entry 0 holds the show handler; then, in the order the window owns them, B_Novo, B_Grava,
        // B_Print, the grid, Novo1, Grava1 and the three item-menu entries.
        QCOMPARE(window->SavedObjectsCount, 10);
        QCOMPARE(window->SavedObjects[3].SavedObject.data(), window->B_Print);
        QCOMPARE(window->SavedObjects[4].SavedClass, QString("TDBGrid"));
        QCOMPARE(window->SavedObjects[5].SavedClass, QString("TMenuItem"));
        QCOMPARE(window->SavedObjects[5].SavedObject.data(), Novo1);

        hostdb::setPermissionFlags(host->db, 0, 0, 0);
        const int showsBefore = window->shows;
        ui::ModalRunner::ScopedHook newHook([&](QWidget* w) {
            QCOMPARE(window->shows, showsBefore + 1);
            QVERIFY(window->B_Novo->isEnabled() && B_Grava->isEnabled());
            QVERIFY(!window->B_Print->isEnabled());
            QVERIFY(Novo1->isEnabled() && Grava1->isEnabled());
            QVERIFY(!Adiciona1->isEnabled());
            QVERIFY(!window->DBGrid1->isReadOnly());
            key(w, Qt::Key_Escape);
        });
        window->NovoRegistro(*Q_Empresa);
        QCOMPARE(window->SavedObjectsCount, 0);
    }

    // A change opening after a view gives the show handler back; a second view keeps the states
    // saved by the first, so the next new record still finds the original ones.
    void view_twice_thenChange_keepsOriginalStates() {
        Q_Empresa->first();
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) { key(w, Qt::Key_Escape); });
        hostdb::setPermissionFlags(host->db, 0, 1, 0);
        window->AlteraRegistro(*Q_Empresa);
        window->AlteraRegistro(*Q_Empresa);
        hostdb::setPermissionFlags(host->db, 0, 0, 0);
        const int showsBefore = window->shows;
        window->AlteraRegistro(*Q_Empresa);
        QCOMPARE(window->shows, showsBefore + 1);
        QVERIFY(!window->B_Novo->isEnabled()); // locks stay until the next new record

        window->NovoRegistro(*Q_Empresa);
        QVERIFY(window->B_Novo->isEnabled());
        QVERIFY(!window->B_Print->isEnabled());
        QVERIFY(!window->DBGrid1->isReadOnly());
    }

    // Consult: New and Save disabled and the bound controls read-only while shown, typing changes
    // nothing, closing asks nothing, the dataset is left as it was and nothing is sent.
    void consultaRegistro() {
        Q_Empresa->first();
        db::StatementTrace::Recorder trace;
        QList<bool> enabledInside;
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            for (const char* name : {"B_Novo", "B_Grava"})
                enabledInside << w->findChild<QWidget*>(name)->isEnabled();
            for (const char* name : {"Novo1", "Grava1"})
                enabledInside << w->findChild<QAction*>(name)->isEnabled();
            QVERIFY(window->DBEdit3->isReadOnly() && window->DBGrid1->isReadOnly());
            QCOMPARE(Q_Empresa->state(), db::Dataset::State::Browse);
            type(window->DBEdit3, "Londrina");
            QCOMPARE(window->DBEdit3->text(), QString("São Paulo"));
            key(w, Qt::Key_S, Qt::ControlModifier); // disabled: nothing is saved
            QCOMPARE(Q_Empresa->state(), db::Dataset::State::Browse);
            messages->answer(ui::Button::Yes); // were anything asked, Yes would store it
            key(w, Qt::Key_Escape);
            QVERIFY(!w->isVisible());
        });
        window->ConsultaRegistro(*Q_Empresa);

        QCOMPARE(enabledInside, QList<bool>({false, false, false, false}));
        QVERIFY(!window->DBEdit3->isReadOnly() && !window->DBGrid1->isReadOnly());
        QCOMPARE(stored(1, "CIDADE"), QString("São Paulo"));
        QVERIFY(window->B_Novo->isEnabled() && window->B_Grava->isEnabled());
        QVERIFY(window->findChild<QAction*>("Novo1")->isEnabled());
        QVERIFY(window->findChild<QAction*>("Grava1")->isEnabled());
        QVERIFY(trace.entries().empty());
        QVERIFY(messages->records().isEmpty());
    }

    // Enter moves to the next field, selects the next grid column, and stays in a memo.
    void enterKey() {
        Q_Empresa->first();
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            window->DBEdit1->setFocus();
            key(w, Qt::Key_Return);
            QCOMPARE(w->focusWidget(), window->DBEdit2);

            window->Memo1->setFocus();
            key(w, Qt::Key_Return);
            QCOMPARE(w->focusWidget(), window->Memo1);
            QCOMPARE(window->Memo1->toPlainText(), QString("\n"));

            window->DBGrid1->setFocus();
            window->DBGrid1->setCurrentIndex(window->DBGrid1->model()->index(0, 2));
            key(w, Qt::Key_Return);
            QCOMPARE(w->focusWidget(), window->DBGrid1);
            QCOMPARE(window->DBGrid1->currentIndex().column(), 0);
            key(w, Qt::Key_Escape);
        });
        window->AlteraRegistro(*Q_Empresa);
    }

    // Ins in the item grid is the grid menu's Adiciona, elsewhere the window menu's Novo.
    void insertKey_gridMenuBeforeWindowMenu() {
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            window->DBGrid1->setFocus();
            key(w, Qt::Key_Insert);
            QCOMPARE(window->adiciona, 1);
            QCOMPARE(window->shows, 1);

            type(window->DBEdit1, "60");
            type(window->DBEdit2, "Pelo Ins");
            key(w, Qt::Key_Insert);
            QCOMPARE(window->adiciona, 1);
            QCOMPARE(window->shows, 2); // Novo ran: saved, next record shown
            key(w, Qt::Key_Escape);
        });
        window->NovoRegistro(*Q_Empresa);
        QCOMPARE(stored(60), QString("Pelo Ins"));
    }

    void firstTabField_unsetOrDisabled_raisesNothing() {
        window->DBEdit2->setEnabled(false);
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            QVERIFY(w->focusWidget() != window->DBEdit2);
            key(w, Qt::Key_Escape);
        });
        window->NovoRegistro(*Q_Empresa);
        window->FirstTabField = nullptr;
        window->NovoRegistro(*Q_Empresa);
        QVERIFY(errors.isEmpty());
    }
};

QTEST_MAIN(tst_TF_DetailGrid2)
#include "tst_TF_DetailGrid2.moc"
