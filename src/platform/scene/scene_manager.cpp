/*
 * Owns the open scenes and swaps them as loads and unloads are requested. Immediate loads go
 * straight to LoadNow; asynchronous requests wait in _pending until ProcessOperations reaches them
 * and uses the same LoadNow and UnloadNow. Unloading detaches a scene's roots into the destroy
 * queue, and flushing that queue is a separate step. The persistent scene is held outside _scenes,
 * so replacing loads and name lookups pass it by.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_graph.h"

namespace tank {
namespace {
// Before any scene is loaded new objects still need somewhere to live.
constexpr const char* kStartSceneName = "Untitled";

// One loader shared by all managers; it is empty until SetFileLoader is called, and LoadNow checks
// for that.
SceneManager::FileLoader& Loader() {
    static SceneManager::FileLoader loader;
    return loader;
}
}  // namespace

void SceneManager::SetFileLoader(FileLoader loader) { Loader() = std::move(loader); }

SceneManager::SceneManager(std::filesystem::path assetsDir)
    : _assetsDir(std::move(assetsDir)), _persistent(std::make_unique<Scene>(kPersistentSceneName, -1)) {
    _scenes.push_back(std::make_unique<Scene>(kStartSceneName, -1));
    _active = _scenes.back().get();
}

SceneManager::~SceneManager() = default;

// Writes buildIndex only on success; on failure it logs and returns null, which the callers use as
// their test.
const std::string* SceneManager::ResolveName(std::string_view name, int& buildIndex) const {
    const std::optional<int> index = _buildList.IndexOf(name);
    if (!index) {
        Log::Error("Scene '{}' couldn't be loaded because it is not in the build list", name);
        return nullptr;
    }
    buildIndex = *index;
    return _buildList.NameAt(buildIndex);
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    int buildIndex = -1;
    return ResolveName(name, buildIndex) ? LoadNow(buildIndex, mode) : nullptr;
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (!_buildList.NameAt(buildIndex)) {
        Log::Error("Scene with build index {} couldn't be loaded because it is not in the build list", buildIndex);
        return nullptr;
    }
    return LoadNow(buildIndex, mode);
}

// Requires an index that is in the build list, because the name is dereferenced unchecked; the
// callers check it first.
Scene* SceneManager::LoadNow(int buildIndex, LoadSceneMode mode) {
    const std::string& name = *_buildList.NameAt(buildIndex);
    if (!Loader()) {
        Log::Error("Scene '{}' failed to load: no scene file loader is installed", name);
        return nullptr;
    }
    // The file is read before any scene is closed, so a failed load returns with the open scenes
    // untouched. A scene named "Arena" is read from scenes/Arena.json under the assets directory.
    Result<std::vector<std::unique_ptr<GameObject>>> loaded = Loader()(_assetsDir / "scenes" / (name + ".json"));
    if (!loaded) {
        Log::Error("Scene '{}' failed to load: {}", name, loaded.Message());
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        while (!_scenes.empty()) UnloadNow(*_scenes.front());
    }
    _scenes.push_back(std::make_unique<Scene>(name, buildIndex));
    Scene& scene = *_scenes.back();
    // An additive load takes over as active scene only when there is none.
    if (mode == LoadSceneMode::Single || !_active) _active = &scene;

    // All roots are attached before the first is awakened, so creation hooks can find every root
    // of the scene. The separate list of pointers keeps the second loop valid if a hook adds roots
    // to the scene.
    std::vector<GameObject*> roots;
    for (auto& root : *loaded) roots.push_back(&SceneGraph::AttachRoot(std::move(root), scene));
    for (GameObject* root : roots) SceneGraph::Awaken(*root);
    return &scene;
}

void SceneManager::UnloadNow(Scene& scene) {
    auto found = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& open) { return open.get() == &scene; });
    if (found == _scenes.end()) return;
    // Ownership moves to a local first, so the scene stays alive after its entry is erased and
    // until its roots have been handed over.
    std::unique_ptr<Scene> closing = std::move(*found);
    _scenes.erase(found);
    closing->_loaded = false;
    while (!closing->_roots.empty()) {
        // Taking roots from the back leaves no later siblings to shift or renumber.
        std::unique_ptr<GameObject> root = SceneGraph::Detach(*closing->_roots.back());
        _destroyQueue.AddOwned(std::move(root));
    }
    // The oldest remaining scene takes over. With none left _active is null until LoadNow or
    // ActiveScene sets it.
    if (_active == closing.get()) _active = _scenes.empty() ? nullptr : _scenes.front().get();
}

std::shared_ptr<SceneOperation> SceneManager::QueueLoad(int buildIndex, LoadSceneMode mode) {
    auto operation = std::make_shared<SceneOperation>();
    operation->_sceneName = *_buildList.NameAt(buildIndex);
    // The request frame is stored so that ProcessOperations can hold the load back until a later
    // frame.
    _pending.push_back({operation, true, mode, buildIndex, Engine::Get().GetClock().FrameCount()});
    return operation;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int buildIndex = -1;
    return ResolveName(name, buildIndex) ? QueueLoad(buildIndex, mode) : nullptr;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (!_buildList.NameAt(buildIndex)) {
        Log::Error("Scene with build index {} couldn't be loaded because it is not in the build list", buildIndex);
        return nullptr;
    }
    return QueueLoad(buildIndex, mode);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    if (!GetSceneByName(name)) {
        Log::Error("Scene '{}' couldn't be unloaded because it is not open", name);
        return nullptr;
    }
    auto operation = std::make_shared<SceneOperation>();
    operation->_sceneName = std::string(name);
    // Mode and index are fillers here: ProcessOperations reads them only for loads and finds the
    // scene to unload by the operation's name.
    _pending.push_back({operation, false, LoadSceneMode::Additive, -1, Engine::Get().GetClock().FrameCount()});
    return operation;
}

void SceneManager::ProcessOperations(int64_t frame) {
    std::vector<Pending> due;
    // Requests that must wait move to the front and due ones to the back, both still in request
    // order. At frame 10, a request from frame 9 is due and one from frame 10 waits.
    auto split = std::stable_partition(_pending.begin(), _pending.end(),
                                       [frame](const Pending& pending) { return pending.RequestedFrame >= frame; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(_pending.end()));
    // Due entries leave _pending before any of them runs, so a hook or callback can queue new
    // operations without disturbing the loop below.
    _pending.erase(split, _pending.end());

    for (Pending& pending : due) {
        bool failed = false;
        if (pending.Load) {
            failed = LoadNow(pending.BuildIndex, pending.Mode) == nullptr;
        } else if (Scene* scene = GetSceneByName(pending.Operation->SceneName())) {
            UnloadNow(*scene);
            // Flushed before Complete, so the scene's objects are already gone when the operation
            // reports that it is done. A scene closed since the request skips this and still
            // completes without failure.
            _destroyQueue.Flush();
        }
        pending.Operation->Complete(failed);
    }
    // Objects of scenes replaced by a load go now rather than a frame late.
    _destroyQueue.Flush();
}

Scene& SceneManager::ActiveScene() {
    // Covers the state after the last scene was unloaded, so callers can rely on getting a scene.
    if (!_active) {
        _scenes.push_back(std::make_unique<Scene>(kStartSceneName, -1));
        _active = _scenes.back().get();
    }
    return *_active;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    // A scene already being closed has _loaded cleared and is refused, as is the persistent one.
    if (!scene.IsLoaded() || &scene == _persistent.get()) return false;
    _active = &scene;
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    // The same scene can be open more than once through additive loads; the one loaded first wins.
    for (const auto& scene : _scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // Scenes hold only root objects, so the whole tree moves even when a child is passed in.
    GameObject& root = object.GetTransform().Root().GetGameObject();
    // Nothing to do if the root is already persistent or belongs to no scene.
    if (root.GetScene() == _persistent.get() || !root.GetScene()) return;
    SceneGraph::AttachRoot(SceneGraph::Detach(root), *_persistent);
}

void SceneManager::CloseAll() {
    while (!_scenes.empty()) UnloadNow(*_scenes.front());
    while (!_persistent->_roots.empty()) _destroyQueue.AddOwned(SceneGraph::Detach(*_persistent->_roots.back()));
    // Pending requests are cleared after the flush, so those queued while objects are being
    // destroyed are dropped too.
    _destroyQueue.Flush();
    _pending.clear();
}

}  // namespace tank
