/*
 * Walks a sorted table of fields to turn a record into a JSON object and back. Nested records are
 * reached through the fields' own functions. The same table later shapes a freshly written object
 * like the file it was read from.
 */
#include "data/save/schema.h"

#include "data/save/serialization_helper.h"

#include <nlohmann/json.hpp>

namespace MorvaleTools::SaveSystem {

Schema::Schema(std::vector<Field> unordered) : fields(std::move(unordered)) {
    std::ranges::sort(fields, KeyPrecedes, &Field::key);
}

Json Schema::Write(const void* record) const {
    Json json = Json::object();
    // Appending directly does no search for an existing key, so the keys of a table must be
    // unique.
    auto& members = json.get_ref<Json::object_t&>();
    members.reserve(fields.size()); // growing would copy every member written so far
    for (const Field& field : fields)
        members.emplace_back(field.key, field.write(record));
    return json;
}

void Schema::Read(const Json& json, void* record) const {
    if (!json.is_object())
        throw UnreadableSave("an object is expected");
    for (const Field& field : fields) {
        const auto member = json.find(field.key);
        if (member == json.end())
            continue;
        try {
            field.read(*member, record);
        } catch (const UnreadableSave& failure) {
            // Each level puts its key in front, so a fault in `b` inside `a` reads "a: b: an
            // object is expected".
            throw UnreadableSave(field.key + ": " + failure.what());
        }
    }
}

// If the table has a and b while the file has a and x, b is taken out and x is added with the
// file's value.
void Schema::Reconcile(Json& written, const Json& file) const {
    for (const Field& field : fields) {
        const auto member = file.find(field.key);
        if (member == file.end())
            written.erase(field.key);
        else if (field.members)
            field.members->Reconcile(written[field.key], *member);
    }
    for (const auto& [key, value] : file.items())
        if (std::ranges::count(fields, key, &Field::key) == 0)
            written[key] = value;
}

std::string PropertyKey(std::string_view name) {
    return "<" + std::string(name) + ">k__BackingField";
}

} // namespace MorvaleTools::SaveSystem
