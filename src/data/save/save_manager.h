#pragma once

#include "data/save/serialization_helper.h"

#include <functional>
#include <optional>

namespace MorvaleTools::SaveSystem {

enum class LoadOutcome {
    Loaded,
    Missing,        ///< there is no file yet
    Undecipherable, ///< damaged, or enciphered under another key
    Unreadable,     ///< it deciphered, but holds no usable root
    Foreign,        ///< written on another device
    Unopenable,     ///< the file exists, and the system refuses to read it
};

template <class Root>
struct LoadResult {
    Root root; ///< a new profile unless `Usable`
    LoadOutcome outcome = LoadOutcome::Missing;

    bool Usable() const { return outcome == LoadOutcome::Loaded; }
    bool Unreadable() const { return outcome == LoadOutcome::Unreadable || outcome == LoadOutcome::Unopenable; }
};

/// Writes a saved root to the save file and reads it back. Main thread only.
///
/// No file that may hold a profile is ever lost: a write replaces the file whole or not at all, a file that is refused
/// is first moved aside as "mySave.txt.rejected-N", and one that can be neither read nor moved is never written over.
/// The save thread works on a copy of the root, and whatever else touches the file waits for that thread first.
///
/// The operations that answer a bool log their failures.
class SaveManager {
public:
    /// JSON to file text; it runs on the save thread too.
    using StringEncryption = std::function<std::string(const std::string&)>;
    /// File text to JSON, or nothing when it does not decipher.
    using StringDecryption = std::function<std::optional<std::string>(const std::string&)>;

    static constexpr const char* fileName = "mySave.txt";

    static std::string DefaultEncryption(const std::string& text) { return text; }
    static std::optional<std::string> DefaultDecryption(const std::string& text) { return text; }
    static void SetEncryptionAndDecryptionMethods(StringEncryption encrypt, StringDecryption decrypt);
    static SerializationHelper& Serializer();

    static std::string CompleteFilePath();
    /// Relative to the data folder, which it cannot leave.
    static void SetCompleteFilePath(std::string name);

    /// What the file would hold; also what is uploaded.
    static std::string CreateFileContent(SerializableData& root);

    static bool DoSave(const std::string& text);
    static bool DoSave(SerializableData& root) { return DoSave(CreateFileContent(root)); }
    static bool Save(const std::string& text) { return DoSave(text); }
    /// Threaded, it answers whether the thread took the save; `WaitForSave` tells how that went.
    static bool Save(SerializableData& root, bool threaded);
    /// Waits for the save thread, and tells whether the latest write succeeded.
    static bool WaitForSave();
    /// A threaded save was refused because one was running, none has been made since, and the thread is now free.
    static bool SkippedSaveIsDue();

    /// Empty `content` reads the file, and replaces a missing or refused one by a new profile. Any other is taken for a
    /// file's text and leaves the file alone. `compareHash` refuses a root written on another device.
    template <class Root>
    static LoadResult<Root> Load(const std::string& content, bool compareHash) {
        LoadResult<Root> result;
        result.outcome = content.empty() ? LoadFromFile(result.root, compareHash)
                                         : LoadFromString(result.root, content, compareHash);
        return result;
    }

    /// The latest load of the file found one, and gave a new profile instead of what it held.
    static bool FileWasRefused();

    static bool ReinitAndSaveData(SerializableData& root);

    template <class Root>
    static Root CreateAndSaveNewData() {
        Root root;
        ReinitAndSaveData(root);
        return root;
    }

    /// Writes that root beside the save file, named as a rejected one, before something else takes its place.
    static bool KeepAside(SerializableData& root);

    static bool DeleteFile();
    /// Nothing more is written until the application ends.
    static void StopSaving();
    static bool SavingStopped();

private:
    static LoadOutcome LoadFromFile(SerializableData& root, bool compareHash);
    static LoadOutcome LoadFromString(SerializableData& root, const std::string& text, bool compareHash);
};

} // namespace MorvaleTools::SaveSystem
