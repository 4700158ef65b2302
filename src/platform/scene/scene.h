#pragma once
// A loaded scene: a named set of root objects.
#include <memory>
#include <string>
#include <vector>

namespace tank {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    /// Index in the build list; -1 for the persistent scene.
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _loaded; }
    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return _roots; }

private:
    friend class SceneGraph;
    friend class SceneManager;

    std::string _name;
    int _buildIndex;
    bool _loaded = true;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace tank
