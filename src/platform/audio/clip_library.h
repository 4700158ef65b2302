#pragma once
// The clips every sound manager starts with: recipes registered by name, usually at start-up by the content
// that ships them, and synthesised once per process when first asked for.
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synthesiser.h"

namespace tank {

class ClipLibrary {
public:
    struct Recipe {
        std::string Name;
        /// Clip length, seconds.
        float Seconds = 0.0f;
        std::vector<SynthLayer> Layers;
    };

    /// Adds a recipe, or replaces the one of that name.
    static void Register(Recipe recipe);
    /// Every recipe, in the order they were first registered.
    static const std::vector<Recipe>& Recipes();
    /// A clip for every recipe, in the same order; each is synthesised once.
    static const std::vector<AudioClip>& Clips();

    /// Registers recipes as it is constructed, for content defined at namespace scope.
    struct Registration {
        explicit Registration(std::vector<Recipe> recipes) {
            for (Recipe& recipe : recipes) Register(std::move(recipe));
        }
    };
};

}  // namespace tank
