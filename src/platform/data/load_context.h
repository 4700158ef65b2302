#pragma once
// State of one file being loaded: where we are (for error messages) and references still to resolve.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace tank {

class GameObject;
class TemplateLibrary;

class LoadContext {
public:
    using Assign = std::function<Status(GameObject* target)>;
    /// Finds the object a path names ("Turret/Muzzle"), or nullptr.
    using PathResolver = std::function<GameObject*(const std::string& path)>;

    LoadContext(std::string file, TemplateLibrary* templates) : _file(std::move(file)), _templates(templates) {}

    const std::string& File() const { return _file; }
    TemplateLibrary* Templates() const { return _templates; }

    /// Where the next error is reported: the object path and the "Type.field" being read.
    void SetObjectPath(std::string path) { _objectPath = std::move(path); }
    const std::string& ObjectPath() const { return _objectPath; }
    void SetField(std::string field) { _field = std::move(field); }

    /// "file: object path: Type.field: problem".
    Error Fail(const std::string& problem) const;

    /// Records a reference by path to be assigned once every object of the file exists.
    /// A null JSON value assigns nothing and is not an error.
    Status DeferReference(const nlohmann::json& value, Assign assign);
    /// Assigns every recorded reference; the first path that names nothing is the error.
    Status ResolveReferences(const PathResolver& resolve);

private:
    struct Pending {
        std::string Path;
        std::string ObjectPath;
        std::string Field;
        Assign Apply;
    };

    std::string _file;
    TemplateLibrary* _templates;
    std::string _objectPath;
    std::string _field;
    std::vector<Pending> _pending;
};

/// "expected a number, got \"x\"" — a short description of what a JSON value was.
std::string DescribeJson(const nlohmann::json& value);

}  // namespace tank
