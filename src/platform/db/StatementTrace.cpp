#include "StatementTrace.h"

#include <QRegularExpression>

#include <map>

namespace db {

const QString StatementTrace::mask = QStringLiteral("********");

namespace {
std::map<int, StatementTrace::Observer>& observers() {
    static std::map<int, StatementTrace::Observer> list;
    return list;
}

// "IDENTIFIED BY" and the password token after it (quoted or up to a blank or semicolon).
const QRegularExpression& identifiedBy() {
    static const QRegularExpression re(QStringLiteral(R"((IDENTIFIED\s+BY\s+)("[^"]*"?|[^\s;]+))"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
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
    for (auto& p : entry.params)
        p.second = maskedValue(p.first, p.second);
    // Copy: an observer may remove itself while being called.
    const auto current = observers();
    for (const auto& [id, observer] : current)
        observer(entry);
}

QString StatementTrace::maskSecrets(const QString& text) {
    QString out = text;
    out.replace(identifiedBy(), QStringLiteral("\\1") + mask);
    return out;
}

QString StatementTrace::maskSecretsOf(const QString& statement, const QString& text) {
    QString out = maskSecrets(text);
    auto it = identifiedBy().globalMatch(statement);
    while (it.hasNext()) {
        QString secret = it.next().captured(2);
        if (secret.startsWith(u'"'))
            secret = secret.mid(1).chopped(secret.endsWith(u'"') && secret.size() > 1 ? 1 : 0);
        if (!secret.isEmpty())
            out.replace(secret, mask);
    }
    return out;
}

QVariant StatementTrace::maskedValue(const QString& name, const QVariant& value) {
    if (name.compare(QStringLiteral("PASSWORD"), Qt::CaseInsensitive) == 0 && !value.isNull())
        return mask;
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
