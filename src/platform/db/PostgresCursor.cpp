/*
 * Turns libpq text-format results into typed cells of a CellStore, from one complete result or
 * from a server-side cursor pulled chunk by chunk. Each constructor runs readColumns once, taking
 * every column's name, field type, size and scale from the first result. fetch then converts rows
 * and, when the current result runs out, asks fetchChunk_ for another until a chunk comes back
 * shorter than asked. The closed_ callback runs at most once, through finish, either when the last
 * chunk is drained or on destruction.
 */
#include "PostgresCursor.h"

#include "CellStore.h"

#include <libpq-fe.h>

#include <cstdlib>

namespace db {

namespace {

// Type oids the cursor reads (pg_type).
enum : unsigned {
    kBool = 16,
    kBytea = 17,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kOid = 26,
    kFloat4 = 700,
    kFloat8 = 701,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kTimestamp = 1114,
    kTimestampTz = 1184,
    kNumeric = 1700,
};

} // namespace

PostgresCursor::PostgresCursor(PgResult result) : result_(std::move(result)) {
    readColumns();
}

PostgresCursor::PostgresCursor(PgResult first, std::function<PgResult(int)> fetchChunk,
                               std::function<void()> closed)
    : result_(std::move(first)), fetchChunk_(std::move(fetchChunk)), closed_(std::move(closed)),
      lastChunk_(false) {
    readColumns();
}

PostgresCursor::~PostgresCursor() {
    finish();
}

// The callback is moved out and the member cleared before it is called, so the destructor's later
// finish after exhaustion does nothing.
void PostgresCursor::finish() {
    if (closed_) {
        const auto closed = std::move(closed_);
        closed_ = nullptr;
        closed();
    }
}

FieldType PostgresCursor::typeOf(unsigned oid, int modifier) {
    switch (oid) {
    case kBool:
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
        return FieldType::Integer;
    case kFloat4:
    case kFloat8:
        return FieldType::Float;
    // Plain numeric has modifier -1 and is Float; numeric(10,0) has (10 << 16) + 4, whose low 16
    // bits after subtracting 4 are 0, so Integer; numeric(10,2) leaves 2 there, so Float.
    case kNumeric:
        // numeric(p) and numeric(p,0) hold whole numbers; numeric and numeric(p,s) decimals.
        return modifier >= 4 && ((modifier - 4) & 0xffff) == 0 ? FieldType::Integer : FieldType::Float;
    case kDate:
    case kTimestamp:
    case kTimestampTz:
        return FieldType::DateTime;
    case kText:
    case kBpchar:
    case kVarchar:
        return FieldType::String;
    case kBytea:
        return FieldType::Blob;
    default:
        return FieldType::Unknown;
    }
}

void PostgresCursor::readColumns() {
    PGresult* r = result_.get();
    const int n = PQnfields(r);
    columns_.resize(size_t(n));
    oids_.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        oids_[size_t(i)] = PQftype(r, i);
        // The server folds unquoted names to lower case where Oracle folds them to upper case; a quoted
        // name ("Código") keeps its case on both, and the lookup dialogs write it back into their search.
        const QString name = QString::fromUtf8(PQfname(r, i));
        // An all-lower name such as "codigo" becomes "CODIGO"; a name with any upper-case letter
        // is kept as sent.
        columns_[size_t(i)].name = name == name.toLower() ? name.toUpper() : name;
        const int modifier = PQfmod(r, i);
        columns_[size_t(i)].type = typeOf(oids_[size_t(i)], modifier);
        // varchar(n) and char(n) carry n + 4, numeric(p,s) ((p << 16) | s) + 4.
        if (modifier >= 4 && (oids_[size_t(i)] == kVarchar || oids_[size_t(i)] == kBpchar))
            columns_[size_t(i)].size = modifier - 4;
        // numeric(12,3) carries (12 << 16 | 3) + 4, giving size 12 and scale 3; plain numeric (-1)
        // sets neither.
        if (modifier >= 4 && oids_[size_t(i)] == kNumeric) {
            columns_[size_t(i)].size = ((modifier - 4) >> 16) & 0xffff;
            columns_[size_t(i)].scale = (modifier - 4) & 0xffff;
        }
    }
}

// Appends up to maxRows rows and returns true while more may follow; a cursor built from a
// complete result starts with lastChunk_ true, so its end never calls fetchChunk_.
bool PostgresCursor::fetch(int maxRows, CellStore& store) {
    if (done_)
        return false;
    const int width = int(columns_.size());
    int handed = 0;
    while (handed < maxRows) {
        PGresult* r = result_.get();
        // r is read again on each pass, since a new chunk replaces result_.
        if (next_ >= PQntuples(r)) {
            if (lastChunk_) {
                done_ = true;
                finish();
                break;
            }
            // At least 100 rows per FETCH: with 30 rows still wanted it asks for 100, with 250 it
            // asks for 250.
            const int chunk = std::max(maxRows - handed, 100);
            result_ = fetchChunk_(chunk);
            next_ = 0;
            // A chunk shorter than asked means the server cursor is exhausted, so the next run-out
            // ends without another FETCH.
            lastChunk_ = PQntuples(result_.get()) < chunk;
            continue;
        }
        const size_t row = store.appendRow();
        for (int c = 0; c < width; ++c) {
            // A NULL cell gets no setter and keeps whatever appendRow left in it.
            if (PQgetisnull(r, next_, c))
                continue;
            const char* text = PQgetvalue(r, next_, c);
            const int length = PQgetlength(r, next_, c);
            switch (oids_[size_t(c)]) {
            case kBool:
                // Booleans arrive as the text "t" or "f".
                store.setInteger(row, c, text[0] == 't' ? 1 : 0);
                break;
            case kInt2:
            case kInt4:
            case kInt8:
            case kOid:
                store.setInteger(row, c, std::strtoll(text, nullptr, 10));
                break;
            case kFloat4:
            case kFloat8:
                store.setFloat(row, c, std::strtod(text, nullptr));
                break;
            case kNumeric:
                // A decimal column whose value has no '.', 'e' or 'E', such as "42", is still
                // stored as an integer; "3.50" is stored as a float.
                if (columns_[size_t(c)].type == FieldType::Integer || !std::strpbrk(text, ".eE"))
                    store.setInteger(row, c, std::strtoll(text, nullptr, 10));
                else
                    store.setFloat(row, c, std::strtod(text, nullptr));
                break;
            case kTimestamp:
            case kTimestampTz:
                // Keeps the first 19 characters of the ISO text, dropping fractional seconds and
                // any zone offset.
                store.setText(row, c, text, size_t(std::min(length, 19))); // whole seconds, as stored dates
                break;
            case kBytea: {
                size_t size = 0;
                // bytea arrives escaped; the unescaped bytes are in a libpq buffer that is freed
                // right after setBytes.
                unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
                store.setBytes(row, c, reinterpret_cast<const char*>(bytes), size);
                PQfreemem(bytes);
                break;
            }
            case 2278: // void: a routine called for its effect
                break;
            default:
                store.setText(row, c, text, size_t(length));
            }
        }
        ++next_;
        ++handed;
    }
    return !done_;
}

} // namespace db
