// The requisition list driven as a user drives it, over the stand-in host database: clicks, keys and
// answers through the message seam, a small requisition window in the modal hook that types the
// header the way the real one does, and the statements and rows the database sees.
#include "requisition/RequisitionRecords.h"
#include "requisition/TF_Requisicao_Material_Novo.h"

#include "framework/TF_DetailGrid2.h"
#include "platform/db/StatementTrace.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScriptedPresenter.h"
#include "platform/ui/SpeedButton.h"
#include "support/HostFixture.h"
#include "support/TraceLines.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QSqlQuery>
#include <QtTest>

using requisition::TF_Requisicao_Material_Novo;
namespace fx = hostdb::fixture;

namespace {

// The header part of the requisition window: bound edits for what the user types. The movement
// type's flags are read into the header when its code is left, as the real window's lookup does.
class HeaderWindow : public TF_DetailGrid2 {
public:
    // Every edit is bound through the one DataSource to the window's Q_Requisicao, so typing into
    // an edit writes straight into the header record the main window later saves or cancels. The
    // object names given here are the ones the tests reach through the public members below.
    HeaderWindow(const requisition::RequisitionSources& sources, QWidget* parent) : TF_DetailGrid2(parent) {
        setObjectName("F_Requisicao_Material_Novo_Detalhe");
        source = new ui::DataSource(this);
        source->setDataSet(sources.Q_Requisicao);
        auto* form = new QFormLayout(body());
        // The lambda captures the local form by reference. It is only called inside this
        // constructor, while form still exists. It returns the edit so each can be kept in its
        // member.
        const auto addEdit = [&](const char* name, const char* field) {
            auto* edit = new ui::DBEdit(name);
            edit->setDataSource(source);
            edit->setDataField(field);
            form->addRow(field, edit);
            return edit;
        };
        DBEdit4 = addEdit("DBEdit4", "CODIGO_FUNCIONARIO");
        DBEdit5 = addEdit("DBEdit5", "CODIGO_TIPO_MOVIMENTACAO");
        DBEdit6 = addEdit("DBEdit6", "DOCUMENTO");
        DBEdit7 = addEdit("DBEdit7", "DOCUMENTO_INTEGRACAO");
        DBEdit8 = addEdit("DBEdit8", "NUM_OS_MANUTENCAO_INDUSTRIAL");
        // Only the movement type edit reacts on exit. Its flags reach the header only when focus
        // leaves it, which is why headerRulesRefuse moves focus to DBEdit4 after typing the
        // movement code and before saving.
        DBEdit5->setOnExit([this] { readMovementType(); });
    }

    // Looks up the movement type by the code now in the header and copies its four flags into the
    // header's fields, so the save rules judge the type actually typed. It needs connection set
    // first; the factory in Setup sets it right after construction.
    void readMovementType() {
        db::Dataset& header = *MainTable;
        // Uses the connection named in connection, not the default one, so the lookup sees the
        // same database as the window under test.
        QSqlQuery q(QSqlDatabase::database(connection));
        q.prepare(
            hostdb::forDatabase(QSqlDatabase::database(connection),
                                "SELECT INFORMAR_ORDEM_SERVICO, ORDEM_SERVICO, INFORMAR_ORDEM_PRODUCAO, "
                                "INFORMAR_DOCUMENTO_INTEGRACAO FROM TORVA_MAT__TIPO_MOVIMENTACAO WHERE "
                                "CODIGO_TIPO_MOVIMENTACAO = ?"));
        // The bound value is whatever the header holds, including null when the code was cleared.
        // A null code finds no row, and the flags are cleared.
        q.addBindValue(header.fieldByName("CODIGO_TIPO_MOVIMENTACAO").value());
        // found is false both when the statement fails and when no type has that code. For
        // example, typing 99 clears all four flags instead of keeping those of an earlier type.
        const bool found = q.exec() && q.next();
        // The order of these names must match the select list, because q.value(i) reads the i-th
        // column into the field of the same index.
        const char* fields[] = {"INFORMAR_ORDEM_SERVICO", "ORDEM_SERVICO", "INFORMAR_ORDEM_PRODUCAO",
                                "INFORMAR_DOCUMENTO_INTEGRACAO"};
        // The count 4 must stay equal to the length of fields and to the number of selected
        // columns.
        for (int i = 0; i < 4; ++i)
            header.fieldByName(fields[i]).setValue(found ? q.value(i) : QVariant());
    }

    // Name of the host database connection. It is empty until the factory fills it in, and it is
    // read on each exit from the movement type edit.
    QString connection;
    ui::DataSource* source;
    // The edits are public so the tests can type into them and compare focus with them.
    ui::DBEdit* DBEdit4;
    ui::DBEdit* DBEdit5;
    ui::DBEdit* DBEdit6;
    ui::DBEdit* DBEdit7;
    ui::DBEdit* DBEdit8;
    using TF_DetailGrid2::B_Grava;
    using TF_DetailGrid2::B_Sair;
};

// Replaces an edit's whole content the way a user would: focus it, select all, then type over the
// selection. The cast assumes the widget is a QLineEdit, and every caller passes one of
// HeaderWindow's edits.
void type(QWidget* edit, const QString& text) {
    edit->setFocus();
    static_cast<QLineEdit*>(edit)->selectAll();
    // Typing an empty string sends no key and would leave the old text selected. The Delete key
    // removes it so the field ends empty, as the rows with a blank requester or movement need.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// The expected statement texts are built from the same SQL lists the requisition code uses, joined
// with newlines, so they can be compared with traced statement text as a whole.
const QString kInsert = requisition::requisicaoUpdateSql().insertSql.join('\n');
const QString kModify = requisition::requisicaoUpdateSql().modifySql.join('\n');
const QString kDelete = requisition::requisicaoUpdateSql().deleteSql.join('\n');
// kHeaderRead is the list's read statement. The tests expect it as the last statement after show
// and after a company change.
const QString kHeaderRead = requisition::requisicaoSelectSql().join('\n');

} // namespace

// Each test builds its own Setup, so the database fixture, scripted answers and global hooks start
// fresh for every test function and every data row.
class TestRequisicaoMaterialNovo : public QObject {
    Q_OBJECT

    struct Setup {
        // The fixture database every statement in these tests runs against.
        HostFixture host;
        // Records each message the window shows and returns the scripted answers, so no real
        // dialog blocks a test.
        ui::ScriptedPresenter messages;
        // Text of each exception that reaches the application error handler while this Setup
        // lives.
        QStringList errors;
        // The handler and factory found at construction. They are put back in the destructor so
        // one test's hooks do not leak into the next.
        ui::ErrorHandler previousHandler;
        TF_Requisicao_Material_Novo::DetailWindowFactory previousFactory;
        // Destroyed first in the destructor, while the test's factory and handler are still
        // installed.
        std::unique_ptr<TF_Requisicao_Material_Novo> window;
        // Set by the factory when the window asks for its detail window. Setup does not delete it.
        HeaderWindow* detail = nullptr;

        // The handler and the factory are installed before the window is made. layoutAndTexts
        // finds detail already set right after construction, so the window calls the factory while
        // it is being built.
        Setup() {
            previousHandler = ui::setErrorHandler(
                [this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
            // The connection name is copied into the lambda by value, and detail->connection is
            // set only after the HeaderWindow constructor has run.
            const QString connection = host.db.connectionName();
            previousFactory = TF_Requisicao_Material_Novo::setDetailWindowFactory(
                [this, connection](const requisition::RequisitionSources& sources, QWidget* parent) {
                    detail = new HeaderWindow(sources, parent);
                    detail->connection = connection;
                    return detail;
                });
            window = std::make_unique<TF_Requisicao_Material_Novo>();
        }
        // Teardown runs in the reverse order of setup: first the window, then the factory, then
        // the error handler.
        ~Setup() {
            window.reset();
            TF_Requisicao_Material_Novo::setDetailWindowFactory(std::move(previousFactory));
            ui::setErrorHandler(std::move(previousHandler));
        }
        // Waits until the window is exposed, so focus, key and paint behaviour in the tests act on
        // a visible window.
        void show() {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
        // Looks a child up by object name and returns null when none matches. click() dereferences
        // the result unchecked, so the name must exist.
        template <typename T> T* find(const char* name) const { return window->findChild<T*>(name); }
        void click(const char* button) { find<ui::SpeedButton>(button)->click(); }
        // The main window's Q_Requisicao, the dataset the grid lists. The hooks also use it to
        // read the header being edited in the requisition window.
        db::Dataset& header() const { return *window->Q_Requisicao; }
        /// Numbers of the listed requisitions, in order.
        QList<int> listed() const {
            QList<int> numbers;
            for (header().first(); !header().eof(); header().next())
                numbers << int(header().fieldByName("NUMERO_REQUISICAO").asInteger());
            header().first();
            return numbers;
        }
        // Sets both ticks and presses the search button. Ticks alone do not search, as
        // situationAndCompanyFilters shows.
        void search(bool atendidas, bool naoAtendidas) {
            find<QCheckBox>("CheckBox1")->setChecked(atendidas);
            find<QCheckBox>("CheckBox2")->setChecked(naoAtendidas);
            click("b_executa");
        }
        // Gives the first column of the first row, or an invalid QVariant when the statement fails
        // or returns no row.
        QVariant scalar(const QString& sql) const {
            QSqlQuery q(host.db);
            return q.exec(hostdb::forDatabase(host.db, sql)) && q.next() ? q.value(0) : QVariant();
        }
    };

    // Finds a bound parameter by name, ignoring case, so "username" matches a parameter traced as
    // USERNAME. The first match wins, and a missing name gives an invalid QVariant, which reads as
    // an empty string or zero.
    static QVariant param(const db::TraceEntry& entry, const QString& name) {
        for (const auto& p : entry.params)
            if (p.first.compare(name, Qt::CaseInsensitive) == 0)
                return p.second;
        return QVariant();
    }
    // Returns the first traced statement whose text is exactly text, skipping entries of any other
    // kind, or null when there is none. Several callers dereference the result directly, so those
    // statements must have run.
    static const db::TraceEntry* find(const db::StatementTrace::Recorder& trace, const QString& text) {
        for (const db::TraceEntry& entry : trace.entries())
            if (entry.kind == db::TraceEntry::Kind::Statement && entry.text == text)
                return &entry;
        return nullptr;
    }

private slots:
    // Checks the constructed window without showing it: titles, ticks, the read-only grid with its
    // nine columns, and the links between main window, detail window and main table.
    void layoutAndTexts() {
        Setup s;
        QCOMPARE(s.window->windowTitle(), QString("Saída de Materiais"));
        QCOMPARE(s.window->objectName(), QString("F_Requisicao_Material_Novo"));
        QCOMPARE(s.find<QCheckBox>("CheckBox1")->text(), QString("Atendidas"));
        QCOMPARE(s.find<QCheckBox>("CheckBox2")->text(), QString("Não Atendidas"));
        QCOMPARE(s.find<ui::SpeedButton>("b_executa")->hint(), QString("Busca requisições solicitadas"));
        auto* grid = s.find<ui::DBGrid>("DBGrid1");
        QVERIFY(grid->isReadOnly());
        const QStringList titles{"Ano",         "Requisição",   "Documento", "Data",  "Observações",
                                 "Solicitante", "Movimentação", "Descrição", "Origem"};
        const QStringList fields{"ANO_REQUISICAO",
                                 "NUMERO_REQUISICAO",
                                 "DOCUMENTO",
                                 "DATA",
                                 "OBSERVACOES",
                                 "FUNCIONARIO",
                                 "CODIGO_TIPO_MOVIMENTACAO",
                                 "DESCRICAO_TIPO_MOVIMENTACAO",
                                 "ORIGEM"};
        // Widths in the grid's own units, compared one by one with the columns in the same order
        // as titles and fields.
        const QList<int> widths{48, 65, 80, 67, 278, 140, 84, 120, 79};
        QCOMPARE(grid->columnCount(), 9);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(grid->column(i).title, titles[i]);
            QCOMPARE(grid->column(i).fieldName, fields[i]);
            QCOMPARE(grid->column(i).width, widths[i]);
            QCOMPARE(grid->column(i).titleAlignment, Qt::Alignment(Qt::AlignHCenter));
        }
        // The factory installed by Setup has already run, so the window's detail window is the
        // HeaderWindow the test holds.
        QCOMPARE(s.window->detailWindow(), static_cast<TF_DetailGrid2*>(s.detail));
        QCOMPARE(s.window->mainTable(), s.window->Q_Requisicao);
    }

    // Shown: the companies the user may see, the session's company chosen, open requisitions listed.
    void showListsTheOpenRequisitionsOfTheCurrentCompany() {
        Setup s;
        // The recorder is made before show so it captures the company read and the header read
        // that show runs.
        db::StatementTrace::Recorder trace;
        s.show();
        auto* combo = s.find<ui::DBLookupComboBox>("Combo_Empresa");
        QCOMPARE(combo->count(), 2); // JSILVA sees the head office and the branch
        QCOMPARE(combo->itemText(0), QString("( 01) Metalúrgica Araucária Ltda"));
        QCOMPARE(combo->text(), QString("( 01) Metalúrgica Araucária Ltda"));
        QVERIFY(!s.find<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(s.find<QCheckBox>("CheckBox2")->isChecked());
        QVERIFY(traceLines(trace).contains(requisition::empresaSelectSql().join('\n')));
        // The header read is the last statement show runs. Its parameters carry the defaults:
        // CheckBox1 unticked gives ATENDIDA "N", CheckBox2 ticked gives NAO_ATENDIDA "S", and the
        // chosen company gives CODIGO_EMPRESA 1.
        const db::TraceEntry& last = trace.entries().back();
        QCOMPARE(last.text, kHeaderRead);
        QCOMPARE(param(last, "ATENDIDA").toString(), QString("N"));
        QCOMPARE(param(last, "NAO_ATENDIDA").toString(), QString("S"));
        QCOMPARE(param(last, "CODIGO_EMPRESA").toDouble(), 1.0);
        // For the first company the fixture has requisition 1 open and 2 fulfilled. Only 1 passes
        // the default filter.
        QCOMPARE(s.listed(), QList<int>{1});
    }

    // Expected lists for company 1 under each pair of ticks. With both ticked, requisition 2 comes
    // before 1, in the order the header read returns them.
    void situationAndCompanyFilters_data() {
        QTest::addColumn<bool>("atendidas");
        QTest::addColumn<bool>("naoAtendidas");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("both") << true << true << QList<int>{2, 1};
        QTest::newRow("fulfilled") << true << false << QList<int>{2};
        QTest::newRow("open") << false << true << QList<int>{1};
        QTest::newRow("neither") << false << false << QList<int>{};
    }
    void situationAndCompanyFilters() {
        QFETCH(bool, atendidas);
        QFETCH(bool, naoAtendidas);
        QFETCH(QList<int>, numbers);
        Setup s;
        // Adds requisition 50 for company 2 with ATENDIDA null before show. It is never listed for
        // company 1 and, for the branch, counts as open.
        QSqlQuery(s.host.db).exec(hostdb::forDatabase(
            s.host.db, "INSERT INTO TORVA_MAT__REQUISICAO (ANO_REQUISICAO, NUMERO_REQUISICAO, DATA, "
                       "ATENDIDA, USO_INTERNO, CODIGO_FUNCIONARIO, CODIGO_EMPRESA, AUTOMATICO) "
                       "VALUES (2024, 50, '2024-06-07 10:00:00', NULL, 'MANUAL', 2, 2, 0)"));
        s.show();
        // A tick alone changes nothing until the search button is pressed.
        s.find<QCheckBox>("CheckBox1")->setChecked(atendidas);
        s.find<QCheckBox>("CheckBox2")->setChecked(naoAtendidas);
        // Still the list made by show: changing the ticks has searched nothing yet.
        QCOMPARE(s.listed(), QList<int>{1});
        s.click("b_executa");
        QCOMPARE(s.listed(), numbers);

        // Choosing the branch in the combo searches at once; its requisition has no situation (open).
        auto* combo = s.find<ui::DBLookupComboBox>("Combo_Empresa");
        // The recorder starts after the button search, so it holds only what the combo change
        // runs: exactly one header read, with CODIGO_EMPRESA 2.
        db::StatementTrace::Recorder trace;
        combo->setFocus();
        // Down moves the combo from the first company to the second, which is the branch the
        // fixture gives.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->keyValue().toInt(), fx::filial);
        QCOMPARE(trace.statements(), QStringList{kHeaderRead});
        QCOMPARE(param(trace.entries().back(), "CODIGO_EMPRESA").toDouble(), 2.0);
        // The ticks set above stay in force for the new company. For example, the "fulfilled" row
        // lists nothing for the branch, since requisition 50 is open.
        QCOMPARE(s.listed(), naoAtendidas ? QList<int>{50} : QList<int>{});
    }

    // Fulfilled rows in blue, open ones in red, the selected row of the focused grid in white.
    void cellColours() {
        Setup s;
        s.show();
        s.search(true, true);
        auto* grid = s.find<ui::DBGrid>("DBGrid1");
        // Without focus no row is drawn as selected. Row 0 holds requisition 2 and row 1 holds
        // requisition 1, as the "both" search lists them.
        grid->clearFocus();
        QCOMPARE(grid->cellToDraw(0, 1).fontColor, QColor(Qt::blue)); // 2: fulfilled
        QCOMPARE(grid->cellToDraw(1, 1).fontColor, QColor(Qt::red));  // 1: open
        grid->setFocus();
        // QTRY_VERIFY waits, because the focus change may only take effect once the event loop has
        // run.
        QTRY_VERIFY(grid->hasFocus());
        // With focus, the current row 0 is drawn white while row 1 keeps its red.
        QCOMPARE(grid->cellToDraw(0, 4).fontColor, QColor(Qt::white));
        QCOMPARE(grid->cellToDraw(1, 4).fontColor, QColor(Qt::red));
    }

    // New: the defaults of a new header in the requisition window, the header saved with its fixed
    // values, and listed among the fulfilled requisitions.
    void newRequisitionIsSavedAndListed() {
        Setup s;
        s.show();
        db::StatementTrace::Recorder trace;
        // The year is taken from the database clock through ORA_SYSDATE, not from the test
        // machine.
        const int year = s.scalar("SELECT ORA_SYSDATE()").toDateTime().date().year();
        QMap<QString, QVariant> defaults;
        // The hook runs while the requisition window is open as a modal. It reads the defaults
        // before typing anything, then types a valid header and saves.
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            for (const char* name :
                 {"ANO_REQUISICAO", "NUMERO_REQUISICAO", "USO_INTERNO", "USUARIO_ALTERACAO", "DATA_ALTERACAO",
                  "AUTOMATICO", "ORIGEM", "CODIGO_EMPRESA", "DATA"})
                defaults[name] = s.header().fieldByName(name).value();
            // sources().novo is true while the window is inserting a new header and false in a
            // change, as changeByDoubleClick checks.
            QVERIFY(*s.window->sources().novo);
            type(s.detail->DBEdit4, "3");
            type(s.detail->DBEdit5, "5");
            type(s.detail->DBEdit6, "NF 4471");
            type(s.detail->DBEdit7, "INT-77");
            s.detail->B_Grava->click();
        });
        // Insert on the grid starts a new requisition. The hook runs inside this call, so
        // everything it records is ready once the call returns.
        QTest::keyClick(s.find<ui::DBGrid>("DBGrid1"), Qt::Key_Insert);
        // On failure the texts of any messages shown are printed, to tell which rule refused.
        QVERIFY2(s.messages.records().isEmpty(), qPrintable(s.messages.texts().join('|')));
        QVERIFY(s.errors.isEmpty());

        QCOMPARE(defaults["ANO_REQUISICAO"].toInt(), year);
        QCOMPARE(defaults["NUMERO_REQUISICAO"].toInt(), 101); // the sequence stood at 100
        QCOMPARE(defaults["USO_INTERNO"].toString(), QString("MANUAL"));
        QCOMPARE(defaults["USUARIO_ALTERACAO"].toString(), QString("JSILVA"));
        // DATA_ALTERACAO carries today's date at midnight, while DATA must only hold a valid date
        // and time.
        QCOMPARE(defaults["DATA_ALTERACAO"].toDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
        QCOMPARE(defaults["AUTOMATICO"].toInt(), 0);
        QCOMPARE(defaults["ORIGEM"].toString(), QString("MANUAL"));
        QCOMPARE(defaults["CODIGO_EMPRESA"].toInt(), fx::matriz);
        QVERIFY(defaults["DATA"].toDateTime().isValid());

        // The trace shows the sequence drawn for the number and the insert inside a transaction,
        // with COMMIT as the very next line after the insert.
        const QStringList statements = traceLines(trace);
        QVERIFY(statements.contains("SELECT TORVA_MAT.SQ_NUMERO_REQUISICAO.NEXTVAL SEQUENCIAL FROM DUAL"));
        const int insert = statements.indexOf(kInsert);
        QVERIFY(insert > statements.indexOf("START"));
        QCOMPARE(statements.value(insert + 1), QString("COMMIT"));
        const db::TraceEntry* sent = find(trace, kInsert);
        // AUTORIZANTE, TIPO_REQUISICAO and ATENDIDA are fixed values the window sets on save. The
        // user never types them.
        QCOMPARE(param(*sent, "AUTORIZANTE").toString(), QString("DOCUMENTO"));
        QCOMPARE(param(*sent, "TIPO_REQUISICAO").toString(), QString("M"));
        QCOMPARE(param(*sent, "ATENDIDA").toInt(), 1);
        // The columns are joined with '|' into one value so a single scalar read checks all ten.
        // CODIGO_EMPRESA 1 is the company chosen in the combo.
        QCOMPARE(
            s.scalar(
                 "SELECT ATENDIDA || '|' || AUTORIZANTE || '|' || TIPO_REQUISICAO || '|' || USO_INTERNO || "
                 "'|' || CODIGO_FUNCIONARIO || '|' || CODIGO_TIPO_MOVIMENTACAO || '|' || DOCUMENTO || '|' || "
                 "DOCUMENTO_INTEGRACAO || '|' || CODIGO_EMPRESA || '|' || AUTOMATICO FROM "
                 "TORVA_MAT__REQUISICAO WHERE NUMERO_REQUISICAO = 101")
                .toString(),
            QString("1|DOCUMENTO|M|MANUAL|3|5|NF 4471|INT-77|1|0"));

        // A new header is saved as fulfilled, so it is listed among the fulfilled ones, before
        // requisition 2.
        s.search(true, false);
        QCOMPARE(s.listed(), QList<int>({101, 2}));
    }

    // Each rule refuses with its message; the record stays in insert or edit state with what the
    // user typed, the requisition window stays open and nothing reaches the database.
    void headerRulesRefuse_data() {
        // change picks requisition 1 through B_Altera instead of a new header through B_Novo.
        QTest::addColumn<bool>("change"); // on requisition 1 instead of a new one
        // The combo starts on fx::matriz. Any other value is reached with one Down key, which only
        // reaches the second company.
        QTest::addColumn<int>("company"); // chosen in the combo
        QTest::addColumn<bool>("clearDate");
        QTest::addColumn<QString>("requester");
        QTest::addColumn<QString>("movement");
        QTest::addColumn<QString>("integration");
        QTest::addColumn<QString>("orderNumber");
        // kind holds a ui::MessageKind as int, and title is checked only when not empty.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const int info = int(ui::MessageKind::Information), error = int(ui::MessageKind::Error),
                  warning = int(ui::MessageKind::Warning);
        // The parts of the message are separated by '\r' characters, exactly as the message text
        // is compared.
        const QString serviceOrder =
            "Atenção!\rOrdem de Serviço não Informada!\rInforme a Ordem de Serviço, ou "
            "escolha uma Movimentação que não exija esta informação!";
        // Each row keeps every other field valid enough that the named rule is the one that
        // refuses.
        QTest::newRow("date empty") << false << 1 << true << "3"
                                    << "1"
                                    << ""
                                    << "" << info << ""
                                    << "O campo data deve ser preenchido!";
        QTest::newRow("no requester") << false << 1 << false << ""
                                      << "1"
                                      << ""
                                      << "" << info << ""
                                      << "O campo solicitante deve ser preenchido!";
        // A change of requisition 1 with the requester cleared fails the same rule as a new
        // header.
        QTest::newRow("requester cleared in a change") << true << 1 << false << ""
                                                       << "1"
                                                       << ""
                                                       << "" << info << ""
                                                       << "O campo solicitante deve ser preenchido!";
        QTest::newRow("unknown requester")
            << false << 1 << false << "999"
            << "1"
            << ""
            << "" << error << ""
            << "Solicitante não cadastrado, por favor informe o solicitante novamente ! ";
        QTest::newRow("no movement type") << false << 1 << false << "3"
                                          << ""
                                          << ""
                                          << "" << info << ""
                                          << "O campo Movimentação deve ser preenchido!";
        QTest::newRow("unknown movement type") << false << 1 << false << "3"
                                               << "99"
                                               << ""
                                               << "" << error << ""
                                               << "Tipo Movimentação não cadastrada ! ";
        QTest::newRow("entry operation")
            << false << 1 << false << "3" << QString::number(fx::tmEntrada) << ""
            << "" << error << ""
            << "ATENÇÃO: Deve ser informada um tipo de movimentação de operação = \"Saída\" ! ";
        QTest::newRow("transfer classification")
            << false << 1 << false << "3" << QString::number(fx::tmTransferencia) << ""
            << "" << error << ""
            << "ATENÇÃO: Deve ser informada um tipo de movimentação com classificação = \"Requisição\" ! ";
        // Three spaces count as no integration document.
        QTest::newRow("integration document of blanks")
            << false << 1 << false << "3" << QString::number(fx::tmIntegracao) << "   "
            << "" << error << ""
            << "ATENÇÃO: Deve ser informado o Documento Integração! ";
        QTest::newRow("fleet order missing")
            << false << 1 << false << "3" << QString::number(fx::tmFrota) << ""
            << "" << warning << "Atenção" << serviceOrder;
        // With the branch chosen and requester 2, the order number 102 is typed, yet the rule
        // still reports the service order as not informed.
        QTest::newRow("industrial order of another company")
            << false << 2 << false << "2" << QString::number(fx::tmIndustrial) << ""
            << "102" << warning << "Atenção" << serviceOrder;
        QTest::newRow("production order missing")
            << false << 1 << false << "3" << QString::number(fx::tmProducao) << ""
            << "" << warning << "Atenção"
            << "Atenção!\rOrdem de Produção não Informada!\rInforme a Ordem de Produção, ou escolha uma "
               "Movimentação que não exija esta informação!";
    }
    void headerRulesRefuse() {
        QFETCH(bool, change);
        QFETCH(int, company);
        QFETCH(bool, clearDate);
        QFETCH(QString, requester);
        QFETCH(QString, movement);
        QFETCH(QString, integration);
        QFETCH(QString, orderNumber);
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, message);
        Setup s;
        s.show();
        auto* combo = s.find<ui::DBLookupComboBox>("Combo_Empresa");
        // Switching company runs a search, so it is done before counting headers and before the
        // trace starts.
        if (company != fx::matriz) {
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);
            QCOMPARE(combo->keyValue().toInt(), company);
        }
        // The count taken before the attempt is compared at the end to show no header was written.
        const int headers = s.scalar("SELECT COUNT(*) FROM TORVA_MAT__REQUISICAO").toInt();
        db::StatementTrace::Recorder trace;
        // These values are captured inside the hook while the requisition window is still open.
        // After the hook returns, the window closes and the header goes back to Browse.
        bool stillOpen = false;
        db::Dataset::State state = db::Dataset::State::Inactive;
        QWidget* focused = nullptr;
        ui::ModalRunner::ScopedHook hook([&](QWidget* window) {
            // No edit is bound to DATA, so the date is cleared on the dataset itself.
            if (clearDate)
                s.header().fieldByName("DATA").clear();
            type(s.detail->DBEdit4, requester);
            type(s.detail->DBEdit5, movement);
            // Leaving the movement type edit runs readMovementType. Without this step the flags
            // would be those of no type, and the order rules would not fire.
            s.detail->DBEdit4->setFocus(); // leaves the movement type: its flags are read
            type(s.detail->DBEdit7, integration);
            type(s.detail->DBEdit8, orderNumber);
            // The refusal's message goes to the scripted presenter, so the click returns with the
            // window still open and the record unsaved.
            s.detail->B_Grava->click();
            stillOpen = window->isVisible();
            state = s.header().state();
            focused = QApplication::focusWidget();
            // Everything typed survives the refusal unchanged.
            QCOMPARE(s.header().fieldByName("CODIGO_FUNCIONARIO").asString(), requester);
            QCOMPARE(s.header().fieldByName("CODIGO_TIPO_MOVIMENTACAO").asString(), movement);
            QCOMPARE(s.header().fieldByName("DOCUMENTO_INTEGRACAO").asString(), integration);
            QCOMPARE(s.header().fieldByName("DATA").isNull(), clearDate);
            if (!orderNumber.isEmpty()) // the number stays; the order found for it is cleared
                QVERIFY(s.header().fieldByName("SEQUENCIAL_ORDEM_SERVICO").isNull());
        });
        // listed() leaves requisition 1 current, so B_Altera opens it for change.
        if (change) {
            QCOMPARE(s.listed(), QList<int>{1});
            s.click("B_Altera");
        } else {
            s.click("B_Novo");
        }
        QVERIFY(s.errors.isEmpty());
        // Exactly one message: the first rule that fails stops the save.
        QCOMPARE(s.messages.records().size(), 1);
        const ui::MessageCall call = s.messages.last();
        QCOMPARE(int(call.kind), kind);
        QCOMPARE(call.text, message);
        if (!title.isEmpty())
            QCOMPARE(call.title, title);
        QCOMPARE(call.buttons, ui::Buttons::Ok);
        QVERIFY(stillOpen);
        // The refusal leaves the record in Insert for a new header or in Edit for a change.
        QCOMPARE(state, change ? db::Dataset::State::Edit : db::Dataset::State::Insert);
        // The check is case-sensitive, so only the "unknown requester" row, whose message starts
        // with "Solicitante", checks that focus was returned to the requester edit.
        if (message.startsWith("Solicitante"))
            QCOMPARE(focused, static_cast<QWidget*>(s.detail->DBEdit4));
        // Neither write statement ran, and the header count is unchanged.
        const QStringList statements = traceLines(trace);
        QVERIFY(!statements.contains(kInsert));
        QVERIFY(!statements.contains(kModify));
        QCOMPARE(s.scalar("SELECT COUNT(*) FROM TORVA_MAT__REQUISICAO").toInt(), headers);
        QCOMPARE(s.header().state(), db::Dataset::State::Browse); // the closed window cancelled it
    }

    // The rules' scratch queries, the industrial order found by its number within the company, and
    // what the rules write: the order, the integration document dropped by a type that asks none.
    void industrialOrderIsFoundWithinTheCompany() {
        // A valid industrial header: requester 1, order number 101 within company 1, and an
        // integration document typed although the type asks none.
        Setup s;
        s.show();
        db::StatementTrace::Recorder trace;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            type(s.detail->DBEdit4, "1");
            type(s.detail->DBEdit5, QString::number(fx::tmIndustrial));
            type(s.detail->DBEdit7, "INT-1");
            type(s.detail->DBEdit8, "101");
            s.detail->B_Grava->click();
        });
        s.click("B_Novo");
        QVERIFY(s.messages.records().isEmpty());
        const QStringList statements = traceLines(trace);
        const QString requester = " SELECT t.CODIGO_FUNCIONARIO \n   FROM torva_rh.funcionario t \n"
                                  "  WHERE t.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO ";
        const QString movement =
            " SELECT /*PRG# 2050*/ t.codigo_tipo_movimentacao, t.operacao, t.classificacao, "
            "t.informar_documento_integracao \n   FROM torva_mat.tipo_movimentacao t \n"
            "  WHERE t.codigo_tipo_movimentacao = :codigo_tipo_movimentacao ";
        const QString order = "SELECT SEQUENCIAL_ORDEM_SERVICO FROM TORVA_MAN.ORDEM_SERVICO WHERE "
                              "NUMERO_ORDEM_SERVICO = :1\nAND (CODIGO_EMPRESA = 1)";
        // The six statements from START are the three rule lookups in order, then the insert and
        // COMMIT. The rule queries therefore run in the same transaction, just before the write.
        const int start = statements.indexOf("START");
        QCOMPARE(statements.mid(start, 6),
                 QStringList({"START", requester, movement, order, kInsert, "COMMIT"}));
        // The lookups are bound to what was typed: requester 1 and the industrial movement code.
        QCOMPARE(param(*find(trace, requester), "CODIGO_FUNCIONARIO").toDouble(), 1.0);
        QCOMPARE(param(*find(trace, movement), "codigo_tipo_movimentacao").toDouble(),
                 double(fx::tmIndustrial));
        // IFNULL turns a null column into the text 'null'. The expected 6001|null shows the order
        // found for number 101 stored and the typed INT-1 dropped.
        QCOMPARE(
            s.scalar("SELECT SEQUENCIAL_ORDEM_SERVICO || '|' || IFNULL(DOCUMENTO_INTEGRACAO, 'null') FROM "
                     "TORVA_MAT__REQUISICAO WHERE NUMERO_REQUISICAO = 101")
                .toString(),
            QString("6001|null"));
    }

    // Change from the grid: the header is written through the modify statement with its fixed
    // values; it moves to the fulfilled list.
    void changeByDoubleClick() {
        Setup s;
        s.show();
        db::StatementTrace::Recorder trace;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            QVERIFY(!*s.window->sources().novo);
            QCOMPARE(s.header().state(), db::Dataset::State::Edit);
            type(s.detail->DBEdit6, "NF 9");
            s.detail->B_Grava->click();
        });
        auto* grid = s.find<ui::DBGrid>("DBGrid1");
        // Double-clicking a cell of the first row, requisition 1, opens it for change, which the
        // hook checks through novo and the Edit state.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                           grid->visualRect(grid->model()->index(0, 2)).center());
        QVERIFY(s.messages.records().isEmpty());
        const db::TraceEntry* update = find(trace, kModify);
        QVERIFY(update);
        // The modify statement finds the row by its number before the change, through the OLD_
        // parameter.
        QCOMPARE(param(*update, "OLD_NUMERO_REQUISICAO").toInt(), 1);
        QCOMPARE(
            s.scalar("SELECT DOCUMENTO || '|' || ATENDIDA || '|' || AUTOMATICO FROM TORVA_MAT__REQUISICAO "
                     "WHERE NUMERO_REQUISICAO = 1")
                .toString(),
            QString("NF 9|1|0"));
    }

    void deleteAsksAndDeletes() {
        Setup s;
        s.show();
        db::StatementTrace::Recorder trace;
        // The answer is queued before the click, because the question is asked and answered inside
        // it.
        s.messages.answer(ui::Button::Yes);
        s.click("B_Exclui");
        // The confirmation is the only message shown.
        QCOMPARE(s.messages.texts(), QStringList{"Deseja excluir registro?"});
        const db::TraceEntry* removal = find(trace, kDelete);
        QVERIFY(removal);
        QCOMPARE(param(*removal, "OLD_NUMERO_REQUISICAO").toInt(), 1);
        QCOMPARE(s.scalar("SELECT COUNT(*) FROM TORVA_MAT__REQUISICAO WHERE NUMERO_REQUISICAO = 1").toInt(),
                 0);
        // Requisition 1 was the only one listed, so the list ends empty.
        QCOMPARE(s.listed(), QList<int>{});
    }

    void automaticRequisitionIsNotDeleted() {
        Setup s;
        s.show();
        // Requisition 2 is the automatic one, listed only among the fulfilled.
        s.search(true, false);
        QCOMPARE(s.listed(), QList<int>{2});
        db::StatementTrace::Recorder trace;
        s.find<ui::DBGrid>("DBGrid1")->setFocus();
        // Ctrl+Delete on the grid asks for deletion as B_Exclui does. Here the refusal comes
        // without any confirmation question.
        QTest::keyClick(s.find<ui::DBGrid>("DBGrid1"), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(s.messages.records().size(), 1);
        QCOMPARE(s.messages.last().kind, ui::MessageKind::Error);
        QCOMPARE(s.messages.last().text,
                 QString("Atenção! Não é possivel excluir uma requisição que foi feita de forma automática"));
        // The refusal comes before any statement runs, so the trace stays empty and the row
        // remains.
        QVERIFY(trace.entries().empty());
        QCOMPARE(s.scalar("SELECT COUNT(*) FROM TORVA_MAT__REQUISICAO WHERE NUMERO_REQUISICAO = 2").toInt(),
                 1);
    }

    // The number is drawn at insert: two new requisitions cancelled use up two numbers.
    void cancelledNewRequisitionsUseNumbers() {
        Setup s;
        s.show();
        QList<int> numbers;
        // The hook only reads the number and returns without saving. The requisition window then
        // closes and the new header is cancelled.
        ui::ModalRunner::ScopedHook hook(
            [&](QWidget*) { numbers << int(s.header().fieldByName("NUMERO_REQUISICAO").asInteger()); });
        s.click("B_Novo");
        s.click("B_Novo");
        // Each insert draws from the sequence, so the two cancelled headers used 101 and 102, and
        // the fixture's two headers stay the only ones.
        QCOMPARE(numbers, QList<int>({101, 102}));
        QCOMPARE(s.header().state(), db::Dataset::State::Browse);
        QCOMPARE(s.scalar("SELECT COUNT(*) FROM TORVA_MAT__REQUISICAO").toInt(), 2);
    }

    // Without the sequence the error reaches the application handler, the requisition window does
    // not open and no half-made header is left in the list.
    void missingSequenceStopsTheNewRequisition() {
        Setup s;
        s.show();
        // On PostgreSQL a real sequence is dropped. On other drivers the sequence is the row of
        // ORA_SEQUENCES with that name.
        QSqlQuery(s.host.db).exec(s.host.db.driverName() == QLatin1String("QPSQL")
                                      ? "DROP SEQUENCE torva_mat.sq_numero_requisicao"
                                      : "DELETE FROM ORA_SEQUENCES WHERE SEQUENCE_NAME = "
                                        "'TORVA_MAT.SQ_NUMERO_REQUISICAO'");
        bool opened = false;
        ui::ModalRunner::ScopedHook hook([&](QWidget*) { opened = true; });
        s.click("B_Novo");
        // The number is drawn before the requisition window opens, so the failure stops the hook
        // from ever running.
        QVERIFY(!opened);
        // The exception's text reaches the handler installed by Setup, not a message box.
        QCOMPARE(s.errors, QStringList{"Sequence TORVA_MAT.SQ_NUMERO_REQUISICAO não existe!"});
        // The header under insert was dropped, so the list still shows only requisition 1.
        QCOMPARE(s.header().state(), db::Dataset::State::Browse);
        QCOMPARE(s.listed(), QList<int>{1});
    }

    void changePermission_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("allowed");
        // The first user is given in lower case; the lookup still finds them through the
        // upper-casing below.
        QTest::newRow("employee allowed") << "jsilva" << true;
        QTest::newRow("employee not allowed") << "MSOUZA" << false;
        QTest::newRow("no employee") << "TORVA" << false;
    }
    void changePermission() {
        QFETCH(QString, user);
        QFETCH(bool, allowed);
        Setup s;
        // The session user is changed after the window is built. The permission is read when the
        // method is called, not at construction.
        hostdb::setSessionUser(s.host.db, user);
        db::StatementTrace::Recorder trace;
        QCOMPARE(s.window->permiteAlterarRequisicao(), allowed);
        const QString sql =
            "SELECT /*PRG# 2055*/ \n       R.PERMITE_ALTERAR_REQUISICAO FROM TORVA_RH.FUNCIONARIO R \n"
            " WHERE R.USERNAME = UPPER(:username)";
        QVERIFY(find(trace, sql));
        // The bound name is upper-cased before it is sent, in addition to the UPPER in the
        // statement.
        QCOMPARE(param(*find(trace, sql), "username").toString(), user.toUpper());
    }
};

// QTEST_MAIN supplies main with an application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestRequisicaoMaterialNovo)
#include "tst_TF_Requisicao_Material_Novo.moc"
