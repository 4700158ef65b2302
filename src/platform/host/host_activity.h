#pragma once
// The application's host: the side that shows advertisements, privacy texts and store pages. The game calls
// its methods by name with no or three string arguments; the host answers later with a message to a named
// object, delivered on the main thread between frames.
#include <string>
#include <string_view>
#include <vector>

namespace tank {

class HostActivity {
public:
    virtual ~HostActivity() = default;
    /// Runs the host method `method`. A host that lacks it, or fails, simply does nothing.
    virtual void Call(std::string_view method, const std::vector<std::string>& arguments) = 0;
    /// Called once per frame on the main thread (a host with its own screens draws or times them here).
    virtual void Update() {}
};

}  // namespace tank
