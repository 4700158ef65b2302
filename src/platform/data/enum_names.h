#pragma once
// Names of an enumeration's values in data files, for enum fields read by name.
#include <string_view>
#include <utility>

namespace tank {

/// Names of an enum's values for data files; specialise with `static constexpr EnumName<E> Values[]`.
template <class E>
struct EnumNames;
template <class E>
using EnumName = std::pair<std::string_view, E>;

}  // namespace tank
