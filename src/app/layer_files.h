#pragma once
// The layer names, the collision matrix and the build list of an assets folder, read before any scene loads.
#include <filesystem>

#include "platform/core/result.h"
#include "platform/scene/build_list.h"

namespace tank::app {

/// Loads `assets`/layers.json into the layer names and the collision matrix; a folder without one keeps the defaults.
Status LoadLayerFiles(const std::filesystem::path& assets);

/// The layer files as above, then `assets`/build_list.json: what every run of the game reads first.
Result<BuildList> LoadLayersAndBuildList(const std::filesystem::path& assets);

}  // namespace tank::app
