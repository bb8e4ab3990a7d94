/*
 * Rewrites, in place, the text literals of a statement tree that meet a date, using the declared
 * column types that OracleDialect registers. Walker goes down the tree one list at a time: level
 * splits a list at set operators, block builds each query block's Scope of FROM-list sources and
 * walks its nodes, group descends into parentheses and subqueries, and literal and insertValues
 * decide what happens to each literal. The decision rests on typeEndingAt and typeStartingAt,
 * which find the operand beside a literal. It also rests on typeOfChain, typeOfColumn and
 * typeOfSourceColumn, which resolve a name through aliases, enclosing scopes and subquery select
 * lists down to a table's declared type. Scopes are stack values linked by outer pointers and live
 * only while their block is walked.
 */
#include "DateLiteralRewriter.h"

#include "OracleDialect.h"
#include "OracleFormat.h"

#include <QSet>

#include <stdexcept>

namespace dialect {

namespace {

using Kind = SqlToken::Kind;

// Callers act only on Date, so Other and Unknown leave a literal alike; they differ in
// typeOfColumn, where Other (a known column whose declared type is no date) stops an unqualified
// search at the first source that has the column.
enum class Type { Unknown, Date, Other };

// A table or subquery of a FROM list, under the name the statement gives it.
struct Source {
    QString alias; // empty for a table named without alias: its name stands for it
    QString table; // a table or view, as SQLite names it
    // Set instead of table for a subquery in the FROM list; it points into the children of a node
    // of the statement tree, so the tree must outlive the Source.
    const SqlNodes* query = nullptr;
};

// The sources of one query block, with an UPDATE's or INSERT's target first and then the FROM list
// in order, chained to the enclosing block's scope so that a correlated name resolves outwards.
struct Scope {
    std::vector<Source> sources;
    // Null at the statement's top level; otherwise it points to a Scope held on the stack by the
    // enclosing walk and is valid only while that walk runs.
    const Scope* outer = nullptr;
};

// Words that end a FROM item or the FROM list rather than name an alias.
const QSet<QString>& notAliases() {
    static const QSet<QString> words{"WHERE",  "GROUP",   "ORDER", "HAVING", "UNION",   "INTERSECT", "MINUS",
                                     "EXCEPT", "CONNECT", "START", "ON",     "JOIN",    "LEFT",      "RIGHT",
                                     "INNER",  "OUTER",   "FULL",  "CROSS",  "NATURAL", "SET",       "VALUES",
                                     "USING",  "FOR",     "AND",   "OR",     "SELECT",  "WHEN",      "THEN",
                                     "ELSE",   "END",     "LIMIT", "AS"};
    return words;
}

// Only Word tokens count, and the text is upper-cased first, so "where" and "Where" match "WHERE"
// in the list above.
bool isKeyword(const SqlNode& node, const QSet<QString>& words) {
    return node.isKind(Kind::Word) && words.contains(node.token.text.toUpper());
}

// MINUS is Oracle's spelling of EXCEPT; all four split a statement into blocks in Walker::level
// and end a select list in selectList.
bool isSetOperator(const SqlNode& node) {
    return node.isWord("UNION") || node.isWord("INTERSECT") || node.isWord("EXCEPT") || node.isWord("MINUS");
}

bool isComparison(const SqlNode& node) {
    static const char* const ops[] = {"=", "<>", "!=", "<", ">", "<=", ">="};
    for (const char* op : ops)
        if (node.isOp(op))
            return true;
    return false;
}

// A name whose call returns a date; typeEndingAt, typeStartingAt and typeOfExpression still
// require its parenthesized argument group beside it.
bool isDateFunction(const SqlNode& node) {
    return node.isWord("TO_DATE") || node.isWord("TRUNC") || node.isWord("ADD_MONTHS") ||
           node.isWord("LAST_DAY") || node.isWord("ORA_SYSDATE");
}

bool isSysdate(const SqlNode& node) {
    return node.isWord("ORA_SYSDATE()") || node.isWord("SYSDATE");
}

// Declared types arrive upper-cased from registerDateColumns, so "DATE", "DATETIME" and
// "TIMESTAMP(6)" count as dates, while a type that has TIMESTAMP only after its start does not.
bool isDateType(const QString& declared) {
    return declared.contains(QLatin1String("DATE")) || declared.startsWith(QLatin1String("TIMESTAMP"));
}

// Splits only at commas of this level: commas inside parentheses sit in a group's children, so "A,
// F(B, C)" gives two items.
std::vector<SqlNodes> commaItems(const SqlNodes& nodes, int from, int to) {
    return splitAt(SqlNodes(nodes.begin() + from, nodes.begin() + to),
                   [](const SqlNode& n) { return n.isOp(","); });
}

// The index at this level of the first of the given words at or after `from`, or `to`.
int findWord(const SqlNodes& list, int from, int to, std::initializer_list<const char*> words) {
    // Only nodes of this list are tested, never a group's children, so a word inside a subquery is
    // not found.
    for (int k = from; k < to; ++k)
        for (const char* word : words)
            if (list[k].isWord(word))
                return k;
    return to;
}

// The sources of a FROM list list[from, to): tables and subqueries, with their aliases.
void addSources(const SqlNodes& list, int from, int to, std::vector<Source>& out) {
    // True after a comma or JOIN, when the next name or group starts an item; false after an item
    // and its alias, so ON conditions and words such as LEFT or OUTER are skipped up to the next
    // separator.
    bool expectItem = true;
    for (int k = from; k < to; ++k) {
        const SqlNode& node = list[k];
        if (!node.isSignificant())
            continue;
        if (node.isOp(",") || node.isWord("JOIN")) {
            expectItem = true;
            continue;
        }
        if (!expectItem)
            continue;
        // A node that is neither a group nor a name where an item is expected is skipped, and a
        // later name may still start the item.
        if (!node.group && !isName(node))
            continue;
        if (!node.group && isKeyword(node, notAliases()))
            continue;
        Source source;
        if (node.group)
            source.query = &node.children;
        else
            source.table = bareName(node).toUpper();
        // An alias may follow with or without AS: "FROM EMP E, (SELECT ...) S JOIN DEPT D ON ..."
        // gives EMP as E, the subquery as S and DEPT as D, while ON is refused as an alias.
        int next = nextSignificant(list, k);
        if (next >= 0 && next < to && list[next].isWord("AS"))
            next = nextSignificant(list, next);
        if (next >= 0 && next < to && isName(list[next]) && !isKeyword(list[next], notAliases())) {
            source.alias = bareName(list[next]);
            k = next;
        }
        out.push_back(std::move(source));
        expectItem = false;
    }
}

// The scope of one query block (a SELECT, an UPDATE, a DELETE, an INSERT's target).
Scope scopeOf(const SqlNodes& list, int from, int to, const Scope* outer) {
    Scope scope;
    scope.outer = outer;
    // The first significant node at or after from, the word that tells an UPDATE or INSERT from a
    // SELECT.
    const int first = nextSignificant(list, from - 1);
    // The target of "UPDATE T" or "INSERT INTO T", read up to SET, VALUES or SELECT, becomes the
    // first source; insertValues relies on its being first.
    if (first >= 0 && first < to && (list[first].isWord("UPDATE") || list[first].isWord("INSERT"))) {
        int target = nextSignificant(list, first);
        if (target >= 0 && list[target].isWord("INTO"))
            target = nextSignificant(list, target);
        if (target >= 0 && target < to) {
            const int end = findWord(list, target, to, {"SET", "VALUES", "SELECT"});
            addSources(list, target, end, scope.sources);
        }
    }
    // Only the first FROM of this level counts, ending at the first clause word: "SELECT ... FROM
    // A, B WHERE ..." gives sources A and B.
    const int fromWord = findWord(list, from, to, {"FROM"});
    if (fromWord < to) {
        const int end = findWord(list, fromWord + 1, to,
                                 {"WHERE", "GROUP", "ORDER", "HAVING", "CONNECT", "START", "LIMIT"});
        addSources(list, fromWord + 1, end, scope.sources);
    }
    return scope;
}

// Declared ahead because typeOfSourceColumn and typeOfColumn call each other for subqueries and
// star items.
Type typeOfColumn(const QString& qualifier, const QString& column, const Scope* scope, int depth);

// A select list item: its expression and the name it gives its column.
struct SelectItem {
    SqlNodes expression;
    // Empty when the item has no alias and does not end in a name.
    QString name;
};

// With an alias, the name is the last significant node and the expression stops before the alias:
// "HIRED AS H" gives expression HIRED and name H. Without one, an item ending in a name takes that
// name, so "E.HIRED" is named HIRED.
SelectItem selectItem(const SqlNodes& item) {
    SelectItem result{trimmed(item), {}};
    SqlNodes& nodes = result.expression;
    const int alias = aliasStart(nodes);
    if (alias >= 0) {
        result.name = bareName(nodes[previousSignificant(nodes, int(nodes.size()))]);
        nodes = trimmed(SqlNodes(nodes.begin(), nodes.begin() + alias));
        return result;
    }
    const int last = previousSignificant(nodes, int(nodes.size()));
    if (last >= 0 && isName(nodes[last]))
        result.name = bareName(nodes[last]);
    return result;
}

// The select list of a query's first block and the block's scope.
std::vector<SelectItem> selectList(const SqlNodes& query, const Scope* outer, Scope& scope) {
    // Starts at the first SELECT and stops at the first set operator, so only the first block of a
    // UNION names the columns; a query without SELECT gets its scope but no items.
    int select = 0;
    while (select < int(query.size()) && !query[select].isWord("SELECT"))
        ++select;
    int end = select;
    while (end < int(query.size()) && !isSetOperator(query[end]))
        ++end;
    scope = scopeOf(query, select, end, outer);
    const int fromWord = findWord(query, select, end, {"FROM"});
    std::vector<SelectItem> items;
    if (select >= int(query.size()))
        return items;
    // Items run from after SELECT to FROM, or to the block's end when there is no FROM.
    for (const SqlNodes& item : commaItems(query, select + 1, fromWord))
        items.push_back(selectItem(item));
    return items;
}

Type typeOfExpression(const SqlNodes& expression, const Scope* scope, int depth);

// A table answers from the registered schema: Unknown when it lacks the column, otherwise Date or
// Other by declared type. A subquery answers from its select list.
Type typeOfSourceColumn(const Source& source, const QString& column, const Scope* outer, int depth) {
    if (!source.query) {
        if (!tableColumns(source.table).contains(column.toUpper()))
            return Type::Unknown;
        return isDateType(declaredType(source.table, column)) ? Type::Date : Type::Other;
    }
    // Bounds the recursion through subqueries nested in FROM lists; past the limit a column's type
    // is Unknown.
    if (depth > kMaxNestingDepth)
        return Type::Unknown;
    const SqlNodes* query = source.query;
    while (query->size() == 1 && query->front().group) // ((SELECT ...))
        query = &query->front().children;
    Scope scope;
    const std::vector<SelectItem> items = selectList(*query, outer, scope);
    // Items are tried in order: a named item equal to column returns its expression's type even
    // when that is Unknown, while a star item returns only a known type and otherwise lets the
    // search go on.
    for (const SelectItem& item : items) {
        if (item.name == column)
            return typeOfExpression(item.expression, &scope, depth + 1);
        const int last = previousSignificant(item.expression, int(item.expression.size()));
        // For "S.*" the qualifier is S and only the source named S answers; for a bare "*" every
        // source of the block may.
        if (last >= 0 && item.expression[last].isOp("*")) {
            const int dot = previousSignificant(item.expression, last);
            const QString qualifier =
                dot >= 0 && item.expression[dot].isOp(".")
                    ? bareName(item.expression[previousSignificant(item.expression, dot)])
                    : QString();
            // Clearing outer keeps a star from reaching enclosing queries: it expands only to the
            // block's own sources.
            Scope inner = scope;
            inner.outer = nullptr;
            const Type type = typeOfColumn(qualifier, column, &inner, depth + 1);
            if (type != Type::Unknown)
                return type;
        }
    }
    return Type::Unknown;
}

// Scopes are searched innermost first. An unqualified column takes the first source that knows it;
// a qualified one is decided by the first source whose alias, or table name when it has none,
// matches case-insensitively, even if that answer is Unknown.
Type typeOfColumn(const QString& qualifier, const QString& column, const Scope* scope, int depth) {
    for (; scope; scope = scope->outer) {
        for (const Source& source : scope->sources) {
            const QString name = source.alias.isEmpty() ? source.table : source.alias;
            if (!qualifier.isEmpty() && name.compare(qualifier, Qt::CaseInsensitive) != 0)
                continue;
            // Passing scope->outer rather than scope lets a subquery in a FROM list see the
            // enclosing blocks but not its sibling sources.
            const Type type = typeOfSourceColumn(source, column, scope->outer, depth);
            if (type != Type::Unknown || !qualifier.isEmpty())
                return type;
        }
    }
    return Type::Unknown;
}

// The type of the name chain list[start..end] ("COLUMN" or "ALIAS.COLUMN").
Type typeOfChain(const SqlNodes& list, int start, int end, const Scope* scope, int depth) {
    const QString column = bareName(list[end]);
    QString qualifier;
    // The qualifier is the name before the dot before the column, so "HR.EMP.HIRED" is looked up
    // as column HIRED of the source named EMP.
    if (start != end) {
        const int dot = previousSignificant(list, end);
        qualifier = bareName(list[previousSignificant(list, dot)]);
    }
    return typeOfColumn(qualifier, column, scope, depth);
}

// Recognises only SYSDATE alone, a date function with its argument group, a parenthesized
// non-subquery expression (unwrapped, one level deeper), and a bare name chain; anything else,
// such as "HIRED + 1", is Unknown.
Type typeOfExpression(const SqlNodes& expression, const Scope* scope, int depth) {
    const SqlNodes nodes = trimmed(expression);
    if (nodes.empty())
        return Type::Unknown;
    const int first = 0;
    const int last = int(nodes.size()) - 1;
    if (isSysdate(nodes[first]) && first == last)
        return Type::Date;
    if (isDateFunction(nodes[first]) && nextSignificant(nodes, first) == last && nodes[last].group)
        return Type::Date;
    if (nodes.size() == 1 && nodes[0].group && !isSubquery(nodes[0]))
        return typeOfExpression(nodes[0].children, scope, depth + 1);
    // A name chain and nothing else.
    bool expectName = true;
    // Names and dots must alternate, starting with a name: "E.HIRED" passes and "E.HIRED + 1"
    // fails at "+"; a chain ending in a dot is rejected after the loop.
    for (int k = first; k <= last; ++k) {
        if (!nodes[k].isSignificant())
            continue;
        if (expectName ? !isName(nodes[k]) : !nodes[k].isOp("."))
            return Type::Unknown;
        expectName = !expectName;
    }
    return isName(nodes[last]) ? typeOfChain(nodes, first, last, scope, depth) : Type::Unknown;
}

// The type of the operand that ends at list[end].
Type typeEndingAt(const SqlNodes& list, int end, const Scope* scope) {
    // end is -1 when nothing precedes the operator, as for an operator opening a group.
    if (end < 0)
        return Type::Unknown;
    const SqlNode& node = list[end];
    // A group after a date function is a date, a group after any other name is a call of unknown
    // type, and a group with no name before it is typed by its contents.
    if (node.group) {
        const int function = previousSignificant(list, end);
        if (function >= 0 && isDateFunction(list[function]))
            return Type::Date;
        return function >= 0 && isName(list[function]) ? Type::Unknown
                                                       : typeOfExpression(node.children, scope, 0);
    }
    if (isSysdate(node))
        return Type::Date;
    if (!isName(node))
        return Type::Unknown;
    // Extends the chain leftwards over ". name" pairs, so for "E.HIRED = '...'" the chain starts
    // at E.
    int start = end;
    for (;;) {
        const int dot = previousSignificant(list, start);
        if (dot < 0 || !list[dot].isOp("."))
            break;
        const int name = previousSignificant(list, dot);
        if (name < 0 || !isName(list[name]))
            break;
        start = name;
    }
    return typeOfChain(list, start, end, scope, 0);
}

// The type of the operand that starts at list[start].
Type typeStartingAt(const SqlNodes& list, int start, const Scope* scope) {
    // start is -1 when nothing follows the comparison operator.
    if (start < 0)
        return Type::Unknown;
    const SqlNode& node = list[start];
    // A date function counts only when its argument group follows it.
    if (isDateFunction(node)) {
        const int call = nextSignificant(list, start);
        return call >= 0 && list[call].group ? Type::Date : Type::Unknown;
    }
    if (isSysdate(node))
        return Type::Date;
    if (node.group)
        return typeOfExpression(node.children, scope, 0);
    if (!isName(node))
        return Type::Unknown;
    // Extends the chain rightwards over ". name" pairs; a group right after the chain makes it a
    // call such as "PKG.F(...)", whose type is Unknown.
    int end = start;
    for (;;) {
        const int dot = nextSignificant(list, end);
        if (dot < 0 || !list[dot].isOp("."))
            break;
        const int name = nextSignificant(list, dot);
        if (name < 0 || !isName(list[name]))
            break;
        end = name;
    }
    const int after = nextSignificant(list, end);
    if (after >= 0 && list[after].group)
        return Type::Unknown; // a call
    return typeOfChain(list, start, end, scope, 0);
}

// A literal that a DATE column receives: an NLS date becomes the stored text, the stored text and
// '' (NULL) stay, any other text is refused as Oracle refuses it.
void assignToDate(SqlNode& literal) {
    // The call gives the replacement literal text, or an empty string when the literal is no NLS
    // date.
    const QString iso = format::nlsDateLiteralToIso(literal.token.text);
    if (!iso.isEmpty()) {
        literal.token.text = iso;
        return;
    }
    // The text between the quotes: an empty literal and a text that parseIso accepts stay as they
    // are; anything else throws, quoting at most 60 characters of the literal.
    const QString text = literal.token.text.mid(1, literal.token.text.size() - 2);
    if (text.isEmpty() || format::parseIso(text))
        return;
    throw std::runtime_error("ORA-01861: literal does not match format string: " +
                             literal.token.text.left(60).toStdString());
}

// Unlike assignToDate this never throws: a text that is no NLS date is left as it is for the
// comparison.
void compareWithDate(SqlNode& literal) {
    const QString iso = format::nlsDateLiteralToIso(literal.token.text);
    if (!iso.isEmpty())
        literal.token.text = iso;
}

// String tokens that do not open with a single quote are never treated as text literals, so they
// are never rewritten.
bool isTextLiteral(const SqlNode& node) {
    return node.isKind(Kind::String) && node.token.text.startsWith(u'\'');
}

// The single text literal an item consists of, or nullptr.
SqlNode* loneLiteral(SqlNodes& nodes, int from, int to) {
    // Nodes that are not significant are skipped; a second significant node or any non-literal
    // gives nullptr, so "'01/02/2020' || X" is left alone, and an empty range gives nullptr too.
    SqlNode* found = nullptr;
    for (int k = from; k < to; ++k) {
        if (!nodes[k].isSignificant())
            continue;
        if (found || !isTextLiteral(nodes[k]))
            return nullptr;
        found = &nodes[k];
    }
    return found;
}

// Calls f(nodes, from, to) for each comma-separated item of nodes[from, to).
template <typename F> void forEachItem(SqlNodes& nodes, int from, int to, F f) {
    // Only commas of this level split. An empty range still calls f once with from equal to to,
    // and a trailing comma yields a last empty item.
    int start = from;
    for (int k = from; k <= to; ++k) {
        if (k == to || nodes[k].isOp(",")) {
            f(nodes, start, k);
            start = k + 1;
        }
    }
}

// Walks the statement tree, building one Scope per query block on the stack and handing it to
// nested groups and subqueries while it is alive.
class Walker {
public:
    // Each block of "SELECT ... UNION SELECT ..." gets its own scope, all sharing the same outer.
    void level(SqlNodes& list, const Scope* outer) {
        int start = 0;
        for (int k = 0; k <= int(list.size()); ++k) {
            if (k == int(list.size()) || isSetOperator(list[k])) {
                block(list, start, k, outer);
                start = k + 1;
            }
        }
    }

private:
    void block(SqlNodes& list, int from, int to, const Scope* outer) {
        const Scope scope = scopeOf(list, from, to, outer);
        const int first = nextSignificant(list, from - 1);
        if (first >= 0 && first < to && list[first].isWord("INSERT"))
            insertValues(list, from, to, scope);
        // inSet marks an UPDATE's SET list, from SET up to WHERE; only literals at this level can
        // be assignments, and those inside groups are compared instead.
        bool inSet = false;
        for (int k = from; k < to; ++k) {
            SqlNode& node = list[k];
            if (node.isWord("SET") && first >= 0 && list[first].isWord("UPDATE"))
                inSet = true;
            else if (node.isWord("WHERE"))
                inSet = false;
            // Groups are handed whole to group, which walks their children, so the loop never
            // looks inside them.
            if (node.group) {
                group(list, k, scope);
                continue;
            }
            if (isTextLiteral(node))
                literal(list, k, scope, inSet);
        }
    }

    // Expressions inside parentheses: function arguments, IN lists, subqueries, grouped conditions.
    void group(SqlNodes& list, int k, const Scope& scope) {
        SqlNode& node = list[k];
        // A subquery starts new levels whose blocks see this scope as outer, so a correlated
        // "E.HIRED" inside resolves to this block's E.
        if (isSubquery(node)) {
            level(node.children, &scope);
            return;
        }
        int before = previousSignificant(list, k);
        // For "D IN (...)" or "D NOT IN (...)" with D a date, each item that is a lone literal is
        // converted for comparison; items that are expressions are left alone.
        if (before >= 0 && list[before].isWord("IN")) {
            int operand = previousSignificant(list, before);
            if (operand >= 0 && list[operand].isWord("NOT"))
                operand = previousSignificant(list, operand);
            if (typeEndingAt(list, operand, &scope) == Type::Date) {
                forEachItem(node.children, 0, int(node.children.size()),
                            [](SqlNodes& nodes, int from, int to) {
                                if (SqlNode* literal = loneLiteral(nodes, from, to))
                                    compareWithDate(*literal);
                            });
            }
        }
        // Children are then walked like a block without assignments, so literals in function
        // arguments and grouped conditions are still matched against their neighbours.
        for (int c = 0; c < int(node.children.size()); ++c) {
            if (node.children[c].group)
                group(node.children, c, scope);
            else if (isTextLiteral(node.children[c]))
                literal(node.children, c, scope, false);
        }
    }

    // A literal right of an operator is checked against the operand before the operator, a literal
    // after BETWEEN's AND against the operand before BETWEEN, and any other literal left of a
    // comparison against the operand after it.
    void literal(SqlNodes& list, int i, const Scope& scope, bool assignment) {
        const int previous = previousSignificant(list, i);
        if (previous >= 0) {
            if (isComparison(list[previous]) || list[previous].isWord("BETWEEN")) {
                if (typeEndingAt(list, previousSignificant(list, previous), &scope) == Type::Date) {
                    const int next = nextSignificant(list, i);
                    // Only a literal that is the whole assigned value is an assignment: in "SET D
                    // = '01/02/2020', N = 1" it is, while a literal followed by anything but a
                    // comma or WHERE is compared instead.
                    const bool wholeValue = next < 0 || list[next].isOp(",") || list[next].isWord("WHERE");
                    if (assignment && list[previous].isOp("=") && wholeValue)
                        assignToDate(list[i]); // UPDATE ... SET DATA = '...'
                    else
                        compareWithDate(list[i]);
                    return;
                }
            }
            // In "D BETWEEN 'a' AND 'b'" the low bound passes the first test; for the high bound
            // the AND is preceded by the low bound and that by BETWEEN.
            if (list[previous].isWord("AND")) {
                const int low = previousSignificant(list, previous);
                const int between = low >= 0 ? previousSignificant(list, low) : -1;
                if (between >= 0 && list[between].isWord("BETWEEN") &&
                    typeEndingAt(list, previousSignificant(list, between), &scope) == Type::Date) {
                    compareWithDate(list[i]);
                    return;
                }
            }
        }
        const int next = nextSignificant(list, i);
        if (next >= 0 && isComparison(list[next]) &&
            typeStartingAt(list, nextSignificant(list, next), &scope) == Type::Date)
            compareWithDate(list[i]);
    }

    // INSERT INTO T [(columns)] VALUES (...) or SELECT ...: a literal takes its column's type.
    void insertValues(SqlNodes& list, int from, int to, const Scope& scope) {
        // Only a plain table target is handled; an empty scope or a subquery target leaves the
        // literals to the walk in block.
        if (scope.sources.empty() || scope.sources.front().query)
            return;
        const QString table = scope.sources.front().table;
        QStringList columns;
        int k = findWord(list, from, to, {"VALUES", "SELECT"});
        const int before = previousSignificant(list, k);
        // A group right before VALUES or SELECT is the column list, each item named by its last
        // node upper-cased as the registry stores names; without it the table's registered columns
        // are used in schema order.
        if (before >= 0 && list[before].group) {
            for (const SqlNodes& item :
                 commaItems(list[before].children, 0, int(list[before].children.size()))) {
                const SqlNodes name = trimmed(item);
                columns << (name.empty() ? QString() : bareName(name.back()).toUpper());
            }
        } else {
            columns = tableColumns(table);
        }
        const auto assign = [&](SqlNodes& nodes, int itemFrom, int itemTo, int column) {
            // Values beyond the known columns and values for non-date columns are skipped; a lone
            // literal for a date column must be a date, or assignToDate throws.
            if (column >= columns.size() || !isDateType(declaredType(table, columns[column])))
                return;
            if (SqlNode* literal = loneLiteral(nodes, itemFrom, itemTo))
                assignToDate(*literal);
        };
        // Items of the group after VALUES pair with columns by position: the third item meets the
        // third column.
        if (k < to && list[k].isWord("VALUES")) {
            const int values = nextSignificant(list, k);
            if (values < 0 || !list[values].group)
                return;
            int column = 0;
            forEachItem(list[values].children, 0, int(list[values].children.size()),
                        [&](SqlNodes& nodes, int a, int b) { assign(nodes, a, b, column++); });
            return;
        }
        if (k < to) { // INSERT ... SELECT: the select list, an alias after a literal allowed
            const int fromWord = findWord(list, k, to, {"FROM"});
            int column = 0;
            forEachItem(list, k + 1, fromWord, [&](SqlNodes& nodes, int a, int b) {
                // aliasStart works on a copy of the item, so its index counts from a;
                // "'01/02/2020' AS HIRED" limits the literal search to the part before the alias.
                const int alias = aliasStart(SqlNodes(nodes.begin() + a, nodes.begin() + b));
                assign(nodes, a, alias >= 0 ? a + alias : b, column++);
            });
        }
    }
};

} // namespace

// Top-level blocks have no enclosing scope.
void DateLiteralRewriter::rewrite(SqlNodes& statement) {
    Walker().level(statement, nullptr);
}

} // namespace dialect
