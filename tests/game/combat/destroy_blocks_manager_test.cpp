// Debris: pools made at wake, pieces handed out still and launched up with a random lean, returned
// after their life time and a shrink, reused at full scale; deaths scatter pieces of their kind.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/combat/destroy_blocks_manager.h"
#include "game/combat/destroy_particle.h"
#include "game/combat/health.h"
#include "platform/core/vector_rules.h"
#include "platform/physics/rigidbody.h"
#include "support/log_capture.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

// Follows pooled debris from its template to its return. The fixture registers a piece template,
// then MakeManager loads a DestroyBlocksManager whose pools fill during the load, so templates
// have to be registered first. Tests ask GetParticleById for a piece, launch it with
// StartParticle, and advance physics steps to read velocities or frames to let its life time run
// out. One test reaches the manager through the death of an object with Health instead. Pool state
// is read from the children of the pooler object.
constexpr float kStep = Clock::kFixedStepSeconds;
// The same range as `_forceValue` in AddPieceTemplate; the two must change together.
constexpr float kMinForce = 50.0f;
constexpr float kMaxForce = 60.0f;

class DestroyBlocksManagerTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        AddPieceTemplate("Debris", "Block");
    }
    /// A 1 kg piece without gravity living one second.
    void AddPieceTemplate(const std::string& name, const std::string& id) {
        // The pooler object is named after the template (Debris gives Debris_Pooler), while
        // GetParticleById looks up the particle id (Block). Gravity is off so that the launch
        // force alone decides a piece's velocity.
        AddTemplate(name, R"({"name": ")" + name + R"(", "components": [
            {"type": "Rigidbody", "fields": {"_useGravity": false}},
            {"type": "BoxCollider", "fields": {"_size": [0.2, 0.2, 0.2]}},
            {"type": "DestroyParticle", "fields": {"_lifeTime": 1, "_forceValue": [50, 60], "_particleId": ")" +
                              id + R"("}}]})");
    }
    DestroyBlocksManager& MakeManager(const std::string& templates = R"(["Debris"])", int poolSize = 2) {
        // `templates` is spliced in as raw JSON, so it must be a whole array with brackets and
        // quotes. The pools are already filled when this returns.
        GameObject& object = LoadOne(R"({"name": "Debris Manager", "components": [{"type": "DestroyBlocksManager",
            "fields": {"_poolSize": )" +
                                     std::to_string(poolSize) + R"(, "_particlesTemplates": )" + templates + "}}]}");
        return *object.GetComponent<DestroyBlocksManager>();
    }
    // Gives null when the manager has no such child, which is how a test tells that a template got
    // no pool.
    static Transform* Pooler(DestroyBlocksManager& manager, const std::string& name = "Debris_Pooler") {
        return manager.GetTransform().Find(name);
    }
    // Counts by each child's own active flag: a free piece waits switched off, and a handed-out
    // one stays under the same parent switched on.
    static int ActiveChildren(const Transform& parent) {
        int active = 0;
        for (int i = 0; i < parent.ChildCount(); ++i) active += parent.GetChild(i).GetGameObject().ActiveSelf();
        return active;
    }
};

struct LaunchCase {
    float Pitch;
    float Roll;
    glm::vec3 Expected;
};

// Turning up about Z by roll r gives (-sin r, cos r, 0); turning that about X by pitch p gives
// (-sin r, cos r cos p, cos r sin p). The last row has unequal angles, so swapping pitch and roll
// would fail it.
TEST_F(DestroyBlocksManagerTest, TheLaunchDirectionIsUpTurnedAboutZThenAboutX) {
    const LaunchCase cases[] = {
        {0.0f, 0.0f, {0.0f, 1.0f, 0.0f}},
        {10.0f, 10.0f, {-0.17365f, 0.96985f, 0.17101f}},
        {30.0f, 30.0f, {-0.5f, 0.75f, 0.43301f}},
        {30.0f, 10.0f, {-0.17365f, 0.85287f, 0.49240f}},
    };
    for (const LaunchCase& row : cases) {
        SCOPED_TRACE(::testing::Message() << "pitch " << row.Pitch << ", roll " << row.Roll);
        const glm::vec3 direction = DestroyParticle::LaunchDirection(row.Pitch, row.Roll);
        EXPECT_NEAR(glm::length(direction - row.Expected), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(direction), 1.0f, 1e-6f);
        // The same turn as the engine's Euler rotation (z first, then x) applied to up.
        const glm::vec3 rotated = Vec::FromEuler({row.Pitch, 0.0f, row.Roll}) * glm::vec3(0.0f, 1.0f, 0.0f);
        EXPECT_NEAR(glm::length(direction - rotated), 0.0f, 1e-5f);
    }
}

TEST_F(DestroyBlocksManagerTest, PoolsAreFilledAtWakeUnderAPoolerPerKindAndUnknownKindsGiveNothing) {
    DestroyBlocksManager& manager = MakeManager();
    Transform* pooler = Pooler(manager);
    ASSERT_NE(pooler, nullptr);
    ASSERT_EQ(pooler->ChildCount(), 2);
    EXPECT_EQ(ActiveChildren(*pooler), 0);
    EXPECT_NE(pooler->GetChild(0).GetGameObject().GetComponent<DestroyParticle>(), nullptr);
    EXPECT_EQ(manager.GetParticleById("Nope"), nullptr);
    EXPECT_EQ(ActiveChildren(*pooler), 0);
}

TEST_F(DestroyBlocksManagerTest, HandingOutActivatesStillPiecesAndGrowsPastThePoolSize) {
    DestroyBlocksManager& manager = MakeManager();
    std::set<DestroyParticle*> pieces;
    // No frame runs between the requests, so nothing returns to the pool: two calls use up the
    // copies made at load and the third has to add one.
    for (int i = 0; i < 3; ++i) {
        DestroyParticle* piece = manager.GetParticleById("Block");
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(piece->ParticleId(), "Block");
        pieces.insert(piece);
    }
    EXPECT_EQ(pieces.size(), 3u);
    EXPECT_EQ(Pooler(manager)->ChildCount(), 3);
}

TEST_F(DestroyBlocksManagerTest, LaunchedPiecesFlyUpLeaningTowardsMinusXAndPlusZAndSpin) {
    DestroyBlocksManager& manager = MakeManager(R"(["Debris"])", 10);
    std::vector<DestroyParticle*> pieces;
    for (int i = 0; i < 10; ++i) {
        DestroyParticle* piece = manager.GetParticleById("Block");
        ASSERT_NE(piece, nullptr);
        // Far apart, so that no two pieces touch.
        const glm::vec3 start{5.0f * static_cast<float>(i), 1.0f, 0.0f};
        piece->StartParticle(start);
        EXPECT_EQ(piece->GetTransform().Position(), start);
        pieces.push_back(piece);
    }
    // One step only, so the speed comes from a single application of the force: 50 * 0.02 = 1 up
    // to 60 * 0.02 = 1.2 m/s.
    RunSteps(1);
    const float sin10 = std::sin(glm::radians(10.0f)), sin30 = 0.5f;
    const float cos10 = std::cos(glm::radians(10.0f)), cos30 = std::cos(glm::radians(30.0f));
    for (DestroyParticle* piece : pieces) {
        const Rigidbody& body = *piece->GetGameObject().GetComponent<Rigidbody>();
        // One step of the force: v = F dt / m.
        const glm::vec3 velocity = body.Velocity();
        const float speed = glm::length(velocity);
        EXPECT_GE(speed, kMinForce * kStep - 1e-4f);
        EXPECT_LE(speed, kMaxForce * kStep + 1e-4f);
        const glm::vec3 direction = velocity / speed;
        // Bounds of (-sin r, cos r cos p, cos r sin p) with both angles between 10 and 30 degrees:
        // x from -0.5 to -0.174, y from 0.75 to 0.970, z from 0.150 to 0.492. z is smallest with
        // little pitch and much roll.
        EXPECT_GE(direction.x, -sin30 - 1e-4f);
        EXPECT_LE(direction.x, -sin10 + 1e-4f);
        EXPECT_GE(direction.y, cos30 * cos30 - 1e-4f);
        EXPECT_LE(direction.y, cos10 * cos10 + 1e-4f);
        EXPECT_GE(direction.z, sin10 * cos30 - 1e-4f);
        EXPECT_LE(direction.z, sin30 * cos10 + 1e-4f);
        const float spin = glm::length(body.AngularVelocity());
        EXPECT_GT(spin, 0.0f);
        EXPECT_LE(spin, 10.0f);
    }
}

// At 60 frames a second the checks fall at 57, 81 and 93 frames, each a few frames clear of the
// end of the one second of life or of the shrink after it.
TEST_F(DestroyBlocksManagerTest, APieceReturnsAfterItsLifeTimeAndShrinkAndComesBackStillAtFullScale) {
    DestroyBlocksManager& manager = MakeManager();
    DestroyParticle* piece = manager.GetParticleById("Block");
    ASSERT_NE(piece, nullptr);
    piece->StartParticle({0.0f, 1.0f, 0.0f});
    RunFrames(57);  // 0.95 s: still lying there
    EXPECT_TRUE(piece->GetGameObject().ActiveSelf());
    EXPECT_EQ(piece->GetTransform().LocalScale(), glm::vec3(1.0f));
    RunFrames(24);  // 1.35 s: shrinking
    EXPECT_TRUE(piece->GetGameObject().ActiveSelf());
    EXPECT_LT(piece->GetTransform().LocalScale().x, 1.0f);
    RunFrames(12);  // 1.55 s: back in the pool
    EXPECT_FALSE(piece->GetGameObject().ActiveSelf());
    EXPECT_EQ(piece->GetTransform().Parent(), Pooler(manager));
    // The scale is already restored on return, before the piece is handed out again.
    EXPECT_EQ(piece->GetTransform().LocalScale(), glm::vec3(1.0f));

    DestroyParticle* again = manager.GetParticleById("Block");
    ASSERT_EQ(again, piece) << "the first free copy is the one returned";
    const Rigidbody& body = *again->GetGameObject().GetComponent<Rigidbody>();
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(body.AngularVelocity(), glm::vec3(0.0f));
    EXPECT_LT(Vec::Angle(again->GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 1e-3f);
    // With gravity off, movement here could only come from a force or velocity left over from the
    // first launch.
    RunSteps(3);
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f)) << "a reset piece lies still until launched";
}

// The crate stands at (3, 0, 4) and its pieces start one unit higher, at (3, 1, 4). Asking for
// three pieces also makes the pool of two grow. No step runs before the positions are read.
TEST_F(DestroyBlocksManagerTest, ADeathScattersPiecesOfItsKindFromAboveTheObjectAndAnUnknownKindNone) {
    DestroyBlocksManager& manager = MakeManager();
    std::vector<GameObject*> crates = Load(R"({"objects": [
        {"name": "Crate", "position": [3, 0, 4], "components": [{"type": "Health", "fields": {"_health": 1,
            "_spawnDestroyParticles": true, "_destroyParticlesCount": 3, "_particleId": "Block"}}]},
        {"name": "Odd Crate", "position": [-3, 0, 4], "components": [{"type": "Health", "fields": {"_health": 1,
            "_spawnDestroyParticles": true, "_destroyParticlesCount": 3, "_particleId": "Nope"}}]}]})");
    crates[0]->GetComponent<Health>()->Damage({}, 1);
    const Transform& pooler = *Pooler(manager);
    ASSERT_EQ(ActiveChildren(pooler), 3);
    for (int i = 0; i < pooler.ChildCount(); ++i) EXPECT_EQ(pooler.GetChild(i).Position(), glm::vec3(3.0f, 1.0f, 4.0f));

    Health& odd = *crates[1]->GetComponent<Health>();
    int deaths = 0;
    odd.OnDeath.Add(this, [&deaths] { ++deaths; });
    odd.Damage({}, 1);
    // The unknown id must not stop the death itself: the handler still hears it, and the three
    // active pieces are the first crate's.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(ActiveChildren(pooler), 3);
}

TEST_F(DestroyBlocksManagerTest, ARepeatedKindIsReportedAndTheFirstTemplateKeepsIt) {
    AddPieceTemplate("OtherDebris", "Block");
    // Capturing has to begin before the manager is made, because the repeat is reported while it
    // loads.
    testing::LogCapture log;
    DestroyBlocksManager& manager = MakeManager(R"(["Debris", "OtherDebris"])");
    EXPECT_EQ(log.Count("repeats the particle id 'Block'"), 1);
    EXPECT_NE(Pooler(manager), nullptr);
    EXPECT_EQ(Pooler(manager, "OtherDebris_Pooler"), nullptr);
    EXPECT_EQ(manager.GetParticleById("Block")->GetTransform().Parent(), Pooler(manager));
}

}  // namespace
}  // namespace tank::game
