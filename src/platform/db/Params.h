#pragma once
// The parameters of a statement, found by name without regard to case (in constant time).

#include "Param.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

namespace db {

class Params {
public:
    /// Names of the parameters written in a statement (":name"; not inside strings, quoted names or
    /// comments; "::" and ":=" are not parameters), each once, in order of first use.
    static QStringList parseNames(const QString& sql);

    /// Rebuilds the list for a new statement text, keeping values of names that stay.
    void rebuild(const QStringList& names);

    int count() const { return int(items_.size()); }
    Param& at(int i) { return *items_[size_t(i)]; }
    const Param& at(int i) const { return *items_[size_t(i)]; }
    /// Throws DatabaseError "Parameter 'X' not found".
    Param& byName(const QString& name);
    const Param& byName(const QString& name) const;
    Param* find(const QString& name);
    const Param* find(const QString& name) const;

private:
    std::vector<std::unique_ptr<Param>> items_;
    QHash<QString, int> index_; // items_ by dialect::bindName of their names: a statement may hold thousands
};

} // namespace db
