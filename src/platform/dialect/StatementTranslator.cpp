#include "StatementTranslator.h"

#include "OracleFormat.h"
#include "OuterJoinRewriter.h"

#include <QSet>

#include <stdexcept>

namespace dialect {

namespace {

using Kind = SqlToken::Kind;

const QSet<QString>& schemas() {
    static const QSet<QString> names{"TORVA",     "TORVA_MAT", "TORVA_FIS", "TORVA_GER", "TORVA_RH",
                                     "TORVA_FRO", "TORVA_MAN", "TORVA_PCP", "TORVA_VEN"};
    return names;
}

// Words after a table name that start the next clause rather than name an alias.
const QSet<QString>& clauseWords() {
    static const QSet<QString> words{
        "WHERE",  "GROUP", "ORDER", "HAVING", "UNION", "INTERSECT", "MINUS", "EXCEPT", "CONNECT", "START",
        "ON",     "JOIN",  "LEFT",  "RIGHT",  "INNER", "OUTER",     "FULL",  "CROSS",  "NATURAL", "SET",
        "VALUES", "USING", "FOR",   "AND",    "OR",    "WHEN",      "THEN",  "ELSE",   "END",     "SELECT"};
    return words;
}

// Words that end a FROM list at the same level.
const QSet<QString>& fromEnders() {
    static const QSet<QString> words{"WHERE",     "GROUP",  "ORDER",  "HAVING",  "UNION",
                                     "INTERSECT", "MINUS",  "EXCEPT", "CONNECT", "START",
                                     "SET",       "VALUES", "ON",     "USING",   "SELECT"};
    return words;
}

// Words that can stand before "(" without being a function name.
const QSet<QString>& nonFunctionWords() {
    static const QSet<QString> words{"SELECT",   "WHERE", "AND",  "OR",      "NOT",    "IN",   "ON",
                                     "WHEN",     "THEN",  "ELSE", "FROM",    "EXISTS", "AS",   "CASE",
                                     "BY",       "LIKE",  "IS",   "BETWEEN", "VALUES", "INTO", "SET",
                                     "DISTINCT", "ALL",   "ANY",  "UNION",   "RETURN", "JOIN"};
    return words;
}

bool isComparison(const SqlNode& node) {
    static const char* const ops[] = {"=", "<>", "!=", "<", ">", "<=", ">="};
    for (const char* op : ops)
        if (node.isOp(op))
            return true;
    return false;
}

bool isName(const SqlNode& node) {
    return node.isKind(Kind::Word) || node.isKind(Kind::QuotedWord);
}

QString bareName(const SqlNode& node) {
    QString text = node.token.text;
    if (node.isKind(Kind::QuotedWord))
        return text.mid(1, text.size() - 2);
    return text.toUpper();
}

// Replaces list[from..to] (inclusive) by the given nodes; returns the index of the last one.
int replaceRange(SqlNodes& list, int from, int to, SqlNodes replacement) {
    const int count = int(replacement.size());
    list.erase(list.begin() + from, list.begin() + to + 1);
    list.insert(list.begin() + from, std::make_move_iterator(replacement.begin()),
                std::make_move_iterator(replacement.end()));
    return from + count - 1;
}

SqlNodes joinedArguments(const std::vector<SqlNodes>& arguments) {
    SqlNodes out;
    for (size_t k = 0; k < arguments.size(); ++k) {
        if (k > 0) {
            out.push_back(SqlNode::op(","));
            out.push_back(SqlNode::space());
        }
        SqlNodes argument = trimmed(arguments[k]);
        out.insert(out.end(), argument.begin(), argument.end());
    }
    return out;
}

std::vector<SqlNodes> arguments(const SqlNodes& inside) {
    return splitAt(inside, [](const SqlNode& n) { return n.isOp(","); });
}

// DECODE(e, s1, r1, ..., d) -> CASE WHEN (e) IS (s1) THEN r1 ... ELSE d END: IS matches NULL with NULL,
// as DECODE does, and only the chosen branch is evaluated.
SqlNodes decodeAsCase(const SqlNodes& inside) {
    const std::vector<SqlNodes> args = arguments(inside);
    if (args.size() < 3)
        throw std::runtime_error("DECODE needs at least three arguments");
    SqlNodes out{SqlNode::word("CASE")};
    const SqlNodes expression = trimmed(args[0]);
    size_t k = 1;
    for (; k + 1 < args.size(); k += 2) {
        out.push_back(SqlNode::word(" WHEN "));
        out.push_back(SqlNode::parens(expression));
        out.push_back(SqlNode::word(" IS "));
        out.push_back(SqlNode::parens(trimmed(args[k])));
        out.push_back(SqlNode::word(" THEN "));
        const SqlNodes result = trimmed(args[k + 1]);
        out.insert(out.end(), result.begin(), result.end());
    }
    if (k < args.size()) {
        out.push_back(SqlNode::word(" ELSE "));
        const SqlNodes fallback = trimmed(args[k]);
        out.insert(out.end(), fallback.begin(), fallback.end());
    }
    out.push_back(SqlNode::word(" END"));
    return out;
}

// CAST(x AS VARCHAR(n)) -> ORA_SUBSTR(TO_CHAR(x), 1, n): Oracle's text of x, cut to n characters.
bool castAsText(const SqlNodes& inside, SqlNodes& out) {
    int as = -1;
    for (int k = 0; k < int(inside.size()); ++k)
        if (inside[k].isWord("AS"))
            as = k;
    if (as < 0)
        return false;
    const int type = nextSignificant(inside, as);
    if (type < 0)
        return false;
    const QString typeName = inside[type].token.text.toUpper();
    if (typeName != "VARCHAR" && typeName != "VARCHAR2" && typeName != "CHAR" && typeName != "NVARCHAR2")
        return false;
    const int size = nextSignificant(inside, type);
    const SqlNodes expression = trimmed(SqlNodes(inside.begin(), inside.begin() + as));
    SqlNodes toChar{SqlNode::word("TO_CHAR"), SqlNode::parens(expression)};
    if (size < 0 || !inside[size].group) {
        out = toChar;
        return true;
    }
    SqlNodes substrArgs = toChar;
    substrArgs.push_back(SqlNode::word(", 1, "));
    const SqlNodes length = trimmed(inside[size].children);
    substrArgs.insert(substrArgs.end(), length.begin(), length.end());
    out = {SqlNode::word("ORA_SUBSTR"), SqlNode::parens(substrArgs)};
    return true;
}

// A text literal such as '15/03/2024' that stands as a date in a comparison.
bool isComparedLiteral(const SqlNodes& list, int i) {
    const int previous = previousSignificant(list, i);
    const int next = nextSignificant(list, i);
    if (next >= 0 && isComparison(list[next]))
        return true;
    if (previous < 0)
        return false;
    if (isComparison(list[previous]) || list[previous].isWord("BETWEEN"))
        return true;
    if (list[previous].isWord("AND")) {
        const int low = previousSignificant(list, previous);
        const int between = low >= 0 ? previousSignificant(list, low) : -1;
        return between >= 0 && list[between].isWord("BETWEEN");
    }
    return false;
}

int chainStart(const SqlNodes& list, int start) {
    for (;;) {
        const int dot = previousSignificant(list, start);
        if (dot < 0 || !list[dot].isOp("."))
            return start;
        const int name = previousSignificant(list, dot);
        if (name < 0 || !isName(list[name]))
            return start;
        start = name;
    }
}

int chainEnd(const SqlNodes& list, int end) {
    for (;;) {
        const int dot = nextSignificant(list, end);
        if (dot < 0 || !list[dot].isOp("."))
            return end;
        const int name = nextSignificant(list, dot);
        if (name < 0 || !isName(list[name]))
            return end;
        end = name;
    }
}

// First node of the operand that ends at list[end] (a name chain, a call, a literal, a group).
int operandStart(const SqlNodes& list, int end) {
    if (list[end].group) {
        const int function = previousSignificant(list, end);
        if (function >= 0 && list[function].isKind(Kind::Word) &&
            !nonFunctionWords().contains(list[function].token.text.toUpper()))
            return chainStart(list, function);
        return end;
    }
    if (isName(list[end]))
        return chainStart(list, end);
    return end;
}

int operandEnd(const SqlNodes& list, int start) {
    if (isName(list[start])) {
        int end = chainEnd(list, start);
        const int call = nextSignificant(list, end);
        if (call >= 0 && list[call].group)
            end = call;
        return end;
    }
    return start;
}

// a / b -> a * 1.0 / b: Oracle divides numbers exactly, SQLite truncates integer division. '*' and
// '/' bind alike and from the left, so the factor joins exactly the left operand of the division.
void rewriteDivision(SqlNodes& list) {
    for (SqlNode& node : list) {
        if (node.group)
            rewriteDivision(node.children);
        else if (node.isOp("/"))
            node.token.text = QStringLiteral("* 1.0 /");
    }
}

// SELECT ... FOR UPDATE [NOWAIT]: SQLite locks no rows; a session's transaction holds the database's
// write lock from its start instead, so the clause is dropped.
void dropRowLock(SqlNodes& nodes) {
    int last = previousSignificant(nodes, int(nodes.size()));
    if (last >= 0 && nodes[last].isWord("NOWAIT"))
        last = previousSignificant(nodes, last);
    if (last < 0 || !nodes[last].isWord("UPDATE"))
        return;
    const int forWord = previousSignificant(nodes, last);
    if (forWord >= 0 && nodes[forWord].isWord("FOR"))
        nodes.erase(nodes.begin() + forWord, nodes.end());
}

} // namespace

Translation StatementTranslator::translate(const QString& oracleSql) {
    StatementTranslator translator;
    SqlNodes nodes = buildTree(tokenize(oracleSql));
    Translation result;
    const int first = firstSignificant(nodes);
    if (first < 0)
        throw std::runtime_error("Empty SQL statement");
    if (nodes[first].isWord("SET")) {
        const int role = nextSignificant(nodes, first);
        if (role >= 0 && nodes[role].isWord("ROLE")) {
            // Roles do not exist on SQLite; the password must not survive translation.
            result.statements << QStringLiteral("SELECT NULL WHERE 0");
            return result;
        }
    }
    if (nodes[first].isWord("DECLARE"))
        throw std::runtime_error("PL/SQL blocks with declarations are not supported on SQLite");
    if (nodes[first].isWord("BEGIN")) {
        int end = -1;
        for (int k = int(nodes.size()) - 1; k > first; --k) {
            if (nodes[k].isWord("END")) {
                end = k;
                break;
            }
        }
        if (end < 0)
            throw std::runtime_error("PL/SQL block without END");
        const SqlNodes body(nodes.begin() + first + 1, nodes.begin() + end);
        for (const SqlNodes& part : splitAt(body, [](const SqlNode& n) { return n.isOp(";"); })) {
            SqlNodes statement = trimmed(part);
            if (statement.empty())
                continue;
            if (statement[0].isWord("NULL") && statement.size() == 1)
                continue;
            const bool isCall = statement[0].isKind(Kind::Word) && !statement[0].isWord("SELECT") &&
                                !statement[0].isWord("INSERT") && !statement[0].isWord("UPDATE") &&
                                !statement[0].isWord("DELETE");
            result.statements << (isCall ? translator.translateCall(statement)
                                         : translator.translateStatement(statement));
        }
    } else {
        // A trailing ";" is not part of an Oracle statement sent by a client.
        int last = previousSignificant(nodes, int(nodes.size()));
        if (last >= 0 && nodes[last].isOp(";"))
            nodes.erase(nodes.begin() + last);
        dropRowLock(nodes);
        result.statements << translator.translateStatement(std::move(nodes));
    }
    result.parameters = translator.parameters_;
    return result;
}

QString StatementTranslator::translateCall(const SqlNodes& call) {
    // X.Y.Z(args) -> SELECT X__Y__Z(args); a call without arguments gets "()".
    QStringList parts;
    int k = 0;
    for (; k < int(call.size()); ++k) {
        const SqlNode& node = call[k];
        if (!node.isSignificant() || node.isOp("."))
            continue;
        if (isName(node)) {
            parts << bareName(node);
            continue;
        }
        break;
    }
    SqlNodes arguments;
    if (k < int(call.size())) {
        if (!call[k].group || nextSignificant(call, k) >= 0)
            throw std::runtime_error("Unsupported statement in PL/SQL block: " + render(call).toStdString());
        arguments = call[k].children;
        mapNames(arguments, false);
        rewriteConcatenation(arguments);
    }
    return QStringLiteral("SELECT ") + parts.join(QStringLiteral("__")) + u'(' + render(arguments) + u')';
}

QString StatementTranslator::translateStatement(SqlNodes nodes) {
    const int first = firstSignificant(nodes);
    const bool dml = first >= 0 && (nodes[first].isWord("INSERT") || nodes[first].isWord("UPDATE") ||
                                    nodes[first].isWord("DELETE"));
    mapNames(nodes, dml);
    rewriteConcatenation(nodes);
    rewriteDivision(nodes);
    OuterJoinRewriter::rewrite(nodes);
    return render(nodes);
}

void StatementTranslator::addParameter(const QString& name) {
    if (!parameters_.contains(name))
        parameters_ << name;
}

void StatementTranslator::mapNames(SqlNodes& list, bool topLevelDml) {
    bool inFrom = false;
    for (int i = 0; i < int(list.size()); ++i) {
        SqlNode& node = list[i];
        if (node.group) {
            mapNames(node.children, false);
            continue;
        }
        if (node.isKind(Kind::Bind)) {
            node.token.text = node.token.text.toUpper();
            addParameter(node.token.text.mid(1));
            continue;
        }
        if (node.isKind(Kind::String)) {
            const QString iso = format::nlsDateLiteralToIso(node.token.text);
            if (!iso.isEmpty() && isComparedLiteral(list, i))
                node.token.text = iso;
            continue;
        }
        if (!node.isKind(Kind::Word))
            continue;
        const int previous = previousSignificant(list, i);
        if (previous >= 0 && list[previous].isOp("."))
            continue; // a column or member name
        const QString upper = node.token.text.toUpper();
        const int next = nextSignificant(list, i);
        const bool callFollows = next >= 0 && list[next].group;

        if (upper == "FROM") {
            inFrom = true;
            continue;
        }
        if (fromEnders().contains(upper)) {
            inFrom = false;
            if (upper == "MINUS")
                node.token.text = QStringLiteral("EXCEPT");
            continue;
        }
        if (upper == "DELETE") {
            if (next < 0 || !list[next].isWord("FROM"))
                list.insert(list.begin() + i + 1, {SqlNode::space(), SqlNode::word("FROM")});
            continue;
        }

        // Dotted names: schema objects, package routines and sequences.
        const int last = chainEnd(list, i);
        if (last != i) {
            QStringList parts;
            for (int k = i; k <= last; ++k)
                if (isName(list[k]))
                    parts << bareName(list[k]);
            const QString member = parts.last();
            if (member == "NEXTVAL" || member == "CURRVAL") {
                parts.removeLast();
                const QString function = member == "NEXTVAL" ? "ORA_NEXTVAL" : "ORA_CURRVAL";
                i = replaceRange(list, i, last, {SqlNode::word(function + "('" + parts.join(u'.') + "')")});
                continue;
            }
            if (!schemas().contains(parts.first()))
                continue; // alias.column
            if (parts.size() > 3)
                throw std::runtime_error("Unsupported name: " + parts.join(u'.').toStdString());
            const int after = nextSignificant(list, last);
            const bool argumentsFollow = after >= 0 && list[after].group;
            const QString mapped = parts.join(QStringLiteral("__"));
            if (parts.size() == 3) {
                i = replaceRange(list, i, last, {SqlNode::word(argumentsFollow ? mapped : mapped + "()")});
                continue;
            }
            const bool tableContext =
                previous >= 0 && ((list[previous].isOp(",") && inFrom) || list[previous].isWord("FROM") ||
                                  list[previous].isWord("JOIN") || list[previous].isWord("INTO") ||
                                  list[previous].isWord("UPDATE") || list[previous].isWord("TABLE"));
            if (!tableContext && !argumentsFollow) {
                i = replaceRange(list, i, last, {SqlNode::word(mapped + "()")}); // function without arguments
                continue;
            }
            SqlNodes replacement{SqlNode::word(mapped)};
            const bool aliasFollows = after >= 0 && isName(list[after]) &&
                                      !clauseWords().contains(list[after].token.text.toUpper());
            if (tableContext && inFrom && !topLevelDml && !aliasFollows) {
                // Oracle lets the statement refer to the table by its bare name.
                replacement.push_back(SqlNode::space());
                replacement.push_back(SqlNode::word(parts.last()));
            }
            i = replaceRange(list, i, last, std::move(replacement));
            continue;
        }

        if (upper == "SYSDATE") {
            node.token.text = QStringLiteral("ORA_SYSDATE()");
        } else if (upper == "USER" && !callFollows) {
            node.token.text = QStringLiteral("ORA_USER()");
        } else if (callFollows && (upper == "SUBSTR" || upper == "UPPER" || upper == "LOWER")) {
            node.token.text = QStringLiteral("ORA_") + upper;
        } else if (callFollows && upper == "DECODE") {
            mapNames(list[next].children, false);
            SqlNodes replacement = decodeAsCase(list[next].children);
            i = replaceRange(list, i, next, {SqlNode::parens(std::move(replacement))});
        } else if (callFollows && upper == "CAST") {
            mapNames(list[next].children, false);
            SqlNodes replacement;
            if (castAsText(list[next].children, replacement))
                i = replaceRange(list, i, next, std::move(replacement));
            else
                i = next;
        }
    }
}

void StatementTranslator::rewriteConcatenation(SqlNodes& list) {
    for (SqlNode& node : list)
        if (node.group)
            rewriteConcatenation(node.children);
    // a || b || c -> ORA_CONCAT(a, b, c): Oracle reads NULL as empty text and writes numbers its own way.
    for (int i = 0; i < int(list.size()); ++i) {
        if (!list[i].isOp("||"))
            continue;
        const int leftEnd = previousSignificant(list, i);
        if (leftEnd < 0)
            throw std::runtime_error("'||' without a left operand");
        const int start = operandStart(list, leftEnd);
        std::vector<SqlNodes> operands{SqlNodes(list.begin() + start, list.begin() + leftEnd + 1)};
        int pipe = i;
        int end = leftEnd;
        for (;;) {
            const int rightStart = nextSignificant(list, pipe);
            if (rightStart < 0)
                throw std::runtime_error("'||' without a right operand");
            end = operandEnd(list, rightStart);
            operands.emplace_back(list.begin() + rightStart, list.begin() + end + 1);
            const int following = nextSignificant(list, end);
            if (following < 0 || !list[following].isOp("||"))
                break;
            pipe = following;
        }
        i = replaceRange(list, start, end,
                         {SqlNode::word("ORA_CONCAT"), SqlNode::parens(joinedArguments(operands))});
    }
}

} // namespace dialect
