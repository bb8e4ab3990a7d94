#pragma once
// A statement as a tree of tokens: each parenthesised part is one node holding its contents,
// so that clauses can be found at one nesting level without counting parentheses.

#include "SqlToken.h"

#include <functional>
#include <vector>

namespace dialect {

struct SqlNode {
    SqlToken token;     // for a group: the "(" token
    bool group = false; // true: "(" + children + ")"
    std::vector<SqlNode> children;

    static SqlNode word(const QString& text) { return {{SqlToken::Kind::Word, text}, false, {}}; }
    static SqlNode op(const QString& text) { return {{SqlToken::Kind::Operator, text}, false, {}}; }
    static SqlNode space() { return {{SqlToken::Kind::Space, QStringLiteral(" ")}, false, {}}; }
    static SqlNode parens(std::vector<SqlNode> inner) {
        return {{SqlToken::Kind::Operator, QStringLiteral("(")}, true, std::move(inner)};
    }

    bool isSignificant() const { return group || token.isSignificant(); }
    bool isWord(const char* upper) const { return !group && token.isWord(upper); }
    bool isOp(const char* op) const { return !group && token.isOp(op); }
    bool isKind(SqlToken::Kind kind) const { return !group && token.kind == kind; }
    /// "(+)": Oracle's outer-join marker.
    bool isOuterJoinMarker() const;
};

using SqlNodes = std::vector<SqlNode>;

/// Deepest nesting of parentheses and CASE expressions a statement may have: every walk over the
/// tree recurses into groups, so the limit bounds the stack they use.
constexpr int kMaxNestingDepth = 200;

/// Builds the tree; throws std::runtime_error on unbalanced parentheses and on nesting deeper than
/// kMaxNestingDepth.
SqlNodes buildTree(const std::vector<SqlToken>& tokens);
QString render(const SqlNodes& nodes);
void renderTo(const SqlNodes& nodes, QString& out);

/// A name: an identifier, plain or quoted.
bool isName(const SqlNode& node);
/// A name as SQL reads it: a plain one upper-cased, a quoted one without its quotes.
QString bareName(const SqlNode& node);

/// A parenthesised query: "(SELECT ...)", "(WITH ...)", "((SELECT ...))".
bool isSubquery(const SqlNode& node);

/// Where the alias of a select list item starts ("expr alias", "expr AS alias": the index of the
/// alias or of its AS), or -1 when the item has none.
int aliasStart(const SqlNodes& item);

/// Index of the next (previous) significant node after (before) i, or -1.
int nextSignificant(const SqlNodes& nodes, int i);
int previousSignificant(const SqlNodes& nodes, int i);
int firstSignificant(const SqlNodes& nodes);

/// Splits a node list at the nodes for which isSeparator is true; separators are dropped. The
/// moving form moves the nodes instead of copying them.
std::vector<SqlNodes> splitAt(const SqlNodes& nodes, const std::function<bool(const SqlNode&)>& isSeparator);
std::vector<SqlNodes> splitAt(SqlNodes&& nodes, const std::function<bool(const SqlNode&)>& isSeparator);

/// Appends nodes to a list.
void append(SqlNodes& out, const SqlNodes& nodes);

/// Removes leading and trailing blanks and comments; the moving form moves the nodes kept.
SqlNodes trimmed(const SqlNodes& nodes);
SqlNodes trimmed(SqlNodes&& nodes);

} // namespace dialect
