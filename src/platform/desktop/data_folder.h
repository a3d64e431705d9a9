#pragma once

#include "platform/files.h"
#include "platform/log.h"

#include <filesystem>
#include <mutex>

namespace Platform::Desktop {

/// A folder on disk, held against other copies of the program for as long as this exists.
class DataFolder final : public Files {
public:
    /// Makes the folder when it is missing. Throws when it cannot be written or another copy holds it.
    explicit DataFolder(std::filesystem::path folder);
    ~DataFolder() override;

    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name) const override;
    void Write(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Delete(const std::string& name) override;
    std::string PathOf(const std::string& name) const override;

private:
    std::filesystem::path Resolve(const std::string& name) const;

    std::filesystem::path root;
    Log::RelativePaths inLog{root.string()};
    int lockDescriptor = -1;
    std::mutex changeLock; ///< two writers of one name would share its temporary file
};

} // namespace Platform::Desktop
