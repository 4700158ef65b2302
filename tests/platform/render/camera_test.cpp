// Which camera is the main one, how screen pixels and world points map onto each other, and how a narrow window
// keeps the width a scene was framed for or the width it is asked to keep.
#include "platform/render/camera.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/vector_rules.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"

namespace tank::testing {
namespace {

class CameraTest : public EngineTest {
protected:
    Camera& Make(const char* name, const char* tag = "Untagged") {
        GameObject& object = GameObject::Create(name);
        object.SetTag(tag);
        return object.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCameraElseTheFirstEnabledOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& plain = Make("Plain");
    EXPECT_EQ(Camera::Main(), &plain);
    Camera& disabledMain = Make("DisabledMain", "MainCamera");
    disabledMain.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &plain);
    Camera& main = Make("Main", "MainCamera");
    Make("SecondMain", "MainCamera");
    EXPECT_EQ(Camera::Main(), &main);
    main.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main()->GetGameObject().Name(), "SecondMain");
    Destroy(Camera::Main()->GetGameObject());
    EXPECT_EQ(Camera::Main(), &plain);  // an object being destroyed is no longer a candidate
}

TEST_F(CameraTest, FirstMeansFirstInTheScenesNotFirstToComeOn) {
    GameObject& early = GameObject::Create("Early");
    Camera& later = Make("Later");
    EXPECT_EQ(Camera::Main(), &later);
    Camera& onEarly = early.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &onEarly) << "its object comes first in the scene";
    onEarly.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &later);
    onEarly.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &onEarly);
}

TEST_F(CameraTest, ScreenPointsAndWorldPointsRoundTripWithPixelsFromTheTopLeft) {
    Camera& camera = Make("Cam");
    camera.GetTransform().SetPosition({2.0f, 10.0f, -6.0f});
    camera.GetTransform().SetRotation(Vec::FromEuler({55.0f, 20.0f, 0.0f}));
    const glm::vec2 size(Screen::Size());

    const Camera::Ray centre = camera.ScreenPointToRay(size * 0.5f);
    EXPECT_NEAR(glm::dot(centre.Direction, camera.GetTransform().Forward()), 1.0f, 1e-5f);

    struct Case {
        const char* Name;
        glm::vec2 Pixel;
    };
    const Case cases[] = {{"top left", {0.0f, 0.0f}}, {"bottom right", size}, {"off centre", {100.0f, 600.0f}}};
    for (const Case& c : cases) {
        const Camera::Ray ray = camera.ScreenPointToRay(c.Pixel);
        EXPECT_NEAR(glm::length(ray.Direction), 1.0f, 1e-5f) << c.Name;
        const glm::vec3 far = ray.Origin + ray.Direction * 25.0f;
        const glm::vec3 back = camera.WorldToScreenPoint(far);
        EXPECT_NEAR(back.x, c.Pixel.x, 0.05f) << c.Name;
        EXPECT_NEAR(back.y, c.Pixel.y, 0.05f) << c.Name;
        EXPECT_GT(back.z, 0.0f) << c.Name;
    }

    // The top of the screen is up and the left is left, as the camera sees the world.
    const Camera::Ray topLeft = camera.ScreenPointToRay({0.0f, 0.0f});
    EXPECT_GT(glm::dot(topLeft.Direction, camera.GetTransform().Up()), 0.0f);
    EXPECT_LT(glm::dot(topLeft.Direction, camera.GetTransform().Right()), 0.0f);
}

TEST_F(CameraTest, WorldToScreenPointGivesTheDepthInFrontOfTheCamera) {
    Camera& camera = Make("Cam");  // at the origin, looking along +z
    const glm::vec3 ahead = camera.WorldToScreenPoint({0.0f, 0.0f, 8.0f});
    EXPECT_NEAR(ahead.x, Screen::Size().x * 0.5f, 1e-3f);
    EXPECT_NEAR(ahead.y, Screen::Size().y * 0.5f, 1e-3f);
    EXPECT_NEAR(ahead.z, 8.0f, 1e-4f);
    EXPECT_LT(camera.WorldToScreenPoint({0.0f, 0.0f, -3.0f}).z, 0.0f);
    // A point to the right and above lands right of and above the centre (smaller y).
    const glm::vec3 upRight = camera.WorldToScreenPoint({1.0f, 1.0f, 8.0f});
    EXPECT_GT(upRight.x, ahead.x);
    EXPECT_LT(upRight.y, ahead.y);
}

}  // namespace
}  // namespace tank::testing

namespace tank::testing {
namespace {

/// Where a world point lands across the view, -1 at the left edge to 1 at the right.
float AcrossView(const Camera& camera, float aspect, glm::vec3 world) {
    const glm::vec4 clip = camera.ProjectionMatrix(aspect) * camera.ViewMatrix() * glm::vec4(world, 1.0f);
    return clip.x / clip.w;
}

TEST_F(CameraTest, WithAFitAspectANarrowWindowKeepsTheWholeWidthInView) {
    // A room 18 m wide seen from above and behind, framed so its near corners just fit at 7:5.
    Camera& camera = Make("RoomCamera");
    camera.SetFieldOfView(50.0f);
    camera.GetTransform().SetPosition({0.0f, 22.0f, -16.0f});
    camera.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(55.0f, 0.0f, 0.0f))));
    const glm::vec3 nearCorner{9.0f, 0.0f, -4.0f};
    const float atFit = AcrossView(camera, 1.4f, nearCorner);
    ASSERT_LT(atFit, 1.0f);
    struct Shape {
        const char* Name;
        float Aspect;
    };
    const Shape shapes[] = {
        {"16:9", 16.0f / 9.0f}, {"7:5", 1.4f}, {"square", 1.0f}, {"600x1000", 0.6f}, {"phone upright", 9.0f / 19.5f}};
    camera.SetFitAspect(1.4f);
    for (const Shape& shape : shapes) {
        const float across = AcrossView(camera, shape.Aspect, nearCorner);
        EXPECT_LT(across, 1.0f) << shape.Name;
        // Narrower than the fit, the corner stays exactly where it was at the fit; wider, the vertical view holds.
        if (shape.Aspect <= 1.4f) EXPECT_NEAR(across, atFit, 1e-4f) << shape.Name;
        else EXPECT_EQ(camera.FieldOfViewAt(shape.Aspect), 50.0f) << shape.Name;
    }
    camera.SetFitAspect(0.0f);
    EXPECT_GT(AcrossView(camera, 0.6f, nearCorner), 1.0f) << "without a fit, a tall window crops the sides";
}

TEST_F(CameraTest, AKeptWidthFillsATallWindowAcrossAndLeavesAWideOneAlone) {
    // The same room, its near wall 22 m across: kept, it fills every window too narrow for it at the set field (below
    // about 0.95 here) and leaves the others as they are.
    Camera& camera = Make("RoomCamera");
    camera.SetFieldOfView(50.0f);
    camera.SetFitAspect(1.4f);
    camera.GetTransform().SetPosition({0.0f, 22.0f, -16.0f});
    camera.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(55.0f, 0.0f, 0.0f))));
    const glm::vec3 nearCorner{11.0f, 0.0f, -4.0f};
    const float depth = (camera.ViewMatrix() * glm::vec4(0.0f, 0.0f, -4.0f, 1.0f)).z;
    struct Shape {
        const char* Name;
        float Aspect;
        bool Widens;
    };
    const Shape shapes[] = {{"16:9", 16.0f / 9.0f, false},
                            {"1000x600", 1000.0f / 600.0f, false},
                            {"7:5", 1.4f, false},
                            {"square", 1.0f, false},
                            {"600x1000", 0.6f, true},
                            {"600x1200", 0.5f, true},
                            {"phone upright", 9.0f / 19.5f, true}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.Name);
        camera.KeepWidthInView(0.0f, 0.0f);
        const float withFitAspect = AcrossView(camera, shape.Aspect, nearCorner);
        camera.KeepWidthInView(22.0f, depth);
        const float across = AcrossView(camera, shape.Aspect, nearCorner);
        EXPECT_EQ(camera.FieldOfViewAt(shape.Aspect) > 50.0f, shape.Widens);
        if (shape.Widens) {
            EXPECT_NEAR(across, 1.0f, 1e-4f) << "the near corner sits at the window's edge";
        } else {
            EXPECT_LT(across, 1.0f);
        }
        // Where the fit aspect also widens, it shows the room smaller than the kept width does.
        if (shape.Aspect < 1.4f) {
            EXPECT_GT(across, withFitAspect + 0.05f);
        }
    }
    camera.KeepWidthInView(22.0f, -1.0f);
    EXPECT_EQ(camera.KeptWidth(), 0.0f) << "a span behind the camera is not kept";
}

}  // namespace
}  // namespace tank::testing
