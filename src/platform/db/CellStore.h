#pragma once
// Fetched rows in compact form. A cell is a kind byte plus 8 bytes: a number, or the place of its
// text or bytes in a byte arena of its chunk (anything else goes to a side list of QVariants).
// Rows live in fixed-size chunks, so growing never moves what is stored, and a text value costs no
// allocation of its own; values become QVariants only when read.

#include "FieldType.h"

#include <QDateTime>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace db {

class CellStore {
public:
    enum class Kind : std::uint8_t { Null = 0, Integer, Float, Text, Bytes, Variant };

    CellStore() = default;
    CellStore(const CellStore&) = delete;
    CellStore& operator=(const CellStore&) = delete;

    /// Empties the store (releasing its memory) and sets the number of cells per row.
    void reset(int width);
    int width() const { return width_; }
    size_t rowCount() const { return rows_; }
    /// Keeps only the first `rows` rows (undoes a failed fetch).
    void truncate(size_t rows);

    /// Adds a row of null cells and returns its index.
    size_t appendRow();

    void setNull(size_t row, int column) { chunkOf(row).kinds[slotOf(row, column)] = Kind::Null; }
    void setInteger(size_t row, int column, qint64 value);
    void setFloat(size_t row, int column, double value);
    /// UTF-8 text.
    void setText(size_t row, int column, const char* utf8, size_t length);
    void setBytes(size_t row, int column, const char* data, size_t length);
    /// Any value, kept in its compact form when it has one.
    void setValue(size_t row, int column, const QVariant& value);

    Kind kind(size_t row, int column) const { return chunkOf(row).kinds[slotOf(row, column)]; }
    /// The cell as a field of that type gives it: text of a date-time field is read as a stored date
    /// ('YYYY-MM-DD[ HH:MM:SS]'), and stays text when it is not one.
    QVariant value(size_t row, int column, FieldType type) const;
    /// The raw text or bytes of a Text or Bytes cell (not terminated); null for other kinds.
    const char* data(size_t row, int column, size_t* length) const;

private:
    // kRowsPerChunk rows of width cells: kinds and payloads side by side (9 bytes a cell).
    struct Chunk {
        std::unique_ptr<Kind[]> kinds;
        std::unique_ptr<std::uint64_t[]> payloads; // number bits, or arena offset << 32 | length
        std::vector<char> arena;                   // text and bytes of the chunk's cells
        std::vector<QVariant> variants;            // values without a compact form
    };

    Chunk& chunkOf(size_t row) const { return *chunks_[row >> kRowsPerChunkShift]; }
    size_t slotOf(size_t row, int column) const {
        return (row & (kRowsPerChunk - 1)) * size_t(width_) + size_t(column);
    }
    void setArena(size_t row, int column, Kind kind, const char* data, size_t length);
    QVariant dateValue(int column, const char* text, int length) const;

    // The last stored date read in a column and its date-time: a list repeats dates (a day's
    // requisitions share their change date) and making a local date-time needs a zone lookup.
    struct DateMemo {
        char text[19];
        int length = -1;
        QDateTime value; // invalid: the text is not a date
    };

    // 256 rows: a chunk of a few dozen columns stays below the size the allocator maps afresh
    // (and unmaps on release) on every open.
    static constexpr int kRowsPerChunkShift = 8;
    static constexpr size_t kRowsPerChunk = size_t(1) << kRowsPerChunkShift;

    std::vector<std::unique_ptr<Chunk>> chunks_;
    int width_ = 0;
    size_t rows_ = 0;
    size_t arenaHint_ = 0;                   // arena size of the last full chunk, to size the next one
    mutable std::vector<DateMemo> dateMemo_; // per column
};

} // namespace db
