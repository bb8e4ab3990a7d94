#pragma once
// The item window on a requisition of the stand-in host database, driven as a clerk drives it: opened
// the way the requisition window opens it, keys typed into its edits, the questions answered from a
// script, errors that reach the application-wide handler collected.

#include "ItemSourcesFixture.h"
#include "platform/db/StatementTrace.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScriptedPresenter.h"
#include "requisition/TF_Item_Requisicao_Novo.h"

#include <QTest>

#include <functional>
#include <memory>

/// Sends a key to the focused control of the window (the window itself when nothing has the focus).
inline void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
}

/// Types into an edit (replacing its text) and leaves it with Tab.
inline void typeAndLeave(ui::DBEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

class ItemWindowDriver {
public:
    ItemWindowDriver() { configure(); }
    /// A clerk of several on a shared database.
    explicit ItemWindowDriver(const SharedDatabase& shared) : f(shared) { configure(); }
    void configure() {
        f.Q_Item_Requisicao.afterInsert = [this](db::Dataset&) { f.fillNewItem(); };
        ui::setErrorHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
    }
    ~ItemWindowDriver() {
        ui::setErrorHandler({});
        window.reset();
    }
    ItemWindowDriver(const ItemWindowDriver&) = delete;
    ItemWindowDriver& operator=(const ItemWindowDriver&) = delete;

    /// Opens requisition `numero` of 2024 (company 1) and creates the item window on its items, whose
    /// before-post handler is the window's, as the requisition window set makes it.
    void start(int numero = 1) {
        f.openRequisition(hostdb::fixture::matriz, numero);
        window = std::make_unique<requisition::TF_Item_Requisicao_Novo>(f.sources);
        f.Q_Item_Requisicao.beforePost = [this](db::Dataset& row) {
            window->Q_Item_RequisicaoBeforePost(row);
        };
    }
    /// "Adiciona": the window opens on a new item and `drive` works it until it closes.
    void openNew(const std::function<void(QWidget*)>& drive) {
        ui::ModalRunner::ScopedHook hook(drive);
        window->prepareOpening(true);
        window->NovoRegistro(f.Q_Item_Requisicao);
    }
    /// "Modifica" on the item of that material.
    void openExisting(int material, const std::function<void(QWidget*)>& drive) {
        QVERIFY(f.Q_Item_Requisicao.locate("CODIGO_MATERIAL", material));
        ui::ModalRunner::ScopedHook hook(drive);
        window->prepareOpening(false);
        window->AlteraRegistro(f.Q_Item_Requisicao);
    }

    ui::DBEdit* edit(const char* name) const {
        auto* found = window->findChild<ui::DBEdit*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no edit %s", name);
        return found;
    }
    /// A column of the stored item of that material in requisition `numero` of 2024; empty when absent.
    QString stored(const QString& column, int numero, int material) {
        return f
            .scalar(QString("SELECT %1 FROM TORVA_MAT__ITEM_REQUISICAO WHERE ANO_REQUISICAO = 2024 AND "
                            "NUMERO_REQUISICAO = %2 AND CODIGO_MATERIAL = %3")
                        .arg(column)
                        .arg(numero)
                        .arg(material))
            .toString();
    }

    ItemSourcesFixture f;
    std::unique_ptr<requisition::TF_Item_Requisicao_Novo> window;
    ui::ScriptedPresenter presenter;
    QStringList errors;
};
