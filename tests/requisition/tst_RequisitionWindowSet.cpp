// The requisition window as the list window creates it: each of its seams opens the real window.

#include "requisition/RequisitionRecords.h"
#include "requisition/RequisitionWindowSet.h"
#include "requisition/TF_Consulta_Estoque.h"
#include "requisition/TF_Item_Requisicao_Novo.h"
#include "requisition/TF_Requisicao_Material_Novo_Detalhe.h"

#include "framework/TNumEdit.h"
#include "platform/db/Dataset.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScriptedPresenter.h"
#include "support/HostFixture.h"

#include <QTest>

using namespace requisition;
namespace fx = hostdb::fixture;

// Builds the requisition window through createRequisitionWindow with real datasets and checks that
// each callback it wires opens the expected modal window.
class TestRequisitionWindowSet : public QObject {
    Q_OBJECT
    std::unique_ptr<HostFixture> host;
    // Declared before Q_Requisicao, so by member destruction order it outlives the dataset that
    // configureRequisicao tied it to.
    db::UpdateSql updates;
    std::unique_ptr<db::Dataset> Q_Requisicao;
    std::unique_ptr<db::Dataset> Q_Empresa;
    // Passed by address into the window, so it must live as long as the window; it starts false.
    bool novo = false;
    std::unique_ptr<TF_Requisicao_Material_Novo_Detalhe> window;
    std::unique_ptr<ui::ScriptedPresenter> messages;
    QList<QWidget*> opened;

    ui::ModalRunner::Hook recordOpened() {
        // Windows left open by the hook are rejected by the runner, so recording is enough.
        return [this](QWidget* w) { opened << w; };
    }

private slots:
    // The header dataset is opened on both situations and placed on requisition 1 before the
    // window is created. The window's item dataset is then opened for 2024/1.
    void init() {
        host = std::make_unique<HostFixture>();
        Q_Requisicao = std::make_unique<db::Dataset>();
        configureRequisicao(*Q_Requisicao, updates);
        Q_Requisicao->paramByName("ATENDIDA").setAsString("S");
        Q_Requisicao->paramByName("NAO_ATENDIDA").setAsString("S");
        Q_Requisicao->paramByName("CODIGO_EMPRESA").setAsFloat(fx::matriz);
        Q_Requisicao->open();
        QVERIFY(Q_Requisicao->locate("NUMERO_REQUISICAO", 1));
        Q_Empresa = std::make_unique<db::Dataset>();
        Q_Empresa->setSql(empresaSelectSql());
        Q_Empresa->open();
        window.reset(createRequisitionWindow({Q_Requisicao.get(), Q_Empresa.get(), &novo}, nullptr));
        db::Dataset& items = *window->Q_Item_Requisicao;
        items.paramByName("ANO").setAsFloat(2024);
        items.paramByName("NUMERO").setAsFloat(1);
        items.open();
        messages = std::make_unique<ui::ScriptedPresenter>();
        opened.clear();
    }
    // The window goes first and the fixture last, so the window and its datasets are gone before
    // the fixture database is closed.
    void cleanup() {
        window.reset();
        messages.reset();
        host.reset();
    }

    void everySeamIsConnected() {
        QVERIFY(qobject_cast<TF_Item_Requisicao_Novo*>(window->itemWindow()));
        // beforePost must be set on the window's item dataset, besides the callbacks checked
        // below.
        QVERIFY(window->Q_Item_Requisicao->beforePost);
        QVERIFY(window->openItemWindow && window->viewItemWindow && window->openStockInquiry &&
                window->printRequisition && window->itemInserted && window->permiteAlterarRequisicao);
    }

    // openItemWindow(false) must open the item window on the existing item, whose material is the
    // fixture's rolamento.
    void changingAnItemOpensTheItemWindowOnIt() {
        ui::ModalRunner::ScopedHook hook(recordOpened());
        window->openItemWindow(false);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first(), window->itemWindow());
        QCOMPARE(window->Q_Item_Requisicao->fieldByName("CODIGO_MATERIAL").asFloat(), double(fx::rolamento));
    }

    // The hook asserts that the modal is the stock inquiry and that its NumEdit1 holds the
    // material passed in.
    void stockInquiryOpensForTheItemsMaterial() {
        ui::ModalRunner::ScopedHook hook([this](QWidget* w) {
            auto* inquiry = qobject_cast<TF_Consulta_Estoque*>(w);
            QVERIFY(inquiry);
            QCOMPARE(inquiry->NumEdit1->Value(), double(fx::rolamento));
            opened << w;
        });
        window->openStockInquiry(double(fx::rolamento));
        QCOMPARE(opened.size(), 1);
    }

    // Only checks that exactly one modal window opens for the printout.
    void printoutPreviewsTheRequisition() {
        ui::ModalRunner::ScopedHook hook(recordOpened());
        window->printRequisition();
        QCOMPARE(opened.size(), 1);
    }
};

QTEST_MAIN(TestRequisitionWindowSet)
#include "tst_RequisitionWindowSet.moc"
