/*
 * Looks up a page's placed items by name or kind, in the order they were placed.
 */
#include "ReportDocument.h"

namespace report {

const PlacedItem* Page::find(const QString& name) const {
    for (const PlacedItem& item : items)
        if (item.name == name &&
            (item.kind == PlacedItem::Kind::Text || item.kind == PlacedItem::Kind::Image))
            return &item;
    return nullptr;
}

std::vector<const PlacedItem*> Page::findAll(const QString& name) const {
    std::vector<const PlacedItem*> found;
    for (const PlacedItem& item : items)
        if (item.name == name)
            found.push_back(&item);
    return found;
}

QStringList Page::texts() const {
    QStringList texts;
    for (const PlacedItem& item : items)
        if (item.kind == PlacedItem::Kind::Text)
            texts << item.text;
    return texts;
}

} // namespace report
