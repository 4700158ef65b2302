// Casts between component types answer as dynamic_cast does, the first time and every time after, for every
// object of a type: the same type, a base, an unrelated type, and a second base that sits away from the start of
// the object (where a pointer must be moved, not just reinterpreted).
#include "platform/scene/component_cast.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"

namespace tank {
namespace {

struct Listener {
    virtual ~Listener() = default;
    int Heard = 7;
};

class Shape : public Component {};
class Round : public Shape {};
class Loud : public Shape, public Listener {};
class Plain : public Component {};

class ComponentCastTest : public testing::EngineTest {};

template <class From, class To>
void ExpectCastsLikeDynamicCast(GameObject& object, const std::string& label) {
    for (int copy = 0; copy < 3; ++copy) {
        Component& made = object.AddComponent<From>();
        EXPECT_EQ(ComponentCasts::To<To>(&made), dynamic_cast<To*>(&made)) << label << ", copy " << copy;
        EXPECT_EQ(ComponentCasts::To<To>(static_cast<const Component*>(&made)), dynamic_cast<const To*>(&made))
            << label << ", copy " << copy;
    }
}

TEST_F(ComponentCastTest, AnswersAsDynamicCastForEveryObjectOfAType) {
    GameObject& object = GameObject::Create("Casts");
    ExpectCastsLikeDynamicCast<Round, Round>(object, "the same type");
    ExpectCastsLikeDynamicCast<Round, Shape>(object, "a base");
    ExpectCastsLikeDynamicCast<Round, Plain>(object, "an unrelated type");
    ExpectCastsLikeDynamicCast<Loud, Listener>(object, "a second base");
    ExpectCastsLikeDynamicCast<Plain, Listener>(object, "an interface it lacks");
    ExpectCastsLikeDynamicCast<Loud, Round>(object, "a sibling type");
    EXPECT_EQ(ComponentCasts::To<Listener>(object.GetComponent<Loud>())->Heard, 7);
    EXPECT_EQ(ComponentCasts::To<Shape>(static_cast<Component*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace tank
