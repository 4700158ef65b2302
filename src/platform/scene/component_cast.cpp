/*
 * Numbers component types from 1 up, as 0 means unknown.
 */
#include "platform/scene/component_cast.h"

namespace tank {

uint32_t ComponentCasts::NextKind() {
    static uint32_t next = 1;
    return next++;
}

}  // namespace tank
