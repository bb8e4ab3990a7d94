/*
 * Turns a lookup statement's column name into the title shown in the session's language, using the
 * translation context search::ColumnTitles that kTitles registers.
 */
#include "ColumnTitles.h"

#include <QCoreApplication>

namespace search {

namespace {
// The column names of the module's lookup statements that are words of the language, so that the
// translation files know them.
[[maybe_unused]] constexpr const char* kTitles[] = {
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Ativo"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Código"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Data"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Data Abertura"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Data Programação"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Descrição"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Descrição Equipamento"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Descrição O.P."),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Descrição O.S."),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Estoque"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Inativo"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Material"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Nome"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Número O.P."),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Número O.S."),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Objeto Custo"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Odem Serviço"),
    QT_TRANSLATE_NOOP("search::ColumnTitles", "Placa"),
};
} // namespace

// Translated in the same context as kTitles. A name that no translation holds, such as a code or
// an upper-case column name, comes back as it is, as QCoreApplication::translate does.
QString columnTitle(const QString& fieldName) {
    return QCoreApplication::translate("search::ColumnTitles", fieldName.toUtf8().constData());
}

} // namespace search
