#pragma once
// Destroyed enemies counted by icon, the kinds kept in the order of their first kill: the win screen lists
// them that way, so the kind the player met first comes first.
#include <string>
#include <string_view>
#include <vector>

namespace tank::game {

class TankTally {
public:
    struct Entry {
        std::string Icon;
        int Count = 0;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    /// One more kill under `icon`; a new icon goes to the end.
    void Add(std::string_view icon);
    void Clear() { _entries.clear(); }
    /// Kills under `icon`; 0 for one never counted.
    int CountOf(std::string_view icon) const;
    /// Every kind with its count, by first kill.
    const std::vector<Entry>& Entries() const { return _entries; }

    friend bool operator==(const TankTally&, const TankTally&) = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace tank::game
