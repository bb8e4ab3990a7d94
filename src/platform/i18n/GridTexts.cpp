#include "GridTexts.h"

#include <QCoreApplication>

#include <array>

namespace i18n {

namespace {
struct Entry {
    const char* name;
    const char* builtIn;
};

// Written in Portuguese like the windows, so they follow the session's language.
constexpr std::array<Entry, GridTexts::KeyCount> entries{{
    {"NoDataText", QT_TRANSLATE_NOOP("i18n::GridTexts", "<Sem dados para exibir>")},
    {"SortAscending", QT_TRANSLATE_NOOP("i18n::GridTexts", "Ordem crescente")},
    {"SortDescending", QT_TRANSLATE_NOOP("i18n::GridTexts", "Ordem decrescente")},
    {"ClearSorting", QT_TRANSLATE_NOOP("i18n::GridTexts", "Remover ordenação")},
    {"ColumnMenuTitle", QT_TRANSLATE_NOOP("i18n::GridTexts", "Colunas")},
    {"FooterCount", QT_TRANSLATE_NOOP("i18n::GridTexts", "Contagem")},
}};

// Texts set from a translation file; a null text leaves the key to the built-in one.
std::array<QString, GridTexts::KeyCount>& fromFile() {
    static std::array<QString, GridTexts::KeyCount> texts;
    return texts;
}
} // namespace

QString GridTexts::text(Key key) {
    const QString& set = fromFile()[key];
    return set.isNull() ? QCoreApplication::translate("i18n::GridTexts", entries[key].builtIn) : set;
}

QString GridTexts::keyName(Key key) {
    return QString::fromLatin1(entries[key].name);
}

void GridTexts::setText(Key key, const QString& text) {
    fromFile()[key] = text.isNull() ? QLatin1String("") : text;
}

void GridTexts::reset() {
    fromFile().fill(QString());
}

} // namespace i18n
