// The address service's answer: any body is refused or gives a city, without a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/area/address_response.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)tank::game::ReadAddressCity(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
