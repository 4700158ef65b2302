/*
 * Keeps the fixed table of looks and finds one by name. The level parser copies the entry it finds
 * into the level, so the shared table stays as it is, and lists the table's names when a level
 * asks for an unknown look.
 */
#include "game/level_format/level_looks.h"

namespace tank::game::level_format {

// Built once, on the first call; the references and FindLook's pointers stay good until the
// program ends. Entries are filled by position, so they must follow the member order of Look.
const std::vector<Look>& Looks() {
    using P = Look::Pattern;
    // name, floor, walls, sky, floor pattern, its second tint, wall tops, dark foot band
    static const std::vector<Look> looks = {
        {"meadow",
         {0.55, 0.6, 0.48},
         {0.62, 0.6, 0.58},
         {0.16, 0.19, 0.24},
         P::Checker,
         {0.6, 0.65, 0.52},
         {0.8, 0.79, 0.76},
         false},
        {"sand",
         {0.78, 0.7, 0.52},
         {0.6, 0.46, 0.34},
         {0.22, 0.2, 0.18},
         P::Stripes,
         {0.72, 0.63, 0.45},
         {0.86, 0.74, 0.56},
         false},
        {"snow",
         {0.86, 0.89, 0.92},
         {0.5, 0.56, 0.64},
         {0.18, 0.22, 0.28},
         P::Plain,
         {0.86, 0.89, 0.92},
         {0.95, 0.97, 1.0},
         false},
        {"dusk",
         {0.36, 0.38, 0.46},
         {0.66, 0.58, 0.5},
         {0.1, 0.1, 0.16},
         P::Checker,
         {0.31, 0.33, 0.41},
         {0.84, 0.76, 0.64},
         true},
        {"rust",
         {0.5, 0.42, 0.38},
         {0.36, 0.34, 0.34},
         {0.14, 0.12, 0.12},
         P::Stripes,
         {0.44, 0.36, 0.32},
         {0.56, 0.54, 0.52},
         true},
    };
    return looks;
}

// Names compare exactly: "Meadow" finds nothing.
const Look* FindLook(std::string_view name) {
    for (const Look& look : Looks())
        if (look.Name == name) return &look;
    return nullptr;
}

}  // namespace tank::game::level_format
