#pragma once
// Testing aid: five buttons that open the first five scenes of the build, by build order, in place of the open ones.
#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

class LoadLevelsUI : public Component {
public:
    void LoadLevel1() { LoadBuildIndex(0); }
    void LoadLevel2() { LoadBuildIndex(1); }
    void LoadLevel3() { LoadBuildIndex(2); }
    void LoadLevel4() { LoadBuildIndex(3); }
    void LoadLevel5() { LoadBuildIndex(4); }

    static void Describe(TypeBuilder<LoadLevelsUI>& type);

private:
    static void LoadBuildIndex(int buildIndex);
};

}  // namespace tank::game
