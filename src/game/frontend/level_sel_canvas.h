#pragma once
// The level-select screen: one numbered button per level, open up to the highest level reached; the locked ones
// dimmed, switched off and marked with a lock.
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/sprite_atlas.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

class levelSelCanvas : public Component {
public:
    /// Opacity of a locked level's face and number, as of any control that cannot be used now.
    static constexpr float kLockedOpacity = 0.45f;

    /// Parent of the level buttons; its first child is the template button.
    Ref<Transform> m_levelPar;
    /// Look of an open level button.
    ui::Sprite a = ui::Sprite::RoundedRect;
    /// Look of a locked level button.
    ui::Sprite b = ui::Sprite::RoundedRect;

    void Start() override;
    /// What a tap on an open level's button does: the advertisement call, then the level at `levelIndex`.
    static void PlayLevel(int levelIndex);

    static void Describe(TypeBuilder<levelSelCanvas>& type);

private:
    void SetUpButton(Transform& button, int levelIndex, int highest);
};

/// The home screen's start button action: loads the scene named after the next level number.
class homeSrc : public Component {
public:
    void 开始游戏();

    static void Describe(TypeBuilder<homeSrc>& type);
};

}  // namespace tank::game
