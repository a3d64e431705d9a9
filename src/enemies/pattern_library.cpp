/*
 * Reads the pattern files of one folder into a map when the library is built, then answers lookups
 * by name and throws for a name it does not hold.
 */
#include "enemies/pattern_library.h"

#include "engine/assets/assets.h"

namespace Morvale::Halcyn::Enemies {

namespace {

constexpr std::string_view folder = "enemies/patterns";

} // namespace

PatternLibrary::PatternLibrary() {
    for (const std::string& file : Assets::List(folder))
        for (const auto& [name, node] : Assets::Json(file).Members()) {
            const auto [entry, isNew] = patterns.emplace(name, node.As<EnemyPattern>());
            // emplace keeps the earlier entry when the name is taken, so a duplicate is reported
            // instead of replacing it.
            node.Require(isNew, "another file has a pattern of this name");
            entry->second.name = name;
        }
}

const EnemyPattern& PatternLibrary::Named(const std::string& name) const {
    const auto found = patterns.find(name);
    if (found == patterns.end())
        throw AssetError(std::string(folder) + ": no pattern is called \"" + name + "\"");
    return found->second;
}

// The pointers lead into the map, so they last no longer than this library. Order and repeats of
// the names are kept.
std::vector<const EnemyPattern*> PatternLibrary::Resolve(const std::vector<std::string>& names) const {
    std::vector<const EnemyPattern*> list;
    for (const std::string& name : names)
        list.push_back(&Named(name));
    return list;
}

} // namespace Morvale::Halcyn::Enemies
