#pragma once

#include "engine/assets/asset_node.h"
#include "engine/scene/global.h"

#include <filesystem>
#include <map>

/// The shipped files, named by their path under assets/ with its ending. What the build renders is found the same way.
/// A missing one is an `AssetError`.
namespace Engine::Assets {

bool Exists(std::string_view name);
std::filesystem::path Locate(std::string_view name);
std::string Text(std::string_view name);
AssetNode Json(std::string_view name);

/// The names of the files directly in that folder, sorted, each usable as it is.
std::vector<std::string> List(std::string_view folder);

/// The JSON file read by `T::Read`, once for the running application; it stays at the same address.
template <class T>
T& Load(const std::string& name) {
    struct Cache : std::map<std::string, std::unique_ptr<T>> {};
    auto& entry = Global<Cache>()[name];
    if (!entry)
        entry.reset(new T(T::Read(Json(name))));
    return *entry;
}

} // namespace Engine::Assets
