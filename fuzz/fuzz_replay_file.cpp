// Replay files (--replay): any text is refused with a message or read into a replay that writes back and reads
// again as the same replay.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/replay/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tank::Result<tank::app::ReplayFile> replay =
        tank::app::ReplayFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!replay) return 0;
    const nlohmann::json written = replay->ToJson();
    tank::Result<tank::app::ReplayFile> again = tank::app::ReplayFile::Parse(written.dump(), "written.json");
    if (!again || again->ToJson() != written) __builtin_trap();
    return 0;
}
