#pragma once
// The statement texts the lookup dialogs write: the wrapped statement with its WHERE and ORDER BY
// markers, the search condition on a chosen column, the title-click orderings and the LIKE
// patterns of the word search. Pure text work, so that the exact statements are tested apart from
// the windows.

#include "framework/ListStatement.h"

#include <QString>
#include <QStringList>

namespace search {

/// Search style of the lookup dialogs.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

/// Word-search modes of TF_PesquisaGlobal, in the order of its radio buttons.
enum class WordSearchMode { Contains, StartsWith, EndsWith };

/// Case options of the search panel ("&Maiúsculas", "Mi&núsculas", "&Idêntico").
enum class CaseOption { Upper, Lower, Identical };

namespace statement {

// The lookup dialogs write behind the same markers as the list windows.
using liststatement::kAscending;
using liststatement::kDescending;
using liststatement::kOrderByMarker;
using liststatement::kWhereMarker;

/// A name in double quotes, inner double quotes doubled.
QString quotedName(const QString& name);
/// An SQL string literal: single quotes around, inner single quotes doubled.
QString stringLiteral(const QString& value);

/// The :WordSearch pattern of TF_PesquisaGlobal: the text upper-cased and trimmed, with "%" on the
/// side(s) the mode leaves open.
QString wordSearchPattern(const QString& text, WordSearchMode mode);

/// TF_PesquisaGlobal's title click on the caller's statement text: head up to the statement's own
/// WHERE (or ORDER BY), the condition kept, the ordering replaced by the field ascending, or
/// descending when the statement already orders by it ascending. Only keywords outside parentheses,
/// literals, quoted names and comments count. The result is one text (the head keeps its own line
/// breaks).
QString toggledOrdering(const QString& statementText, const QString& fieldName);

/// The operators of TF_PesquisaGlobal2, in list order.
QStringList operatorsContainsFirst();
/// The operators of TF_PesquisaGlobal5 and TF_PesquisaGlobal5Report, in list order.
QStringList operatorsStartsFirst();

/// The lines TF_PesquisaGlobal2/5 give their query: the caller's statement as a subquery followed by
/// the two markers, and "ORDER BY" on the order field when one is given.
QStringList wrapped(const QString& callerSql, const QString& orderField = {});
/// The base statement of TF_PesquisaGlobal5Report ("SELECT T.*  FROM (" ... ") T ").
QStringList wrappedReport(const QString& callerSql);

/// The column expression and the value as the case option writes them.
struct CaseApplied {
    QString column;
    QString value;
};
CaseApplied applyCase(const QString& columnName, const QString& text, CaseOption option);

/// The predicate of an operator of the lists above for a value (trimmed, written as a literal).
/// Throws std::invalid_argument for an operator that is not in the lists.
QString predicate(const QString& op, const QString& value);

/// The search condition line: "WHERE " + column expression + " " + predicate.
QString conditionLine(const QString& columnName, const QString& op, const QString& text, CaseOption option);

/// Replaces the previous search condition: the lines from the last WHERE marker up to the line
/// before the last ORDER BY marker become the marker and the condition line.
QStringList withCondition(const QStringList& lines, const QString& condition);

/// The multi-select dialog's line on the active flag: " AND " flag " = 1 " for actives only,
/// " = 0 " for inactives only, an empty line for both (the flag's name is the caller's program
/// text).
QString activeCondition(const QString& flagField, bool actives, bool inactives);

/// Orders ascending by a field: every line from the last ORDER BY marker on is replaced by the
/// marker and "ORDER BY" + the quoted field name.
QStringList withOrdering(const QStringList& lines, const QString& fieldName);

} // namespace statement
} // namespace search
