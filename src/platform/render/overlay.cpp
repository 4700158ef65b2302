/*
 * Hands out texture ids from an atomic counter starting at 1.
 */
#include "platform/render/overlay.h"

#include <atomic>

namespace tank {

uint32_t OverlayTexture::NextId() {
    static std::atomic<uint32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace tank
