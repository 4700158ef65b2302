#pragma once
// Scene singletons: every manager of the game derives from Singleton<T> and is reached through
// T::Instance(), which finds the one object, destroys duplicates, or makes one.
#include <mutex>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/type_name.h"
#include "platform/data/type_builder.h"
#include "platform/engine/engine.h"
#include "platform/scene/world.h"

namespace tank::game {

template <class T = void>
class Singleton;

/// The non-generic root of every scene singleton.
template <>
class Singleton<void> : public Component {
public:
    /// The running engine is shutting down (or there is none): from then on no lookup returns a manager.
    /// A fresh engine is a fresh start.
    static bool Quitting() { return !Engine::Exists() || Engine::Get().IsQuitting(); }
};

template <class T>
class Singleton : public Singleton<> {
public:
    /// The T in use, found, de-duplicated or made; nullptr once the application is quitting.
    static T* Instance();

    /// Runs once when the object is created, after it was made persistent.
    virtual void OnAwake() {}

    void Awake() final {
        if (_persistent) DontDestroyOnLoad(GetGameObject());
        OnAwake();
    }

    static void Describe(TypeBuilder<Singleton<T>>& type) { type.Field("_persistent", &Singleton::_persistent); }

protected:
    /// The object survives the unloading of the scene that holds it.
    bool _persistent = true;

private:
    static inline Ref<T> _instance;
    static inline std::mutex Lock;
};

template <class T>
T* Singleton<T>::Instance() {
    const std::string& typeName = TypeName<T>();
    if (Quitting()) {
        Log::Warning("[{0}<{1}>] Instance will not be returned because the application is quitting.", "Singleton",
                     typeName);
        return nullptr;
    }
    // One that is going (its scene was just replaced) is not the one in use. The one in use is asked for hundreds
    // of times a frame, from the frame's own thread: it is taken without the lock, which guards the search.
    if (T* existing = _instance.Get(); existing && !existing->IsDestroying()) return existing;
    std::lock_guard<std::mutex> guard(Lock);
    if (T* existing = _instance.Get(); existing && !existing->IsDestroying()) return existing;

    std::vector<T*> found;
    FindObjectsOfType<T>(found);
    if (found.size() == 1) {
        _instance = found.front();
        return found.front();
    }
    if (found.size() > 1) {
        Log::Warning(
            "[{0}<{1}>] There should never be more than one {2} of type {3} in the scene, but {4} were found. The "
            "first instance found will be used, and all others will be destroyed.",
            "Singleton", typeName, "Singleton", typeName, found.size());
        for (size_t i = 1; i < found.size(); ++i) Destroy(*found[i]);
        _instance = found.front();
        return found.front();
    }
    Log::Info(
        "[{0}<{1}>] An instance is needed in the scene and no existing instances were found, so a new instance will "
        "be created.",
        "Singleton", typeName);
    GameObject& object = GameObject::Create(fmt::format("({0}){1}", "Singleton", typeName));
    T& made = object.AddComponent<T>();
    _instance = made;
    return &made;
}

/// A plain object made on first use, for singletons that live outside any scene.
template <class T>
class SingletonRaw {
public:
    static T* Instance() {
        if (!_instance) {
            std::lock_guard<std::mutex> guard(_lock);
            if (!_instance) _instance = new T();
        }
        return _instance;
    }

private:
    static inline T* _instance = nullptr;
    static inline std::mutex _lock;
};

}  // namespace tank::game
