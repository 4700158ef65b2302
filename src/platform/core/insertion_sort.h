#pragma once
// A stable sort that takes nothing from the heap (std::stable_sort borrows a buffer on every call), for the short
// lists the frame sorts.
#include <iterator>
#include <utility>

namespace tank {

/// Sorts [first, last) by `less`, keeping equal elements in their order. Quadratic: for short or nearly sorted lists.
template <class Iterator, class Less>
void InsertionSort(Iterator first, Iterator last, Less less) {
    if (first == last) return;
    for (Iterator next = std::next(first); next != last; ++next) {
        auto value = std::move(*next);
        Iterator at = next;
        for (Iterator before = std::prev(at); less(value, *before); --before) {
            *at = std::move(*before);
            at = before;
            if (before == first) break;
        }
        *at = std::move(value);
    }
}

}  // namespace tank
