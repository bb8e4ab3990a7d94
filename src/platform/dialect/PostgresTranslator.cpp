#include "PostgresTranslator.h"

#include "ConcatenationRewriter.h"
#include "OuterJoinRewriter.h"
#include "TranslationCache.h"

#include <QSet>

#include <mutex>
#include <stdexcept>

namespace dialect {

namespace {

using Kind = SqlToken::Kind;

// A name as PostgreSQL text: lower case when it is a plain identifier (unquoted names fold to lower
// case there, as they fold to upper case on Oracle), otherwise quoted, so that no name can become code.
QString pgName(const QString& name) {
    bool plain = !name.isEmpty() && !name[0].isDigit();
    for (const QChar c : name)
        plain = plain && (c == u'_' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                          (c >= u'0' && c <= u'9'));
    if (plain)
        return name.toLower();
    QString inner = name;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

QString pgText(const QString& text) {
    QString inner = text;
    inner.replace(u'\'', QStringLiteral("''"));
    return u'\'' + inner + u'\'';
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

const QSet<QString>& schemas() {
    static const QSet<QString> names{"TORVA",     "TORVA_MAT", "TORVA_FIS", "TORVA_GER", "TORVA_RH",
                                     "TORVA_FRO", "TORVA_MAN", "TORVA_PCP", "TORVA_VEN"};
    return names;
}

bool isSetRole(const SqlNodes& nodes) {
    const int first = firstSignificant(nodes);
    if (first < 0 || !nodes[first].isWord("SET"))
        return false;
    const int role = nextSignificant(nodes, first);
    return role >= 0 && nodes[role].isWord("ROLE");
}

// Whether the select-list item that ends the output so far (its last node at `item`) stands alone: it
// follows SELECT, DISTINCT or a comma of a select list, and `next` (the node after it) ends it.
bool isWholeSelectItem(const SqlNodes& out, int item, const SqlNodes& list, int next) {
    if (next >= 0 && !list[next].isOp(",") && !list[next].isWord("FROM"))
        return false;
    for (int k = previousSignificant(out, item); k >= 0; k = previousSignificant(out, k)) {
        const SqlNode& node = out[k];
        if (node.isWord("SELECT"))
            return true;
        if (node.isWord("DISTINCT") || node.isWord("UNIQUE")) {
            k = previousSignificant(out, k);
            return k >= 0 && out[k].isWord("SELECT");
        }
        if (!node.isOp(",") && (k == previousSignificant(out, item)))
            return false; // something before the item belongs to it (an operator, a keyword)
        if (node.isWord("FROM") || node.isWord("BY") || node.isWord("WHERE") || node.isWord("SET") ||
            node.isWord("VALUES") || node.isWord("INTO") || node.isWord("HAVING") || node.isWord("ON") ||
            node.isWord("USING"))
            return false;
    }
    return false;
}

// Oracle's row identifier is PostgreSQL's ctid (the row's place, good until the row changes); a
// select-list item of its own keeps the name ROWID, so that the caller finds its column.
SqlNode rowIdentifier(const SqlNodes& out, int item, const SqlNodes& list, int next) {
    return SqlNode::word(isWholeSelectItem(out, item, list, next) ? QStringLiteral("ctid AS rowid")
                                                                  : QStringLiteral("ctid"));
}

// DECODE(e, s1, r1, ..., d) -> CASE WHEN (e) = (s1) THEN r1 ... ELSE d END, with "(e) IS NULL" for a NULL
// search value: NULL matches NULL, as in DECODE, and only the chosen branch is evaluated. Plain
// comparisons let PostgreSQL take a bind's type from the other side.
SqlNodes decodeAsCase(const SqlNodes& inside) {
    const std::vector<SqlNodes> args = splitAt(inside, [](const SqlNode& n) { return n.isOp(","); });
    if (args.size() < 3)
        throw std::runtime_error("DECODE needs at least three arguments");
    const SqlNodes expression = trimmed(args[0]);
    // DECODE(e, NULL, r, e) is NVL(e, r): COALESCE types a lone bind by r, where "e IS NULL" cannot.
    const SqlNodes first = trimmed(args[1]);
    if (args.size() == 4 && first.size() == 1 && first[0].isWord("NULL") &&
        render(trimmed(args[3])).trimmed() == render(expression).trimmed()) {
        SqlNodes inner = expression;
        inner.push_back(SqlNode::op(","));
        append(inner, trimmed(args[2]));
        return {SqlNode::word("COALESCE"), SqlNode::parens(std::move(inner))};
    }
    SqlNodes out{SqlNode::word("CASE")};
    const auto keyword = [&out](const char* word) {
        out.push_back(SqlNode::space());
        out.push_back(SqlNode::word(QLatin1String(word)));
        out.push_back(SqlNode::space());
    };
    size_t k = 1;
    for (; k + 1 < args.size(); k += 2) {
        keyword("WHEN");
        out.push_back(SqlNode::parens(expression));
        const SqlNodes search = trimmed(args[k]);
        if (search.size() == 1 && search[0].isWord("NULL")) {
            keyword("IS NULL");
        } else {
            keyword("=");
            out.push_back(SqlNode::parens(search));
        }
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

// ORA_CONCAT(a, b, ...) -> NULLIF(CONCAT(a, b, ...), ''): CONCAT reads NULL as empty text, as Oracle's
// "||" does, and Oracle's empty text is NULL. CONCAT takes at most 100 arguments: longer chains nest.
void rewriteConcatenation(SqlNodes& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].group) {
            rewriteConcatenation(list[i].children);
            continue;
        }
        if (!list[i].isWord("ORA_CONCAT") || i + 1 >= list.size() || !list[i + 1].group)
            continue;
        std::vector<SqlNodes> args =
            splitAt(list[i + 1].children, [](const SqlNode& n) { return n.isOp(","); });
        constexpr size_t kMaxArguments = 90;
        while (args.size() > kMaxArguments) {
            std::vector<SqlNodes> folded;
            for (size_t from = 0; from < args.size(); from += kMaxArguments) {
                SqlNodes inner;
                for (size_t a = from; a < std::min(args.size(), from + kMaxArguments); ++a) {
                    if (a > from)
                        inner.push_back(SqlNode::op(","));
                    append(inner, args[a]);
                }
                folded.push_back({SqlNode::word("CONCAT"), SqlNode::parens(std::move(inner))});
            }
            args = std::move(folded);
        }
        SqlNodes inner;
        for (size_t a = 0; a < args.size(); ++a) {
            if (a > 0)
                inner.push_back(SqlNode::op(","));
            append(inner, args[a]);
        }
        SqlNodes call{SqlNode::word("CONCAT"), SqlNode::parens(std::move(inner)), SqlNode::op(","),
                      SqlNode::word(" ''")};
        list[i] = SqlNode::word("NULLIF");
        list[i + 1] = SqlNode::parens(std::move(call));
    }
}

// a / b -> a * 1.0 / b: Oracle divides numbers exactly, PostgreSQL truncates integer division.
void rewriteDivision(SqlNodes& list) {
    for (SqlNode& node : list) {
        if (node.group)
            rewriteDivision(node.children);
        else if (node.isOp("/"))
            node.token.text = QStringLiteral(" * 1.0 / ");
    }
}

// The LEFT JOINs written for "(+)" follow the comma list of inner tables; on PostgreSQL a join binds
// tighter than a comma, so the inner tables are cross-joined to stay visible to every ON clause.
void crossJoinInnerTables(SqlNodes& list) {
    int from = -1;
    for (int i = 0; i < int(list.size()); ++i) {
        SqlNode& node = list[i];
        if (node.group) {
            crossJoinInnerTables(node.children);
            continue;
        }
        if (node.isWord("FROM")) {
            from = i;
        } else if (node.isKind(Kind::Word) && node.token.text == QLatin1String(" LEFT JOIN ") && from >= 0) {
            for (int k = from + 1; k < i; ++k)
                if (list[k].isOp(","))
                    list[k] = SqlNode::word(QStringLiteral(" CROSS JOIN "));
            from = -1;
        } else if (node.isWord("WHERE") || node.isWord("SELECT")) {
            from = -1;
        }
    }
}

// Words that end a FROM list, or cannot be a subquery's alias.
bool endsFromList(const SqlNode& node) {
    static const char* const words[] = {"WHERE", "GROUP",  "ORDER",   "HAVING", "UNION",   "INTERSECT",
                                        "MINUS", "EXCEPT", "CONNECT", "START",  "SET",     "VALUES",
                                        "ON",    "USING",  "SELECT",  "FOR",    "LEFT",    "RIGHT",
                                        "INNER", "JOIN",   "CROSS",   "FULL",   "NATURAL", "OUTER"};
    for (const char* word : words)
        if (node.isWord(word))
            return true;
    return false;
}

// PostgreSQL wants a name for every subquery in a FROM list; Oracle does not.
void aliasSubqueries(SqlNodes& list, int& counter) {
    bool inFrom = false;
    for (int i = 0; i < int(list.size()); ++i) {
        SqlNode& node = list[i];
        if (node.group) {
            aliasSubqueries(node.children, counter);
            const int previous = previousSignificant(list, i);
            const bool placed =
                previous >= 0 && (list[previous].isWord("FROM") || list[previous].isWord("JOIN") ||
                                  (inFrom && list[previous].isOp(",")));
            if (!placed || !isSubquery(node))
                continue;
            const int next = nextSignificant(list, i);
            const bool named =
                next >= 0 && (list[next].isWord("AS") || (isName(list[next]) && !endsFromList(list[next])));
            if (!named) {
                list.insert(list.begin() + i + 1,
                            SqlNode::word(QStringLiteral(" torva_subquery_%1 ").arg(++counter)));
                ++i;
            }
            continue;
        }
        if (node.isWord("FROM"))
            inFrom = true;
        else if (node.isWord("WHERE") || node.isWord("GROUP") || node.isWord("ORDER") ||
                 node.isWord("HAVING") || node.isWord("UNION") || node.isWord("SELECT") || node.isWord("SET"))
            inFrom = false;
    }
}

} // namespace

PostgresTranslation PostgresTranslator::translate(const QString& oracleSql) {
    PostgresTranslator translator;
    SqlNodes nodes = buildTree(tokenize(oracleSql));
    PostgresTranslation result;
    const auto add = [&result, &translator](const QString& statement) {
        result.statements << statement;
        result.parameters.push_back(translator.parameters_);
        translator.parameters_.clear();
    };
    const int first = firstSignificant(nodes);
    if (first < 0)
        throw std::runtime_error("Empty SQL statement");
    if (isSetRole(nodes)) {
        // The stand-in has no password-protected roles; the password must not survive translation.
        add(QStringLiteral("SELECT NULL WHERE false"));
        return result;
    }
    if (nodes[first].isWord("DECLARE"))
        throw std::runtime_error("PL/SQL blocks with declarations are not supported");
    int last = lastSignificant(nodes);
    if (nodes[last].isOp(";"))
        last = previousSignificant(nodes, last);
    if (nodes[first].isWord("BEGIN")) {
        if (last > first && !nodes[last].isWord("END") && previousSignificant(nodes, last) > first &&
            nodes[previousSignificant(nodes, last)].isWord("END") && nodes[last].isKind(Kind::Word))
            last = previousSignificant(nodes, last);
        if (last <= first || !nodes[last].isWord("END"))
            throw std::runtime_error("A PL/SQL block must end with END; nothing may follow it");
        const SqlNodes body(nodes.begin() + first + 1, nodes.begin() + last);
        for (const SqlNodes& part : splitAt(body, [](const SqlNode& n) { return n.isOp(";"); })) {
            SqlNodes statement = trimmed(part);
            if (statement.empty() || (statement[0].isWord("NULL") && statement.size() == 1))
                continue;
            if (statement[0].isWord("BEGIN") || statement[0].isWord("END") || statement[0].isWord("DECLARE"))
                throw std::runtime_error("Nested PL/SQL blocks are not supported");
            if (isSetRole(statement)) {
                // As a statement of its own: nothing of it, its password least of all, reaches the server.
                add(QStringLiteral("SELECT NULL WHERE false"));
                continue;
            }
            const bool isCall = isName(statement[0]) && !statement[0].isWord("SELECT") &&
                                !statement[0].isWord("INSERT") && !statement[0].isWord("UPDATE") &&
                                !statement[0].isWord("DELETE");
            add(isCall ? translator.translateCall(statement) : translator.translateStatement(statement));
        }
    } else {
        for (int k = first; k <= last; ++k)
            if (nodes[k].isOp(";"))
                throw std::runtime_error("Only one SQL statement may be sent at a time: text follows ';'");
        const int semicolon = nextSignificant(nodes, last);
        if (semicolon >= 0)
            nodes.erase(nodes.begin() + semicolon);
        add(translator.translateStatement(std::move(nodes)));
    }
    return result;
}

QString PostgresTranslator::translateCall(const SqlNodes& call) {
    // X.Y.Z(args) -> SELECT x.y__z(args); a call without arguments gets "()".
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
        mapNames(arguments);
        ConcatenationRewriter::rewrite(arguments);
        rewriteConcatenation(arguments);
        rewriteDivision(arguments);
    }
    QString routine = pgName(parts.first());
    if (parts.size() > 1)
        routine += u'.' + pgName(parts.mid(1).join(QStringLiteral("__")));
    return QStringLiteral("SELECT ") + routine + u'(' + render(arguments) + u')';
}

QString PostgresTranslator::translateStatement(SqlNodes nodes) {
    mapNames(nodes);
    ConcatenationRewriter::rewrite(nodes);
    rewriteConcatenation(nodes);
    rewriteDivision(nodes);
    OuterJoinRewriter::rewrite(nodes);
    crossJoinInnerTables(nodes);
    int subqueries = 0;
    aliasSubqueries(nodes, subqueries);
    return render(nodes);
}

QString PostgresTranslator::parameterPlace(const QString& name) {
    qsizetype index = parameters_.indexOf(name);
    if (index < 0) {
        parameters_ << name;
        index = parameters_.size() - 1;
    }
    return QStringLiteral("$%1").arg(index + 1);
}

void PostgresTranslator::mapNames(SqlNodes& list) {
    SqlNodes out;
    out.reserve(list.size());
    for (int i = 0; i < int(list.size()); ++i) {
        SqlNode& node = list[i];
        if (node.group) {
            mapNames(node.children);
            out.push_back(std::move(node));
            continue;
        }
        if (node.isKind(Kind::Bind)) {
            // "$n" glued to a word before it would read as part of that word.
            node.token.text = u' ' + parameterPlace(bindName(node.token.text.mid(1))) + u' ';
            out.push_back(std::move(node));
            continue;
        }
        if (node.isKind(Kind::String)) {
            if (node.token.text == QLatin1String("''"))
                node.token.text = QStringLiteral(" NULL ");
            out.push_back(std::move(node));
            continue;
        }
        if (node.isKind(Kind::QuotedWord)) {
            // Oracle keeps unquoted names in upper case, PostgreSQL in lower case: "NOME" is NOME there.
            const QString inner = bareName(node);
            if (inner == inner.toUpper() && inner != inner.toLower())
                node.token.text = u'"' + inner.toLower().replace(u'"', QStringLiteral("\"\"")) + u'"';
        }
        if (!isName(node)) {
            out.push_back(std::move(node));
            continue;
        }
        const int previous = lastSignificant(out);
        const QString upper = node.isKind(Kind::Word) ? node.token.text.toUpper() : QString();
        const int next = nextSignificant(list, i);
        if (upper == QLatin1String("ROWID") && (next < 0 || !list[next].group)) {
            // T.ROWID: the item starts at T.
            const int start = previous >= 0 && out[previous].isOp(".") ? previousSignificant(out, previous)
                                                                       : int(out.size());
            out.push_back(rowIdentifier(out, start, list, next));
            continue;
        }
        if (previous >= 0 && out[previous].isOp(".")) {
            out.push_back(std::move(node)); // a column or member name
            continue;
        }
        const bool callFollows = next >= 0 && list[next].group;

        if (upper == QLatin1String("MINUS")) {
            node.token.text = QStringLiteral("EXCEPT");
            out.push_back(std::move(node));
            continue;
        }
        if (upper == QLatin1String("DELETE")) {
            out.push_back(std::move(node));
            if (next < 0 || !list[next].isWord("FROM")) {
                out.push_back(SqlNode::space());
                out.push_back(SqlNode::word("FROM"));
            }
            continue;
        }

        const int last = chainEnd(list, i);
        if (last != i) {
            QStringList parts;
            for (int k = i; k <= last; ++k)
                if (isName(list[k]))
                    parts << bareName(list[k]);
            const QString member = parts.last();
            if (member == QLatin1String("NEXTVAL") || member == QLatin1String("CURRVAL")) {
                parts.removeLast();
                out.push_back(
                    SqlNode::word(member.toLower() + u'(' + pgText(parts.join(u'.').toLower()) + u')'));
                i = last;
                continue;
            }
            if (!schemas().contains(parts.first()) || parts.size() != 3) {
                out.push_back(std::move(node)); // alias.column, schema.object
                continue;
            }
            // A package routine: schema.package__routine, with "()" when called without arguments.
            const int after = nextSignificant(list, last);
            const bool argumentsFollow = after >= 0 && list[after].group;
            const QString mapped =
                pgName(parts[0]) + u'.' + pgName(parts[1] + QStringLiteral("__") + parts[2]);
            out.push_back(SqlNode::word(argumentsFollow ? mapped : mapped + QStringLiteral("()")));
            i = last;
            continue;
        }

        if (upper == QLatin1String("DUAL") && !callFollows) {
            node.token.text = QStringLiteral("public.dual"); // orafce's DUAL is a view: ours takes UPDATE too
        } else if (upper == QLatin1String("SYSDATE") && !callFollows) {
            node.token.text = QStringLiteral("public.ora_sysdate()");
        } else if (upper == QLatin1String("USER") && !callFollows) {
            node.token.text = QStringLiteral("public.ora_user()");
        } else if (callFollows && upper == QLatin1String("NVL")) {
            // COALESCE reads untyped literals and binds by the other argument, as NVL does.
            node.token.text = QStringLiteral("COALESCE");
        } else if (callFollows && upper == QLatin1String("DECODE")) {
            mapNames(list[next].children);
            out.push_back(SqlNode::parens(decodeAsCase(list[next].children)));
            i = next;
            continue;
        }
        out.push_back(std::move(node));
    }
    list = std::move(out);
}

} // namespace dialect

namespace dialect {

PostgresTranslation translateForPostgres(const QString& oracleSql) {
    struct Cache {
        std::mutex mutex;
        TranslationCache<PostgresTranslation> translations;
    };
    static Cache cache;
    {
        std::lock_guard lock(cache.mutex);
        if (const PostgresTranslation* found = cache.translations.find(oracleSql))
            return *found;
    }
    PostgresTranslation translation = PostgresTranslator::translate(oracleSql);
    if (!holdsPassword(oracleSql)) {
        std::lock_guard lock(cache.mutex);
        cache.translations.insert(oracleSql, 0, translation);
    }
    return translation;
}

} // namespace dialect
