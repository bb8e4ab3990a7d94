#pragma once
// Listing of a data grid on the first-generation frame: a column header band and a detail band
// built at run time from the grid's visible columns.

#include "ListingColumns.h"
#include "TF_Relatorio_Default.h"

namespace ui {
class DBGrid;
}

class TF_Listagem : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Listagem(QObject* parent = nullptr);

    /// Takes the grid's dataset and adds its visible columns; without a dataset the report stays
    /// without columns.
    void CriaRelatorio(ui::DBGrid* Grid);
    /// Adds one column after the last one kept; false when it did not fit.
    bool AdicionaColuna(const ListingColumn& column);

    report::Band* ColumnHeaderBand1;
    report::Band* DetailBand1;
};
