#include "ConcatenationRewriter.h"

#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace dialect {

namespace {

using Kind = SqlToken::Kind;

// Words that end an expression: clause, logical and comparison keywords. Any other word is a name.
const QSet<QString>& boundaryWords() {
    static const QSet<QString> words{
        "SELECT",    "FROM",    "WHERE",  "AND",    "OR",    "NOT",     "IS",       "IN",     "LIKE",
        "BETWEEN",   "AS",      "ON",     "JOIN",   "LEFT",  "RIGHT",   "INNER",    "OUTER",  "FULL",
        "CROSS",     "NATURAL", "USING",  "WHEN",   "THEN",  "ELSE",    "DISTINCT", "ALL",    "ANY",
        "SOME",      "ASC",     "DESC",   "BY",     "GROUP", "ORDER",   "HAVING",   "UNION",  "INTERSECT",
        "EXCEPT",    "MINUS",   "INTO",   "VALUES", "SET",   "NULLS",   "ESCAPE",   "EXISTS", "PRIOR",
        "RETURNING", "UPDATE",  "DELETE", "INSERT", "WITH",  "CONNECT", "START",    "FOR",    "LIMIT",
        "OFFSET",    "COLLATE", "GLOB",   "REGEXP", "MATCH", "BEGIN",   "DECLARE",  "END",    "CASE"};
    return words;
}

bool isAdditive(const SqlNode& node) {
    return node.isOp("+") || node.isOp("-") || node.isOp("||");
}

bool isArithmetic(const SqlNode& node) {
    return isAdditive(node) || node.isOp("*") || node.isOp("/");
}

// One piece of an expression: an operand (possibly a name chain, a call or a CASE expression), an
// operator, or blanks and comments between them.
struct Piece {
    enum class Type { Operand, Operator, Filler } type;
    SqlNodes nodes;
};

// A run of pieces that can form one expression, and the text finished before it.
struct Frame {
    SqlNodes out;
    std::vector<Piece> pieces;
    bool chainOpen = false; // the last operand ended with "." and continues
};

int lastSignificantPiece(const std::vector<Piece>& pieces) {
    for (int k = int(pieces.size()) - 1; k >= 0; --k)
        if (pieces[k].type != Piece::Type::Filler)
            return k;
    return -1;
}

// Most operands one ORA_CONCAT call takes: SQLite refuses a call with more than 127 arguments.
constexpr size_t kMaxConcatArguments = 100;

SqlNodes concatCall(std::vector<SqlNodes> operands) {
    // A longer chain concatenates its parts first: ORA_CONCAT(ORA_CONCAT(a1..a100), ...) gives the
    // same text, NULL still read as empty.
    while (operands.size() > kMaxConcatArguments) {
        std::vector<SqlNodes> parts;
        for (size_t from = 0; from < operands.size(); from += kMaxConcatArguments) {
            const size_t to = std::min(operands.size(), from + kMaxConcatArguments);
            parts.push_back(
                concatCall(std::vector<SqlNodes>(std::make_move_iterator(operands.begin() + from),
                                                 std::make_move_iterator(operands.begin() + to))));
        }
        operands = std::move(parts);
    }
    SqlNodes inner;
    for (size_t k = 0; k < operands.size(); ++k) {
        if (k > 0) {
            inner.push_back(SqlNode::op(","));
            inner.push_back(SqlNode::space());
        }
        append(inner, operands[k]);
    }
    return {SqlNode::word("ORA_CONCAT"), SqlNode::parens(std::move(inner))};
}

// Writes an expression's pieces; when it holds a binary "||", as ORA_CONCAT calls of whole terms,
// folded from the left with "+" and "-" at the same precedence.
void flush(Frame& frame) {
    std::vector<Piece>& pieces = frame.pieces;
    std::vector<SqlNodes> terms(1);
    std::vector<QString> operators; // between terms
    bool previousIsOperand = false;
    bool hasConcatenation = false;
    for (const Piece& piece : pieces) {
        if (piece.type == Piece::Type::Operator && previousIsOperand && isAdditive(piece.nodes.front())) {
            operators.push_back(piece.nodes.front().token.text);
            hasConcatenation = hasConcatenation || operators.back() == QLatin1String("||");
            terms.emplace_back();
            previousIsOperand = false;
            continue;
        }
        if (piece.type == Piece::Type::Operator && piece.nodes.front().isOp("||"))
            throw std::runtime_error("'||' without a left operand");
        if (piece.type != Piece::Type::Filler)
            previousIsOperand = piece.type == Piece::Type::Operand;
        append(terms.back(), piece.nodes);
    }
    if (!hasConcatenation) {
        for (const Piece& piece : pieces)
            append(frame.out, piece.nodes);
        pieces.clear();
        return;
    }
    if (!previousIsOperand)
        throw std::runtime_error("'||' without a right operand");
    // Blanks and comments before and after the expression stay where they were.
    const SqlNodes& firstTerm = terms.front();
    const int lead = firstSignificant(firstTerm);
    frame.out.insert(frame.out.end(), firstTerm.begin(), firstTerm.begin() + lead);
    SqlNodes value = trimmed(firstTerm);
    std::vector<SqlNodes> concatenated;
    for (size_t k = 0; k < operators.size(); ++k) {
        const SqlNodes term = trimmed(terms[k + 1]);
        if (operators[k] == QLatin1String("||")) {
            if (concatenated.empty())
                concatenated.push_back(std::move(value));
            concatenated.push_back(term);
            continue;
        }
        if (!concatenated.empty()) {
            value = concatCall(concatenated);
            concatenated.clear();
        }
        value.push_back(SqlNode::space());
        value.push_back(SqlNode::op(operators[k]));
        value.push_back(SqlNode::space());
        append(value, term);
    }
    if (!concatenated.empty())
        value = concatCall(concatenated);
    append(frame.out, value);
    const SqlNodes& lastTerm = terms.back();
    const int tail = previousSignificant(lastTerm, int(lastTerm.size()));
    frame.out.insert(frame.out.end(), lastTerm.begin() + tail + 1, lastTerm.end());
    pieces.clear();
}

void addOperand(Frame& frame, SqlNodes nodes) {
    const int last = lastSignificantPiece(frame.pieces);
    if (last >= 0 && frame.pieces[last].type == Piece::Type::Operand) {
        const bool call =
            nodes.size() == 1 && nodes.front().group && frame.pieces[last].nodes.back().isKind(Kind::Word);
        if (frame.chainOpen || call) {
            // A name chain goes on, or a function's arguments follow its name.
            for (size_t k = size_t(last) + 1; k < frame.pieces.size(); ++k)
                append(frame.pieces[last].nodes, frame.pieces[k].nodes);
            frame.pieces.resize(size_t(last) + 1);
            append(frame.pieces[last].nodes, nodes);
            frame.chainOpen = false;
            return;
        }
        flush(frame); // two operands side by side: the first expression has ended (an alias follows)
    }
    frame.chainOpen = false;
    frame.pieces.push_back({Piece::Type::Operand, std::move(nodes)});
}

void rewriteLevel(SqlNodes& list) {
    std::vector<Frame> frames(1); // frames above the first: open CASE expressions
    for (SqlNode& node : list) {
        Frame& frame = frames.back();
        if (!node.isSignificant()) {
            frame.pieces.push_back({Piece::Type::Filler, {std::move(node)}});
            continue;
        }
        if (node.group) {
            addOperand(frame, {std::move(node)});
            continue;
        }
        if (node.isOp(".") || (frame.chainOpen && node.isOp("*"))) {
            const int last = lastSignificantPiece(frame.pieces);
            if (last >= 0 && frame.pieces[last].type == Piece::Type::Operand) {
                for (size_t k = size_t(last) + 1; k < frame.pieces.size(); ++k)
                    append(frame.pieces[last].nodes, frame.pieces[k].nodes);
                frame.pieces.resize(size_t(last) + 1);
                frame.pieces[last].nodes.push_back(std::move(node));
                frame.chainOpen = !frame.pieces[last].nodes.back().isOp("*");
                continue;
            }
        }
        if (node.isWord("CASE")) {
            Frame inner;
            inner.out.push_back(std::move(node));
            frames.push_back(std::move(inner));
            continue;
        }
        if (node.isWord("END") && frames.size() > 1) {
            flush(frame);
            frame.out.push_back(std::move(node));
            SqlNodes caseExpression = std::move(frame.out);
            frames.pop_back();
            addOperand(frames.back(), std::move(caseExpression));
            continue;
        }
        const bool boundary =
            (node.isKind(Kind::Word) && boundaryWords().contains(node.token.text.toUpper())) ||
            (node.isKind(Kind::Operator) && !isArithmetic(node));
        if (boundary) {
            flush(frame);
            frame.chainOpen = false;
            frame.out.push_back(std::move(node));
            continue;
        }
        if (node.isKind(Kind::Operator)) {
            frame.chainOpen = false;
            frame.pieces.push_back({Piece::Type::Operator, {std::move(node)}});
            continue;
        }
        addOperand(frame, {std::move(node)});
    }
    // CASE expressions left open (the statement is malformed): their text goes out as written.
    while (frames.size() > 1) {
        flush(frames.back());
        SqlNodes rest = std::move(frames.back().out);
        frames.pop_back();
        flush(frames.back());
        append(frames.back().out, rest);
    }
    flush(frames.back());
    list = std::move(frames.back().out);
}

} // namespace

void ConcatenationRewriter::rewrite(SqlNodes& list) {
    for (SqlNode& node : list)
        if (node.group)
            rewrite(node.children);
    bool any = false;
    for (const SqlNode& node : list)
        any = any || node.isOp("||");
    if (any)
        rewriteLevel(list);
}

} // namespace dialect
