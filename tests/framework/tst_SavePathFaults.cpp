// The detail window's save and delete paths under fault injection: every statement of each path
// fails once (see support/SavePathFaults.h for what must hold after each failure).
#include "framework/TF_DetailGrid2.h"
#include "platform/db/Dataset.h"
#include "platform/db/ScratchQuery.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/SpeedButton.h"
#include "support/SavePathFaults.h"

#include <QFormLayout>
#include <QtTest>

namespace {

// Two lines, since setSql takes the statement as a list of lines.
const QStringList kEmpresas{"SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE FROM TORVA_FIS.EMPRESA",
                            "ORDER BY CODIGO_EMPRESA"};
// The WHERE clause binds the OLD_ value, so a record whose code was changed is still found by the
// code it had before.
const QString kModify = "UPDATE TORVA_FIS.EMPRESA SET CODIGO_EMPRESA = :CODIGO_EMPRESA, RAZAO_SOCIAL = "
                        ":RAZAO_SOCIAL, CIDADE = :CIDADE WHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA";
const QString kInsert = "INSERT INTO TORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE) VALUES "
                        "(:CODIGO_EMPRESA, :RAZAO_SOCIAL, :CIDADE)";
const QString kDelete = "DELETE FROM TORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA";
// Written inside the transaction before the commit, as a derived window's OnCommit does.
const QString kLog = "INSERT INTO TORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (900, 'registro')";

// A company window on the detail window base: two bound edits, and an OnCommit that writes a
// second row, so that a fault after the first change has something to roll back.
class CompanyWindow : public TF_DetailGrid2 {
public:
    using TF_DetailGrid2::B_Grava;

    // One DataSource binds both edits to the dataset. CIDADE has no edit, so an update keeps the
    // value it was read with.
    explicit CompanyWindow(db::Dataset* companies) {
        auto* source = new ui::DataSource(this);
        source->setDataSet(companies);
        auto* form = new QFormLayout(body());
        const auto addEdit = [&](const char* name, const QString& field) {
            auto* edit = new ui::DBEdit(name);
            edit->setDataSource(source);
            edit->setDataField(field);
            form->addRow(field, edit);
            return edit;
        };
        DBEdit1 = addEdit("DBEdit1", "CODIGO_EMPRESA");
        DBEdit2 = addEdit("DBEdit2", "RAZAO_SOCIAL");
        // The deleting flag is ignored, so the log row is written on the commit of a save and of a
        // delete alike.
        OnCommit = [](bool) {
            db::ScratchQuery log(QStringLiteral("Data_Base"), {kLog});
            log.execSql();
        };
    }

    ui::DBEdit* DBEdit1;
    ui::DBEdit* DBEdit2;
};

// Selecting a line edit's text first makes the typed text replace the field's value instead of
// being appended to it.
void type(QWidget* edit, const QString& text) {
    edit->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->selectAll();
    QTest::keyClicks(edit, text);
}

// The detail window over the companies of the fixture, opened one way or another.
class DetailWindowPath : public SavePath {
public:
    enum class Opening { New, Change, Delete };

    // The dataset is opened with cached updates through updates_ and placed on company 3 before
    // the window is built over it.
    explicit DetailWindowPath(Opening opening) : opening_(opening) {
        companies_.setSql(kEmpresas);
        companies_.setCachedUpdates(true);
        companies_.setUpdateObject(&updates_);
        companies_.open();
        QVERIFY(companies_.locate("CODIGO_EMPRESA", 3));
        window_ = std::make_unique<CompanyWindow>(&companies_);
    }

    // For a delete no window is shown: the values are recorded and atSave runs at once. Otherwise
    // the hook runs while the window is modal, and NovoRegistro or AlteraRegistro returns only
    // after it closes.
    void run(const std::function<void()>& atSave) override {
        if (opening_ == Opening::Delete) {
            values_ = {{"CODIGO_EMPRESA", companies_.fieldByName("CODIGO_EMPRESA").value()},
                       {"RAZAO_SOCIAL", companies_.fieldByName("RAZAO_SOCIAL").value()}};
            atSave();
            return;
        }
        ui::ModalRunner::ScopedHook hook([&](QWidget*) {
            if (opening_ == Opening::New)
                type(window_->DBEdit1, "77");
            type(window_->DBEdit2, "Nome digitado");
            // The code is read from the dataset at that moment rather than written as a constant,
            // so a change opening reports the located company's code.
            values_ = {{"CODIGO_EMPRESA", companies_.fieldByName("CODIGO_EMPRESA").value()},
                       {"RAZAO_SOCIAL", QVariant(QStringLiteral("Nome digitado"))}};
            atSave();
        });
        if (opening_ == Opening::New)
            window_->NovoRegistro(companies_);
        else
            window_->AlteraRegistro(companies_);
    }

    // A delete answers the question with Yes in advance and runs inside ui::guarded, as the list
    // window's handler does. The other openings save through the window's Grava button.
    void save(ui::ScriptedPresenter& messages) override {
        if (opening_ == Opening::Delete) {
            messages.answer(ui::Button::Yes);
            ui::guarded([this] { window_->ExcluiRegistro(companies_); }); // as the list window's handler
            return;
        }
        window_->B_Grava->click();
    }

    db::Dataset& dataset() override { return companies_; }
    // These are the states the dataset may be left in after a failed statement: Insert or Edit for
    // a new record, Edit for a change, Browse for a delete.
    QList<db::Dataset::State> statesAfterFailure() const override {
        switch (opening_) {
        case Opening::New:
            return {db::Dataset::State::Insert, db::Dataset::State::Edit};
        case Opening::Change:
            return {db::Dataset::State::Edit};
        case Opening::Delete:
            break;
        }
        return {db::Dataset::State::Browse};
    }
    QVariantMap userValues() const override { return values_; }
    // A delete never shows the window, so there is no window to check.
    QWidget* window() const override { return opening_ == Opening::Delete ? nullptr : window_.get(); }
    QStringList tables() const override { return {"TORVA_FIS__EMPRESA"}; }

private:
    Opening opening_;
    // updates_ is declared before companies_, so it exists when the constructor sets it as the
    // update object and outlives the dataset. window_ comes after companies_ and is destroyed
    // before it.
    db::UpdateSql updates_{{kModify}, {kInsert}, {kDelete}};
    db::Dataset companies_;
    std::unique_ptr<CompanyWindow> window_;
    QVariantMap values_;
};

// The opening is captured by value and the fixture is not used. Each call of the factory builds a
// fresh dataset and window.
SavePathFactory detailWindow(DetailWindowPath::Opening opening) {
    return [opening](HostFixture&) { return std::make_unique<DetailWindowPath>(opening); };
}

} // namespace

class tst_SavePathFaults : public QObject {
    Q_OBJECT

private slots:
    // One row per save or delete path.
    void eachStatementFailing_data() {
        QTest::addColumn<SavePathFactory>("path");
        QTest::newRow("detail window: new record") << detailWindow(DetailWindowPath::Opening::New);
        QTest::newRow("detail window: changed record") << detailWindow(DetailWindowPath::Opening::Change);
        QTest::newRow("detail window: deleted record") << detailWindow(DetailWindowPath::Opening::Delete);
    }

    void eachStatementFailing() {
        QFETCH(SavePathFactory, path);
        checkSavePathFaults(path);
    }
};

QTEST_MAIN(tst_SavePathFaults)
#include "tst_SavePathFaults.moc"
