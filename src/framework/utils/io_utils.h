#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// For debugging aids and tools; the player's data goes through `Platform::Files`. Every failure throws.
namespace Morvale::Halcyn::Framework::IOUtils {

using Path = std::filesystem::path;

void CreateDirectoryIfNotExist(const Path& folder);
void CreateFileIfNotExist(const Path& file);
void WriteAllBytes(const Path& file, std::string_view bytes);
inline void WriteAllText(const Path& file, std::string_view text) {
    WriteAllBytes(file, text);
}

/// Overwrites files of the same name.
void CopyAllFolder(const Path& source, const Path& target);
/// Leaves the subfolders alone.
void DeleteAllFiles(const Path& folder);
void DeleteRecursivelyDirectory(const Path& folder);

/// The path from the first `pathStart` on, or from just after it; the whole path when it has none.
std::string CleanPath(std::string_view pathToClean, std::string_view pathStart, bool includePathStart);
/// Each path is cleaned and followed by the separator; a folder's own files come before its subfolders'.
std::string GetAllFilePathWithSameExtension(const Path& folder, std::string_view extension, std::string_view pathStart,
                                            char separator);
/// Empty pieces are kept, except after the last separator.
std::vector<std::string> GetLinesFromText(std::string_view text, char separator);

} // namespace Morvale::Halcyn::Framework::IOUtils
