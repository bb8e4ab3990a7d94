/*
 * Implements the chunked cell store: appendRow adds a row of null cells, the setters fill its
 * cells, and value or data read them back, making a QVariant only on read. Each chunk holds 256
 * rows. Text and bytes are appended to the chunk's arena and addressed by offset and length; other
 * values go to the chunk's variant list by index. Date-time text is read through a per-column memo
 * of the last parsed date.
 */
#include "CellStore.h"

#include "SqliteCursor.h"

#include <QDateTime>

#include <algorithm>
#include <cstring>

namespace db {

// shrink_to_fit also returns the chunk table's memory. A negative width gives no date memos.
void CellStore::reset(int width) {
    chunks_.clear();
    chunks_.shrink_to_fit();
    width_ = width;
    rows_ = 0;
    arenaHint_ = 0;
    dateMemo_.assign(size_t(std::max(width, 0)), DateMemo{});
}

// Keeps ceil(rows / 256) chunks: truncating to 300 rows keeps 2, and truncating to 0 keeps none.
// Asking for as many rows as there are, or more, does nothing.
void CellStore::truncate(size_t rows) {
    if (rows >= rows_)
        return;
    rows_ = rows;
    chunks_.resize((rows + kRowsPerChunk - 1) >> kRowsPerChunkShift);
}

// A new chunk is needed when the row's chunk index equals the chunk count: row 256 with one chunk
// gives 256 >> 8 = 1. The appended row always lies in the last chunk.
size_t CellStore::appendRow() {
    const size_t row = rows_;
    if ((row >> kRowsPerChunkShift) == chunks_.size()) {
        auto chunk = std::make_unique<Chunk>();
        const size_t cells = kRowsPerChunk * size_t(width_);
        // Left uninitialised: each row's kinds are cleared when the row is added.
        chunk->kinds.reset(new Kind[cells]);
        chunk->payloads.reset(new std::uint64_t[cells]);
        chunk->arena.reserve(arenaHint_);
        chunks_.push_back(std::move(chunk));
    }
    Chunk& chunk = *chunks_.back();
    std::memset(chunk.kinds.get() + slotOf(row, 0), 0, size_t(width_));
    ++rows_;
    if ((rows_ & (kRowsPerChunk - 1)) == 0) // chunk full: the next one starts with room for as much text
        arenaHint_ = chunk.arena.size() + chunk.arena.size() / 8;
    return row;
}

void CellStore::setInteger(size_t row, int column, qint64 value) {
    Chunk& chunk = chunkOf(row);
    const size_t slot = slotOf(row, column);
    chunk.kinds[slot] = Kind::Integer;
    chunk.payloads[slot] = std::uint64_t(value);
}

void CellStore::setFloat(size_t row, int column, double value) {
    Chunk& chunk = chunkOf(row);
    const size_t slot = slotOf(row, column);
    chunk.kinds[slot] = Kind::Float;
    std::memcpy(&chunk.payloads[slot], &value, sizeof value);
}

// The offset goes into the high 32 bits and the length into the low 32: 5 bytes at offset 100 give
// (100 << 32) | 5.
void CellStore::setArena(size_t row, int column, Kind kind, const char* data, size_t length) {
    Chunk& chunk = chunkOf(row);
    const size_t slot = slotOf(row, column);
    const size_t offset = chunk.arena.size();
    // A chunk's arena stays far below 4 GiB: offset and length each fit 32 bits.
    chunk.arena.insert(chunk.arena.end(), data, data + length);
    chunk.kinds[slot] = kind;
    chunk.payloads[slot] = (std::uint64_t(offset) << 32) | std::uint64_t(std::uint32_t(length));
}

void CellStore::setText(size_t row, int column, const char* utf8, size_t length) {
    setArena(row, column, Kind::Text, utf8, length);
}

void CellStore::setBytes(size_t row, int column, const char* data, size_t length) {
    setArena(row, column, Kind::Bytes, data, length);
}

// Only 64-bit integers, doubles, strings and byte arrays get compact cells. A null of any type
// becomes a Null cell.
void CellStore::setValue(size_t row, int column, const QVariant& value) {
    if (value.isNull()) {
        setNull(row, column);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::LongLong:
        setInteger(row, column, value.toLongLong());
        return;
    case QMetaType::Double:
        setFloat(row, column, value.toDouble());
        return;
    case QMetaType::QString: {
        const QByteArray utf8 = value.toString().toUtf8();
        setText(row, column, utf8.constData(), size_t(utf8.size()));
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        setBytes(row, column, bytes.constData(), size_t(bytes.size()));
        return;
    }
    default: {
        // Kept as given (an int stays an int, a date-time a date-time).
        Chunk& chunk = chunkOf(row);
        const size_t slot = slotOf(row, column);
        chunk.kinds[slot] = Kind::Variant;
        chunk.payloads[slot] = chunk.variants.size();
        chunk.variants.push_back(value);
        return;
    }
    }
}

const char* CellStore::data(size_t row, int column, size_t* length) const {
    const Chunk& chunk = chunkOf(row);
    const size_t slot = slotOf(row, column);
    const Kind kind = chunk.kinds[slot];
    if (kind != Kind::Text && kind != Kind::Bytes) {
        *length = 0;
        return nullptr;
    }
    const std::uint64_t payload = chunk.payloads[slot];
    *length = size_t(std::uint32_t(payload));
    return chunk.arena.data() + (payload >> 32);
}

// The memo is reused only when the text has the same length, fits its 19 bytes and matches byte
// for byte. A longer text gets length -1 and is parsed on every read. Text that is not a date
// comes back as a string.
QVariant CellStore::dateValue(int column, const char* text, int length) const {
    DateMemo& memo = dateMemo_[size_t(column)];
    const int stored = int(sizeof memo.text);
    if (memo.length != length || length > stored || std::memcmp(memo.text, text, size_t(length)) != 0) {
        memo.value = SqliteCursor::parseStoredDate(text, length);
        memo.length = length <= stored ? length : -1;
        if (memo.length >= 0)
            std::memcpy(memo.text, text, size_t(length));
    }
    if (memo.value.isValid())
        return memo.value;
    return QString::fromUtf8(text, length);
}

// Integers round-trip through uint64_t, so negative numbers come back unchanged. Text of any field
// type but DateTime stays a string.
QVariant CellStore::value(size_t row, int column, FieldType type) const {
    const Chunk& chunk = chunkOf(row);
    const size_t slot = slotOf(row, column);
    const std::uint64_t payload = chunk.payloads[slot];
    switch (chunk.kinds[slot]) {
    case Kind::Null:
        return {};
    case Kind::Integer:
        return QVariant(qint64(payload));
    case Kind::Float: {
        double d;
        std::memcpy(&d, &payload, sizeof d);
        return QVariant(d);
    }
    case Kind::Text: {
        const char* text = chunk.arena.data() + (payload >> 32);
        const int length = int(std::uint32_t(payload));
        if (type == FieldType::DateTime)
            return dateValue(column, text, length);
        return QString::fromUtf8(text, length);
    }
    case Kind::Bytes:
        return QByteArray(chunk.arena.data() + (payload >> 32), qsizetype(std::uint32_t(payload)));
    case Kind::Variant:
        return chunk.variants[size_t(payload)];
    }
    return {};
}

} // namespace db
