/*
 * Owns a band's items on the heap, so a growing vector moves pointers rather than items, and
 * references returned by add stay valid.
 */
#include "Band.h"

#include <algorithm>

namespace report {

Band::Band(BandKind kind, const QString& name, double height) : height(height), kind_(kind), name_(name) {}

ReportItem& Band::add(ReportItem item) {
    items_.push_back(std::make_unique<ReportItem>(std::move(item)));
    return *items_.back();
}

void Band::remove(const ReportItem* item) {
    // Matched by address: an item not in the band leaves it unchanged, and a removed item is
    // destroyed.
    std::erase_if(items_, [item](const std::unique_ptr<ReportItem>& own) { return own.get() == item; });
}

ReportItem* Band::item(const QString& name) const {
    for (const auto& own : items_)
        if (own->name == name)
            return own.get();
    return nullptr;
}

double Band::rightmostEdge() const {
    double edge = 0;
    for (const auto& own : items_)
        edge = std::max(edge, own->rect.right());
    return edge;
}

} // namespace report
