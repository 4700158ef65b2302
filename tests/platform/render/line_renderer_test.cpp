// Lines: where their points are in the world, and the ribbon the renderer draws through them.
#include "platform/render/line_renderer.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

#include "platform/core/vector_rules.h"
#include "platform/render/camera.h"
#include "platform/render/line_ribbon.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "render_assets.h"
#include "support/engine_fixture.h"

namespace tank::testing {
namespace {

// Checks lines at two levels: LineRenderer components in a scene, read back from the recorded
// frame, and AppendRibbon called directly with points and a style. Both give six vertices a
// segment, and the tests index by that layout: vertices 0 and 1 are the two edges at a segment's
// start, 4 and 5 those at its end. A last test reads a line's fields from scene data.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_LT(glm::length(actual - expected), 1e-4f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class LineRendererTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _renderer = &Renderer::Start(engine(), std::make_unique<RecordingBackend>());
        GameObject::Create("Cam").AddComponent<Camera>().GetTransform().SetPosition({0, 10, -10});
    }
    void TearDown() override { EngineTest::TearDown(); }
    // Both kinds of line get the same points and the same moved, turned and scaled object, so any
    // difference between them comes from the world space flag alone.
    LineRenderer& MakeLine(bool worldSpace) {
        GameObject& object = GameObject::Create(worldSpace ? "World" : "Local");
        object.GetTransform().SetPosition({1, 0, 2});
        object.GetTransform().SetRotation(Vec::FromEuler({0, 90, 0}));  // +z turns to +x
        object.GetTransform().SetLocalScale(glm::vec3(2.0f));
        LineRenderer& line = object.AddComponent<LineRenderer>();
        const glm::vec3 points[] = {{0, 0, 1}, {1, 0, 0}};
        line.SetPositions(points);
        line.SetUseWorldSpace(worldSpace);
        // Lying flat on the ground, the ribbon does not depend on where the camera is.
        line.SetAlignment(LineRenderer::Alignment::Ground);
        line.SetWidth(0.5f);
        return line;
    }
    /// Centre of the ribbon's first segment at its start and end, from the drawn vertices.
    std::pair<glm::vec3, glm::vec3> DrawnEnds(size_t firstVertex = 0) const {
        // The mean of the two edge vertices is the centre of the line. With two one-segment lines
        // in the frame, a first vertex of 6 selects the second line. The frame must hold at least
        // six vertices from there on.
        const std::vector<EffectVertex>& v = _renderer->LastFrame().LineVertices;
        return {(v[firstVertex].Position + v[firstVertex + 1].Position) * 0.5f,
                (v[firstVertex + 4].Position + v[firstVertex + 5].Position) * 0.5f};
    }

    // Set in SetUp from the reference that Start returns; the fixture does not own it.
    Renderer* _renderer = nullptr;
};

TEST_F(LineRendererTest, LocalPointsMoveTurnAndScaleWithTheObjectWhileWorldPointsStayPut) {
    LineRenderer& local = MakeLine(false);
    // Point (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by (1, 0, 2), which
    // gives (3, 0, 2).
    ExpectNear(local.WorldPosition(0), {3, 0, 2}, "local start");
    // Point (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and moved to (1, 0, 0). It ends
    // where it began by coincidence, so the start point is the one that tells the two kinds apart.
    ExpectNear(local.WorldPosition(1), {1, 0, 0}, "local end");
    LineRenderer& world = MakeLine(true);
    ExpectNear(world.WorldPosition(0), {0, 0, 1}, "world start");
    ExpectNear(world.WorldPosition(1), {1, 0, 0}, "world end");

    RunFrames(1);
    // Two lines of one segment each; the local line was made first and comes first.
    ASSERT_EQ(_renderer->LastFrame().LineVertices.size(), 12u);
    ExpectNear(DrawnEnds(0).first, {3, 0, 2}, "drawn local start");
    ExpectNear(DrawnEnds(6).first, {0, 0, 1}, "drawn world start");

    // Moving both objects moves only the local line, at once.
    local.GetTransform().Translate({0, 0, 5});
    world.GetTransform().Translate({0, 0, 5});
    RunFrames(1);
    ExpectNear(DrawnEnds(0).first, {3, 0, 7}, "moved local start");
    ExpectNear(DrawnEnds(0).second, {1, 0, 5}, "moved local end");
    ExpectNear(DrawnEnds(6).first, {0, 0, 1}, "unmoved world start");
}

TEST_F(LineRendererTest, ADisabledOrInactiveLineDrawsNothing) {
    LineRenderer& line = MakeLine(true);
    line.SetEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(_renderer->LastFrame().LineVertices.empty());
    // Enabled again before the object is switched off, so the next empty frame is due to the
    // inactive object alone.
    line.SetEnabled(true);
    line.GetGameObject().SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(_renderer->LastFrame().LineVertices.empty());
    line.GetGameObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(_renderer->LastFrame().LineVertices.size(), 6u);
}

TEST(LineRibbonTest, ABendKeepsBothEdgesAtHalfTheWidthFromEachSegment) {
    // Along +x, then a right angle to +z, then back towards -x at 45 degrees.
    const glm::vec3 points[] = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 4}};
    RibbonStyle style;
    style.Width = 1.0f;
    // Lays the ribbon flat on the ground instead of turning it to the eye.
    style.FaceEye = false;
    std::vector<EffectVertex> out;
    AppendRibbon(points, style, out);
    ASSERT_EQ(out.size(), 18u);
    for (size_t segment = 0; segment < 3; ++segment) {
        const glm::vec3 a = points[segment];
        const glm::vec3 along = glm::normalize(points[segment + 1] - a);
        for (size_t corner = 0; corner < 6; ++corner) {
            const glm::vec3 p = out[segment * 6 + corner].Position;
            // Taking away the part that runs along the segment leaves the distance from its centre
            // line. At the right angle the shared corner (1.5, 0, 0.5) is about 0.71 from the
            // joint, yet exactly 0.5 from both segments, which is why the joint itself is not
            // measured.
            const glm::vec3 offset = (p - a) - along * glm::dot(p - a, along);
            EXPECT_NEAR(glm::length(offset), 0.5f, 1e-4f) << "segment " << segment << " corner " << corner;
            EXPECT_NEAR(p.y, 0.0f, 1e-6f) << "flat on the ground";
        }
    }
}

TEST(LineRibbonTest, AViewFacingRibbonTurnsItsFaceToTheEye) {
    const glm::vec3 points[] = {{0, 0, 0}, {4, 0, 0}};
    RibbonStyle style;
    style.Width = 0.5f;
    style.Eye = {2, 3, -3};
    std::vector<EffectVertex> out;
    AppendRibbon(points, style, out);
    ASSERT_EQ(out.size(), 6u);
    const glm::vec3 across = out[0].Position - out[1].Position;
    EXPECT_NEAR(glm::length(across), 0.5f, 1e-4f);
    // The width must be at right angles to both the line and the direction to the eye. Here it
    // runs along (0, 1, 1): against the eye at (2, 3, -3) that gives 3 - 3 = 0.
    EXPECT_NEAR(glm::dot(across, style.Eye - points[0]), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(across, points[1] - points[0]), 0.0f, 1e-4f);
}

TEST(LineRibbonTest, ColoursBlendByDistanceAlongTheLineAndArePremultiplied) {
    const glm::vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}};
    RibbonStyle style;
    style.FaceEye = false;
    style.StartColor = {1, 0, 0, 1};
    style.EndColor = {0, 0, 1, 0};
    std::vector<EffectVertex> out;
    AppendRibbon(points, style, out);
    ASSERT_EQ(out.size(), 12u);
    const glm::vec4 start = out[0].Color;
    // The second point is 1 along a line of length 4, so the blend is 0.25. Counting points
    // instead of distance would give 0.5.
    const glm::vec4 quarter = out[2].Color;  // the second point, a quarter of the way along
    const glm::vec4 end = out[10].Color;
    EXPECT_EQ(start, glm::vec4(1, 0, 0, 1));
    EXPECT_NEAR(quarter.w, 0.75f, 1e-5f);
    // Blended red is 0.75 and is then multiplied by the blended alpha, 0.75, which gives 0.5625.
    // Blue becomes 0.25 * 0.75 = 0.1875.
    EXPECT_NEAR(quarter.x, 0.75f * 0.75f, 1e-5f);
    EXPECT_NEAR(quarter.z, 0.25f * 0.75f, 1e-5f);
    // The end colour is blue with alpha 0, so multiplying by alpha clears the blue as well.
    EXPECT_EQ(end, glm::vec4(0, 0, 0, 0));
}

TEST(LineRibbonTest, NothingIsDrawnWithoutTwoDistinctPointsOrAWidth) {
    struct Case {
        const char* Name;
        std::vector<glm::vec3> Points;
        float Width;
    };
    const Case cases[] = {
        {"no points", {}, 1.0f},
        {"one point", {{1, 2, 3}}, 1.0f},
        {"the same point twice", {{1, 2, 3}, {1, 2, 3}}, 1.0f},
        {"no width", {{0, 0, 0}, {1, 0, 0}}, 0.0f},
    };
    for (const Case& c : cases) {
        RibbonStyle style;
        style.Width = c.Width;
        std::vector<EffectVertex> out;
        AppendRibbon(c.Points, style, out);
        EXPECT_TRUE(out.empty()) << c.Name;
    }
    // A repeated point in the middle adds no segment of its own.
    const glm::vec3 repeated[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    std::vector<EffectVertex> out;
    AppendRibbon(repeated, RibbonStyle{}, out);
    // Four points would make three segments and 18 vertices; the one of zero length is left out.
    EXPECT_EQ(out.size(), 12u);
}

// The base supplies Assets, which writes the data files, and Start. The scene file is written
// first, then the engine is started and the scene loaded by name.
class LineRendererDataTest : public RenderAssetsTest {};

TEST_F(LineRendererDataTest, ALineReadsItsPointsWidthColoursAndAlignmentFromAScene) {
    Assets.Write("scenes/Aim.json", R"({"objects": [{"name": "Aim", "components": [{"type": "LineRenderer",
        "fields": {"_positions": [[0, 0, 1], [0, 0, 5], [2, 0, 6]], "_useWorldSpace": false, "_width": 0.2,
                   "_startColor": [1, 1, 0, 0.9], "_endColor": "#FF000000", "_alignment": "Ground"}}]}]})");
    Start("\"Aim\"");
    ASSERT_NE(engine().Scenes().LoadScene("Aim"), nullptr);
    const GameObject* object = FindByName("Aim");
    ASSERT_NE(object, nullptr);
    const LineRenderer* line = object->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->PositionCount(), 3);
    EXPECT_EQ(line->GetPosition(2), glm::vec3(2, 0, 6));
    EXPECT_FALSE(line->UseWorldSpace());
    EXPECT_EQ(line->Width(), 0.2f);
    EXPECT_EQ(line->StartColor(), (Color{1, 1, 0, 0.9f}));
    // The hex text ends with the alpha pair: FF is red, the last 00 makes it fully transparent.
    EXPECT_EQ(line->EndColor(), (Color{1, 0, 0, 0}));
    EXPECT_EQ(line->GetAlignment(), LineRenderer::Alignment::Ground);
}

}  // namespace
}  // namespace tank::testing
