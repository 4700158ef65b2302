#pragma once
// The clips every sound manager starts with: recipes registered by name, usually at start-up by the content
// that ships them, and synthesised at most once per process, when first asked for. Clips may be asked for from any
// thread (the sound manager makes them off the frame loop).
#include <memory>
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
    /// Every recipe, in the order they were first registered. Register only from the thread that reads this.
    static const std::vector<Recipe>& Recipes();

    /// The clip of recipe `index`: synthesised now, or waited for while another thread makes it; nullptr for
    /// an index past the last recipe.
    static std::shared_ptr<const AudioClip> Make(size_t index);
    /// A clip for every recipe, in the same order, made now where they are not made yet.
    static const std::vector<AudioClip>& Clips();

    /// Registers recipes as it is constructed, for content defined at namespace scope.
    struct Registration {
        explicit Registration(std::vector<Recipe> recipes) {
            for (Recipe& recipe : recipes) Register(std::move(recipe));
        }
    };
};

}  // namespace tank
