// The game's own player tank as the renderer draws it: the stored shop colour on the hull's body, the part
// seen from above, and on the turret.
#include <gtest/gtest.h>

#include <glm/common.hpp>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/storage/preference_store.h"
#include "support/projectile_fixture.h"
#include "support/temp_folder.h"

namespace tank::game {
namespace {

/// One drawn submesh: its colour and the world box around it.
struct DrawnPiece {
    Color BaseColor;
    // The box starts inside out, the largest float as Min and the lowest as Max, so the first
    // vertex replaces both corners whatever its sign.
    glm::vec3 Min{std::numeric_limits<float>::max()};
    glm::vec3 Max{std::numeric_limits<float>::lowest()};
    // Area of the box seen from above: a piece 2 wide in x and 3 long in z gives 6, whatever its
    // height.
    float Footprint() const { return (Max.x - Min.x) * (Max.z - Min.z); }
};

class PlayerTankLookTest : public testing::ProjectileFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because Renderer::Start is handed its engine().
        ProjectileFixture::SetUp();
        _renderer = &Renderer::Start(engine(), std::make_unique<RecordingBackend>());
        GameObject::Create("Cam").AddComponent<Camera>();
    }
    void TearDown() override { ProjectileFixture::TearDown(); }

    /// What `only` draws on the next frame, every other renderer switched off for it.
    std::vector<DrawnPiece> DrawnBy(const MeshRenderer& only) {
        std::vector<MeshRenderer*> renderers;
        FindObjectsOfType(renderers);
        // The recorded items are not matched to a renderer below, so switching the others off is
        // what makes each of them belong to `only`.
        for (MeshRenderer* renderer : renderers) renderer->SetEnabled(renderer == &only);
        RunFrames(1);
        // Everything is switched on again, even a renderer that was off before the call. No frame
        // runs in between, so LastFrame() below is still the one drawn with `only`.
        for (MeshRenderer* renderer : renderers) renderer->SetEnabled(true);
        std::vector<DrawnPiece> pieces;
        for (const RenderFrame::Item& item : _renderer->LastFrame().Items) {
            DrawnPiece& piece = pieces.emplace_back(DrawnPiece{item.BaseColor});
            for (const MeshData::Vertex& vertex : PrimitiveMesh(item.Mesh).Vertices) {
                // The w of 1 lets the model matrix move the point as well as turn and scale it.
                // Taking each vertex to world space first fits the box to the turned mesh.
                const glm::vec3 world(item.Model * glm::vec4(vertex.Position, 1.0f));
                piece.Min = glm::min(piece.Min, world);
                piece.Max = glm::max(piece.Max, world);
            }
        }
        return pieces;
    }

private:
    Renderer* _renderer = nullptr;
};

TEST_F(PlayerTankLookTest, TheStoredShopColourCoversTheTopOfTheHullAndTheWholeTurret) {
    testing::TempFolder folder;
    // The store must be open and hold the colour before the tank starts play below.
    ASSERT_TRUE(Preferences::OpenIn(folder.Path()));
    Preferences::Store().SetInt("curColor", 5);
    AddTemplate("PlayerBullet", AssetTemplate("PlayerBullet"));
    Character& tank = StartPlayWithTank(AssetTemplate("PlayerTank"));
    Preferences::Close();
    const Color yellow = Character::getColor(5);
    ASSERT_TRUE(tank.m_tankBase && tank.m_tankTurret);

    const std::vector<DrawnPiece> hull = DrawnBy(*tank.m_tankBase);
    ASSERT_FALSE(hull.empty());
    // The piece whose box reaches highest counts as the top. The emptiness check above keeps this
    // from dereferencing end().
    const DrawnPiece& top = *std::max_element(
        hull.begin(), hull.end(), [](const DrawnPiece& a, const DrawnPiece& b) { return a.Max.y < b.Max.y; });
    EXPECT_EQ(top.BaseColor, yellow);
    DrawnPiece whole;
    for (const DrawnPiece& piece : hull) {
        whole.Min = glm::min(whole.Min, piece.Min);
        whole.Max = glm::max(whole.Max, piece.Max);
    }
    // With a hull 2 by 4 its footprint is 8, so the top piece must cover more than 4.
    EXPECT_GT(top.Footprint(), 0.5f * whole.Footprint()) << "the coloured top is only a sliver of the hull";

    const std::vector<DrawnPiece> turret = DrawnBy(*tank.m_tankTurret);
    ASSERT_FALSE(turret.empty());
    for (const DrawnPiece& piece : turret) EXPECT_EQ(piece.BaseColor, yellow);
}

}  // namespace
}  // namespace tank::game
