// The requisition's save and delete paths under fault injection, through the real windows: the list
// window (whose header dataset runs the header rules on every post), the requisition window it opens
// and the item window that one opens. Every statement of each path fails once (see
// support/SavePathFaults.h for what must hold after each failure).
#include "platform/db/Dataset.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/SpeedButton.h"
#include "requisition/TF_Requisicao_Material_Novo.h"
#include "requisition/TF_Requisicao_Material_Novo_Detalhe.h"
#include "support/SavePathFaults.h"

#include <QtTest>

using namespace requisition;

namespace {

constexpr int kManual = 1; // 2024/1: manual, one bearing

void type(QWidget* edit, const QString& text) {
    edit->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->selectAll();
    QTest::keyClicks(edit, text);
}

// Types into an edit and leaves it with Tab, so that its exit handler runs.
void typeAndLeave(QWidget* edit, const QString& text) {
    type(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

ui::SpeedButton* button(QWidget* window, const char* name) {
    return window->findChild<ui::SpeedButton*>(name);
}

QVariantMap valuesOf(const db::Dataset& dataset, const QStringList& fields) {
    QVariantMap values;
    for (const QString& field : fields)
        values[field] = dataset.fieldByName(field).value();
    return values;
}

// Closes a window the path left open without storing or asking anything.
void closeUnsaved(QWidget* window, db::Dataset& dataset) {
    if (!window->isVisible())
        return;
    if (dataset.isEditing())
        dataset.cancel();
    dataset.cancelUpdates();
    button(window, "B_Sair")->click();
}

// The list window, shown, with the requisition window it created.
class RequisitionPath : public SavePath {
public:
    RequisitionPath() : list_(std::make_unique<TF_Requisicao_Material_Novo>()) {
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
    }

    QList<db::Dataset::State> statesAfterFailure() const override { return states_; }
    QVariantMap userValues() const override { return values_; }
    QStringList tables() const override { return {"TORVA_MAT__REQUISICAO", "TORVA_MAT__ITEM_REQUISICAO"}; }

protected:
    db::Dataset& header() const { return *list_->Q_Requisicao; }
    TF_Requisicao_Material_Novo_Detalhe* detail() const {
        return static_cast<TF_Requisicao_Material_Novo_Detalhe*>(list_->detailWindow());
    }
    TF_DetailGrid2* itemWindow() const { return detail()->itemWindow(); }
    db::Dataset& items() const { return *detail()->Q_Item_Requisicao; }

    // Opens the requisition window with the list's button, runs `inWindow` in it and then in the
    // item window if that opens (`inItems`), and closes what is left open.
    void open(const char* listButton, const std::function<void()>& inWindow,
              const std::function<void()>& inItems = {}) {
        if (std::string_view(listButton) != "B_Novo")
            QVERIFY(header().locate("NUMERO_REQUISICAO", kManual));
        ui::ModalRunner::ScopedHook hook([&](QWidget* w) {
            if (w == itemWindow()) {
                inItems();
                closeUnsaved(w, items());
                return;
            }
            QCOMPARE(w, static_cast<QWidget*>(detail()));
            inWindow();
            closeUnsaved(w, header());
        });
        button(list_.get(), listButton)->click();
    }

    std::unique_ptr<TF_Requisicao_Material_Novo> list_;
    QList<db::Dataset::State> states_;
    QVariantMap values_;
};

// "Grava" in the requisition window on a new header or a changed one.
class HeaderSavePath : public RequisitionPath {
public:
    explicit HeaderSavePath(bool isNew) : isNew_(isNew) {
        states_ = isNew ? QList{db::Dataset::State::Insert, db::Dataset::State::Edit}
                        : QList{db::Dataset::State::Edit};
    }

    void run(const std::function<void()>& atSave) override {
        open(isNew_ ? "B_Novo" : "B_Altera", [&] {
            QStringList left;
            if (isNew_) {
                typeAndLeave(detail()->DBEdit4, "3");
                typeAndLeave(detail()->DBEdit6, "1");
                left << "CODIGO_FUNCIONARIO"
                     << "CODIGO_TIPO_MOVIMENTACAO"
                     << "NUMERO_REQUISICAO";
            }
            values_ = valuesOf(header(), left);
            // Typed into the focused edit and not left: the save takes it from the edit.
            type(detail()->DBEdit5, "NF 4411");
            values_["DOCUMENTO"] = QStringLiteral("NF 4411");
            atSave();
        });
    }
    void save(ui::ScriptedPresenter&) override { button(detail(), "B_Grava")->click(); }
    db::Dataset& dataset() override { return header(); }
    QWidget* window() const override { return detail(); }
    // The list is read again once the header is stored.
    int statementsAfterCommit() const override { return 1; }

private:
    bool isNew_;
};

// "Exclui" in the list window on a manual requisition.
class HeaderDeletePath : public RequisitionPath {
public:
    HeaderDeletePath() { states_ = {db::Dataset::State::Browse}; }

    void run(const std::function<void()>& atSave) override {
        QVERIFY(header().locate("NUMERO_REQUISICAO", kManual));
        values_ = valuesOf(header(), {"NUMERO_REQUISICAO", "DOCUMENTO"});
        atSave();
    }
    void save(ui::ScriptedPresenter& messages) override {
        messages.answer(ui::Button::Yes);
        button(list_.get(), "B_Exclui")->click();
    }
    db::Dataset& dataset() override { return header(); }
    QWidget* window() const override { return list_.get(); }
};

// "Grava" in the item window on a new item, added from the requisition window.
class ItemSavePath : public RequisitionPath {
public:
    ItemSavePath() { states_ = {db::Dataset::State::Insert, db::Dataset::State::Edit}; }

    void run(const std::function<void()>& atSave) override {
        open(
            "B_Altera", [&] { detail()->SpeedButton2->click(); },
            [&] {
                auto* material = itemWindow()->findChild<ui::DBEdit*>("DBEdit1");
                typeAndLeave(material, "1001");
                const auto edit = [&](const char* name) {
                    return itemWindow()->findChild<ui::DBEdit*>(name);
                };
                typeAndLeave(edit("DBEdit6"), "3001"); // commitment
                typeAndLeave(edit("DBEdit3"), "100");  // cost object
                typeAndLeave(edit("DBEdit2"), "6");    // within the stock available
                values_ =
                    valuesOf(items(), {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "QUANTIDADE_DIGITADA_RET"});
                atSave();
            });
    }
    void save(ui::ScriptedPresenter&) override { button(itemWindow(), "B_Grava")->click(); }
    db::Dataset& dataset() override { return items(); }
    QWidget* window() const override { return itemWindow(); }
    // "Adiciona" stores the header before the item window opens: only the items are this save's.
    QStringList tables() const override { return {"TORVA_MAT__ITEM_REQUISICAO"}; }
};

// "Exclui" in the requisition window on its item.
class ItemDeletePath : public RequisitionPath {
public:
    ItemDeletePath() { states_ = {db::Dataset::State::Browse}; }

    void run(const std::function<void()>& atSave) override {
        open("B_Altera", [&] {
            values_ = valuesOf(items(), {"CODIGO_MATERIAL", "QUANTIDADE_RETIRADA"});
            atSave();
        });
    }
    void save(ui::ScriptedPresenter& messages) override {
        messages.answer(ui::Button::Yes);
        detail()->SpeedButton4->click();
    }
    db::Dataset& dataset() override { return items(); }
    QWidget* window() const override { return detail(); }
};

template <typename Path, typename... Args> SavePathFactory make(Args... args) {
    return [=](HostFixture&) { return std::make_unique<Path>(args...); };
}

} // namespace

class tst_RequisitionSavePathFaults : public QObject {
    Q_OBJECT

private slots:
    // One row per save or delete path.
    void eachStatementFailing_data() {
        QTest::addColumn<SavePathFactory>("path");
        QTest::newRow("requisition window: new header") << make<HeaderSavePath>(true);
        QTest::newRow("requisition window: changed header") << make<HeaderSavePath>(false);
        QTest::newRow("list window: deleted header") << make<HeaderDeletePath>();
        QTest::newRow("item window: new item") << make<ItemSavePath>();
        QTest::newRow("requisition window: deleted item") << make<ItemDeletePath>();
    }

    void eachStatementFailing() {
        QFETCH(SavePathFactory, path);
        checkSavePathFaults(path);
    }
};

QTEST_MAIN(tst_RequisitionSavePathFaults)
#include "tst_RequisitionSavePathFaults.moc"
