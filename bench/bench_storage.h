#pragma once
// The save folder and preference store a benchmark plays with: a folder of this process's own under the temp
// folder, so runs side by side never remove each other's store, and removed again when the benchmark ends.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/result.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"

namespace tank::bench {

class BenchStorage {
public:
    /// Opens the folder `name`-PID; on failure the benchmark is stopped with the reason and Ready() is false.
    BenchStorage(benchmark::State& state, const std::string& name)
        : _folder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        for (const Status& opened : {PersistentData::SetFolder(_folder), Preferences::OpenIn(_folder)})
            if (!opened) {
                state.SkipWithError(opened.Message().c_str());
                return;
            }
        _ready = true;
    }
    ~BenchStorage() {
        Preferences::Close();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    BenchStorage(const BenchStorage&) = delete;
    BenchStorage& operator=(const BenchStorage&) = delete;

    bool Ready() const { return _ready; }

private:
    std::filesystem::path _folder;
    bool _ready = false;
};

}  // namespace tank::bench
