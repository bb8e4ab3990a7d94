#include "SqlTree.h"

#include <stdexcept>
#include <string>

namespace dialect {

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
    std::vector<SqlNodes> stack(1);
    std::vector<SqlToken> openers;
    // CASE expressions open at each parenthesis level; they nest as deeply as parentheses do.
    std::vector<int> openCases(1, 0);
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
            stack.back().push_back({token, false, {}});
        }
    }
    if (!openers.empty())
        throw std::runtime_error("Unbalanced parentheses in SQL statement: missing ')'");
    return std::move(stack.front());
}

void renderTo(const SqlNodes& nodes, QString& out) {
    for (const SqlNode& node : nodes) {
        if (node.group) {
            out += u'(';
            renderTo(node.children, out);
            out += u')';
        } else {
            out += node.token.text;
        }
    }
}

QString render(const SqlNodes& nodes) {
    QString out;
    renderTo(nodes, out);
    return out;
}

int nextSignificant(const SqlNodes& nodes, int i) {
    for (int j = i + 1; j < int(nodes.size()); ++j)
        if (nodes[j].isSignificant())
            return j;
    return -1;
}

int previousSignificant(const SqlNodes& nodes, int i) {
    for (int j = i - 1; j >= 0; --j)
        if (nodes[j].isSignificant())
            return j;
    return -1;
}

int firstSignificant(const SqlNodes& nodes) {
    return nextSignificant(nodes, -1);
}

std::vector<SqlNodes> splitAt(const SqlNodes& nodes, const std::function<bool(const SqlNode&)>& isSeparator) {
    std::vector<SqlNodes> parts(1);
    for (const SqlNode& node : nodes) {
        if (isSeparator(node))
            parts.emplace_back();
        else
            parts.back().push_back(node);
    }
    return parts;
}

void append(SqlNodes& out, const SqlNodes& nodes) {
    out.insert(out.end(), nodes.begin(), nodes.end());
}

SqlNodes trimmed(const SqlNodes& nodes) {
    int first = firstSignificant(nodes);
    if (first < 0)
        return {};
    int last = previousSignificant(nodes, int(nodes.size()));
    return SqlNodes(nodes.begin() + first, nodes.begin() + last + 1);
}

} // namespace dialect
