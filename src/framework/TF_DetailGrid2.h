#pragma once
// Base of the windows that edit one record of a dataset another window owns. The caller keeps the
// dataset and opens the window through NovoRegistro, AlteraRegistro, ExcluiRegistro or
// ConsultaRegistro. The base puts the record into insert or edit state, saves it inside a database
// transaction (post, apply the update log, OnCommit, commit; roll back on failure), asks before
// closing with unsaved changes, locks the window into a read-only display when the session forbids
// changes, and moves the focus on with Enter.

#include "BaseForm.h"

#include <QPointer>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace db {
class Dataset;
}

/// One control state saved by the read-only display.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    /// "TSpeedButton", "TMenuItem" or "TDBGrid": how the state is put back.
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    /// Entry 0 only: the window's show handler while the display suspends it.
    std::function<void()> OnShow;
    // Room for a control's own handlers; the window does not fill them.
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void(QKeyEvent*)> OnKeyDown;
};

class TF_DetailGrid2 : public BaseForm {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);
    ~TF_DetailGrid2() override;

    /// Entry 0 holds the show handler, so 512 controls fit.
    static constexpr int kSavedObjectsCapacity = 513;

    // Opening operations; each keeps the caller's dataset in MainTable.

    /// Shows the window modally on a new record of MTable; refused when inserting is forbidden.
    void NovoRegistro(db::Dataset& MTable);
    /// Shows the window modally to change the current record, or to view it when changes are forbidden.
    void AlteraRegistro(db::Dataset& MTable);
    /// Deletes the current record after "Deseja excluir registro?"; the window is not shown.
    /// Refused when deleting is forbidden.
    void ExcluiRegistro(db::Dataset& MTable);
    /// Shows the window modally on the current record with New and Save disabled and the bound
    /// controls read-only; closing asks nothing.
    void ConsultaRegistro(db::Dataset& MTable);

    // Record operations for derived windows.

    /// Puts MainTable into insert state.
    virtual void Novo();
    /// Puts MainTable into edit state.
    void Altera();
    /// Saves the record inside a transaction; on failure rolls back, returns the record to edit
    /// state with its changes and rethrows.
    virtual void Grava();
    /// Discards MainTable's update log.
    void Cancela();
    /// Runs the exit check of the focused bound control before a save, as if the focus had left
    /// it. Throws RefusedInput for input its field cannot take, before anything is posted.
    void ExecutaOnExit();

    /// Makes PopupMenu2 the context menu of a control (the item grid); its items' shortcuts work
    /// while the focus is in that control, ahead of the window menu's.
    void usePopupMenu2(QWidget* control);

    // Handlers that derived windows extend, calling these first.
    virtual void FormShow();
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    /// Decides whether the window may close; asks about unsaved changes.
    virtual bool FormClose();
    /// Applies the read-only display when a view opening asked for it.
    void FormActivate();

    /// The caller's dataset being edited; not owned.
    db::Dataset* MainTable = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    /// Control focused when the window is shown.
    QPointer<QWidget> FirstTabField;
    /// Called inside the transaction after the log was applied, before the commit; true after a delete.
    std::function<void(bool Deleting)> OnCommit;
    /// The window's show handler (FormShow unless replaced); suspended by the read-only display.
    std::function<void()> OnShow;

    std::array<TSavedObject, kSavedObjectsCapacity> SavedObjects;
    int SavedObjectsCount = 0;
    /// The next activation applies the read-only display.
    bool SaveObjectsNow = false;

protected:
    bool FormKeyPress(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Grava;
    ui::SpeedButton* B_Sair;
    ui::PopupMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* Sair1;
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;
    /// The window's translator, linked to the session module's language dispatcher.
    QObject* siLang_F_DetailGrid2;

private:
    /// Shows the window modally; when it has closed, cancels an insert or edit left unsaved.
    void showThenCancelLeftoverEdit();
    /// Runs a change of a dataset inside the session's transaction (the change, the update log
    /// applied, OnCommit, commit) and then clears the log. On failure rolls back, runs the recovery
    /// and lets the error go on.
    void storeInTransaction(db::Dataset& table, bool deleting, const std::function<void()>& change,
                            const std::function<void()>& recover);
    void FormCreate();
    void retranslateTexts();
    void readPermissions();
    db::Dataset& mainTable() const;
    int showModally();
    /// Cancels an insert or edit that the closed window left unsaved.
    void cancelLeftoverEdit();
    /// Puts back the show handler and every control state saved by the read-only display.
    void restoreSavedObjects();
    void restoreShowHandler();
    /// Saves and locks the buttons, menu items and grids the window owns.
    void lockControls();
    /// The next free entry of SavedObjects for a control, or nullptr when the store is full.
    TSavedObject* saveObject(QObject* object, const QString& savedClass);
    bool handlePopupMenu2Key(QEvent* event);
    /// Makes the bound controls the window owns read-only; returns what puts each back.
    std::vector<std::function<void()>> lockBoundControls();
    /// Shows the message and aborts silently when the session forbids the operation.
    static void refuseWhen(bool forbidden, const QString& message);
    static QString insertForbidden();
    static QString deleteForbidden();

    QPointer<QWidget> popupMenu2Control_;
    bool showSuspended_ = false;
    bool consulting_ = false;
};
