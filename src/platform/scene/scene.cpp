/*
 * Constructs and destroys scenes where GameObject is complete, as deleting _roots requires.
 */
#include "platform/scene/scene.h"

#include "platform/scene/game_object.h"

namespace tank {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() = default;

}  // namespace tank
