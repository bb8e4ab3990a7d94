#include "Params.h"

#include "DatabaseError.h"
#include "platform/dialect/OracleDialect.h"

#include <QSet>

namespace db {

namespace {
// One comparison for parameter names, the one translated statements are written with.
bool sameName(const QString& a, const QString& b) {
    return a == b || dialect::bindName(a) == dialect::bindName(b);
}

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}
} // namespace

QStringList Params::parseNames(const QString& sql) {
    QStringList names;
    QSet<QString> seen; // names by bindName, for a statement with thousands of parameters
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') { // string literal or quoted identifier; doubled quote escapes
            ++i;
            while (i < n) {
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u':') {
            if (i + 1 < n && (sql[i + 1] == u':' || sql[i + 1] == u'=')) {
                i += 2;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            if (j > i + 1) {
                const QString name = sql.mid(i + 1, j - i - 1);
                const QString key = dialect::bindName(name);
                if (!seen.contains(key)) {
                    seen.insert(key);
                    names << name;
                }
            }
            i = j;
        } else {
            ++i;
        }
    }
    return names;
}

void Params::rebuild(const QStringList& names) {
    std::vector<std::unique_ptr<Param>> fresh;
    for (const QString& name : names) {
        std::unique_ptr<Param> p;
        for (auto& old : items_)
            if (old && sameName(old->name(), name))
                p = std::move(old);
        if (!p)
            p = std::make_unique<Param>(name);
        fresh.push_back(std::move(p));
    }
    items_ = std::move(fresh);
}

Param* Params::find(const QString& name) {
    for (auto& p : items_)
        if (sameName(p->name(), name))
            return p.get();
    return nullptr;
}

const Param* Params::find(const QString& name) const {
    return const_cast<Params*>(this)->find(name);
}

Param& Params::byName(const QString& name) {
    if (Param* p = find(name))
        return *p;
    throw DatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}

const Param& Params::byName(const QString& name) const {
    return const_cast<Params*>(this)->byName(name);
}

} // namespace db
