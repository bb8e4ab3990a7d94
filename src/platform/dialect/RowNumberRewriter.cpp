/*
 * Turns a query block's ROWNUM conditions into a SQLite LIMIT clause. RowNumberRewriter::rewrite
 * walks the node tree depth first, so each parenthesised block is rewritten before the block that
 * holds it. rewriteBlock finds the extent of the WHERE clause and refuses any block whose shape a
 * LIMIT cannot match. It then splits the clause at AND, hands each ROWNUM condition to limitOf and
 * puts the other conditions back. Several limits combine with MIN, so the tightest one wins.
 */
#include "RowNumberRewriter.h"

#include <QStringList>

#include <stdexcept>

namespace dialect {

namespace {

// Only nodes of this level in [from, to) are checked; a ROWNUM inside a parenthesised group is not
// seen here.
bool mentionsRowNumber(const SqlNodes& nodes, int from, int to) {
    for (int k = from; k < to; ++k)
        if (nodes[k].isWord("ROWNUM"))
            return true;
    return false;
}

// Only the name is tested here; the caller counts it as an aggregate call only when a
// parenthesised group follows it.
bool isAggregate(const SqlNode& node) {
    return node.isWord("COUNT") || node.isWord("SUM") || node.isWord("MIN") || node.isWord("MAX") ||
           node.isWord("AVG");
}

// Every refusal appends the same list of accepted forms to its reason, so the message also says
// what would pass.
[[noreturn]] void refuse(const char* why) {
    throw std::runtime_error(std::string("ROWNUM not supported on SQLite ") + why +
                             ": only ROWNUM < n, ROWNUM <= n or ROWNUM = 1, joined with AND, in a query "
                             "without ORDER BY, GROUP BY, DISTINCT, aggregates or set operators");
}

// The row limit of one condition "ROWNUM op value" / "value op ROWNUM", as SQLite text.
QString limitOf(const SqlNodes& condition) {
    std::vector<int> significant;
    for (int k = 0; k < int(condition.size()); ++k)
        if (condition[k].isSignificant())
            significant.push_back(k);
    if (significant.size() != 3)
        refuse("in this condition");
    const SqlNode* left = &condition[significant[0]];
    const SqlNode* right = &condition[significant[2]];
    // A parenthesised group in the operator position leaves op empty, and the final refusal
    // catches it.
    QString op = condition[significant[1]].group ? QString() : condition[significant[1]].token.text;
    // When mirrored, any operator other than ">=", ">" or "=" becomes empty and is refused below;
    // "5 < ROWNUM" is one such case.
    if (right->isWord("ROWNUM")) { // "n >= ROWNUM" reads as "ROWNUM <= n"
        std::swap(left, right);
        op = op == QLatin1String(">=")  ? QStringLiteral("<=")
             : op == QLatin1String(">") ? QStringLiteral("<")
             : op == QLatin1String("=") ? op
                                        : QString();
    }
    // The bound must be a single number or bind token; a column or an expression is refused.
    const bool value =
        !right->group && (right->isKind(SqlToken::Kind::Number) || right->isKind(SqlToken::Kind::Bind));
    if (!left->isWord("ROWNUM") || !value)
        refuse("in this condition");
    const QString n = right->token.text;
    // Worked cases: ROWNUM <= 5 gives 5, ROWNUM < 5 gives "(5) - 1", which is 4 rows, and ROWNUM =
    // 1 gives 1 through the CASE while ROWNUM = 3 gives 0.
    if (op == QLatin1String("<="))
        return n;
    if (op == QLatin1String("<"))
        return QStringLiteral("(%1) - 1").arg(n);
    if (op == QLatin1String("="))
        return QStringLiteral("CASE WHEN (%1) = 1 THEN 1 ELSE 0 END").arg(n); // ROWNUM = 2 is never true
    refuse("with this comparison");
}

void rewriteBlock(SqlNodes& list) {
    // where is the first top-level WHERE. end stops at the first clause or set-operator keyword
    // after it, so the conditions lie strictly between them.
    int where = -1;
    int end = int(list.size());
    for (int k = 0; k < int(list.size()); ++k) {
        if (list[k].isWord("WHERE") && where < 0) {
            where = k;
        } else if (where >= 0 &&
                   (list[k].isWord("GROUP") || list[k].isWord("ORDER") || list[k].isWord("HAVING") ||
                    list[k].isWord("CONNECT") || list[k].isWord("UNION") || list[k].isWord("INTERSECT") ||
                    list[k].isWord("EXCEPT") || list[k].isWord("MINUS"))) {
            end = k;
            break;
        }
    }
    // A block with no WHERE, or whose ROWNUM lies outside its WHERE clause, is left unchanged.
    if (where < 0 || !mentionsRowNumber(list, where, end))
        return;
    // The whole block is checked, before and after WHERE. A name counts as an aggregate only in
    // front of WHERE and only when a group follows, as in COUNT(*).
    for (int k = 0; k < int(list.size()); ++k) {
        const SqlNode& node = list[k];
        const int next = nextSignificant(list, k);
        if (node.isWord("ORDER") || node.isWord("GROUP") || node.isWord("DISTINCT") || node.isWord("UNION") ||
            node.isWord("INTERSECT") || node.isWord("EXCEPT") || node.isWord("MINUS") ||
            node.isWord("HAVING") || (k < where && isAggregate(node) && next >= 0 && list[next].group))
            refuse("in this query");
    }
    // The WHERE clause's conditions joined by AND (the AND of BETWEEN stays inside its condition).
    std::vector<SqlNodes> kept;
    QStringList limits;
    SqlNodes current;
    bool betweenPending = false;
    // Each finished condition goes to limits when it names ROWNUM and to kept otherwise. The WHERE
    // range names ROWNUM at this level, so limits is never empty and limits.front() below has a
    // value.
    const auto finish = [&] {
        if (mentionsRowNumber(current, 0, int(current.size())))
            limits << limitOf(current);
        else
            kept.push_back(std::move(current));
        current.clear();
    };
    // For "x BETWEEN 1 AND 9 AND ROWNUM <= 5", the first AND stays inside the BETWEEN condition
    // and clears the flag; the second AND splits.
    for (int k = where + 1; k < end; ++k) {
        if (list[k].isWord("OR"))
            refuse("joined with OR");
        if (list[k].isWord("BETWEEN"))
            betweenPending = true;
        if (list[k].isWord("AND") && !betweenPending) {
            finish();
            continue;
        }
        if (list[k].isWord("AND"))
            betweenPending = false;
        current.push_back(list[k]);
    }
    finish();
    // The rebuilt block is the text before WHERE, then WHERE with the kept conditions if any
    // remain, then everything from end on. For "SELECT a FROM t WHERE x = 1 AND ROWNUM <= 5" it
    // keeps WHERE x = 1 and ends with LIMIT MAX(0, 5).
    SqlNodes out(list.begin(), list.begin() + where);
    if (!kept.empty()) {
        out.push_back(list[where]);
        for (size_t c = 0; c < kept.size(); ++c) {
            if (c > 0)
                out.push_back(SqlNode::word(QStringLiteral("AND")));
            append(out, kept[c]);
        }
    }
    out.insert(out.end(), list.begin() + end, list.end());
    // Two limits from "ROWNUM < 10 AND ROWNUM <= 3" give MIN((10) - 1, 3), which is 3.
    QString limit = limits.front();
    for (qsizetype k = 1; k < limits.size(); ++k)
        limit = QStringLiteral("MIN(%1, %2)").arg(limit, limits[k]);
    // MAX(0, ...) stops ROWNUM < 1 or a small bind from producing a negative LIMIT, which SQLite
    // reads as no limit at all.
    out.push_back(SqlNode::word(QStringLiteral(" LIMIT MAX(0, ") + limit + u')'));
    list = std::move(out);
}

} // namespace

// Children are rewritten first, so a subquery's ROWNUM is handled inside its own group.
void RowNumberRewriter::rewrite(SqlNodes& list) {
    for (SqlNode& node : list)
        if (node.group)
            rewrite(node.children);
    if (mentionsRowNumber(list, 0, int(list.size())))
        rewriteBlock(list);
}

} // namespace dialect
