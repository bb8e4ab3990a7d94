#pragma once
// Translations kept by statement text: the least recently used are forgotten beyond
// kMaxCachedTranslations entries or kMaxCachedTranslationBytes, and one text over a quarter of the
// bytes is not kept at all. Not locked: its owner locks it.

#include "OracleDialect.h"

#include <QString>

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

    void erase(typename std::unordered_map<QString, Entry>::iterator entry) {
        bytes_ -= entry->second.bytes;
        recent_.erase(entry->second.recent);
        entries_.erase(entry);
    }

    std::unordered_map<QString, Entry> entries_;
    std::list<QString> recent_; // most recently used first
    qsizetype bytes_ = 0;
};

} // namespace dialect
