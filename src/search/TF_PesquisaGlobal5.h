#pragma once
// Lookup dialog like TF_PesquisaGlobal2 with "Iniciado" as the first operator, an optional
// ordering column, the row identifier column (ROWID) hidden from grid and column list, the search
// button in the toolbar enabled only with text, and a search that finds exactly one row confirms
// it at once. Created once at library load and reused.

#include "ColumnSearchDialog.h"

namespace search {

class TF_PesquisaGlobal5 : public ColumnSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    /// As TF_PesquisaGlobal2::Open; OrderField, when not empty, orders the list.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);

    ui::SpeedButton* B_Localiza;

    void B_LocalizaClick() { Search(); }
    /// Whether the search panel is on for the current use.
    bool searchOn() const { return searchOn_; }

protected:
    void showEvent(QShowEvent* event) override;
    void columnsListed() override;
    void queryOpened() override;
    void searched() override;

private:
    bool searchOn_ = false;
};

/// The instance created at library load.
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

} // namespace search
