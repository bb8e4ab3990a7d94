#pragma once
// Listing on the second-generation frame, built at run time from a data grid or from a grid view.
// A grid view here is any item view of the module showing a dataset: as a table view it lists
// every column, as a banded view only the visible ones.

#include "ListingColumns.h"
#include "TF_Relatorio_Default5.h"

class QAbstractItemView;

namespace ui {
class DBGrid;
}

class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    enum class ViewKind { Table, Banded };

    explicit TF_Listagem5(QObject* parent = nullptr);

    /// From a data grid: every column, visible or not, numbers right-aligned.
    void CriaRelatorio(ui::DBGrid* Grid);
    /// From a table view (every column) or a banded view (visible columns only); texts, numbers and
    /// dates right-aligned.
    void CriaRelatorio(QAbstractItemView* view, ViewKind kind);
    /// Adds one column after the last one kept, label and field with one alignment.
    bool AdicionaColuna(const ListingColumn& column, Qt::Alignment alignment);

    report::Band* ColumnHeaderBand1;
    report::Band* DetailBand1;
};
