#include "OuterJoinRewriter.h"

#include <QSet>
#include <QStringList>

#include <map>
#include <stdexcept>

namespace dialect {

namespace {

using Kind = SqlToken::Kind;

bool isSetOperator(const SqlNode& node) {
    return node.isWord("UNION") || node.isWord("INTERSECT") || node.isWord("EXCEPT") || node.isWord("MINUS");
}

bool hasMarker(const SqlNodes& nodes) {
    for (const SqlNode& node : nodes)
        if (node.isOuterJoinMarker())
            return true;
    return false;
}

QString nameOf(const SqlNode& node) {
    const QString text = node.token.text;
    return node.isKind(Kind::QuotedWord) ? text.mid(1, text.size() - 2).toUpper() : text.toUpper();
}

struct FromItem {
    SqlNodes nodes;
    QString alias; // upper case; empty for an unnamed subquery
};

// Table aliases written as "ALIAS.column" anywhere in the nodes.
void collectQualifiers(const SqlNodes& nodes, QSet<QString>& out) {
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
            if (before < 0 || !nodes[before].isOp("."))
                out.insert(nameOf(nodes[k]));
        }
    }
}

// Splits a WHERE clause into its AND-ed conditions; the AND of "BETWEEN a AND b" stays inside.
std::vector<SqlNodes> conjuncts(const SqlNodes& where) {
    std::vector<SqlNodes> parts(1);
    bool betweenPending = false;
    for (const SqlNode& node : where) {
        if (node.isWord("BETWEEN"))
            betweenPending = true;
        if (node.isWord("AND")) {
            if (betweenPending) {
                betweenPending = false;
            } else {
                parts.emplace_back();
                continue;
            }
        }
        parts.back().push_back(node);
    }
    return parts;
}

} // namespace

void OuterJoinRewriter::rewrite(SqlNodes& list) {
    for (SqlNode& node : list)
        if (node.group)
            rewrite(node.children);
    if (!hasMarker(list))
        return;
    SqlNodes out;
    SqlNodes block;
    for (const SqlNode& node : list) {
        if (isSetOperator(node)) {
            SqlNodes done = rewriteBlock(block);
            out.insert(out.end(), done.begin(), done.end());
            out.push_back(node);
            block.clear();
        } else {
            block.push_back(node);
        }
    }
    SqlNodes done = rewriteBlock(block);
    out.insert(out.end(), done.begin(), done.end());
    list = std::move(out);
}

SqlNodes OuterJoinRewriter::rewriteBlock(const SqlNodes& block) {
    if (!hasMarker(block))
        return block;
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
    for (const SqlNodes& part : splitAt(SqlNodes(block.begin() + from + 1, block.begin() + where),
                                        [](const SqlNode& n) { return n.isOp(","); })) {
        FromItem item{trimmed(part), {}};
        if (item.nodes.empty())
            throw std::runtime_error("Empty table in FROM list");
        const SqlNode& lastNode = item.nodes.back();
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
    for (SqlNodes condition : conjuncts(SqlNodes(block.begin() + where + 1, block.begin() + whereEnd))) {
        QSet<QString> targets;
        for (int k = int(condition.size()) - 1; k >= 0; --k) {
            if (!condition[k].isOuterJoinMarker())
                continue;
            const int column = previousSignificant(condition, k);
            if (column < 0)
                throw std::runtime_error("Outer join marker (+) without a column");
            const int dot = previousSignificant(condition, column);
            if (dot >= 0 && condition[dot].isOp(".")) {
                const int qualifier = previousSignificant(condition, dot);
                if (qualifier < 0 || condition[qualifier].group)
                    throw std::runtime_error("Outer join column without a table name: " +
                                             render(condition).trimmed().toStdString());
                targets.insert(nameOf(condition[qualifier]));
            } else if (items.size() == 1) {
                targets.insert(items.front().alias);
            } else {
                throw std::runtime_error("Outer join column without a table name: " +
                                         render(condition).trimmed().toStdString());
            }
            condition[k] = SqlNode::space(); // keeps the tokens on either side apart
        }
        if (targets.isEmpty()) {
            remaining.push_back(std::move(condition));
            continue;
        }
        if (targets.size() > 1)
            throw std::runtime_error("Outer join condition on more than one table: " +
                                     render(condition).trimmed().toStdString());
        const QString target = *targets.begin();
        QSet<QString> referenced;
        collectQualifiers(condition, referenced);
        referenced.intersect(aliases);
        referenced.remove(target);
        if (!aliases.contains(target) || items.size() == 1) {
            // Outer-joined to a table of an enclosing query: a plain condition here.
            remaining.push_back(std::move(condition));
            continue;
        }
        joinConditions[target].push_back(trimmed(condition));
        dependencies[target].unite(referenced);
    }

    // Inner tables first, then each outer-joined table once the tables its ON clause needs are in.
    SqlNodes fromList;
    QSet<QString> placed;
    for (const FromItem& item : items) {
        if (joinConditions.count(item.alias))
            continue;
        if (!fromList.empty()) {
            fromList.push_back(SqlNode::op(","));
            fromList.push_back(SqlNode::space());
        }
        fromList.insert(fromList.end(), item.nodes.begin(), item.nodes.end());
        placed.insert(item.alias);
    }
    if (fromList.empty())
        throw std::runtime_error("Every table of the FROM list is outer-joined");
    size_t joined = 0;
    while (joined < joinConditions.size()) {
        bool progress = false;
        for (const FromItem& item : items) {
            if (!joinConditions.count(item.alias) || placed.contains(item.alias))
                continue;
            bool ready = true;
            for (const QString& needed : dependencies[item.alias])
                ready = ready && placed.contains(needed);
            if (!ready)
                continue;
            fromList.push_back(SqlNode::word(QStringLiteral(" LEFT JOIN ")));
            fromList.insert(fromList.end(), item.nodes.begin(), item.nodes.end());
            fromList.push_back(SqlNode::word(QStringLiteral(" ON ")));
            const std::vector<SqlNodes>& conditions = joinConditions[item.alias];
            for (size_t c = 0; c < conditions.size(); ++c) {
                if (c > 0)
                    fromList.push_back(SqlNode::word(QStringLiteral(" AND ")));
                fromList.push_back(SqlNode::parens(conditions[c]));
            }
            placed.insert(item.alias);
            ++joined;
            progress = true;
        }
        if (!progress)
            throw std::runtime_error("Outer joins that depend on each other in a cycle");
    }

    SqlNodes out(block.begin(), block.begin() + from + 1);
    out.push_back(SqlNode::space());
    out.insert(out.end(), fromList.begin(), fromList.end());
    out.push_back(SqlNode::space());
    out.push_back(block[where]);
    if (remaining.empty()) {
        out.push_back(SqlNode::word(QStringLiteral(" 1 = 1 ")));
    } else {
        for (size_t c = 0; c < remaining.size(); ++c) {
            if (c > 0)
                out.push_back(SqlNode::word(QStringLiteral("AND")));
            out.insert(out.end(), remaining[c].begin(), remaining[c].end());
        }
    }
    out.insert(out.end(), block.begin() + whereEnd, block.end());
    return out;
}

} // namespace dialect
