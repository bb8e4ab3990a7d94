#pragma once
// A report laid out into pages: what will be printed and where, in millimetres from each page's
// top-left corner. Tests read it; the painter draws it.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace report {

struct PlacedItem {
    enum class Kind { Text, Line, Image, Fill };
    Kind kind = Kind::Text;
    QString name{}; // the item's or band's name
    QRectF rect{};
    QString text{};
    QFont font{};
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = false;
    QImage image{};
    QColor color{};
};

struct Page {
    int number = 1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF size; // millimetres
    std::vector<PlacedItem> items;

    /// The first text or image placed under a name; nullptr when none.
    const PlacedItem* find(const QString& name) const;
    /// Every placed item with a name, in print order.
    std::vector<const PlacedItem*> findAll(const QString& name) const;
    /// The texts of the page in print order.
    QStringList texts() const;
};

struct Document {
    QString title{};
    std::vector<Page> pages;

    bool isEmpty() const { return pages.empty(); }
};

} // namespace report
