#pragma once
// The layer names and the collision matrix of an assets folder, read before any scene loads.
#include <filesystem>

#include "platform/core/result.h"

namespace tank::app {

/// Loads `assets`/layers.json into the layer names and the collision matrix; a folder without one keeps the defaults.
Status LoadLayerFiles(const std::filesystem::path& assets);

}  // namespace tank::app
