#include "game/level_format/level_looks.h"

namespace tank::game::level_format {

const std::vector<Look>& Looks() {
    static const std::vector<Look> looks = {
        {"meadow", {0.55, 0.6, 0.48}, {0.62, 0.6, 0.58}, {0.16, 0.19, 0.24}},
        {"sand", {0.78, 0.7, 0.52}, {0.6, 0.46, 0.34}, {0.22, 0.2, 0.18}},
        {"snow", {0.86, 0.89, 0.92}, {0.5, 0.56, 0.64}, {0.18, 0.22, 0.28}},
        {"dusk", {0.36, 0.38, 0.46}, {0.66, 0.58, 0.5}, {0.1, 0.1, 0.16}},
        {"rust", {0.5, 0.42, 0.38}, {0.36, 0.34, 0.34}, {0.14, 0.12, 0.12}},
    };
    return looks;
}

const Look* FindLook(std::string_view name) {
    for (const Look& look : Looks())
        if (look.Name == name) return &look;
    return nullptr;
}

}  // namespace tank::game::level_format
