#include "platform/audio/clip_library.h"

#include <algorithm>

namespace tank {
namespace {

struct Library {
    std::vector<ClipLibrary::Recipe> Recipes;
    std::vector<std::optional<AudioClip>> Made;  // per recipe, once synthesised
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
    auto found = std::find_if(library.Recipes.begin(), library.Recipes.end(),
                              [&recipe](const Recipe& known) { return known.Name == recipe.Name; });
    if (found == library.Recipes.end()) {
        library.Recipes.push_back(std::move(recipe));
        library.Made.emplace_back();
    } else {
        *found = std::move(recipe);
        library.Made[static_cast<size_t>(found - library.Recipes.begin())].reset();
    }
    library.ClipsCurrent = false;
}

const std::vector<ClipLibrary::Recipe>& ClipLibrary::Recipes() { return Shared().Recipes; }

const std::vector<AudioClip>& ClipLibrary::Clips() {
    Library& library = Shared();
    if (library.ClipsCurrent) return library.Clips;
    library.Clips.clear();
    for (size_t i = 0; i < library.Recipes.size(); ++i) {
        const Recipe& recipe = library.Recipes[i];
        if (!library.Made[i]) library.Made[i] = Synthesiser::Synthesise(recipe.Name, recipe.Seconds, recipe.Layers);
        library.Clips.push_back(*library.Made[i]);
    }
    library.ClipsCurrent = true;
    return library.Clips;
}

}  // namespace tank
