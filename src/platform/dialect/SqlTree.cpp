/*
 * Builds a tree from the token list, in which each parenthesised span becomes one group node
 * holding its children. It also renders such trees back into text and provides the small scanning
 * helpers the rewriters share. buildTree keeps one open list per unclosed parenthesis and counts
 * CASE...END pairs toward the nesting limit. Rendering adds a blank only where two neighbouring
 * texts would merge into one token. The index helpers return -1 when no significant node lies in
 * the requested direction.
 */
#include "SqlTree.h"

#include <stdexcept>
#include <string>

namespace dialect {

// True only for a group whose sole significant content is a single "+", the (+) marker. Blanks and
// comments inside are ignored, and neither () nor (+ +) counts.
bool SqlNode::isOuterJoinMarker() const {
    if (!group)
        return false;
    int plus = 0;
    for (const SqlNode& child : children) {
        if (!child.isSignificant())
            continue;
        if (!child.isOp("+"))
            return false;
        ++plus;
    }
    return plus == 1;
}

SqlNodes buildTree(const std::vector<SqlToken>& tokens) {
    // stack.front() is the top level. openers keeps each "(" token so that the finished group node
    // carries it.
    std::vector<SqlNodes> stack(1);
    std::vector<SqlToken> openers;
    // CASE expressions open at each parenthesis level; they nest as deeply as parentheses do.
    std::vector<int> openCases(1, 0);
    // depth counts open parentheses and open CASEs together against kMaxNestingDepth.
    int depth = 0;
    auto deeper = [&depth] {
        if (++depth > kMaxNestingDepth)
            throw std::runtime_error("SQL statement nested too deeply (more than " +
                                     std::to_string(kMaxNestingDepth) +
                                     " levels of parentheses and CASE expressions)");
    };
    for (const SqlToken& token : tokens) {
        if (token.isOp("(")) {
            deeper();
            openers.push_back(token);
            stack.emplace_back();
            openCases.push_back(0);
        } else if (token.isOp(")")) {
            if (openers.empty())
                throw std::runtime_error("Unbalanced parentheses in SQL statement: unexpected ')'");
            SqlNode node{openers.back(), true, std::move(stack.back())};
            // Closing a parenthesis also releases any CASE opened inside it and not closed there,
            // so that CASE is not counted beyond its group.
            depth -= 1 + openCases.back();
            openers.pop_back();
            stack.pop_back();
            openCases.pop_back();
            stack.back().push_back(std::move(node));
        } else {
            if (token.isWord("CASE")) {
                deeper();
                ++openCases.back();
            } else if (token.isWord("END") && openCases.back() > 0) {
                --depth;
                --openCases.back();
            }
            // Every other token, blanks and comments included, becomes a leaf. Parentheses are
            // never leaves; they exist only as the group.
            stack.back().push_back({token, false, {}});
        }
    }
    if (!openers.empty())
        throw std::runtime_error("Unbalanced parentheses in SQL statement: missing ')'");
    return std::move(stack.front());
}

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Two characters that would read as one token when written side by side: the parts of two words,
// two quotes, the start of a comment.
bool wouldJoin(QChar before, QChar after) {
    if (isWordChar(before) && isWordChar(after))
        return true;
    // This keeps 'a' followed by 'b' from becoming 'a''b', and keeps two minus signs from starting
    // a comment.
    return (before == after && (before == u'\'' || before == u'"' || before == u'-')) ||
           (before == u'/' && after == u'*');
}

// Appends a token's text; a blank keeps it apart from the text before when they would join, so a
// rewritten piece never glues to its neighbour ("SELECT'a'||'b'" -> "SELECT ORA_CONCAT(...)").
void appendToken(QString& out, const QString& text) {
    if (!out.isEmpty() && !text.isEmpty() && wouldJoin(out.back(), text.front()))
        out += u' ';
    out += text;
}

} // namespace

void renderTo(const SqlNodes& nodes, QString& out) {
    for (const SqlNode& node : nodes) {
        // A group writes its parentheses from the group flag, not from the stored opener token.
        if (node.group) {
            out += u'(';
            renderTo(node.children, out);
            out += u')';
        } else {
            appendToken(out, node.token.text);
        }
    }
}

QString render(const SqlNodes& nodes) {
    QString out;
    renderTo(nodes, out);
    return out;
}

bool isName(const SqlNode& node) {
    return node.isKind(SqlToken::Kind::Word) || node.isKind(SqlToken::Kind::QuotedWord);
}

// A quoted name keeps its case, loses its quotes and has doubled quotes made single. An unquoted
// name is upper-cased, so "Emp" gives Emp and emp gives EMP.
QString bareName(const SqlNode& node) {
    QString text = node.token.text;
    if (node.isKind(SqlToken::Kind::QuotedWord))
        return text.mid(1, text.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    return text.toUpper();
}

// Looks through nested groups at the first significant child, so ((SELECT ...)) counts as a
// subquery too.
bool isSubquery(const SqlNode& node) {
    if (!node.group)
        return false;
    const int first = firstSignificant(node.children);
    return first >= 0 && (node.children[first].isWord("SELECT") || node.children[first].isWord("WITH") ||
                          isSubquery(node.children[first]));
}

// Returns the index of the alias within one select item, or -1. The last significant node must be
// a name other than END or AS. If AS precedes it, the alias starts at AS; otherwise it starts at
// the name, provided the node before ends an operand. So "a + b total" gives total's index, "x AS
// y" gives AS's index, and "DISTINCT x" or a lone x gives -1.
int aliasStart(const SqlNodes& item) {
    const int last = previousSignificant(item, int(item.size()));
    const int before = last >= 0 ? previousSignificant(item, last) : -1;
    if (before < 0 || !isName(item[last]) || item[last].isWord("END") || item[last].isWord("AS"))
        return -1;
    const SqlNode& previous = item[before];
    if (previous.isWord("AS"))
        return before;
    const bool operandEnds = previous.group || previous.isKind(SqlToken::Kind::String) ||
                             previous.isKind(SqlToken::Kind::Number) ||
                             previous.isKind(SqlToken::Kind::Bind) ||
                             previous.isKind(SqlToken::Kind::QuotedWord) ||
                             (previous.isKind(SqlToken::Kind::Word) && !previous.isWord("DISTINCT") &&
                              !previous.isWord("ALL") && !previous.isWord("SELECT"));
    return operandEnds ? last : -1;
}

// Searches strictly after i; i = -1 starts at the front, which is how firstSignificant uses it.
int nextSignificant(const SqlNodes& nodes, int i) {
    for (int j = i + 1; j < int(nodes.size()); ++j)
        if (nodes[j].isSignificant())
            return j;
    return -1;
}

// Searches strictly before i; passing the list size finds the last significant node.
int previousSignificant(const SqlNodes& nodes, int i) {
    for (int j = i - 1; j >= 0; --j)
        if (nodes[j].isSignificant())
            return j;
    return -1;
}

int firstSignificant(const SqlNodes& nodes) {
    return nextSignificant(nodes, -1);
}

// Separators are dropped. n separators give n + 1 parts, and a separator at either end gives an
// empty part.
std::vector<SqlNodes> splitAt(SqlNodes&& nodes, const std::function<bool(const SqlNode&)>& isSeparator) {
    std::vector<SqlNodes> parts(1);
    for (SqlNode& node : nodes) {
        if (isSeparator(node))
            parts.emplace_back();
        else
            parts.back().push_back(std::move(node));
    }
    return parts;
}

std::vector<SqlNodes> splitAt(const SqlNodes& nodes, const std::function<bool(const SqlNode&)>& isSeparator) {
    return splitAt(SqlNodes(nodes), isSeparator);
}

void append(SqlNodes& out, const SqlNodes& nodes) {
    out.insert(out.end(), nodes.begin(), nodes.end());
}

// Drops blanks and comments at both ends, and an all-blank list gives an empty one. The tail is
// erased first so that erasing the head does not shift the index found for it.
SqlNodes trimmed(SqlNodes&& nodes) {
    const int first = firstSignificant(nodes);
    if (first < 0)
        return {};
    nodes.erase(nodes.begin() + previousSignificant(nodes, int(nodes.size())) + 1, nodes.end());
    nodes.erase(nodes.begin(), nodes.begin() + first);
    return std::move(nodes);
}

SqlNodes trimmed(const SqlNodes& nodes) {
    return trimmed(SqlNodes(nodes));
}

} // namespace dialect
