#include "engine/canvas/sprite.h"

#include "engine/assets/assets.h"
#include "engine/canvas/vector_art.h"

namespace Engine {

namespace {

/// Every sheet, read when the first sprite is asked for.
struct SpriteSheets {
    SpriteSheets() {
        for (const std::string& sheet : Assets::List("sprites")) {
            for (const auto& [name, node] : Assets::Json(sheet).Members()) {
                const auto [entry, added] = drawings.try_emplace(name, VectorArt::Read(node));
                node.Require(added, "another sheet has a sprite of this name");
                entry->second.name = name;
            }
        }
    }

    std::map<std::string, VectorArt, std::less<>> drawings;
};

const auto& Drawings() {
    return Global<SpriteSheets>().drawings;
}

} // namespace

Sprite::Sprite(std::string_view name) {
    if (name.empty())
        return;
    const auto found = Drawings().find(name);
    if (found == Drawings().end())
        throw AssetError("sprites/: no sheet has a sprite \"" + std::string(name) + '"');
    art = &found->second;
}

Sprite Sprite::Read(const AssetNode& name) {
    const auto text = name.As<std::string>();
    name.Require(text.empty() || Exists(text), "no sheet has a sprite \"" + text + '"');
    return Sprite(text);
}

bool Sprite::Exists(std::string_view name) {
    return Drawings().contains(name);
}

std::vector<std::string> Sprite::Names() {
    std::vector<std::string> names;
    for (const auto& [name, drawing] : Drawings())
        names.push_back(name);
    return names;
}

std::string_view Sprite::Name() const {
    return art ? art->name : std::string_view();
}

Vec2 Sprite::Size() const {
    return art ? art->size : Vec2(0);
}

} // namespace Engine
