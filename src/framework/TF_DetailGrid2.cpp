/*
 * A modal detail window that inserts, changes, deletes or views one record of a caller's dataset
 * that uses cached updates. Each opening operation points MainTable at that dataset, puts the
 * dataset in the right state and runs the window modally. Saves and deletes go through
 * storeInTransaction, which applies the updates and commits, or else rolls back and recovers. When
 * changing is forbidden, the first activation disables the buttons, menu items and grids and
 * records their earlier state in SavedObjects, with slot 0 holding the suspended show handler;
 * NovoRegistro puts all of them back. PopupMenu2 is attached to one control at a time, and the
 * event filter routes that control's keys to its items.
 */
#include "TF_DetailGrid2.h"

#include "SessionPermissions.h"
#include "bridge/SharedRoutines.h"
#include "bridge/TDataModule_Library.h"
#include "platform/db/Abort.h"
#include "platform/db/Dataset.h"
#include "platform/db/Session.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/RefusedInput.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBar.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QStyle>

#include <stdexcept>

namespace {

constexpr QLatin1StringView kSpeedButtonClass{"TSpeedButton"};
constexpr QLatin1StringView kMenuItemClass{"TMenuItem"};
constexpr QLatin1StringView kGridClass{"TDBGrid"};

// The objects a window owns, in creation order. Another window parented here (a detail window's
// item window) owns its own controls, so the walk stops at it; menus are popups but belong here.
void collectOwned(const QObject* parent, QList<QObject*>& owned) {
    // The walk is depth-first with each parent listed before its children, which keeps the
    // creation order that lockControls saves in.
    for (QObject* child : parent->children()) {
        owned << child;
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget))
            continue;
        collectOwned(child, owned);
    }
}

// An item of one of the window's menus: not a separator, not the action that stands for the menu
// itself, not a control's own action.
bool isMenuItem(QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    auto* menu = action ? qobject_cast<QMenu*>(action->parent()) : nullptr;
    return menu && !action->isSeparator() && menu->actions().contains(action);
}

// The button's own enabled setting, whatever its parents' state.
bool ownEnabled(const QWidget* widget) {
    // WA_ForceDisabled is set only by the widget's own setEnabled(false). A button on a disabled
    // toolbar is therefore saved as enabled and comes back enabled.
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

bool canTakeFocus(const QWidget* widget) {
    return widget && widget->isEnabled() && widget->isVisible() && widget->focusPolicy() != Qt::NoFocus;
}

} // namespace

// The constructor builds the toolbar and the menus before the first retranslateTexts(), because
// that call sets texts on all of them.
TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : BaseForm(ui::ToolbarStrip::Generation::First, parent) {
    setBorderStyle(BorderStyle::Sizeable);

    ToolBar1->setButtonWidth(76);
    B_Novo = ToolBar1->addButton("B_Novo", {}, {});
    B_Grava = ToolBar1->addButton("B_Grava", {}, {});
    B_Sair = ToolBar1->addButton("B_Sair", {}, {});
    B_Novo->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    B_Grava->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    B_Sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    B_Novo->setOnClick([this] { B_NovoClick(); });
    B_Grava->setOnClick([this] { B_GravaClick(); });
    B_Sair->setOnClick([this] { B_SairClick(); });

    PopupMenu1 = new ui::PopupMenu("PopupMenu1", this);
    Novo1 = PopupMenu1->addItem("Novo1", {}, QKeySequence(Qt::Key_Insert), B_Novo);
    Grava1 = PopupMenu1->addItem("Grava1", {}, QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    PopupMenu1->addSeparator();
    Sair1 = PopupMenu1->addItem("Sair1", {}, QKeySequence(Qt::Key_Escape), B_Sair);

    // The item grid's menu: a derived window binds the items and attaches it with usePopupMenu2().
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    const auto addItem2 = [this](const char* name, const QKeySequence& shortcut) {
        QAction* action = PopupMenu2->addAction(QString());
        action->setObjectName(name);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetShortcut); // dispatched by the attached control
        return action;
    };
    Adiciona1 = addItem2("Adiciona1", QKeySequence(Qt::Key_Insert));
    Modifica1 = addItem2("Modifica1", QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = addItem2("Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));

    siLang_F_DetailGrid2 = new QObject(this);
    siLang_F_DetailGrid2->setObjectName("siLang_F_DetailGrid2");
    // The connection's context is a child of this window, so it ends when the window is destroyed.
    // Without the library data module, texts change only on a LanguageChange event.
    if (bridge::DataModule_Library)
        connect(&bridge::DataModule_Library->siLangDispatcher_Main(),
                &i18n::LanguageDispatcher::languageChanged, siLang_F_DetailGrid2,
                [this] { retranslateTexts(); });
    retranslateTexts();

    setKeyPreview(true);
    OnShow = [this] { FormShow(); };
    // FormCreate runs last. It installs the no-op OnCommit that storeInTransaction calls without
    // checking.
    FormCreate();
}

TF_DetailGrid2::~TF_DetailGrid2() = default;

void TF_DetailGrid2::FormCreate() {
    OnCommit = [](bool) {};
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::retranslateTexts() {
    B_Novo->setText(tr("&Novo"));
    B_Novo->setHint(tr("Grava e insere um novo registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setHint(tr("Grava e fecha a tela"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setHint(tr("Fechar a tela"));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
}

// ---- opening operations ----

void TF_DetailGrid2::NovoRegistro(db::Dataset& MTable) {
    // The flags are read on every opening, so a change in the session's rights applies to the next
    // record.
    readPermissions();
    refuseWhen(NO_Insert, insertForbidden());
    // Controls locked by an earlier view with changing forbidden are put back first, so the new
    // record can be edited.
    restoreSavedObjects();
    MainTable = &MTable;
    // False, so activating the window for a new record never locks the controls.
    SaveObjectsNow = false;
    Novo();
    showThenCancelLeftoverEdit();
}

// Changing is not refused when NO_Update is set. SaveObjectsNow = NO_Update makes the next
// activation lock the controls instead, giving a read-only view.
void TF_DetailGrid2::AlteraRegistro(db::Dataset& MTable) {
    MainTable = &MTable;
    readPermissions();
    // This gives back a show handler still suspended by an earlier locked view. The controls stay
    // as they are, and the count check in FormActivate keeps the earlier saved states.
    if (showSuspended_)
        restoreShowHandler();
    SaveObjectsNow = NO_Update;
    Altera();
    showThenCancelLeftoverEdit();
}

// An insert or edit that is still open when the window closes is cancelled, whether the modal run
// ends normally or throws.
void TF_DetailGrid2::showThenCancelLeftoverEdit() {
    try {
        showModally();
    } catch (...) {
        cancelLeftoverEdit();
        throw;
    }
    cancelLeftoverEdit();
}

// The permission check and the question both come before MainTable is set, so a refused or
// declined delete leaves the window untouched.
void TF_DetailGrid2::ExcluiRegistro(db::Dataset& MTable) {
    readPermissions();
    refuseWhen(NO_Delete, deleteForbidden());
    if (ui::Messages::confirmation(tr("Deseja excluir registro?"), ui::Buttons::YesNo) != ui::Button::Yes)
        return;
    MainTable = &MTable;
    // Deleting passes true to OnCommit. If it fails, Cancela drops the cached delete.
    storeInTransaction(
        MTable, true, [&] { MTable.remove(); }, [this] { Cancela(); });
}

void TF_DetailGrid2::ConsultaRegistro(db::Dataset& MTable) {
    MainTable = &MTable;
    // Viewing only: the bound controls take no typing, and closing has nothing to ask or store.
    std::vector<std::function<void()>> unlock = lockBoundControls();
    consulting_ = true;
    // The guard runs even if showModally throws. It gives back every control lockBoundControls
    // changed and enables the four save and new commands, whatever their state was before.
    const auto enableAgain = qScopeGuard([&] {
        consulting_ = false;
        for (const auto& putBack : unlock)
            putBack();
        B_Grava->setEnabled(true);
        B_Novo->setEnabled(true);
        Grava1->setEnabled(true);
        Novo1->setEnabled(true);
    });
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    showModally();
}

// Each locked control adds one closure that undoes exactly that lock. The closures hold QPointers,
// so a control destroyed in the meantime is skipped.
std::vector<std::function<void()>> TF_DetailGrid2::lockBoundControls() {
    std::vector<std::function<void()>> unlock;
    // A control of that class that takes typing becomes read-only until unlock runs.
    const auto lock = [&unlock]<typename Control>(Control* control) {
        // A control that is already read-only gets no closure, so unlocking leaves it read-only.
        if (!control || control->isReadOnly())
            return;
        control->setReadOnly(true);
        unlock.push_back([c = QPointer<Control>(control)] {
            if (c)
                c->setReadOnly(false);
        });
    };
    QList<QObject*> owned;
    collectOwned(this, owned);
    for (QObject* object : owned) {
        lock(qobject_cast<ui::DBEdit*>(object));
        lock(qobject_cast<ui::DBDateEdit*>(object));
        lock(qobject_cast<ui::DBGrid*>(object));
        // Only a lookup that is enabled is disabled and recorded, so one that was disabled stays
        // disabled afterwards.
        if (auto* lookup = qobject_cast<ui::DBLookupComboBox*>(object); lookup && lookup->isEnabled()) {
            lookup->setEnabled(false); // a combo box has no read-only state
            unlock.push_back([c = QPointer(lookup)] {
                if (c)
                    c->setEnabled(true);
            });
        }
    }
    return unlock;
}

// ---- record operations ----

void TF_DetailGrid2::Novo() {
    mainTable().insert();
}

void TF_DetailGrid2::Altera() {
    mainTable().edit();
}

// ExecutaOnExit runs first, so typing still in the focused control reaches its field, or stops the
// save, before post().
void TF_DetailGrid2::Grava() {
    ExecutaOnExit();
    db::Dataset& table = mainTable();
    // If the post fails, Altera puts the dataset back into edit so the user can correct it and
    // save again.
    storeInTransaction(
        table, false, [&] { table.post(); }, [this] { Altera(); });
}

// The order of the steps is: change, apply the cached updates, OnCommit, commit. commitUpdates
// runs only after the commit succeeds, so on failure the cached changes are kept for recover.
void TF_DetailGrid2::storeInTransaction(db::Dataset& table, bool deleting,
                                        const std::function<void()>& change,
                                        const std::function<void()>& recover) {
    db::Session& session = table.session();
    // A transaction already open on the session is joined rather than nested.
    if (!session.inTransaction())
        session.startTransaction();
    try {
        change();
        table.applyUpdates();
        OnCommit(deleting);
        session.commit();
    } catch (...) {
        // The check is there because the failure may come after the commit has ended the
        // transaction, and a second rollback is not attempted then.
        if (session.inTransaction())
            session.rollback();
        recover();
        throw;
    }
    table.commitUpdates();
}

// Drops every cached change of the dataset, not only the current record's.
void TF_DetailGrid2::Cancela() {
    mainTable().cancelUpdates();
}

// Does for the focused bound control what leaving it would do: writes its input to the field, then
// runs its exit handler exactly once. Both the focus and the handler are given back afterwards.
void TF_DetailGrid2::ExecutaOnExit() {
    ui::FieldLink* link = ui::FieldLink::of(focusWidget());
    if (!link)
        return;
    // Input its field refuses (letters in a number) stops the save here, before anything is
    // posted; it stays in the control for the user to correct.
    link->writePending();
    // These are QPointers because the exit handler may destroy the control or its link.
    QPointer<QWidget> focused(link->control());
    QPointer<ui::FieldLink> linkKept(link);
    // Taken off while the focus is taken away, so that leaving the control does not run it.
    const ui::FieldLink::Action handler = link->onExit();
    link->setOnExit({});
    const auto putBack = qScopeGuard([&] {
        if (linkKept)
            linkKept->setOnExit(handler);
        if (focused && canTakeFocus(focused))
            focused->setFocus(Qt::OtherFocusReason);
    });
    // The handler is detached at this point, so clearing the focus does not run it a second time.
    focused->clearFocus();
    if (handler)
        handler();
}

// Attaching a new control moves the key filter off the previous one. The earlier signal
// connections stay in place, so the popup lambda checks which control is current.
void TF_DetailGrid2::usePopupMenu2(QWidget* control) {
    if (popupMenu2Control_)
        popupMenu2Control_->removeEventFilter(this);
    popupMenu2Control_ = control;
    if (!control)
        return;
    control->installEventFilter(this);
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, PopupMenu2,
            [this, control](const QPoint& position) {
                // Without this check, a control attached earlier would still open the menu through
                // its old connection.
                if (popupMenu2Control_ == control)
                    PopupMenu2->popup(control->mapToGlobal(position));
            });
}

// ---- handlers ----

void TF_DetailGrid2::FormShow() {
    // A field that cannot take the focus leaves it where it is.
    if (FirstTabField && FirstTabField->isEnabled() && canTakeFocus(FirstTabField))
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

// The show handler is run again after the new insert, by default FormShow, so the focus goes back
// to the first field of the new record.
void TF_DetailGrid2::B_NovoClick() {
    refuseWhen(NO_Insert, insertForbidden());
    Grava();
    Novo();
    if (OnShow) {
        // The handler is copied before the call so that it can replace OnShow while it runs.
        const std::function<void()> handler = OnShow;
        handler();
    }
}

void TF_DetailGrid2::B_GravaClick() {
    Grava();
    close();
}

bool TF_DetailGrid2::FormClose() {
    // The window closes without asking when there is no dataset, when it is only viewing, or when
    // the dataset does not cache updates.
    if (!MainTable || consulting_ || !MainTable->cachedUpdates())
        return true;
    // Only changes the session lets the user store are asked about: a new record needs the right
    // to insert, a changed one the right to change.
    if (MainTable->currentRowStored() ? NO_Update : NO_Insert)
        return true;
    // Input typed into a bound control is a change too, though the control has not been left yet.
    // Input its field refuses stays in the control: it still counts, and a save reports it.
    bool refusedInput = false;
    try {
        MainTable->writePendingInput();
    } catch (const ui::RefusedInput&) {
        refusedInput = true;
    }
    // The question is asked only when something changed: refused input, pending cached updates, or
    // a change that RegistroAlterado detects.
    if (!refusedInput && !MainTable->updatesPending() && !bridge::RegistroAlterado(MainTable))
        return true;
    switch (ui::Messages::confirmation(tr("Dados alterados. Deseja gravar o registro?"),
                                       ui::Buttons::YesNoCancel)) {
    case ui::Button::Yes:
        // A failing Grava throws out of FormClose. closeEvent then leaves canClose false and the
        // window stays open.
        Grava();
        return true;
    case ui::Button::No:
        Cancela();
        return true;
    // Cancel, or closing the question box, keeps the window open.
    default:
        return false;
    }
}

// Runs on every activation but does its work only once after AlteraRegistro with NO_Update,
// because SaveObjectsNow is cleared at the end.
void TF_DetailGrid2::FormActivate() {
    if (!SaveObjectsNow)
        return;
    show();
    raise();
    // Slot 0 is kept for the suspended show handler; lockControls fills the slots from 1 on.
    SavedObjects[0] = TSavedObject{};
    SavedObjects[0].OnShow = OnShow;
    OnShow = nullptr;
    showSuspended_ = true;
    // Controls still locked by an earlier view keep the states saved then, not the locked ones.
    if (SavedObjectsCount <= 1) {
        SavedObjectsCount = 1;
        lockControls();
    }
    SaveObjectsNow = false;
}

// ---- read-only display ----

void TF_DetailGrid2::lockControls() {
    QList<QObject*> owned;
    collectOwned(this, owned);
    for (QObject* object : owned) {
        // Exact classes only: buttons and grids of derived classes keep their state.
        if (object->metaObject() == &ui::SpeedButton::staticMetaObject && object != B_Sair) {
            auto* button = static_cast<ui::SpeedButton*>(object);
            TSavedObject* entry = saveObject(button, kSpeedButtonClass);
            if (!entry)
                return;
            entry->Enabled = ownEnabled(button);
            button->setEnabled(false);
        } else if (isMenuItem(object) && object != Sair1) {
            auto* item = static_cast<QAction*>(object);
            TSavedObject* entry = saveObject(item, kMenuItemClass);
            if (!entry)
                return;
            entry->Enabled = item->isEnabled();
            item->setEnabled(false);
        } else if (object->metaObject() == &ui::DBGrid::staticMetaObject) {
            auto* grid = static_cast<ui::DBGrid*>(object);
            TSavedObject* entry = saveObject(grid, kGridClass);
            if (!entry)
                return;
            entry->ReadOnly = grid->isReadOnly();
            grid->setReadOnly(true);
        }
    }
}

// Hands out the next free slot, cleared, and counts it. It returns nullptr once SavedObjectsCount
// reaches kSavedObjectsCapacity.
TSavedObject* TF_DetailGrid2::saveObject(QObject* object, const QString& savedClass) {
    // Beyond the store's capacity controls are neither saved nor locked, so none stays locked for good.
    if (SavedObjectsCount >= kSavedObjectsCapacity)
        return nullptr;
    // The increment comes after the index, so with a count of 1 this fills slot 1 and leaves the
    // count at 2.
    TSavedObject& entry = SavedObjects[size_t(SavedObjectsCount++)];
    entry = TSavedObject{};
    entry.SavedObject = object;
    entry.SavedClass = savedClass;
    return &entry;
}

void TF_DetailGrid2::restoreShowHandler() {
    OnShow = SavedObjects[0].OnShow;
    showSuspended_ = false;
}

// Undoes FormActivate and lockControls: gives back the show handler, each object's recorded state
// from slot 1 on, and then empties the store.
void TF_DetailGrid2::restoreSavedObjects() {
    if (SavedObjectsCount == 0)
        return;
    restoreShowHandler();
    for (int i = 1; i < SavedObjectsCount; ++i) {
        TSavedObject& entry = SavedObjects[size_t(i)];
        QObject* object = entry.SavedObject;
        if (!object)
            continue;
        if (entry.SavedClass == kSpeedButtonClass)
            static_cast<QWidget*>(object)->setEnabled(entry.Enabled);
        else if (entry.SavedClass == kMenuItemClass)
            static_cast<QAction*>(object)->setEnabled(entry.Enabled);
        else if (entry.SavedClass == kGridClass)
            static_cast<ui::DBGrid*>(object)->setReadOnly(entry.ReadOnly);
        // Each slot is cleared once used, so an empty store never points at an old object.
        entry = TSavedObject{};
    }
    SavedObjects[0] = TSavedObject{};
    SavedObjectsCount = 0;
}

// ---- helpers ----

QString TF_DetailGrid2::insertForbidden() {
    return tr("Operação não permitida. O usuário atual não possui permissão de incluir registros !");
}

QString TF_DetailGrid2::deleteForbidden() {
    return tr("Operação não permitida. O usuário atual não possui permissão de excluir registros !");
}

// Callers call this before they change anything, so a refusal leaves the dataset and the window as
// they were.
void TF_DetailGrid2::refuseWhen(bool forbidden, const QString& message) {
    if (!forbidden)
        return;
    ui::Messages::error(message);
    db::Abort();
}

void TF_DetailGrid2::readPermissions() {
    const SessionPermissions flags = SessionPermissions::read();
    NO_Insert = flags.NO_Insert;
    NO_Update = flags.NO_Update;
    NO_Delete = flags.NO_Delete;
}

// Record operations run through this, so calling them before any opening operation throws
// logic_error instead of using a null dataset.
db::Dataset& TF_DetailGrid2::mainTable() const {
    if (!MainTable)
        throw std::logic_error("The detail window has no dataset to work on");
    return *MainTable;
}

int TF_DetailGrid2::showModally() {
    return ui::ModalRunner::exec(this);
}

void TF_DetailGrid2::cancelLeftoverEdit() {
    if (MainTable && MainTable->isEditing())
        MainTable->cancel();
}

// ---- events ----

bool TF_DetailGrid2::FormKeyPress(QKeyEvent* event) {
    return enterMovesOn(event, true);
}

void TF_DetailGrid2::showEvent(QShowEvent* event) {
    BaseForm::showEvent(event);
    // Only shows the program causes run the handler, not spontaneous ones from the window system
    // such as restoring a minimised window.
    if (!event->spontaneous() && OnShow) {
        const std::function<void()> handler = OnShow;
        ui::guarded(handler);
    }
}

void TF_DetailGrid2::closeEvent(QCloseEvent* event) {
    bool canClose = false;
    // canClose starts false, so a FormClose that does not return keeps the window open.
    ui::guarded([&] { canClose = FormClose(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    BaseForm::closeEvent(event);
}

void TF_DetailGrid2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
    BaseForm::changeEvent(event);
}

bool TF_DetailGrid2::event(QEvent* event) {
    // FormActivate runs first and the event is then handled as usual; guarded keeps a failure
    // inside it from ending the activation.
    if (event->type() == QEvent::WindowActivate)
        ui::guarded([this] { FormActivate(); });
    return BaseForm::event(event);
}

// Finds the enabled PopupMenu2 item whose shortcut is the pressed key. For ShortcutOverride it
// only claims the key; the KeyPress that follows then triggers the item. For example, Insert on
// the attached control triggers Adiciona1 rather than the window's Novo1.
bool TF_DetailGrid2::handlePopupMenu2Key(QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (QAction* item : PopupMenu2->actions()) {
        if (!item->isEnabled() || item->shortcut().isEmpty() || item->shortcut() != pressed)
            continue;
        // Claiming the override keeps the window menu's shortcut for the same key from firing.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        else
            item->trigger();
        return true;
    }
    return false;
}

// Only the control that is currently attached has its keys routed to PopupMenu2. Every other
// event, and any key no item takes, goes on to the base filter.
bool TF_DetailGrid2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == popupMenu2Control_ &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        if (handlePopupMenu2Key(event))
            return true;
    }
    return BaseForm::eventFilter(watched, event);
}
