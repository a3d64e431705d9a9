#pragma once

#include "data/save/json_text.h"

#include <functional>
#include <vector>

namespace MorvaleTools::SaveSystem {

/// The one table of a record's saved fields, which serves writing, reading and reconciling alike. A `record` is a
/// pointer to the class that the table was made for.
class Schema {
public:
    struct Field {
        std::string key;
        std::function<Json(const void* record)> write;
        std::function<void(const Json&, void* record)> read; ///< throws `UnreadableSave`
        const Schema* members = nullptr;                     ///< null for a plain value, a list or a map
    };

    explicit Schema(std::vector<Field> unordered);

    Json Write(const void* record) const;

    /// A field that the JSON lacks keeps its value, and a key that names no field is ignored.
    void Read(const Json& json, void* record) const;

    /// Gives `written` the fields that `file` has: takes out those that are new since the file's version, and puts
    /// back those that are gone. That is what the file's digest was made of.
    void Reconcile(Json& written, const Json& file) const;

private:
    std::vector<Field> fields; ///< by `KeyPrecedes`
};

/// The key under which a property is stored.
std::string PropertyKey(std::string_view name);

} // namespace MorvaleTools::SaveSystem
