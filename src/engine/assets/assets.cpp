/*
 * Finds assets by name across the service's asset folders and reads them as text or JSON. `Json`
 * builds on `Text`, which builds on `Locate`, so a missing file throws from there, while `Exists`
 * only asks.
 */
#include "engine/assets/assets.h"

#include "engine/scene/runtime.h"

#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace Engine::Assets {
namespace {

// The first folder that has the file wins. The error code keeps a failed lookup from throwing, so
// the search moves on.
std::optional<fs::path> Search(std::string_view name) {
    std::error_code ignored;
    for (const fs::path& folder : Services().assetFolders)
        if (fs::is_regular_file(folder / name, ignored))
            return folder / name;
    return std::nullopt;
}

} // namespace

bool Exists(std::string_view name) {
    return Search(name).has_value();
}

fs::path Locate(std::string_view name) {
    auto path = Search(name);
    if (!path)
        throw AssetError(fmt::format("The asset {} is missing", name));
    return *std::move(path);
}

std::string Text(std::string_view name) {
    const fs::path path = Locate(name);
    std::string text(fs::file_size(path), '\0');
    // Binary mode keeps the byte count equal to the file size; a shorter read counts as a failure.
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text)))
        throw AssetError(fmt::format("The asset {} cannot be read", name));
    return text;
}

AssetNode Json(std::string_view name) {
    return AssetNode::Parse(Text(name), std::string(name));
}

std::vector<std::string> List(std::string_view folder) {
    // The set sorts the names and merges a file found under several roots into one entry.
    std::set<std::string> names;
    std::error_code ignored;
    // With the error code, a root that lacks this folder yields no entries instead of throwing.
    for (const fs::path& root : Services().assetFolders)
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, ignored))
            if (entry.is_regular_file())
                names.insert((folder / entry.path().filename()).string());
    return {names.begin(), names.end()};
}

} // namespace Engine::Assets
