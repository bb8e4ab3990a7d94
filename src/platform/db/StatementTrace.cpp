#include "StatementTrace.h"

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

// "IDENTIFIED BY" and the password token after it (quoted or up to a blank or semicolon): the
// fallback for a text that cannot be read as SQL (an unterminated quote).
const QRegularExpression& identifiedBy() {
    static const QRegularExpression re(QStringLiteral(R"((IDENTIFIED\s+BY\s+)("[^"]*"?|[^\s;]+))"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Passwords written as "IDENTIFIED BY <password>" in a text read as plain text (a comment, or a
// statement that cannot be read as SQL, such as one with an unterminated quote).
void passwordsByPattern(const QString& text, QStringList& found) {
    auto it = identifiedBy().globalMatch(text);
    while (it.hasNext()) {
        const QString token = it.next().captured(2);
        found << token;
        if (token.startsWith(u'"'))
            found << token.mid(1).chopped(token.endsWith(u'"') && token.size() > 1 ? 1 : 0);
    }
}

// The passwords a statement carries: the token after IDENTIFIED BY, comments allowed in between,
// and any written so inside a comment.
QStringList passwordsIn(const QString& statement) {
    QStringList found;
    if (!statement.contains(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive))
        return found;
    try {
        const std::vector<dialect::SqlToken> tokens = dialect::tokenize(statement);
        int stage = 0; // 1: after IDENTIFIED, 2: after BY
        for (const dialect::SqlToken& token : tokens) {
            if (token.kind == dialect::SqlToken::Kind::Comment)
                passwordsByPattern(token.text, found);
            if (!token.isSignificant())
                continue;
            if (stage == 2) {
                QString secret = token.text;
                if (token.kind == dialect::SqlToken::Kind::QuotedWord)
                    secret =
                        secret.mid(1, secret.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
                found << secret;
                if (secret != token.text)
                    found << token.text;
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
    entry.text = maskSecretsOf(entry.text, entry.text);
    for (auto& p : entry.params) {
        p.second = maskedValue(p.first, p.second);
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
