#pragma once
// Rows of a PostgreSQL statement: a complete result, or a server-side cursor fetched in chunks as
// the rows are asked for (the session's read transaction keeps it open).

#include "PostgresConnection.h"
#include "RowCursor.h"

#include <functional>

namespace db {

class PostgresCursor : public RowCursor {
public:
    /// Rows of a complete result.
    explicit PostgresCursor(PgResult result);
    /// Rows of the server-side cursor `name` on conn, whose first chunk is `first`; `fetchChunk` sends a
    /// FETCH of that many rows, `closed` runs once the cursor is closed (exhausted or destroyed).
    PostgresCursor(PgResult first, std::function<PgResult(int rows)> fetchChunk,
                   std::function<void()> closed);
    ~PostgresCursor() override;
    PostgresCursor(const PostgresCursor&) = delete;
    PostgresCursor& operator=(const PostgresCursor&) = delete;

    const std::vector<ColumnInfo>& columns() const override { return columns_; }
    bool fetch(int maxRows, CellStore& store) override;

    /// Field type of a result column's type oid and modifier.
    static FieldType typeOf(unsigned oid, int modifier);

private:
    void readColumns();
    void finish();

    PgResult result_;
    int next_ = 0; // next row of result_ to hand out
    std::function<PgResult(int)> fetchChunk_;
    std::function<void()> closed_;
    std::vector<ColumnInfo> columns_;
    std::vector<unsigned> oids_;
    bool lastChunk_ = true;
    bool done_ = false;
};

} // namespace db
