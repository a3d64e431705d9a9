#pragma once

#include "platform/files.h"
#include "platform/key_value_store.h"

#include <map>
#include <memory>

namespace Platform::Desktop {

/// The key-value store as one JSON object in the data folder. A damaged file counts as empty.
class PreferencesFile final : public KeyValueStore {
public:
    explicit PreferencesFile(std::shared_ptr<Files> files);

    std::optional<std::string> Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;

private:
    void Store();

    std::shared_ptr<Files> files;
    std::map<std::string, std::string> values;
};

} // namespace Platform::Desktop
