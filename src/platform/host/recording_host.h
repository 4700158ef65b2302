#pragma once
// A host that remembers every call, for tests; answers are posted by the test through HostBridge::PostMessage.
#include <string>
#include <vector>

#include "platform/host/host_activity.h"

namespace tank {

class RecordingHost : public HostActivity {
public:
    struct CallRecord {
        std::string Method;
        std::vector<std::string> Arguments;
    };

    void Call(std::string_view method, const std::vector<std::string>& arguments) override {
        Calls.push_back({std::string(method), arguments});
    }
    /// Method names in call order.
    std::vector<std::string> Methods() const {
        std::vector<std::string> names;
        for (const auto& call : Calls) names.push_back(call.Method);
        return names;
    }

    std::vector<CallRecord> Calls;
};

}  // namespace tank
