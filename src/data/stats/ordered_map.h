#pragma once

#include <list>
#include <stdexcept>
#include <utility>

namespace Morvale::Halcyn::Data {

/// A small map that keeps its entries in the order they were added, as the save file does, and never moves them.
template <class Key, class Mapped>
class OrderedMap {
public:
    const Mapped* Find(const Key& key) const {
        for (const auto& entry : entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Throws `std::out_of_range` for an absent key.
    const Mapped& At(const Key& key) const {
        if (const Mapped* mapped = Find(key))
            return *mapped;
        throw std::out_of_range("The given key was not present in the map");
    }
    Mapped& At(const Key& key) { return const_cast<Mapped&>(std::as_const(*this).At(key)); }

    /// Adds a default value for an absent key.
    Mapped& operator[](const Key& key) {
        Mapped* mapped = Find(key);
        return mapped ? *mapped : entries.emplace_back(key, Mapped()).second;
    }

    int Count() const { return static_cast<int>(entries.size()); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::list<std::pair<Key, Mapped>> entries;
};

} // namespace Morvale::Halcyn::Data
