#pragma once
// List operations shared by the game: random picks, moves, shuffles, add-if-absent and chunking.
// Random draws come from the engine's shared generator.
#include <algorithm>
#include <cassert>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/random.h"

namespace tank::game::ArrayExtensions {

/// An element at a random index; the list must not be empty.
template <class T>
const T& GetRandomElement(std::span<const T> items) {
    assert(!items.empty() && "no element to pick");
    return items[static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(items.size())))];
}
template <class T>
const T& GetRandomElement(const std::vector<T>& items) {
    return GetRandomElement(std::span<const T>(items));
}

/// Removes the element at `index` and returns it; later elements move down by one.
template <class T>
T PopElementAtIndex(std::vector<T>& items, size_t index) {
    T element = std::move(items.at(index));
    items.erase(items.begin() + static_cast<long>(index));
    return element;
}

/// Removes an element at a random index and returns it; the list must not be empty.
template <class T>
T PopRandomElement(std::vector<T>& items) {
    assert(!items.empty() && "no element to pop");
    return PopElementAtIndex(items, static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(items.size()))));
}

/// Removes the element at `oldIndex` and inserts it at `newIndex` of the shortened list.
template <class T>
T MoveElement(std::vector<T>& items, size_t oldIndex, size_t newIndex) {
    T element = PopElementAtIndex(items, oldIndex);
    items.insert(items.begin() + static_cast<long>(newIndex), element);
    return element;
}

/// In place: while n > 1, draw k in [0, n), decrease n, swap k and n.
template <class T>
void Shuffle(std::vector<T>& items) {
    int n = static_cast<int>(items.size());
    while (n > 1) {
        const int k = Random::Shared().Range(0, n);
        --n;
        std::swap(items[static_cast<size_t>(k)], items[static_cast<size_t>(n)]);
    }
}

template <class T>
void AddIfNotExist(std::vector<T>& items, const T& element) {
    if (std::find(items.begin(), items.end(), element) == items.end()) items.push_back(element);
}
template <class T>
void AddIfNotExist(std::vector<T>& items, std::span<const T> elements) {
    for (const T& element : elements) AddIfNotExist(items, element);
}

/// Groups elements by key: 0 for size 0 (one chunk), -i for size -1 (one per element), else i / size.
/// Chunks come in the order their keys first occur and keep list order.
template <class T>
std::vector<std::vector<T>> ChunkBy(const std::vector<T>& items, int chunkSize) {
    std::vector<std::vector<T>> chunks;
    std::map<long, size_t> chunkOfKey;
    for (size_t i = 0; i < items.size(); ++i) {
        const long index = static_cast<long>(i);
        const long key = chunkSize == 0 ? 0 : chunkSize == -1 ? -index : index / chunkSize;
        auto [found, added] = chunkOfKey.emplace(key, chunks.size());
        if (added) chunks.emplace_back();
        chunks[found->second].push_back(items[i]);
    }
    return chunks;
}

}  // namespace tank::game::ArrayExtensions
