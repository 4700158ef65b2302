/*
 * Builds error messages that say where in a file a problem lies, and holds references by path back
 * until their targets can exist: DeferReference stores the current location with each one, and
 * ResolveReferences restores it so that a late failure still names the field that asked.
 */
#include "platform/data/load_context.h"

#include <nlohmann/json.hpp>

namespace tank {

Error LoadContext::Fail(const std::string& problem) const {
    std::string message = _file;
    if (!_objectPath.empty()) message += ": " + _objectPath;
    if (!_field.empty()) message += ": " + _field;
    // A nested location ("[2]._reward: ...") continues the field name directly.
    const bool nested = !_field.empty() && !problem.empty() && (problem[0] == '[' || problem[0] == '.');
    // With the field "Gun._slots", the problem "[2]: bad" ends as "Gun._slots[2]: bad", while
    // plain "bad" ends as "Gun._slots: bad".
    return Error{message + (nested ? "" : ": ") + problem};
}

Status LoadContext::DeferReference(const nlohmann::json& value, Assign assign) {
    if (value.is_null()) return Status::Success();
    if (!value.is_string()) return Error{"expected an object path, got " + DescribeJson(value)};
    // The Ref codec's callback holds the address of its field, so the field's owner must stay in
    // place until ResolveReferences has run.
    _pending.push_back({value.get<std::string>(), _objectPath, _field, std::move(assign)});
    return Status::Success();
}

Status LoadContext::ResolveReferences(const PathResolver& resolve) {
    for (Pending& pending : _pending) {
        _objectPath = pending.ObjectPath;
        _field = pending.Field;
        GameObject* target = resolve(pending.Path);
        if (!target) return Fail("no object at path '" + pending.Path + "'");
        Status assigned = pending.Apply(target);
        if (!assigned) return Fail("'" + pending.Path + "': " + assigned.Message());
    }
    _pending.clear();
    return Status::Success();
}

std::string DescribeJson(const nlohmann::json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

}  // namespace tank
