/*
 * Reads JSON text into nodes that pair a place in the parsed tree with its path, and turns them
 * into typed values. `Parse` makes the root, `Find`, `Items` and `Members` step down and lengthen
 * the path, and the `ReadInto` overloads check a value before they convert it. Complaints go
 * through `Fail`, which puts the file name and path in front. All nodes of one text share its
 * document.
 */
#include "engine/assets/asset_node.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Engine {

using Json = nlohmann::ordered_json;

// Any node keeps the whole tree alive. The root is not altered after the parse, so the pointers
// that nodes hold into it stay valid.
struct AssetNode::Document {
    std::string fileName;
    Json root;
};

namespace {

// The cast holds because nodes are only ever made with the address of a `Json` value.
const Json& JsonAt(const void* value) {
    return *static_cast<const Json*>(value);
}

// The elements are read before they are counted, so a bad element is reported at its own path
// ahead of a wrong length.
template <class T>
std::vector<T> Numbers(const AssetNode& node, std::size_t fewest, std::size_t most) {
    auto numbers = node.As<std::vector<T>>();
    if (numbers.size() < fewest || numbers.size() > most)
        node.Fail(fewest == most ? fmt::format("must hold {} numbers", most)
                                 : fmt::format("must hold {} to {} numbers", fewest, most));
    return numbers;
}

// Equal times pass, and so does an empty list.
template <class Key>
void RequireTimeOrder(const AssetNode& node, const std::vector<Key>& keys) {
    node.Require(std::ranges::is_sorted(keys, {}, &Key::time), "the keys must be in order of time");
}

} // namespace

AssetNode::AssetNode(std::shared_ptr<const Document> document, const void* value, std::string path)
    : document(std::move(document)), value(value), path(std::move(path)) {}

AssetNode AssetNode::Parse(std::string_view text, std::string fileName) {
    try {
        // The last two arguments make the parser throw on errors and skip comments. The file name
        // is copied, not moved, because the handler below still needs it.
        const auto document = std::make_shared<Document>(Document{fileName, Json::parse(text, nullptr, true, true)});
        return {document, &document->root, ""};
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        throw AssetError(fmt::format("{}: {}", fileName, reason.substr(reason.find(' ') + 1)));
    }
}

AssetNode AssetNode::operator[](std::string_view key) const {
    auto member = Find(key);
    if (!member)
        Fail(fmt::format("\"{}\" is missing", key));
    return *std::move(member);
}

// Only an absent key gives an empty result: a member that is null counts as found, and a node that
// is not an object fails.
std::optional<AssetNode> AssetNode::Find(std::string_view key) const {
    Require(IsObject(), "must be an object");
    const auto member = JsonAt(value).find(std::string(key));
    if (member == JsonAt(value).end())
        return std::nullopt;
    return AssetNode(document, &*member, fmt::format("{}/{}", path, key));
}

std::vector<AssetNode> AssetNode::Items() const {
    Require(IsArray(), "must be a list");
    std::vector<AssetNode> items;
    // The size before each push is the item's index, so the first item under "/keys" becomes
    // "/keys/0".
    for (const Json& item : JsonAt(value))
        items.push_back({document, &item, fmt::format("{}/{}", path, items.size())});
    return items;
}

std::vector<std::pair<std::string, AssetNode>> AssetNode::Members() const {
    Require(IsObject(), "must be an object");
    std::vector<std::pair<std::string, AssetNode>> members;
    // Walks the object's own storage, so that `&member` is an address inside the document and not
    // of a temporary.
    for (const auto& [key, member] : JsonAt(value).get_ref<const Json::object_t&>())
        members.emplace_back(key, AssetNode(document, &member, fmt::format("{}/{}", path, key)));
    return members;
}

bool AssetNode::IsString() const {
    return JsonAt(value).is_string();
}

bool AssetNode::IsNumber() const {
    return JsonAt(value).is_number();
}

bool AssetNode::IsArray() const {
    return JsonAt(value).is_array();
}

bool AssetNode::IsObject() const {
    return JsonAt(value).is_object();
}

float AssetNode::Positive() const {
    const auto number = As<float>();
    Require(number > 0, "must be above 0");
    return number;
}

void AssetNode::Require(bool condition, std::string_view complaint) const {
    if (!condition)
        Fail(complaint);
}

// Reads as "menu.json, at /size/0: must be a number", or "menu.json: must be an object" at the
// root, whose path is empty.
void AssetNode::Fail(std::string_view complaint) const {
    throw AssetError(fmt::format("{}{}{}: {}", document->fileName, path.empty() ? "" : ", at ", path, complaint));
}

void AssetNode::ReadInto(bool& out) const {
    Require(JsonAt(value).is_boolean(), "must be true or false");
    out = JsonAt(value).get<bool>();
}

void AssetNode::ReadInto(int& out) const {
    const Json& json = JsonAt(value);
    // The range is checked as a double, before narrowing could change the number: 3000000000 is
    // refused, and so is 3.0, which is not stored as an integer.
    Require(json.is_number_integer() && std::abs(json.get<double>()) <= std::numeric_limits<int>::max(),
            "must be a whole number");
    out = json.get<int>();
}

void AssetNode::ReadInto(float& out) const {
    const Json& json = JsonAt(value);
    // A number such as 1e39 fits a double but not a float, and is refused here.
    Require(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max(), "must be a number");
    out = json.get<float>();
}

void AssetNode::ReadInto(std::string& out) const {
    Require(IsString(), "must be a text");
    out = JsonAt(value).get<std::string>();
}

void AssetNode::ReadInto(Vec2& out) const {
    const auto n = Numbers<float>(*this, 2, 2);
    out = {n[0], n[1]};
}

void AssetNode::ReadInto(Vec3& out) const {
    const auto n = Numbers<float>(*this, 3, 3);
    out = {n[0], n[1], n[2]};
}

void AssetNode::ReadInto(IVec3& out) const {
    const auto n = Numbers<int>(*this, 3, 3);
    out = {n[0], n[1], n[2]};
}

void AssetNode::ReadInto(Color& out) const {
    if (IsString()) {
        const auto parsed = Color::Parse(As<std::string>());
        Require(parsed.has_value(), "must be a colour such as \"#20c0ff\"");
        out = *parsed;
    } else {
        // Three numbers leave the alpha at 1.
        const auto n = Numbers<float>(*this, 3, 4);
        out = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1};
    }
}

void AssetNode::ReadInto(Curve& out) const {
    std::vector<std::vector<float>> rows;
    for (const AssetNode& item : Items()) {
        rows.push_back(Numbers<float>(item, 2, 4));
        // Two numbers are a time and a value, four add the slopes, and three would leave one slope
        // unknown.
        item.Require(rows.back().size() != 3, "a key has both slopes or none");
        out.keys.push_back({rows.back()[0], rows.back()[1]});
    }
    RequireTimeOrder(*this, out.keys);
    out = Curve::Polyline(std::move(out.keys));
    // Goes over the keys after `Polyline` has handled them all, so that slopes given in the file
    // win: in [[0, 0], [1, 2, 0, 0]] only the second key is replaced. Rows and keys share their
    // indices, one of each per item.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].size() == 4)
            out.keys[i] = {rows[i][0], rows[i][1], rows[i][2], rows[i][3]};
}

void AssetNode::ReadInto(Gradient& out) const {
    for (const AssetNode& item : Items()) {
        const auto pair = item.Items();
        item.Require(pair.size() == 2, "must be a time and a colour");
        out.keys.push_back({pair[0].As<float>(), pair[1].As<Color>()});
    }
    // Checked on the whole list, so the complaint names the gradient and not a single key.
    RequireTimeOrder(*this, out.keys);
}

} // namespace Engine
