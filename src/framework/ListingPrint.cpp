/*
 * Builds the listing for a list window. A plain grid is used first, then a table view, then a
 * banded view, and with none of them no report is built. The title label of the listing that is
 * built gets the translated "Listagem " followed by the caption.
 */
#include "ListingPrint.h"

#include "TF_Listagem.h"
#include "TF_Listagem5.h"

#include <QCoreApplication>

std::unique_ptr<PageFrameReport> CriaListagem(ui::DBGrid* grid, QAbstractItemView* tableView,
                                              QAbstractItemView* bandedView, const QString& caption) {
    std::unique_ptr<PageFrameReport> listing;
    if (grid) {
        auto plain = std::make_unique<TF_Listagem>();
        plain->CriaRelatorio(grid);
        listing = std::move(plain);
    } else if (tableView || bandedView) {
        auto views = std::make_unique<TF_Listagem5>();
        if (tableView)
            views->CriaRelatorio(tableView, TF_Listagem5::ViewKind::Table);
        else
            views->CriaRelatorio(bandedView, TF_Listagem5::ViewKind::Banded);
        listing = std::move(views);
    } else {
        return nullptr;
    }
    listing->QRLabel1->text = QCoreApplication::translate("TF_EntryGrid2", "Listagem ") + caption;
    return listing;
}
