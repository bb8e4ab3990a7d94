#pragma once
// Runs one Oracle statement text on a PostgreSQL session: translated, bound by place, inside the
// session's transactions; a lazy read outside them goes through a server-side cursor.

#include "StatementRunner.h"

namespace db {

StatementRunner::Result runPostgres(Session& session, const QString& text, const Params& params,
                                    bool wantRows);

} // namespace db
