/*
 * Reads the project files of an assets folder, handing the first error back to the caller.
 */
#include "app/layer_files.h"

#include "platform/physics/collision_matrix.h"
#include "platform/scene/layers.h"

namespace tank::app {

Status LoadLayerFiles(const std::filesystem::path& assets) {
    const std::filesystem::path layersFile = assets / "layers.json";
    if (!std::filesystem::exists(layersFile)) return {};
    // Both loads run, names first, before the loop looks at either result; the first failure is
    // the one returned.
    for (const Status& loaded : {Layers::Load(layersFile), CollisionMatrix::Load(layersFile)})
        if (!loaded) return loaded;
    return {};
}

Result<BuildList> LoadLayersAndBuildList(const std::filesystem::path& assets) {
    if (Status layers = LoadLayerFiles(assets); !layers) return Error{layers.Message()};
    return BuildList::Load(assets / "build_list.json");
}

}  // namespace tank::app
