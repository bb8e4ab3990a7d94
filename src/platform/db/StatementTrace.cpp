#include "StatementTrace.h"

#include "platform/dialect/OracleDialect.h"
#include "platform/dialect/SqlToken.h"

#include <QRegularExpression>

#include <algorithm>
#include <mutex>

#include <map>

namespace db {

namespace {

std::map<int, StatementTrace::Observer>& observers() {
    static std::map<int, StatementTrace::Observer> list;
    return list;
}

struct Secrets {
    std::mutex mutex;
    QStringList values;
};

Secrets& secrets() {
    static Secrets known;
    return known;
}

// "IDENTIFIED BY" and the password after it, read as plain text: the fallback for a text that
// cannot be split into tokens (an unterminated quote or comment, a NUL) and the reading of the
// text inside literals and comments. Any blanks (a non-breaking space too) and comments, closed or
// not, may stand between the words; the password runs to the next blank or ";".
const QRegularExpression& identifiedBy() {
    static const QRegularExpression re(
        QStringLiteral(
            R"(IDENTIFIED(?:\s|/\*(?:(?!\*/).)*(?:\*/|$)|--[^\n]*(?:\n|$))+BY)"
            R"((?:\s|/\*(?:(?!\*/).)*\*/|--[^\n]*\n)*("[^"]*"?|/\*(?:(?!\*/).)*$|--[^\n]*$|[^\s;]+))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption |
            QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// A comment that ends with IDENTIFIED BY: what follows it is a password too.
const QRegularExpression& endsWithIdentifiedBy() {
    static const QRegularExpression re(QStringLiteral(R"(IDENTIFIED(?:\s|/\*)+BY[\s/*-]*$)"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

void passwordsByPattern(const QString& text, QStringList& found) {
    auto it = identifiedBy().globalMatch(text);
    while (it.hasNext()) {
        const QString token = it.next().captured(1);
        found << token;
        if (token.startsWith(u'"'))
            found << token.mid(1).chopped(token.endsWith(u'"') && token.size() > 1 ? 1 : 0);
    }
}

// The passwords inside a literal (EXECUTE IMMEDIATE 'SET ROLE r IDENTIFIED BY x', q'[...]'), as
// they read and as the statement writes them (quotes doubled).
void passwordsInLiteral(const QString& literal, QStringList& found) {
    QStringList inside;
    passwordsByPattern(dialect::quoteLiteralText(literal), inside);
    for (const QString& secret : inside) {
        found << secret;
        if (secret.contains(u'\''))
            found << QString(secret).replace(QLatin1String("'"), QLatin1String("''"));
    }
}

// The passwords a statement carries: the whole token after IDENTIFIED BY (every piece written
// without a blank between), comments allowed in between, and any written so inside a comment or a
// literal.
QStringList passwordsIn(const QString& statement) {
    QStringList found;
    if (!statement.contains(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive))
        return found;
    using Kind = dialect::SqlToken::Kind;
    try {
        const std::vector<dialect::SqlToken> tokens = dialect::tokenize(statement);
        int stage = 0; // 1: after IDENTIFIED, 2: after BY
        for (size_t k = 0; k < tokens.size(); ++k) {
            const dialect::SqlToken& token = tokens[k];
            if (token.kind == Kind::Comment) {
                passwordsByPattern(token.text, found);
                if (endsWithIdentifiedBy().match(token.text).hasMatch())
                    stage = 2; // "/* IDENTIFIED BY */ secret": the next token is read as a password
            }
            if (token.kind == Kind::String)
                passwordsInLiteral(token.text, found);
            if (!token.isSignificant())
                continue;
            if (stage == 2) {
                QString whole = token.text;
                while (k + 1 < tokens.size() && tokens[k + 1].isSignificant() && !tokens[k + 1].isOp(";"))
                    whole += tokens[++k].text;
                if (token.kind == Kind::QuotedWord && whole == token.text)
                    found
                        << whole.mid(1, whole.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
                found << whole;
                stage = 0;
            } else if (token.isWord("IDENTIFIED")) {
                stage = 1;
            } else {
                stage = stage == 1 && token.isWord("BY") ? 2 : 0;
            }
        }
    } catch (const std::exception&) {
        passwordsByPattern(statement, found);
    }
    return found;
}

// Names of the binds written in a password's place ("IDENTIFIED BY :pw"), upper case.
QStringList passwordBinds(const QString& statement) {
    QStringList names;
    for (const QString& password : passwordsIn(statement))
        if (password.startsWith(u':'))
            names << dialect::bindName(password.mid(1));
    return names;
}

QString maskAll(QString text, const QStringList& values) {
    for (const QString& secret : values)
        if (!secret.isEmpty())
            text.replace(secret, StatementTrace::mask, Qt::CaseInsensitive);
    return text;
}

} // namespace

int StatementTrace::addObserver(Observer observer) {
    static int nextId = 0;
    observers().emplace(++nextId, std::move(observer));
    return nextId;
}

void StatementTrace::removeObserver(int id) {
    observers().erase(id);
}

void StatementTrace::publish(TraceEntry entry) {
    if (observers().empty())
        return;
    const QStringList boundPasswords = passwordBinds(entry.text);
    entry.text = maskSecretsOf(entry.text, entry.text);
    for (auto& p : entry.params) {
        p.second = maskedValue(p.first, p.second);
        if (!p.second.isNull() && boundPasswords.contains(dialect::bindName(p.first)))
            p.second = QString(mask);
        if (p.second.typeId() == QMetaType::QString)
            p.second = maskSecrets(p.second.toString());
    }
    // Copy: an observer may remove itself while being called.
    const auto current = observers();
    for (const auto& [id, observer] : current)
        observer(entry);
}

void StatementTrace::addSecret(const QString& secret) {
    if (secret.isEmpty())
        return;
    Secrets& known = secrets();
    std::lock_guard<std::mutex> lock(known.mutex);
    if (!known.values.contains(secret, Qt::CaseInsensitive))
        known.values << secret;
}

QString StatementTrace::maskSecrets(const QString& text) {
    return maskSecretsOf(text, text);
}

QString StatementTrace::maskSecretsOf(const QString& statement, const QString& text) {
    QStringList values = passwordsIn(statement);
    {
        Secrets& known = secrets();
        std::lock_guard<std::mutex> lock(known.mutex);
        values << known.values;
    }
    // Longer secrets first, so that a secret inside another does not leave the rest of it behind.
    std::sort(values.begin(), values.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return maskAll(text, values);
}

QVariant StatementTrace::maskedValue(const QString& name, const QVariant& value) {
    if (name.compare(QStringLiteral("PASSWORD"), Qt::CaseInsensitive) == 0 && !value.isNull())
        return QString(mask);
    return value;
}

StatementTrace::Recorder::Recorder()
    : id_(addObserver([this](const TraceEntry& e) { entries_.push_back(e); })) {}

StatementTrace::Recorder::~Recorder() {
    removeObserver(id_);
}

QStringList StatementTrace::Recorder::statements() const {
    QStringList out;
    for (const auto& e : entries_)
        if (e.kind == TraceEntry::Kind::Statement)
            out << e.text;
    return out;
}

} // namespace db
