/*
 * Rewrites a statement that uses ORA_NEXTVAL so that each row advances its sequences once and
 * reads one value. collect lists the sequences the statement advances. rewrite then locates the
 * list that builds the row: an UPDATE's assignments, an INSERT's VALUES group, or the select list.
 * It picks the first item there that refers to a sequence and turns every ORA_NEXTVAL in the
 * statement into ORA_CURRVAL. Finally it wraps that item in a CASE whose condition calls the
 * collected NEXTVAL texts.
 */
#include "SequenceRewriter.h"

#include <QStringList>

namespace dialect {

namespace {

// A sequence reference is one word node holding the whole call, such as ORA_NEXTVAL('SEQ'). The
// two forms differ only in this prefix, so swapping prefixes keeps the argument.
constexpr QLatin1StringView kNext{"ORA_NEXTVAL("};
constexpr QLatin1StringView kCurrent{"ORA_CURRVAL("};

bool isNext(const SqlNode& node) {
    return node.isKind(SqlToken::Kind::Word) && node.token.text.startsWith(kNext);
}

// The sequences the nodes advance, in order of first reference.
void collect(const SqlNodes& nodes, QStringList& sequences) {
    // Every parenthesised group is searched, so references in subqueries and function arguments
    // count too.
    for (const SqlNode& node : nodes) {
        if (node.group)
            collect(node.children, sequences);
        else if (isNext(node) && !sequences.contains(node.token.text))
            sequences << node.token.text;
    }
}

// At the top level only [from, to) is searched, but groups inside that range are searched at any
// depth.
bool refers(const SqlNodes& nodes, int from, int to) {
    for (int k = from; k < to; ++k)
        if (isNext(nodes[k]) ||
            (nodes[k].group && refers(nodes[k].children, 0, int(nodes[k].children.size()))))
            return true;
    return false;
}

// Every NEXTVAL in the statement is changed, the chosen item's included. The advance comes back
// only through the CASE condition, which is built from sequences.
void readCurrent(SqlNodes& nodes) {
    for (SqlNode& node : nodes) {
        if (node.group)
            readCurrent(node.children);
        else if (isNext(node))
            node.token.text = kCurrent + node.token.text.mid(kNext.size());
    }
}

// Returns list.size() when the word is absent, and callers read that as "up to the end".
int findWord(const SqlNodes& list, int from, const char* word) {
    for (int k = from; k < int(list.size()); ++k)
        if (list[k].isWord(word))
            return k;
    return int(list.size());
}

enum class ItemKind { Value, Column, Assignment };

// The expression of the first item of list[from, to) that refers to a sequence: [begin, end).
bool firstReferringItem(const SqlNodes& list, int from, int to, ItemKind kind, int& begin, int& end) {
    // Items are separated by top-level commas. k == to acts as a final separator, so the last item
    // is checked too.
    int start = from;
    for (int k = from; k <= to; ++k) {
        if (k < to && !list[k].isOp(","))
            continue;
        if (refers(list, start, k)) {
            // begin and end drop blanks and comments around the item, so [begin, end) spans just
            // its expression.
            begin = nextSignificant(list, start - 1);
            end = previousSignificant(list, k) + 1;
            // For a select-list column, a trailing alias ("AS x" or "x") is cut off, so the CASE
            // wraps the value and the alias stays outside.
            if (kind == ItemKind::Column) {
                const int alias = aliasStart(SqlNodes(list.begin() + begin, list.begin() + end));
                if (alias >= 0)
                    end = previousSignificant(list, begin + alias) + 1;
            } else if (kind == ItemKind::Assignment) {
                while (begin < end && !list[begin].isOp("="))
                    ++begin;
                begin = nextSignificant(list, begin);
            }
            // An item that is empty after trimming counts as not found, and the search ends there.
            return begin >= 0 && begin < end;
        }
        start = k + 1;
    }
    return false;
}

} // namespace

void SequenceRewriter::rewrite(SqlNodes& statement) {
    QStringList sequences;
    collect(statement, sequences);
    if (sequences.isEmpty())
        return;
    // Where the statement's rows are made: an INSERT's values or select list, an UPDATE's
    // assignments, a query's select list.
    const int first = firstSignificant(statement);
    SqlNodes* list = &statement;
    int from = -1, to = -1;
    ItemKind kind = ItemKind::Column;
    // An UPDATE uses the assignments between SET and WHERE, or up to the end of the statement.
    if (statement[first].isWord("UPDATE")) {
        from = findWord(statement, first, "SET") + 1;
        to = findWord(statement, from, "WHERE");
        kind = ItemKind::Assignment;
    } else {
        // An INSERT with VALUES uses the children of the group right after VALUES; with no group
        // there, the statement is left as it is.
        const int values = findWord(statement, first, "VALUES");
        if (values < int(statement.size())) {
            const int group = nextSignificant(statement, values);
            if (group < 0 || !statement[group].group)
                return;
            list = &statement[group].children;
            from = 0;
            to = int(list->size());
            kind = ItemKind::Value;
        } else {
            // Otherwise the select list between the first SELECT and the next FROM is used; for
            // INSERT ... SELECT this is the query's list.
            from = findWord(statement, first, "SELECT") + 1;
            to = findWord(statement, from, "FROM");
        }
    }
    int begin = 0, end = 0;
    // from lies beyond the list when no SELECT was found. to is clamped for a list without FROM or
    // WHERE.
    if (from > int(list->size()) ||
        !firstReferringItem(*list, from, std::min(to, int(list->size())), kind, begin, end))
        return; // a reference elsewhere (Oracle refuses it): each one advances the sequence
    readCurrent(statement);
    // Example: sequences A and B with the item ORA_NEXTVAL('A') + 1 give (CASE WHEN
    // ORA_NEXTVAL('A') IS NOT NULL AND ORA_NEXTVAL('B') IS NOT NULL THEN ORA_CURRVAL('A') + 1
    // END).
    QString advance = QStringLiteral("CASE WHEN ");
    for (qsizetype k = 0; k < sequences.size(); ++k)
        advance += (k > 0 ? QStringLiteral(" IS NOT NULL AND ") : QString()) + sequences[k];
    advance += QStringLiteral(" IS NOT NULL THEN ");
    SqlNodes inner{SqlNode::word(advance)};
    inner.insert(inner.end(), std::make_move_iterator(list->begin() + begin),
                 std::make_move_iterator(list->begin() + end));
    inner.push_back(SqlNode::word(QStringLiteral(" END")));
    // The item's nodes were moved into inner. Its first slot is reused for the parenthesised CASE
    // and the remaining slots are erased.
    list->erase(list->begin() + begin + 1, list->begin() + end);
    (*list)[begin] = SqlNode::parens(std::move(inner));
}

} // namespace dialect
