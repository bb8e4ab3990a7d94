/*
 * Params owns a statement's Param objects in order of first use, with a hash from each name's
 * dialect::bindName key to its position. parseNames scans statement text for :name markers,
 * skipping quoted text and comments; rebuild turns those names into the list, moving over each
 * existing Param whose key recurs so its value and type survive a change of statement text. find
 * and byName look names up through the same key.
 */
#include "Params.h"

#include "DatabaseError.h"
#include "platform/dialect/OracleDialect.h"

#include <QSet>

#include <unordered_map>

namespace db {

namespace {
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
                // A doubled quote is an escape skipped as a pair; a single one closes the literal
                // and the ++i below steps past it. An unterminated literal runs to the end of the
                // text.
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
            // A line comment runs up to its newline, which the next pass then steps over.
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            // An unclosed block comment takes the rest of the statement.
            i = end < 0 ? n : end + 2;
        } else if (c == u':') {
            if (i + 1 < n && (sql[i + 1] == u':' || sql[i + 1] == u'=')) {
                i += 2;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            // A colon followed by no name character, as in "a : b", yields no parameter.
            if (j > i + 1) {
                const QString name = sql.mid(i + 1, j - i - 1);
                const QString key = dialect::bindName(name);
                // Names spelled differently but sharing a key are one parameter, listed with the
                // spelling seen first.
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
    std::unordered_map<QString, std::unique_ptr<Param>> old;
    for (auto& p : items_)
        if (p)
            old.emplace(dialect::bindName(p->name()), std::move(p));
    std::vector<std::unique_ptr<Param>> fresh;
    QHash<QString, int> index;
    for (const QString& name : names) {
        const QString key = dialect::bindName(name);
        // A name repeated in the list, by key, gets no second entry.
        if (index.contains(key))
            continue;
        std::unique_ptr<Param> p;
        if (const auto kept = old.find(key); kept != old.end())
            p = std::move(kept->second);
        if (!p)
            p = std::make_unique<Param>(name);
        index.insert(key, int(fresh.size()));
        fresh.push_back(std::move(p));
    }
    items_ = std::move(fresh);
    index_ = std::move(index);
}

// One comparison for parameter names, the one translated statements are written with.
Param* Params::find(const QString& name) {
    const int at = index_.value(dialect::bindName(name), -1);
    return at < 0 ? nullptr : items_[size_t(at)].get();
}

const Param* Params::find(const QString& name) const {
    // The const overloads reuse the non-const lookups, which change nothing.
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
