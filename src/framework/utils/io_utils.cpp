/*
 * Wraps file operations and path text handling for tools. Folder listings go through
 * SortedEntries, so that they come in a repeatable order.
 */
#include "framework/utils/io_utils.h"

#include "framework/utils/string_utils.h"
#include "platform/files.h"

#include <algorithm>
#include <fstream>

namespace Morvale::Halcyn::Framework::IOUtils {
namespace {

namespace fs = std::filesystem;

std::vector<fs::directory_entry> SortedEntries(const Path& folder) {
    // The iterator's own order is unspecified. Reading all entries first also means that
    // DeleteAllFiles removes nothing while iterating.
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), {});
    std::ranges::sort(entries);
    return entries;
}

} // namespace

void CreateDirectoryIfNotExist(const Path& folder) {
    fs::create_directories(folder);
}

void CreateFileIfNotExist(const Path& file) {
    // An existing file keeps its contents, which WriteAllBytes would truncate.
    if (!fs::exists(file))
        WriteAllBytes(file, "");
}

void WriteAllBytes(const Path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so the test below also catches a write that fails only at that
    // point.
    stream.close();
    if (!stream)
        throw Platform::FileError("Cannot write " + file.string());
}

void CopyAllFolder(const Path& source, const Path& target) {
    // The copy alone would not create missing parents of the target.
    fs::create_directories(target);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void DeleteAllFiles(const Path& folder) {
    for (const auto& entry : SortedEntries(folder))
        if (!entry.is_directory())
            fs::remove(entry);
}

void DeleteRecursivelyDirectory(const Path& folder) {
    // Without this test, remove_all would accept a missing path silently and would delete a plain
    // file.
    if (!fs::is_directory(folder))
        throw Platform::FileError("There is no folder " + folder.string());
    fs::remove_all(folder);
}

std::string CleanPath(std::string_view pathToClean, std::string_view pathStart, bool includePathStart) {
    const std::size_t at = pathToClean.find(pathStart);
    // With "Assets" as the start, "C:/game/Assets/a.txt" becomes "Assets/a.txt" or, without the
    // start, "/a.txt".
    if (at != std::string_view::npos)
        pathToClean.remove_prefix(includePathStart ? at : at + pathStart.size());
    return std::string(pathToClean);
}

std::string GetAllFilePathWithSameExtension(const Path& folder, std::string_view extension, std::string_view pathStart,
                                            char separator) {
    std::string own;
    std::string below;
    for (const auto& entry : SortedEntries(folder)) {
        if (entry.is_directory())
            below += GetAllFilePathWithSameExtension(entry, extension, pathStart, separator);
        else if (entry.path().extension() == extension)
            own += CleanPath(fs::absolute(entry).string(), pathStart, false) + separator;
    }
    return own + below;
}

std::vector<std::string> GetLinesFromText(std::string_view text, char separator) {
    std::vector<std::string> lines = StringUtils::Split(text, separator);
    // With ";" as separator, "a;b;" gives "a" and "b", while "a;;" keeps one empty piece after
    // "a".
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace Morvale::Halcyn::Framework::IOUtils
