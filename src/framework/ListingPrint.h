#pragma once
// The listing a list window prints: from its plain grid a first-generation listing, else from its
// table view or banded view a second-generation one.

#include "PageFrameReport.h"

#include <memory>

class QAbstractItemView;

namespace ui {
class DBGrid;
}

/// The listing of the first of grid, table view and banded view that is set, titled "Listagem "
/// followed by the caption; nullptr when none is set.
std::unique_ptr<PageFrameReport> CriaListagem(ui::DBGrid* grid, QAbstractItemView* tableView,
                                              QAbstractItemView* bandedView, const QString& caption);
