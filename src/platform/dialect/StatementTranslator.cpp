#include "StatementTranslator.h"

#include "ConcatenationRewriter.h"
#include "DateLiteralRewriter.h"
#include "OracleFormat.h"
#include "OuterJoinRewriter.h"
#include "RowNumberRewriter.h"
#include "SequenceRewriter.h"

#include <QSet>

#include <optional>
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

// "SET ROLE ...", found by its words, comments and blanks between them allowed.
bool isSetRole(const SqlNodes& nodes) {
    const int first = firstSignificant(nodes);
    if (first < 0 || !nodes[first].isWord("SET"))
        return false;
    const int role = nextSignificant(nodes, first);
    return role >= 0 && nodes[role].isWord("ROLE");
}

// A name as SQLite text: as it is when it is a plain identifier, otherwise in double quotes with
// inner quotes doubled, so that no name can become code.
QString sqlName(const QString& name) {
    bool plain = !name.isEmpty() && !name[0].isDigit();
    for (const QChar c : name)
        plain = plain && (c == u'_' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                          (c >= u'0' && c <= u'9'));
    if (plain)
        return name;
    QString inner = name;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

// A text as an SQLite literal, inner quotes doubled.
QString sqlText(const QString& text) {
    QString inner = text;
    inner.replace(u'\'', QStringLiteral("\'\'"));
    return u'\'' + inner + u'\'';
}

std::vector<SqlNodes> arguments(const SqlNodes& inside) {
    return splitAt(inside, [](const SqlNode& n) { return n.isOp(","); });
}

// An expression without calls or subqueries: reading it twice costs little and changes nothing.
bool isPlainOperand(const SqlNodes& expression) {
    for (const SqlNode& node : expression)
        if (node.group || (node.isSignificant() && node.token.text.contains(u'(')))
            return false;
    return true;
}

// DECODE(e, s1, r1, ..., d) -> CASE WHEN (e) IS (s1) THEN r1 ... ELSE d END: IS matches NULL with NULL,
// as DECODE does, and only the chosen branch is evaluated. An e with calls (a sequence, a routine)
// must run once: CASE ORA_DECODE_KEY(e) WHEN ORA_DECODE_KEY(s1) ... evaluates it once, the key
// making NULL equal to NULL.
SqlNodes decodeAsCase(const SqlNodes& inside) {
    const std::vector<SqlNodes> args = arguments(inside);
    if (args.size() < 3)
        throw std::runtime_error("DECODE needs at least three arguments");
    const SqlNodes expression = trimmed(args[0]);
    const bool plain = isPlainOperand(expression);
    // Keywords stand alone between blanks, so that later passes read them as keywords.
    SqlNodes out{SqlNode::word("CASE")};
    const auto keyword = [&out](const char* word) {
        out.push_back(SqlNode::space());
        out.push_back(SqlNode::word(QLatin1String(word)));
        out.push_back(SqlNode::space());
    };
    if (!plain) {
        keyword("ORA_DECODE_KEY");
        out.push_back(SqlNode::parens(expression));
    }
    size_t k = 1;
    for (; k + 1 < args.size(); k += 2) {
        keyword("WHEN");
        if (plain) {
            out.push_back(SqlNode::parens(expression));
            keyword("IS");
        } else {
            out.push_back(SqlNode::word("ORA_DECODE_KEY"));
        }
        out.push_back(SqlNode::parens(trimmed(args[k])));
        keyword("THEN");
        append(out, trimmed(args[k + 1]));
    }
    if (k < args.size()) {
        keyword("ELSE");
        append(out, trimmed(args[k]));
    }
    out.push_back(SqlNode::space());
    out.push_back(SqlNode::word("END"));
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
    // Only "AS type" or "AS type(n)": anything else after the type is left to the database.
    if (size >= 0 && (!inside[size].group || nextSignificant(inside, size) >= 0))
        return false;
    const SqlNodes expression = trimmed(SqlNodes(inside.begin(), inside.begin() + as));
    SqlNodes toChar{SqlNode::word("TO_CHAR"), SqlNode::parens(expression)};
    if (size < 0) {
        out = toChar;
        return true;
    }
    SqlNodes substrArgs = toChar;
    substrArgs.push_back(SqlNode::op(","));
    substrArgs.push_back(SqlNode::word(" 1"));
    substrArgs.push_back(SqlNode::op(","));
    substrArgs.push_back(SqlNode::space());
    const SqlNodes length = trimmed(inside[size].children);
    substrArgs.insert(substrArgs.end(), length.begin(), length.end());
    out = {SqlNode::word("ORA_SUBSTR"), SqlNode::parens(substrArgs)};
    return true;
}

// EXECUTE IMMEDIATE 'text': the index of the literal, or -1 for any other statement.
int dynamicStatement(const SqlNodes& statement) {
    const int execute = firstSignificant(statement);
    if (execute < 0 || !statement[execute].isWord("EXECUTE"))
        return -1;
    const int immediate = nextSignificant(statement, execute);
    if (immediate < 0 || !statement[immediate].isWord("IMMEDIATE"))
        return -1;
    const int text = nextSignificant(statement, immediate);
    if (text < 0 || !statement[text].isKind(Kind::String) || nextSignificant(statement, text) >= 0)
        return -1;
    return text;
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

int lastSignificant(const SqlNodes& list) {
    return previousSignificant(list, int(list.size()));
}

// DATE 'YYYY-MM-DD' / TIMESTAMP 'YYYY-MM-DD HH:MM:SS': the stored text; anything else is refused
// as Oracle refuses it.
QString ansiDateLiteral(const QString& literal) {
    const QString text = quoteLiteralText(literal).trimmed();
    const std::optional<QDateTime> value = format::parseIso(text);
    if (!value || (text.size() != 10 && text.size() != 19))
        throw std::runtime_error("ORA-01861: literal does not match format string: " +
                                 literal.left(60).toStdString());
    return sqlText(format::isoText(*value));
}

// A bind in a password's place ("IDENTIFIED BY :pw"): Oracle takes none in such a statement, and its
// value would be shown wherever the statement's binds are.
void refuseBoundPassword(const SqlNodes& nodes) {
    int stage = 0; // 1: after IDENTIFIED, 2: after BY
    for (const SqlNode& node : nodes) {
        if (node.group) {
            refuseBoundPassword(node.children);
            stage = 0;
            continue;
        }
        if (!node.isSignificant())
            continue;
        if (stage == 2 && node.isKind(Kind::Bind))
            throw std::runtime_error("ORA-01027: bind variables not allowed for data definition operations");
        stage = node.isWord("IDENTIFIED") ? 1 : stage == 1 && node.isWord("BY") ? 2 : 0;
    }
}

// a / b -> a * 1.0 / b: Oracle divides numbers exactly, SQLite truncates integer division. '*' and
// '/' bind alike and from the left, so the factor joins exactly the left operand of the division.
void rewriteDivision(SqlNodes& list) {
    for (SqlNode& node : list) {
        if (node.group)
            rewriteDivision(node.children);
        else if (node.isOp("/"))
            node.token.text =
                QStringLiteral(" * 1.0 / "); // blanks keep "/" from meeting a "*" or "/" next to it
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

// Writes each "?k" of a translated statement as a plain "?" and returns the names of its "?"s in
// order: SQLite finds a numbered or named parameter by a scan of those before it each time it codes
// one, which is quadratic in their count; a plain "?" it does not look up.
QStringList numberedToPlainBinds(QString& statement, const QStringList& names) {
    QStringList order;
    if (!statement.contains(u'?'))
        return order;
    const std::vector<SqlToken> tokens = tokenize(statement);
    QString out;
    out.reserve(statement.size());
    for (size_t k = 0; k < tokens.size(); ++k) {
        out += tokens[k].text;
        if (!tokens[k].isOp("?") || k + 1 == tokens.size() || tokens[k + 1].kind != Kind::Number)
            continue;
        // The number's leading digits are the bind's; what follows them ("?1.5") is the input's.
        const QString& number = tokens[++k].text;
        qsizetype digits = 0;
        while (digits < number.size() && number[digits].isDigit())
            ++digits;
        const int index = QStringView(number).left(digits).toInt() - 1;
        if (index < 0 || index >= names.size())
            throw std::runtime_error("Translated bind without a name");
        order << names[index];
        out += QStringView(number).mid(digits);
    }
    statement = std::move(out);
    return order;
}

} // namespace

Translation StatementTranslator::translate(const QString& oracleSql) {
    StatementTranslator translator;
    Translation result = translator.translateText(oracleSql);
    result.parameters = translator.parameters_;
    for (QString& statement : result.statements)
        result.placeholders.append(numberedToPlainBinds(statement, result.parameters));
    return result;
}

Translation StatementTranslator::translateText(const QString& oracleSql) {
    SqlNodes nodes = buildTree(tokenize(oracleSql));
    Translation result;
    const int first = firstSignificant(nodes);
    if (first < 0)
        throw std::runtime_error("Empty SQL statement");
    refuseBoundPassword(nodes);
    if (isSetRole(nodes)) {
        // Roles do not exist on SQLite; the password must not survive translation.
        result.statements << QStringLiteral("SELECT NULL WHERE 0");
        return result;
    }
    if (nodes[first].isWord("DECLARE"))
        throw std::runtime_error("PL/SQL blocks with declarations are not supported on SQLite");
    // One text is one statement or one block: whatever follows its end would otherwise run unseen,
    // or not at all.
    int last = lastSignificant(nodes);
    if (nodes[last].isOp(";"))
        last = previousSignificant(nodes, last);
    if (nodes[first].isWord("BEGIN")) {
        if (last > first && !nodes[last].isWord("END") && previousSignificant(nodes, last) > first &&
            nodes[previousSignificant(nodes, last)].isWord("END") && nodes[last].isKind(Kind::Word))
            last = previousSignificant(nodes, last); // END followed by the block's name
        if (last <= first || !nodes[last].isWord("END"))
            throw std::runtime_error("A PL/SQL block must end with END; nothing may follow it");
        const SqlNodes body(nodes.begin() + first + 1, nodes.begin() + last);
        for (const SqlNodes& part : splitAt(body, [](const SqlNode& n) { return n.isOp(";"); })) {
            SqlNodes statement = trimmed(part);
            if (statement.empty())
                continue;
            if (statement[0].isWord("NULL") && statement.size() == 1)
                continue;
            if (statement[0].isWord("BEGIN") || statement[0].isWord("END") || statement[0].isWord("DECLARE"))
                throw std::runtime_error("Nested PL/SQL blocks are not supported on SQLite");
            if (isSetRole(statement)) {
                result.statements << QStringLiteral("SELECT NULL WHERE 0"); // its password goes nowhere
                continue;
            }
            if (const int text = dynamicStatement(statement); text >= 0) {
                // EXECUTE IMMEDIATE 'statement': the statement in the literal, translated as such,
                // its binds numbered with the block's.
                result.statements << translateText(quoteLiteralText(statement[text].token.text)).statements;
                continue;
            }
            const bool isCall = isName(statement[0]) && !statement[0].isWord("SELECT") &&
                                !statement[0].isWord("INSERT") && !statement[0].isWord("UPDATE") &&
                                !statement[0].isWord("DELETE");
            result.statements << (isCall ? translateCall(statement) : translateStatement(statement));
        }
    } else {
        // A trailing ";" is not part of an Oracle statement sent by a client; any other ends it early.
        for (int k = first; k <= last; ++k)
            if (nodes[k].isOp(";"))
                throw std::runtime_error("Only one SQL statement may be sent at a time: text follows ';'");
        const int semicolon = nextSignificant(nodes, last);
        if (semicolon >= 0)
            nodes.erase(nodes.begin() + semicolon);
        dropRowLock(nodes);
        result.statements << translateStatement(std::move(nodes));
    }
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
        ConcatenationRewriter::rewrite(arguments);
        rewriteDivision(arguments);
    }
    return QStringLiteral("SELECT ") + sqlName(parts.join(QStringLiteral("__"))) + u'(' + render(arguments) +
           u')';
}

QString StatementTranslator::translateStatement(SqlNodes nodes) {
    const int first = firstSignificant(nodes);
    const bool dml = first >= 0 && (nodes[first].isWord("INSERT") || nodes[first].isWord("UPDATE") ||
                                    nodes[first].isWord("DELETE"));
    mapNames(nodes, dml);
    DateLiteralRewriter::rewrite(nodes);
    ConcatenationRewriter::rewrite(nodes);
    rewriteDivision(nodes);
    OuterJoinRewriter::rewrite(nodes);
    RowNumberRewriter::rewrite(nodes);
    SequenceRewriter::rewrite(nodes);
    return render(nodes);
}

int StatementTranslator::parameterNumber(const QString& name) {
    if (const auto it = parameterNumbers_.constFind(name); it != parameterNumbers_.cend())
        return it.value();
    parameters_ << name;
    parameterNumbers_.insert(name, int(parameters_.size()));
    return int(parameters_.size());
}

// Builds the mapped list as it goes, so that a statement with many names is mapped in time linear
// in its length: what was written so far is `out`, what is still to come follows in `list`.
void StatementTranslator::mapNames(SqlNodes& list, bool topLevelDml) {
    SqlNodes out;
    out.reserve(list.size());
    bool inFrom = false;
    for (int i = 0; i < int(list.size()); ++i) {
        SqlNode& node = list[i];
        if (node.group) {
            mapNames(node.children, false);
            out.push_back(std::move(node));
            continue;
        }
        if (node.isKind(Kind::Bind)) {
            // Numbered here, as rewriting moves binds about; written as plain "?" at the end.
            node.token.text = u'?' + QString::number(parameterNumber(bindName(node.token.text.mid(1))));
            out.push_back(std::move(node));
            continue;
        }
        if (node.isOp("?")) // Oracle reads none; in the translation it would take a bind's value
            throw std::runtime_error("ORA-00911: invalid character: ?");
        if (node.isKind(Kind::String)) {
            if (!node.token.text.startsWith(u'\''))
                node.token.text = sqlText(quoteLiteralText(node.token.text)); // q'[...]': SQLite has none
            out.push_back(std::move(node));
            continue;
        }
        if (!node.isKind(Kind::Word) && !node.isKind(Kind::QuotedWord)) {
            out.push_back(std::move(node));
            continue;
        }
        const int previous = lastSignificant(out);
        if (!isName(node) || (previous >= 0 && out[previous].isOp("."))) {
            out.push_back(std::move(node)); // a column or member name
            continue;
        }
        const QString upper = node.isKind(Kind::Word) ? node.token.text.toUpper() : QString();
        const int next = nextSignificant(list, i);
        const bool callFollows = next >= 0 && list[next].group;

        if ((upper == "DATE" || upper == "TIMESTAMP") && next >= 0 && list[next].isKind(Kind::String)) {
            out.push_back(SqlNode{{Kind::String, ansiDateLiteral(list[next].token.text)}, false, {}});
            i = next; // DATE '2024-06-05': the stored text of that day
            continue;
        }
        if (upper == "FROM") {
            inFrom = true;
            out.push_back(std::move(node));
            continue;
        }
        if (fromEnders().contains(upper)) {
            inFrom = false;
            if (upper == "MINUS")
                node.token.text = QStringLiteral("EXCEPT");
            out.push_back(std::move(node));
            continue;
        }
        if (upper == "DELETE") {
            out.push_back(std::move(node));
            if (next < 0 || !list[next].isWord("FROM")) {
                out.push_back(SqlNode::space());
                out.push_back(SqlNode::word("FROM"));
                inFrom = true;
            }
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
                out.push_back(SqlNode::word(function + u'(' + sqlText(parts.join(u'.')) + u')'));
                i = last;
                continue;
            }
            if (!schemas().contains(parts.first())) {
                out.push_back(std::move(node)); // alias.column
                continue;
            }
            if (parts.size() > 3)
                throw std::runtime_error("Unsupported name: " + parts.join(u'.').toStdString());
            const int after = nextSignificant(list, last);
            const bool argumentsFollow = after >= 0 && list[after].group;
            const QString mapped = sqlName(parts.join(QStringLiteral("__")));
            i = last;
            if (parts.size() == 3 && !argumentsFollow &&
                tableColumns(parts[0] + QStringLiteral("__") + parts[1]).contains(parts[2])) {
                // SCHEMA.TABLE.COLUMN: a query names the table by its bare name (given it as alias
                // above), the target of a DML statement keeps its own.
                const QString table =
                    topLevelDml ? sqlName(parts[0] + QStringLiteral("__") + parts[1]) : sqlName(parts[1]);
                out.push_back(SqlNode::word(table));
                out.push_back(SqlNode::op(QStringLiteral(".")));
                out.push_back(SqlNode::word(sqlName(parts[2])));
                continue;
            }
            if (parts.size() == 3) {
                out.push_back(SqlNode::word(argumentsFollow ? mapped : mapped + "()"));
                continue;
            }
            const bool tableContext =
                previous >= 0 && ((out[previous].isOp(",") && inFrom) || out[previous].isWord("FROM") ||
                                  out[previous].isWord("JOIN") || out[previous].isWord("INTO") ||
                                  out[previous].isWord("UPDATE") || out[previous].isWord("TABLE"));
            if (!tableContext && !argumentsFollow) {
                out.push_back(SqlNode::word(mapped + "()")); // function without arguments
                continue;
            }
            out.push_back(SqlNode::word(mapped));
            const bool aliasFollows = after >= 0 && isName(list[after]) &&
                                      !clauseWords().contains(list[after].token.text.toUpper());
            if (tableContext && inFrom && !topLevelDml && !aliasFollows) {
                // Oracle lets the statement refer to the table by its bare name.
                out.push_back(SqlNode::space());
                out.push_back(SqlNode::word(sqlName(parts.last())));
            }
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
            out.push_back(SqlNode::parens(decodeAsCase(list[next].children)));
            i = next;
            continue;
        } else if (callFollows && upper == "CAST") {
            mapNames(list[next].children, false);
            SqlNodes replacement;
            if (castAsText(list[next].children, replacement)) {
                append(out, replacement);
            } else {
                out.push_back(std::move(node));
                append(out, SqlNodes(std::make_move_iterator(list.begin() + i + 1),
                                     std::make_move_iterator(list.begin() + next + 1)));
            }
            i = next;
            continue;
        }
        out.push_back(std::move(node));
    }
    list = std::move(out);
}

} // namespace dialect
