#pragma once
// Readable class names for log messages and generated object names ("GameManager", not "N4tank11GameManagerE").
#include <string>
#include <typeinfo>

namespace tank {

/// The unqualified class name of a type_info: namespaces and template arguments' qualifiers are dropped.
std::string UnqualifiedTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = UnqualifiedTypeName(typeid(T));
    return name;
}

}  // namespace tank
