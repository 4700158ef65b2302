/*
 * Registers the navigation mesh settings with the type builder, pairing each field's name with its
 * member pointer.
 */
#include "platform/nav/nav_mesh_settings.h"

#include "platform/data/type_builder.h"

namespace tank {

// A new field of the struct needs its own entry here, since the builder learns of fields only
// through these calls.
void NavMeshSettings::Describe(TypeBuilder<NavMeshSettings>& type) {
    type.Field("Obstacles", &NavMeshSettings::Obstacles)
        .Field("AgentRadius", &NavMeshSettings::AgentRadius)
        .Field("AgentHeight", &NavMeshSettings::AgentHeight)
        .Field("AgentClimb", &NavMeshSettings::AgentClimb)
        .Field("CellSize", &NavMeshSettings::CellSize)
        .Field("CellHeight", &NavMeshSettings::CellHeight)
        .Field("TileCells", &NavMeshSettings::TileCells)
        .Field("GroundHeight", &NavMeshSettings::GroundHeight)
        .Field("GroundMin", &NavMeshSettings::GroundMin)
        .Field("GroundMax", &NavMeshSettings::GroundMax)
        .Field("SnapDistance", &NavMeshSettings::SnapDistance);
}

}  // namespace tank
