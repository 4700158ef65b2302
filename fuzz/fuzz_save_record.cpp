// The save record: any bytes read as save.bin either are refused or give a record whose image reads back the same.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/player_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using tank::game::PlayerData;
    const std::vector<uint8_t> bytes(data, data + size);
    const std::optional<PlayerData> record = PlayerData::ProcessPlayerData(bytes);
    if (!record) return 0;
    const std::vector<uint8_t> image = record->GetBinaryData();
    if (image.size() != PlayerData::kRecordSize) __builtin_trap();
    const std::optional<PlayerData> again = PlayerData::ProcessPlayerData(image);
    if (!again || again->GetBinaryData() != image) __builtin_trap();
    return 0;
}
