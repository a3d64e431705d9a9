/*
 * Makes a uniquely named folder and later removes it.
 */
#include "driver/temporary_folder.h"

#include <cstdlib>

namespace Morvale::Halcyn::Drive {

TemporaryFolder::TemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "halcyn-XXXXXX").string();
    // Replaces the X's in place, so `name` then holds the real path.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Morvale::Halcyn::Drive
