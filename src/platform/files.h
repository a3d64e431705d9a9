#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The application's persistent data folder. Names are relative to it and cannot leave it. Safe on any thread; every
/// failure is a `FileError`.
class Files {
public:
    virtual ~Files() = default;

    virtual bool Exists(const std::string& name) const = 0;

    /// Nothing only when the file does not exist: one that exists and cannot be read is an error.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;

    /// Whatever happens, the file afterwards holds either its old or its new bytes. Makes missing folders.
    virtual void Write(const std::string& name, std::string_view bytes) = 0;

    /// Fails rather than replace an existing file.
    virtual void Rename(const std::string& from, const std::string& to) = 0;

    /// A missing file is no error.
    virtual void Delete(const std::string& name) = 0;

    /// Where the player finds that file, for messages.
    virtual std::string PathOf(const std::string& name) const = 0;
};

} // namespace Platform
