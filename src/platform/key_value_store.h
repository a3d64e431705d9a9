#pragma once

#include <optional>
#include <string>

namespace Platform {

/// Small preferences that outlive the process. A change is stored at once; a failure to store it is logged.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
};

} // namespace Platform
