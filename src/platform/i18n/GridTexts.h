#pragma once
#include <QHash>
#include <QString>

namespace i18n {

/// The grid component's own texts (empty-list text, column menu entries and the like).
/// Built-in texts follow the session's language; a translation file can replace them.
class GridTexts {
public:
    enum Key {
        NoDataText,
        SortAscending,
        SortDescending,
        ClearSorting,
        ColumnMenuTitle,
        FooterCount,
        KeyCount
    };

    static QString text(Key key);
    /// The name under which a key stands in a translation file ("NoDataText", ...).
    static QString keyName(Key key);
    static void setText(Key key, const QString& text);
    /// Puts every text back to the built-in one.
    static void reset();
};

} // namespace i18n
