#pragma once
// A dictionary that enumerates in insertion order: the common base of the serializable dictionaries.
// Assigning to a present key keeps its place; Remove closes the gap and keeps the order of the rest.
// Lookups compare keys with operator< (text keys: exact, case-sensitive). Entries are values owned
// here; a reference from operator[], At or the iteration is kept only until the next change.
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"

namespace KestrelFramework::Ferro {

template <class TKey, class TValue> class OrderedDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    virtual ~OrderedDictionary() = default;

    // Adds a default value at the end when the key is absent.
    TValue& operator[](const TKey& key) {
        auto found = index_.find(key);
        if (found != index_.end()) {
            return entries_[found->second].second;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, TValue{});
        return entries_.back().second;
    }
    // The value under a present key; asking for an absent key is a caller's bug.
    const TValue& At(const TKey& key) const {
        auto found = index_.find(key);
        ENGINE_ASSERT(found != index_.end(), "OrderedDictionary::At: the key is not present");
        return entries_[found->second].second;
    }
    // Adding a key that is present is a caller's bug (use operator[] to assign).
    void Add(const TKey& key, TValue value) {
        ENGINE_ASSERT(!ContainsKey(key), "OrderedDictionary::Add: the key is already present");
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }
    bool Remove(const TKey& key) {
        auto found = index_.find(key);
        if (found == index_.end()) {
            return false;
        }
        const std::size_t removed = found->second;
        index_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(removed));
        for (auto& [entryKey, position] : index_) {
            if (position > removed) {
                --position;
            }
        }
        return true;
    }
    bool ContainsKey(const TKey& key) const { return index_.count(key) != 0; }
    // Copies the value into `value` when the key is present.
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto found = index_.find(key);
        if (found == index_.end()) {
            return false;
        }
        value = entries_[found->second].second;
        return true;
    }
    std::size_t Count() const { return entries_.size(); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    // Insertion order.
    auto begin() const { return entries_.cbegin(); }
    auto end() const { return entries_.cend(); }

private:
    std::vector<Entry> entries_;
    std::map<TKey, std::size_t> index_; // key -> position in entries_
};

} // namespace KestrelFramework::Ferro
