#include "GridTexts.h"

#include <array>

namespace i18n {

namespace {
struct Entry {
    const char* name;
    const char* builtIn;
};

constexpr std::array<Entry, GridTexts::KeyCount> entries{{
    {"NoDataText", "<No data to display>"},
    {"SortAscending", "Sort Ascending"},
    {"SortDescending", "Sort Descending"},
    {"ClearSorting", "Clear Sorting"},
    {"ColumnMenuTitle", "Columns"},
    {"FooterCount", "Count"},
}};

std::array<QString, GridTexts::KeyCount>& current() {
    static std::array<QString, GridTexts::KeyCount> texts = [] {
        std::array<QString, GridTexts::KeyCount> t;
        for (int i = 0; i < GridTexts::KeyCount; ++i)
            t[i] = QString::fromUtf8(entries[i].builtIn);
        return t;
    }();
    return texts;
}
} // namespace

QString GridTexts::text(Key key) {
    return current()[key];
}

QString GridTexts::keyName(Key key) {
    return QString::fromLatin1(entries[key].name);
}

void GridTexts::setText(Key key, const QString& text) {
    current()[key] = text;
}

void GridTexts::reset() {
    for (int i = 0; i < KeyCount; ++i)
        current()[i] = QString::fromUtf8(entries[i].builtIn);
}

} // namespace i18n
