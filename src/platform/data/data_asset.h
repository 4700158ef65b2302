#pragma once
// A reference to a data asset by name: assets/data/NAME.json holding the fields of a described record. Each asset
// is loaded once per engine and shared by everything that names it.
#include <map>
#include <memory>
#include <string>

#include "platform/data/load_context.h"
#include "platform/data/record_file.h"
#include "platform/data/template_library.h"
#include "platform/data/type_builder.h"
#include "platform/scene/build_list.h"

namespace tank {

template <DescribedRecord T>
class DataAsset {
public:
    DataAsset() = default;
    explicit DataAsset(std::shared_ptr<const T> asset) : _asset(std::move(asset)) {}

    /// The asset of that name in `dataDir`, loaded on first use.
    static Result<DataAsset> Load(const std::filesystem::path& dataDir, const std::string& name) {
        if (!BuildList::IsValidName(name)) return Error{"'" + name + "' is not an asset name"};
        const std::filesystem::path file = dataDir / (name + ".json");
        auto& cache = Cache();
        if (auto found = cache.find(file); found != cache.end())
            if (std::shared_ptr<const T> shared = found->second.lock()) return DataAsset(shared);
        Result<T> loaded = LoadRecordFile<T>(file);
        if (!loaded) return Error{loaded.Message()};
        auto shared = std::make_shared<const T>(std::move(*loaded));
        cache[file] = shared;
        return DataAsset(shared);
    }

    const T* Get() const { return _asset.get(); }
    const T* operator->() const { return _asset.get(); }
    const T& operator*() const { return *_asset; }
    explicit operator bool() const { return _asset != nullptr; }

private:
    // Weak, so an asset goes when the last holder goes (with the scenes of a test's engine).
    static std::map<std::filesystem::path, std::weak_ptr<const T>>& Cache() {
        static std::map<std::filesystem::path, std::weak_ptr<const T>> cache;
        return cache;
    }

    std::shared_ptr<const T> _asset;
};

template <DescribedRecord T>
struct FieldCodec<DataAsset<T>> {
    static Status Read(const nlohmann::json& json, DataAsset<T>& out, LoadContext& context) {
        std::string name;
        if (Status read = FieldCodec<std::string>::Read(json, name, context); !read) return read;
        if (!context.Templates()) return Error{"no data folder to load '" + name + "' from"};
        Result<DataAsset<T>> loaded = DataAsset<T>::Load(context.Templates()->DataDir(), name);
        if (!loaded) return Error{loaded.Message()};
        out = *loaded;
        return Status::Success();
    }
};

}  // namespace tank
