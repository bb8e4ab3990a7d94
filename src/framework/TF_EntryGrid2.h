#pragma once
// Base of the list windows: a main dataset shown in a grid of the derived window, with New, Change,
// Delete, Filter, Print and Exit on the toolbar and the context menu; the session's permissions
// decide New, Change and Delete when the window is shown. The base also filters and orders the
// main dataset (filter builder, title clicks) and refreshes one row from the database.
//
// A derived window: sets MainTable in its constructor (and optionally calls SetMaintableFiltro and
// sets Grid, enabling B_Print), binds B_Novo/B_Altera/B_Exclui to its own handlers, binds its grid's
// title click with bindTitleClick(), and extends FormShow (calling the base first). The base's
// FormDestroy runs from its destructor; a derived window whose FormDestroy does more calls it from
// its own destructor.

#include "BaseForm.h"

#include "platform/db/Dataset.h"

#include <QPointer>

#include <functional>

class QAbstractItemView;

namespace ui {
class DBGrid;
} // namespace ui

class TF_EntryGrid2 : public BaseForm {
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 67;

    explicit TF_EntryGrid2(QWidget* parent = nullptr);
    ~TF_EntryGrid2() override;

    void SetMaintableFiltro(db::Dataset* query);
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    /// Re-queries MainTableFiltro with the last criterion and ordering plus a condition, through the
    /// filter builder run hidden.
    void AplicaFiltro(const QString& Condicao);
    /// Re-reads the current row of MainTable from the database by the value of its key field; other
    /// changes waiting in MainTable's update log stay as they are.
    void AtualizaValueFields(const QString& pChaveUnica);
    /// Orders the dataset of a grid column by that column, toggling ascending and descending.
    void OnCliqueTitulo(ui::DBGrid* grid, int column);
    /// Connects a grid's title click to OnCliqueTitulo.
    void bindTitleClick(ui::DBGrid* grid);

    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    void B_FiltroClick();
    /// Previews the listing of the grid or view set for printing; nothing when none is set.
    void B_PrintClick();

    db::Dataset* mainTable() const { return MainTable; }
    db::Dataset* mainTableFiltro() const { return MainTableFiltro; }
    bool noInsert() const { return NO_Insert; }
    bool noUpdate() const { return NO_Update; }
    bool noDelete() const { return NO_Delete; }
    QString lastOrderBy() const { return ULTIMO_ORDER_BY_Filtro; }
    QString lastExtraCondition() const { return ULTIMA_CONDICAO_EXTRA; }

protected:
    /// Reads the permissions, sets the buttons and opens MainTable.
    virtual void FormShow();
    /// Closes MainTable.
    virtual void FormDestroy();
    /// Enter moves to the next control, wherever the focus is.
    bool FormKeyPress(QKeyEvent* event) override;

    void showEvent(QShowEvent* event) override;
    /// Retranslates the toolbar and menu when the language changes.
    void changeEvent(QEvent* event) override;

    QPointer<db::Dataset> MainTable;
    QPointer<db::Dataset> MainTableFiltro;
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    QPointer<ui::DBGrid> Grid;
    QPointer<QAbstractItemView> cxGridTV;
    QPointer<QAbstractItemView> cxGridBandTV;

    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Altera;
    ui::SpeedButton* B_Exclui;
    ui::SpeedButton* B_Filtro;
    ui::SpeedButton* B_Print;
    ui::SpeedButton* B_Sair;
    ui::PopupMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;
    QAction* Permisses1;

private:
    void retranslateTexts();
    void readPermissions();
    /// Steps common to the interactive and the hidden filter.
    void runFilter(bool interactive, const QString& extraCondition);
};
