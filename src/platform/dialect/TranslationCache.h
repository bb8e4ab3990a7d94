#pragma once
// Translations kept by statement text: the least recently used are forgotten beyond
// kMaxCachedTranslations entries or kMaxCachedTranslationBytes, and one text over a quarter of the
// bytes is not kept at all. Not locked: its owner locks it.

#include "OracleDialect.h"

#include <QHashFunctions>
#include <QString>

#include <cstdint>
#include <cstring>
#include <list>
#include <type_traits>
#include <unordered_map>

namespace dialect {

/// Bytes a cached text and its translation hold, roughly (T has `statements` and `parameters`).
template <typename T> qsizetype cachedBytes(const QString& key, const T& translation) {
    qsizetype bytes = key.size();
    for (const QString& statement : translation.statements)
        bytes += statement.size();
    for (const auto& names : translation.parameters) {
        if constexpr (std::is_same_v<std::decay_t<decltype(names)>, QString>)
            bytes += names.size();
        else
            for (const QString& name : names)
                bytes += name.size();
    }
    return bytes * qsizetype(sizeof(QChar)) + 128; // the entry's own bookkeeping
}

/// Hash of a statement text, 32 bytes a step in four independent lanes: every statement sent is looked
/// up by its whole text, and Qt's string hash takes about as long as the rest of the look-up.
struct StatementTextHash {
    size_t operator()(const QString& text) const noexcept {
        constexpr std::uint64_t k1 = 0x9E3779B97F4A7C15ull, k2 = 0xC2B2AE3D27D4EB4Full;
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.constData());
        std::size_t n = std::size_t(text.size()) * sizeof(QChar);
        const std::uint64_t seed = std::uint64_t(qGlobalQHashSeed()) ^ n;
        std::uint64_t lane[4] = {seed, seed + k1, seed ^ k2, seed - k1};
        const auto mix = [](std::uint64_t h, std::uint64_t w) {
            h = (h ^ w) * k1;
            return (h << 29) | (h >> 35);
        };
        for (; n >= 32; n -= 32, bytes += 32)
            for (int l = 0; l < 4; ++l) {
                std::uint64_t w;
                std::memcpy(&w, bytes + 8 * l, 8);
                lane[l] = mix(lane[l], w);
            }
        std::uint64_t h = lane[0] ^ (lane[1] * k2) ^ (lane[2] * k1) ^ lane[3];
        for (; n >= 8; n -= 8, bytes += 8) {
            std::uint64_t w;
            std::memcpy(&w, bytes, 8);
            h = mix(h, w);
        }
        if (n > 0) {
            std::uint64_t w = 0;
            std::memcpy(&w, bytes, n);
            h = mix(h, w);
        }
        h ^= h >> 29;
        h *= k2;
        return std::size_t(h ^ (h >> 32));
    }
};

template <typename T> class TranslationCache {
public:
    /// The translation kept for the text, when it was made in this generation (of the schema's
    /// column types); an older one is forgotten.
    const T* find(const QString& key, int generation = 0) {
        const auto found = entries_.find(key);
        if (found == entries_.end())
            return nullptr;
        if (found->second.generation != generation) {
            erase(found);
            return nullptr;
        }
        recent_.splice(recent_.begin(), recent_, found->second.recent);
        return &found->second.translation;
    }

    void insert(const QString& key, int generation, const T& translation) {
        const qsizetype bytes = cachedBytes(key, translation);
        if (bytes > kMaxCachedTranslationBytes / 4 || entries_.count(key))
            return;
        recent_.push_front(key);
        entries_.emplace(key, Entry{generation, translation, bytes, recent_.begin()});
        bytes_ += bytes;
        while (int(entries_.size()) > kMaxCachedTranslations || bytes_ > kMaxCachedTranslationBytes)
            erase(entries_.find(recent_.back()));
    }

    TranslationCacheUsage usage() const { return {int(entries_.size()), bytes_}; }

private:
    struct Entry {
        int generation;
        T translation;
        qsizetype bytes;
        std::list<QString>::iterator recent; // its place in the use order
    };

    using Entries = std::unordered_map<QString, Entry, StatementTextHash>;

    void erase(typename Entries::iterator entry) {
        bytes_ -= entry->second.bytes;
        recent_.erase(entry->second.recent);
        entries_.erase(entry);
    }

    Entries entries_;
    std::list<QString> recent_; // most recently used first
    qsizetype bytes_ = 0;
};

} // namespace dialect
