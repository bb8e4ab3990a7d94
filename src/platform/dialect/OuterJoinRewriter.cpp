/*
 * Rewrites Oracle "(+)" outer-join markers in a parsed token tree into LEFT JOIN clauses. rewrite
 * first recurses into every subquery, then splits the statement at set operators and hands each
 * query block to rewriteBlock. rewriteBlock splits the FROM list at commas and the WHERE clause
 * into AND-ed conditions, and gives each marked condition to the single table its marker
 * qualifies. It then orders the outer-joined tables so that each ON clause names only tables
 * already placed. Unmarked conditions, and those marking a table outside the block, stay in WHERE;
 * a marker that cannot be placed raises std::runtime_error.
 */
#include "OuterJoinRewriter.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <stdexcept>

namespace dialect {

namespace {

using Kind = SqlToken::Kind;

// A set operator at this level splits a statement into query blocks; MINUS is Oracle's spelling of
// EXCEPT.
bool isSetOperator(const SqlNode& node) {
    return node.isWord("UNION") || node.isWord("INTERSECT") || node.isWord("EXCEPT") || node.isWord("MINUS");
}

// A marker of this query block: at its level or inside parentheses that hold no subquery (a
// grouped condition, a function's arguments).
bool hasMarker(const SqlNodes& nodes) {
    // Subqueries are skipped because rewrite treats each of them as a block of its own.
    for (const SqlNode& node : nodes)
        if (node.isOuterJoinMarker() || (node.group && !isSubquery(node) && hasMarker(node.children)))
            return true;
    return false;
}

// Records each marker as its containing node list and index, so the caller can replace it in
// place; the pointers stay valid only while no list is resized.
void findMarkers(SqlNodes& nodes, std::vector<std::pair<SqlNodes*, int>>& out) {
    for (int k = 0; k < int(nodes.size()); ++k) {
        if (nodes[k].isOuterJoinMarker())
            out.emplace_back(&nodes, k);
        else if (nodes[k].group && !isSubquery(nodes[k]))
            findMarkers(nodes[k].children, out);
    }
}

// Oracle refuses "(+)" in a condition joined by OR or on an IN list of several values (ORA-01719).
bool hasOrOrInList(const SqlNodes& nodes) {
    for (int k = 0; k < int(nodes.size()); ++k) {
        const SqlNode& node = nodes[k];
        if (node.isWord("OR"))
            return true;
        // Example: "A.X(+) IN (1, 2)" is refused but "A.X(+) IN (1)" is not, since only a comma
        // among the list's children counts as several values.
        if (node.isWord("IN")) {
            const int list = nextSignificant(nodes, k);
            if (list >= 0 && nodes[list].group && !isSubquery(nodes[list]))
                for (const SqlNode& child : nodes[list].children)
                    if (child.isOp(","))
                        return true;
        }
        if (node.group && !isSubquery(node) && hasOrOrInList(node.children))
            return true;
    }
    return false;
}

// Queries inside the nodes, each rewritten as a query of its own.
void rewriteSubqueries(SqlNodes& nodes) {
    for (SqlNode& node : nodes) {
        // Each subquery goes back through rewrite, so the innermost queries are rewritten before
        // the block that holds them.
        if (isSubquery(node))
            OuterJoinRewriter::rewrite(node.children);
        else if (node.group)
            rewriteSubqueries(node.children);
    }
}

QString nameOf(const SqlNode& node) {
    const QString text = node.token.text;
    // A quoted word loses its first and last characters, and both forms are upper-cased, so a
    // quoted "emp" and an unquoted emp give the same key EMP.
    return node.isKind(Kind::QuotedWord) ? text.mid(1, text.size() - 2).toUpper() : text.toUpper();
}

// An entry of the comma FROM list: its nodes unchanged, and the name by which conditions refer to
// it.
struct FromItem {
    SqlNodes nodes;
    QString alias; // upper case; empty for an unnamed subquery
};

// Table aliases written as "ALIAS.column" anywhere in the nodes.
void collectQualifiers(const SqlNodes& nodes, QSet<QString>& out) {
    // Recurses into every group, subqueries included, so a table named inside a subquery of a
    // condition also counts as needed.
    for (int k = 0; k < int(nodes.size()); ++k) {
        if (nodes[k].group) {
            collectQualifiers(nodes[k].children, out);
            continue;
        }
        if (!(nodes[k].isKind(Kind::Word) || nodes[k].isKind(Kind::QuotedWord)))
            continue;
        const int dot = nextSignificant(nodes, k);
        if (dot >= 0 && nodes[dot].isOp(".")) {
            const int before = previousSignificant(nodes, k);
            // A word that itself follows a dot is a later part of a chain: in S.T.C only S is
            // taken.
            if (before < 0 || !nodes[before].isOp("."))
                out.insert(nameOf(nodes[k]));
        }
    }
}

std::vector<SqlNodes> andParts(SqlNodes where);

// Splits a WHERE clause into its AND-ed conditions; the AND of "BETWEEN a AND b" stays inside, and
// a parenthesised condition with a marker is split in turn. The nodes are moved, not copied: a
// statement may join thousands of tables.
std::vector<SqlNodes> conjuncts(SqlNodes where) {
    std::vector<SqlNodes> parts;
    for (SqlNodes& part : andParts(std::move(where))) {
        const int first = firstSignificant(part);
        // A part is lone when its first and last significant nodes coincide, as for a whole
        // condition wrapped in one pair of parentheses.
        const bool lone = first >= 0 && previousSignificant(part, int(part.size())) == first;
        // Example: "(A.ID = B.ID(+) AND B.T = 1)" yields two conditions, both of which can go to
        // B's ON clause; a bracket without a marker stays one condition.
        if (lone && part[first].group && !isSubquery(part[first]) && hasMarker(part[first].children)) {
            for (SqlNodes& inner : conjuncts(std::move(part[first].children)))
                parts.push_back(std::move(inner));
        } else {
            parts.push_back(std::move(part));
        }
    }
    return parts;
}

std::vector<SqlNodes> andParts(SqlNodes where) {
    // Starts with one empty part, so a WHERE clause without AND gives exactly one part.
    std::vector<SqlNodes> parts(1);
    bool betweenPending = false;
    // Only this level is scanned: an AND inside parentheses belongs to a group node and never
    // splits.
    for (SqlNode& node : where) {
        if (node.isWord("BETWEEN"))
            betweenPending = true;
        if (node.isWord("AND")) {
            // The first AND after BETWEEN is its upper bound: "X BETWEEN 1 AND 5 AND Y = 2" gives
            // two parts, not three.
            if (betweenPending) {
                betweenPending = false;
            } else {
                parts.emplace_back();
                continue;
            }
        }
        // The splitting AND is dropped, while the whitespace around it stays with the neighbouring
        // parts.
        parts.back().push_back(std::move(node));
    }
    return parts;
}

void appendMoved(SqlNodes& out, SqlNodes::iterator from, SqlNodes::iterator to) {
    out.insert(out.end(), std::make_move_iterator(from), std::make_move_iterator(to));
}

} // namespace

void OuterJoinRewriter::rewrite(SqlNodes& list) {
    // Subqueries first: a marker inside one belongs to that subquery's own FROM list, and
    // hasMarker below ignores it.
    rewriteSubqueries(list);
    if (!hasMarker(list))
        return;
    if (std::none_of(list.begin(), list.end(), isSetOperator)) {
        list = rewriteBlock(std::move(list)); // one query block: rewritten in place of the list
        return;
    }
    // Several blocks joined by set operators: each is rewritten alone, and the operators are
    // copied between them unchanged.
    SqlNodes out;
    SqlNodes block;
    for (SqlNode& node : list) {
        if (isSetOperator(node)) {
            SqlNodes done = rewriteBlock(std::move(block));
            appendMoved(out, done.begin(), done.end());
            out.push_back(std::move(node));
            block = {};
        } else {
            block.push_back(std::move(node));
        }
    }
    SqlNodes done = rewriteBlock(std::move(block));
    appendMoved(out, done.begin(), done.end());
    list = std::move(out);
}

SqlNodes OuterJoinRewriter::rewriteBlock(SqlNodes block) {
    // One block of a set operation may hold no marker while another does; such a block is returned
    // untouched.
    if (!hasMarker(block))
        return block;
    // Only the first FROM of this level counts, and the WHERE clause runs until GROUP, ORDER,
    // HAVING or CONNECT, or else to the end of the block.
    int from = -1, where = -1, whereEnd = int(block.size());
    for (int k = 0; k < int(block.size()); ++k) {
        const SqlNode& node = block[k];
        if (from < 0 && node.isWord("FROM"))
            from = k;
        else if (from >= 0 && where < 0 && node.isWord("WHERE"))
            where = k;
        else if (where >= 0 && (node.isWord("GROUP") || node.isWord("ORDER") || node.isWord("HAVING") ||
                                node.isWord("CONNECT"))) {
            whereEnd = k;
            break;
        }
    }
    if (from < 0 || where < 0)
        throw std::runtime_error("Outer join marker (+) outside a WHERE clause");

    std::vector<FromItem> items;
    SqlNodes fromItems(std::make_move_iterator(block.begin() + from + 1),
                       std::make_move_iterator(block.begin() + where));
    // Commas inside parentheses sit in group children, so a subquery or a function call stays one
    // FROM item.
    for (SqlNodes& part : splitAt(std::move(fromItems), [](const SqlNode& n) { return n.isOp(","); })) {
        FromItem item{trimmed(std::move(part)), {}};
        if (item.nodes.empty())
            throw std::runtime_error("Empty table in FROM list");
        const SqlNode& lastNode = item.nodes.back();
        // The alias is the last node: "EMP E" gives E, "EMP" gives EMP, and a subquery without an
        // alias gives the empty alias.
        if (!lastNode.group)
            item.alias = nameOf(lastNode);
        items.push_back(std::move(item));
    }
    QSet<QString> aliases;
    for (const FromItem& item : items)
        aliases.insert(item.alias);

    std::map<QString, std::vector<SqlNodes>> joinConditions;
    std::map<QString, QSet<QString>> dependencies;
    std::vector<SqlNodes> remaining;
    for (SqlNodes& condition : conjuncts(SqlNodes(std::make_move_iterator(block.begin() + where + 1),
                                                  std::make_move_iterator(block.begin() + whereEnd)))) {
        QSet<QString> targets;
        std::vector<std::pair<SqlNodes*, int>> markers;
        findMarkers(condition, markers);
        // Checked before any marker is removed, so the message shows the condition with its
        // markers.
        if (!markers.empty() && hasOrOrInList(condition))
            throw std::runtime_error(
                "ORA-01719: outer join operator (+) not allowed in operand of OR or IN: " +
                render(condition).trimmed().toStdString());
        // Markers are replaced rather than erased, so every recorded list and index stays valid.
        for (auto it = markers.rbegin(); it != markers.rend(); ++it) {
            SqlNodes& nodes = *it->first;
            const int k = it->second;
            // The column is the significant node before the marker, and a qualifier before its dot
            // names the table: in "B.ID(+)" the target is B.
            const int column = previousSignificant(nodes, k);
            if (column < 0)
                throw std::runtime_error("Outer join marker (+) without a column");
            const int dot = previousSignificant(nodes, column);
            if (dot >= 0 && nodes[dot].isOp(".")) {
                const int qualifier = previousSignificant(nodes, dot);
                if (qualifier < 0 || nodes[qualifier].group)
                    throw std::runtime_error("Outer join column without a table name: " +
                                             render(condition).trimmed().toStdString());
                targets.insert(nameOf(nodes[qualifier]));
            } else if (items.size() == 1) {
                targets.insert(items.front().alias);
            } else {
                throw std::runtime_error("Outer join column without a table name: " +
                                         render(condition).trimmed().toStdString());
            }
            nodes[k] = SqlNode::space(); // keeps the tokens on either side apart
        }
        if (targets.isEmpty()) {
            remaining.push_back(std::move(condition));
            continue;
        }
        // For example, "A.X(+) = B.Y(+)" names two tables and cannot become one ON clause.
        if (targets.size() > 1)
            throw std::runtime_error("Outer join condition on more than one table: " +
                                     render(condition).trimmed().toStdString());
        const QString target = *targets.begin();
        QSet<QString> referenced;
        // The other tables of this block that the condition names are what the target's ON clause
        // needs; the target itself is removed so that a table never waits on itself.
        collectQualifiers(condition, referenced);
        referenced.intersect(aliases);
        referenced.remove(target);
        if (!aliases.contains(target) || items.size() == 1) {
            // Outer-joined to a table of an enclosing query: a plain condition here.
            remaining.push_back(std::move(condition));
            continue;
        }
        // Trimmed so that each condition can be wrapped in its own parentheses in the ON clause.
        joinConditions[target].push_back(trimmed(std::move(condition)));
        dependencies[target].unite(referenced);
    }

    // Inner tables first, then each outer-joined table once the tables its ON clause needs are in.
    SqlNodes fromList;
    QSet<QString> placed;
    // Tables without an outer-join condition keep their order and stay comma-separated.
    for (FromItem& item : items) {
        if (joinConditions.count(item.alias))
            continue;
        if (!fromList.empty()) {
            fromList.push_back(SqlNode::op(","));
            fromList.push_back(SqlNode::space());
        }
        appendMoved(fromList, item.nodes.begin(), item.nodes.end());
        placed.insert(item.alias);
    }
    if (fromList.empty())
        throw std::runtime_error("Every table of the FROM list is outer-joined");
    // Each outer-joined table once the tables its ON clause needs are in, the earliest listed first:
    // time n log n however the chain is ordered.
    std::map<QString, int> outerItem; // alias -> index of its item
    for (int k = 0; k < int(items.size()); ++k)
        if (joinConditions.count(items[size_t(k)].alias) && !placed.contains(items[size_t(k)].alias))
            outerItem.emplace(items[size_t(k)].alias, k);
    std::map<int, int> waiting;                     // item -> outer-joined tables it still needs
    std::map<QString, std::vector<int>> dependents; // alias -> items whose ON clause needs it
    std::priority_queue<int, std::vector<int>, std::greater<int>> ready;
    // Only dependencies on other outer-joined tables are counted, since the inner tables are
    // already in the list.
    for (const auto& [alias, k] : outerItem) {
        int needs = 0;
        for (const QString& needed : dependencies[alias]) {
            if (outerItem.count(needed)) {
                ++needs;
                dependents[needed].push_back(k);
            }
        }
        waiting[k] = needs;
        if (needs == 0)
            ready.push(k);
    }
    size_t joined = 0;
    // A topological order taking the smallest ready index first: with FROM A, C, B, "C.ID(+) =
    // B.ID" and "B.ID(+) = A.ID", B is joined before C although it is listed later.
    while (!ready.empty()) {
        FromItem& item = items[size_t(ready.top())];
        ready.pop();
        fromList.push_back(SqlNode::word(QStringLiteral(" LEFT JOIN ")));
        appendMoved(fromList, item.nodes.begin(), item.nodes.end());
        fromList.push_back(SqlNode::word(QStringLiteral(" ON ")));
        // Every condition of the table goes into its ON clause, each in parentheses and joined by
        // AND.
        std::vector<SqlNodes>& conditions = joinConditions[item.alias];
        for (size_t c = 0; c < conditions.size(); ++c) {
            if (c > 0)
                fromList.push_back(SqlNode::word(QStringLiteral(" AND ")));
            fromList.push_back(SqlNode::parens(std::move(conditions[c])));
        }
        placed.insert(item.alias);
        ++joined;
        for (const int next : dependents[item.alias])
            if (--waiting[next] == 0)
                ready.push(next);
    }
    // Tables that were never released wait on each other, as when A's condition names B and B's
    // names A.
    if (joined < outerItem.size())
        throw std::runtime_error("Outer joins that depend on each other in a cycle");

    // The output is the block up to and including FROM, the new FROM list, WHERE with its
    // remaining conditions, and then the rest of the block.
    SqlNodes out(std::make_move_iterator(block.begin()), std::make_move_iterator(block.begin() + from + 1));
    out.push_back(SqlNode::space());
    appendMoved(out, fromList.begin(), fromList.end());
    out.push_back(SqlNode::space());
    out.push_back(std::move(block[where]));
    if (remaining.empty()) {
        // Keeps WHERE followed by a condition even when every condition has moved into an ON
        // clause.
        out.push_back(SqlNode::word(QStringLiteral(" 1 = 1 ")));
    } else {
        for (size_t c = 0; c < remaining.size(); ++c) {
            if (c > 0)
                out.push_back(SqlNode::word(QStringLiteral("AND")));
            appendMoved(out, remaining[c].begin(), remaining[c].end());
        }
    }
    // The clauses after the WHERE clause, such as GROUP BY or ORDER BY, follow unchanged.
    appendMoved(out, block.begin() + whereEnd, block.end());
    return out;
}

} // namespace dialect
