#pragma once
// The open scenes: loading by name or build index (replacing or additive, at once or asynchronously),
// unloading, the active scene, the persistent scene that is never unloaded, and end-of-frame destruction.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "platform/scene/build_list.h"
#include "platform/scene/destroy_queue.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_operation.h"

namespace tank {

class GameObject;
class SceneLoader;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
    /// Reads a scene file into detached root objects, or says what is wrong with it.
    using FileLoader =
        std::function<Result<std::vector<std::unique_ptr<GameObject>>>(const std::filesystem::path& file)>;

    /// How every scene manager reads scene files; the data layer installs it when it starts.
    static void SetFileLoader(FileLoader loader);

    explicit SceneManager(std::filesystem::path assetsDir);
    ~SceneManager();

    void SetBuildList(BuildList buildList) { _buildList = std::move(buildList); }
    const BuildList& GetBuildList() const { return _buildList; }

    /// Loads now; nullptr (and a logged error) for a name outside the build list or a bad scene file,
    /// which leaves the open scenes as they were.
    Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads at the end of the next frame; nullptr (and a logged error) for a name outside the build list.
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
    std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
    /// Unloads at the end of the next frame; nullptr (and a logged error) when no such scene is open.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);

    /// Where new objects go.
    Scene& ActiveScene();
    bool SetActiveScene(Scene& scene);
    /// Open scenes in load order, without the persistent one.
    const std::vector<std::unique_ptr<Scene>>& OpenScenes() const { return _scenes; }
    Scene* GetSceneByName(std::string_view name) const;
    Scene& PersistentScene() { return *_persistent; }
    /// Moves the object's root into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    void Destroy(GameObject& object) { _destroyQueue.Add(object); }
    void Destroy(Component& component) { _destroyQueue.Add(component); }
    /// End of frame: destroy what was destroyed this frame.
    void FlushDestroyed() { _destroyQueue.Flush(); }
    /// End of frame: complete the asynchronous operations requested before this frame.
    void ProcessOperations(int64_t frame);
    /// Engine teardown: every scene, the persistent one included, is destroyed now.
    void CloseAll();

private:
    struct Pending {
        std::shared_ptr<SceneOperation> Operation;
        bool Load;
        LoadSceneMode Mode;
        int BuildIndex;
        int64_t RequestedFrame;
    };

    const std::string* ResolveName(std::string_view name, int& buildIndex) const;
    Scene* LoadNow(int buildIndex, LoadSceneMode mode);
    void UnloadNow(Scene& scene);
    std::shared_ptr<SceneOperation> QueueLoad(int buildIndex, LoadSceneMode mode);

    std::filesystem::path _assetsDir;
    BuildList _buildList;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    DestroyQueue _destroyQueue;
    std::vector<Pending> _pending;
};

}  // namespace tank
