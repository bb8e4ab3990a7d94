#pragma once
// Lookup dialog that returns texts: the value of the chosen row, or in multiple-selection mode one
// value from every ticked row (the statement's first column is the tick flag SEL). A statement with
// an active-flag column can be restricted to active rows, inactive rows or both; inactive rows are
// drawn in red. Ticks change only the local copy of the result, never the database. The caller
// fills parametrosPesquisa and calls Open; the record is reset after every use.

#include "ColumnSearchDialog.h"

#include "platform/db/UpdateSql.h"

#include <QStringList>

#include <optional>

class QCheckBox;

namespace search {

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3; // "Contendo"
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch; // declared only: the search panel is always shown
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public ColumnSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    /// Shows the dialog: the result texts after OK; no list after Cancel or a failure.
    std::optional<QStringList> Open();

    /// Grid column names in order: the tick column, nine data columns, the active-flag column.
    static QStringList gridColumnNames();

    QFrame* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;
    QFrame* pnlMultiplasSelecao;
    ui::SpeedButton* B_Localiza;
    ui::SpeedButton* b_SelecionarTodos;
    ui::SpeedButton* b_DesmarcarTodos;
    ui::SpeedButton* b_InverterSelecao;

    void B_LocalizaClick();
    void DBGrid1TitleClick(int column) override;
    void DBGrid1DblClick() override;
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    enum class Tick { Set, Clear, Invert };
    void retranslateTexts();
    void openBase();
    void bindColumns();
    void FormShow();
    void markAll(Tick tick);
    void setTick(int row, bool ticked);
    QStringList resultTexts();
    void resetParameters() { parametrosPesquisa = TParametrosPesquisa(); }

    db::UpdateSql noUpdates_;
    bool multiple_ = false;
    QString activeField_;
};

/// The instance created at library load.
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

} // namespace search
