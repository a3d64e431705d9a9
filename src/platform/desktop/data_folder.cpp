/*
 * Keeps named files under one root folder that an flock reserves for this process. Names pass
 * through Resolve before a file is read or changed. Changes take `changeLock`, while reads need no
 * lock, because Write builds a temporary file and renames it over the old one: a reader opens
 * either the old content or the new, never half of it.
 */
#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>

namespace fs = std::filesystem;

namespace Platform::Desktop {
namespace {

constexpr mode_t ownerOnly = 0600;

// The default argument reads errno at the call, so call this directly after the step that failed,
// before anything else can overwrite it.
[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int code = errno) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), std::generic_category().message(code)));
}

class Descriptor {
public:
    // The mode matters only when O_CREAT makes the file. O_CLOEXEC keeps the descriptor out of
    // programs started from here; one that inherited the lock's descriptor would hold the folder
    // after this process ends.
    Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, ownerOnly)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0)
            close(number);
    }

    explicit operator bool() const { return number >= 0; }
    int Get() const { return number; }
    int Release() { return std::exchange(number, -1); }

private:
    int number;
};

void WriteDurably(const fs::path& path, std::string_view bytes) {
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file)
        Fail("create", path);
    // One write may take only part of the bytes, and a signal may interrupt it before it takes
    // any; both cases go round again with what is left.
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            Fail("write", path);
    }
    // The bytes must reach the disk before the rename, or a power cut could leave the name on an
    // incomplete file. Close can report a late write error, and Release keeps the destructor from
    // closing twice.
    if (fsync(file.Get()) != 0 || close(file.Release()) != 0)
        Fail("write", path);
}

/// Makes a rename survive a power cut. Not every file system can, and the rename stands either way.
void SyncFolder(const fs::path& folder) {
    if (const Descriptor directory{folder, O_RDONLY | O_DIRECTORY})
        fsync(directory.Get());
}

void MakeFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Fail("make the folder", folder, error.value());
}

} // namespace

DataFolder::DataFolder(fs::path folder) : root(std::move(folder)) {
    MakeFolders(root);
    Descriptor lock(root / "lock", O_RDWR | O_CREAT);
    // A lock file from an earlier run may open even where the folder takes no new files, hence the
    // second check.
    if (!lock || access(root.c_str(), W_OK) != 0)
        Fail("write to the data folder", root);
    // The kernel drops the lock when the process ends, however it ends, so a lock file left behind
    // blocks nobody.
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw FileError("Another copy is already running on the data folder " + root.string());
    lockDescriptor = lock.Release();
}

DataFolder::~DataFolder() {
    close(lockDescriptor);
}

// Accepts "saves/a.json" but throws for "", "/a" and "a/../b". Whole path components are compared,
// so "a..b" is an ordinary name.
fs::path DataFolder::Resolve(const std::string& name) const {
    const fs::path relative(name);
    if (name.empty() || relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end())
        throw FileError(fmt::format("\"{}\" names no file in the data folder", name));
    return root / relative;
}

// Only ENOENT means absent. Other errors throw, so that a file that cannot be reached is not taken
// for a missing one and replaced. A dangling link counts as present, since lstat does not follow
// it.
bool DataFolder::Exists(const std::string& name) const {
    const fs::path path = Resolve(name);
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0)
        return true;
    if (errno != ENOENT)
        Fail("look for", path);
    return false;
}

std::optional<std::string> DataFolder::Read(const std::string& name) const {
    if (!Exists(name))
        return std::nullopt;
    const fs::path path = Resolve(name);
    const Descriptor file(path, O_RDONLY);
    if (!file)
        Fail("open", path);

    std::string bytes;
    std::array<char, 16384> block{};
    // Ends at 0, the end of the file. A failure gives -1, which enters the loop and is retried if
    // a signal caused it.
    while (const ssize_t count = read(file.Get(), block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("read", path);
    }
    return bytes;
}

void DataFolder::Write(const std::string& name, std::string_view bytes) {
    const fs::path path = Resolve(name);
    // Beside the target, because a rename replaces a file in one step only within one file system.
    const fs::path temporary = path.string() + ".tmp";
    const std::scoped_lock guard(changeLock);
    MakeFolders(path.parent_path());
    try {
        WriteDurably(temporary, bytes);
        if (rename(temporary.c_str(), path.c_str()) != 0)
            Fail("replace", path);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    SyncFolder(path.parent_path());
}

void DataFolder::Rename(const std::string& from, const std::string& to) {
    const std::scoped_lock guard(changeLock);
    // The system's rename would silently replace an existing file. Holding the lock keeps a Write
    // from creating one between this check and the rename.
    if (Exists(to))
        Fail("rename a file to", Resolve(to), EEXIST);
    if (rename(Resolve(from).c_str(), Resolve(to).c_str()) != 0)
        Fail("rename", Resolve(from));
    SyncFolder(Resolve(to).parent_path());
}

void DataFolder::Delete(const std::string& name) {
    const fs::path path = Resolve(name);
    const std::scoped_lock guard(changeLock);
    // A file that is already gone counts as deleted.
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail("delete", path);
}

std::string DataFolder::PathOf(const std::string& name) const {
    return (root / name).string();
}

} // namespace Platform::Desktop
