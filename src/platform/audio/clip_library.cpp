/*
 * Keeps one process-wide table of recipes and the clips made from them. Register fills it, and
 * Make synthesises a clip on first request with the lock released, so other threads can go on
 * meanwhile. Threads wanting the same clip wait on a condition variable, and a version number
 * tells whether the recipe changed during the work.
 */
#include "platform/audio/clip_library.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace tank {
namespace {

struct Entry {
    ClipLibrary::Recipe Recipe;
    std::shared_ptr<const AudioClip> Made;
    bool Making = false;
    uint32_t Version = 0;  // bumped when the recipe is replaced, so a clip made from the old one is dropped
};

// Entries and Recipes run in parallel: the same index means the same recipe in both, which
// Register relies on when it replaces one.
struct Library {
    std::mutex Lock;
    std::condition_variable Done;  // a clip was made, or its making was given up
    std::vector<Entry> Entries;
    std::vector<ClipLibrary::Recipe> Recipes;
    std::vector<AudioClip> Clips;
    bool ClipsCurrent = false;
};

Library& Shared() {
    static Library library;
    return library;
}

}  // namespace

void ClipLibrary::Register(Recipe recipe) {
    Library& library = Shared();
    std::lock_guard guard(library.Lock);
    auto found = std::find_if(library.Recipes.begin(), library.Recipes.end(),
                              [&recipe](const Recipe& known) { return known.Name == recipe.Name; });
    if (found == library.Recipes.end()) {
        library.Recipes.push_back(recipe);
        library.Entries.push_back({std::move(recipe), nullptr, false, 0});
    } else {
        *found = recipe;
        Entry& entry = library.Entries[static_cast<size_t>(found - library.Recipes.begin())];
        entry.Recipe = std::move(recipe);
        // Callers that already hold the old clip keep it alive through their shared pointer; the
        // next Make synthesises the new recipe.
        entry.Made.reset();
        ++entry.Version;
    }
    library.ClipsCurrent = false;
}

const std::vector<ClipLibrary::Recipe>& ClipLibrary::Recipes() { return Shared().Recipes; }

std::shared_ptr<const AudioClip> ClipLibrary::Make(size_t index) {
    Library& library = Shared();
    std::unique_lock guard(library.Lock);
    if (index >= library.Entries.size()) return nullptr;
    for (;;) {
        // Entries are looked up again after every wait: the list may have grown meanwhile.
        if (library.Entries[index].Made) return library.Entries[index].Made;
        if (library.Entries[index].Making) {
            library.Done.wait(guard);
            continue;
        }
        library.Entries[index].Making = true;
        // Copied because Register may replace the recipe or reallocate the list while the lock is
        // released.
        const Recipe recipe = library.Entries[index].Recipe;
        const uint32_t version = library.Entries[index].Version;
        guard.unlock();
        auto clip =
            std::make_shared<const AudioClip>(Synthesiser::Synthesise(recipe.Name, recipe.Seconds, recipe.Layers));
        guard.lock();
        Entry& entry = library.Entries[index];
        entry.Making = false;
        // If Register raised the version meanwhile, say from 0 to 1, the clip is discarded and the
        // loop goes round to make the new recipe.
        if (entry.Version == version) entry.Made = std::move(clip);
        library.Done.notify_all();
    }
}

const std::vector<AudioClip>& ClipLibrary::Clips() {
    Library& library = Shared();
    if (library.ClipsCurrent) return library.Clips;
    library.Clips.clear();
    // Make takes the lock itself and the mutex is not recursive, so this loop must not hold it.
    for (size_t i = 0; i < library.Recipes.size(); ++i) library.Clips.push_back(*Make(i));
    library.ClipsCurrent = true;
    return library.Clips;
}

}  // namespace tank
