#pragma once

#include <filesystem>

namespace Morvale::Halcyn::Drive {

/// A new empty folder that is removed, with all it holds, when this ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace Morvale::Halcyn::Drive
