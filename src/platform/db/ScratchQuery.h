#pragma once
// A dataset used once inside one routine and freed when the routine leaves, also on failure.

#include "DatabaseAlias.h"
#include "Dataset.h"

namespace db {

class ScratchQuery : public Dataset {
public:
    explicit ScratchQuery(const QString& alias = kDataBaseAlias, const QStringList& lines = {}) {
        setDatabaseName(alias);
        if (!lines.isEmpty())
            setSql(lines);
    }
};

} // namespace db
