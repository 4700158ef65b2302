#pragma once
// The clips every sound manager starts with: recipes registered by name, usually at start-up by the content
// that ships them, and synthesised at most once per process, when first asked for or by a worker thread that
// makes them all ahead of need. Safe to use from any thread.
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

    /// The clip of recipe `index` if it has been synthesised, or nullptr; never waits.
    static std::shared_ptr<const AudioClip> Made(size_t index);
    /// The clip of recipe `index`: synthesised now, or waited for while the worker makes it.
    static std::shared_ptr<const AudioClip> Make(size_t index);
    /// Starts the worker that synthesises every recipe not made yet, once per process; it stops at exit.
    static void MakeAllInBackground();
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
