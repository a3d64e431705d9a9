/*
 * Keeps the profile in one text file: a root is serialised, encrypted and written as UTF-16, or
 * read, decrypted and deserialised, and a root that cannot be used is reinitialised. Loading and
 * saving share one `Manager`, whose flags decide whether a write may go ahead. A load sets those
 * flags before it saves a new profile, so that a refused file still in its place blocks the write.
 * A threaded save works on copies and reports back through two atomics, and `IdleState` joins its
 * thread for callers that need the file to themselves.
 */
#include "data/save/save_manager.h"

#include "data/crypto/encoding.h"
#include "framework/prelude.h"

#include <atomic>
#include <thread>

namespace MorvaleTools::SaveSystem {
namespace {

constexpr std::string_view byteOrderMark = "\xFF\xFE";

std::string ToFileBytes(const std::string& text) {
    return std::string(byteOrderMark) + Encryption::ToUtf16LeBytes(text);
}

// The mark is optional on reading. With it, the bytes FF FE 7B 00 7D 00 lose the first two and
// give "{}"; without it, all of them are decoded.
std::string FromFileBytes(std::string_view bytes) {
    return Encryption::FromUtf16LeBytes(bytes.starts_with(byteOrderMark) ? bytes.substr(byteOrderMark.size()) : bytes);
}

/// Runs a file operation, and logs what it throws.
bool Attempt(std::string_view what, const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Could not {}: {}", what, failure.what());
        return false;
    }
}

/// Everything that writing takes, so that the save thread can have a copy of its own.
struct Writer {
    std::shared_ptr<Platform::Files> files = Services().files;
    std::string fileName = SaveManager::fileName;
    SerializationHelper serializer{Services().device.id, {}};
    SaveManager::StringEncryption encrypt = SaveManager::DefaultEncryption;

    std::string Content(SerializableData& root) const { return encrypt(serializer.Serialize(root)); }

    // The text is made inside `Attempt`, so a serialisation or encryption that throws is logged
    // and answered with false. On the save thread, an exception that got out would end the
    // program.
    bool Write(const std::function<std::string()>& text) const {
        return Attempt("write the save file", [&] { files->Write(fileName, ToFileBytes(text())); });
    }

    // Counts up from 1 to the first name not in use, so that earlier rejected files are not
    // overwritten: with rejected-1 and rejected-2 present, it gives rejected-3.
    std::string FreeRejectedName() const {
        for (int number = 1;; ++number)
            if (auto name = fmt::format("{}.rejected-{}", fileName, number); !files->Exists(name))
                return name;
    }
};

struct Manager {
    Writer writer;
    SaveManager::StringDecryption decrypt = SaveManager::DefaultDecryption;

    bool fileWasRead = false;     ///< what the file holds is, or was, the profile in memory
    bool fileIsProtected = false; ///< it may hold a profile that exists nowhere else
    bool fileWasRefused = false;
    bool stopped = false;
    bool skippedSave = false;

    // These two are atomic because the save thread sets them as well; the plain flags above belong
    // to the main thread.
    std::atomic<bool> saving = false;
    std::atomic<bool> lastWriteSucceeded = true;
    std::jthread saveThread; ///< last, so that it is joined before the rest goes

    bool MayWrite() const {
        if (fileIsProtected)
            Log::Warning("Not saving: {} could not be read, and is left as it is", writer.fileName);
        return !fileIsProtected && !stopped;
    }
};

Manager& State() {
    return Global<Manager>();
}

/// The manager, once the save thread has left the file alone.
Manager& IdleState() {
    Manager& manager = State();
    if (manager.saveThread.joinable())
        manager.saveThread.join();
    return manager;
}

LoadOutcome ReadText(SerializableData& root, const std::string& text, bool compareHash) {
    const auto json = State().decrypt(text);
    if (!json) {
        Log::Warning("Decryption failed");
        return LoadOutcome::Undecipherable;
    }
    // `Deserialize` stands first so that the root is filled in even when `compareHash` is false; a
    // root from another device then counts as loaded.
    if (!State().writer.serializer.Deserialize(*json, root) && compareHash) {
        Log::Warning("Deserialization failed");
        return LoadOutcome::Foreign;
    }
    return LoadOutcome::Loaded;
}

bool MoveFileAside(const Writer& writer) {
    return Attempt("move the refused save file aside", [&] {
        const std::string name = writer.FreeRejectedName();
        writer.files->Rename(writer.fileName, name);
        Log::Warning("The refused save file is kept as {}", name);
    });
}

} // namespace

void SaveManager::SetEncryptionAndDecryptionMethods(StringEncryption encrypt, StringDecryption decrypt) {
    State().writer.encrypt = std::move(encrypt);
    State().decrypt = std::move(decrypt);
}

SerializationHelper& SaveManager::Serializer() {
    return State().writer.serializer;
}

std::string SaveManager::CompleteFilePath() {
    const Writer& writer = State().writer;
    return writer.files->PathOf(writer.fileName);
}

void SaveManager::SetCompleteFilePath(std::string name) {
    Manager& manager = IdleState();
    manager.writer.fileName = std::move(name);
    // Both flags speak of the file under the old name, so the new one starts neither read nor
    // protected.
    manager.fileWasRead = manager.fileIsProtected = false;
}

std::string SaveManager::CreateFileContent(SerializableData& root) {
    return State().writer.Content(root);
}

bool SaveManager::DoSave(const std::string& text) {
    Manager& manager = IdleState();
    manager.skippedSave = false;
    return manager.lastWriteSucceeded = manager.MayWrite() && manager.writer.Write([&] { return text; });
}

bool SaveManager::Save(SerializableData& root, bool threaded) {
    if (!threaded)
        return DoSave(root);

    Manager& manager = State();
    manager.skippedSave = manager.saving;
    if (manager.skippedSave) {
        Log::Warning("Not gonna save. Is already saving");
        return false;
    }
    if (!manager.MayWrite())
        return manager.lastWriteSucceeded = false;

    // The thread owns its writer and its copy of the root, so the originals may go on changing
    // meanwhile. The new digest is stamped on the copy, and the live root keeps its old one.
    auto save = [&manager, writer = manager.writer, copy = root.Clone()] {
        manager.lastWriteSucceeded = writer.Write([&] { return writer.Content(*copy); });
        manager.saving = false;
    };
    // Set before the thread starts: set afterwards, it could overwrite the false of a thread that
    // had already finished, and later threaded saves would be refused.
    manager.saving = true;
    const bool started = Attempt("start the save thread", [&] { manager.saveThread = std::jthread(std::move(save)); });
    if (!started)
        manager.saving = manager.lastWriteSucceeded = false;
    return started;
}

bool SaveManager::WaitForSave() {
    return IdleState().lastWriteSucceeded;
}

bool SaveManager::SkippedSaveIsDue() {
    return State().skippedSave && !State().saving;
}

LoadOutcome SaveManager::LoadFromFile(SerializableData& root, bool compareHash) {
    Manager& manager = IdleState();
    const Writer& writer = manager.writer;

    std::optional<std::string> bytes;
    // A missing file is no failure here and merely leaves `bytes` empty. A failed read protects
    // the file only when it has not been read before, since its profile may then exist nowhere
    // else.
    if (!Attempt("open the save file", [&] { bytes = writer.files->Read(writer.fileName); })) {
        // The trouble may pass, and the next start then finds the profile where it was.
        manager.fileIsProtected = manager.fileWasRefused = !manager.fileWasRead;
        root.ReinitData();
        return LoadOutcome::Unopenable;
    }

    LoadOutcome outcome = LoadOutcome::Missing;
    if (bytes)
        outcome = LoadFromString(root, FromFileBytes(*bytes), compareHash);
    else
        root.ReinitData();

    // The order matters. A refused file is moved aside first, and only a failed move protects it,
    // so the save below either finds the name free or is turned down by `MayWrite`. A missing file
    // needs no move and gets a new profile.
    manager.fileWasRefused = bytes && outcome != LoadOutcome::Loaded;
    manager.fileIsProtected = manager.fileWasRefused && !MoveFileAside(writer);
    manager.fileWasRead = !manager.fileIsProtected;
    if (outcome != LoadOutcome::Loaded)
        DoSave(root);
    return outcome;
}

LoadOutcome SaveManager::LoadFromString(SerializableData& root, const std::string& text, bool compareHash) {
    // This value stands when `ReadText` throws, for instance over a field of the wrong kind.
    LoadOutcome outcome = LoadOutcome::Unreadable;
    try {
        outcome = ReadText(root, text, compareHash);
        if (outcome == LoadOutcome::Loaded)
            return outcome;
        Log::Error("Decryption or deserialization failed. Reinitialisation of data");
    } catch (const std::exception& failure) {
        Log::Error("Exception caught during deserialization... Will create and save new data\n{}", failure.what());
    }
    // An exception may have left the root half read, and a foreign one is read in full, so neither
    // may stay.
    root.ReinitData();
    return outcome;
}

bool SaveManager::FileWasRefused() {
    return State().fileWasRefused;
}

bool SaveManager::ReinitAndSaveData(SerializableData& root) {
    root.ReinitData();
    return DoSave(root);
}

bool SaveManager::KeepAside(SerializableData& root) {
    const Writer& writer = State().writer;
    return Attempt("keep the profile aside", [&] {
        const std::string name = writer.FreeRejectedName();
        writer.files->Write(name, ToFileBytes(writer.Content(root)));
        Log::Message("The replaced profile is kept as {}", name);
    });
}

bool SaveManager::DeleteFile() {
    // The thread is joined first, as a write still under way could bring the file back after its
    // deletion.
    const Writer& writer = IdleState().writer;
    return Attempt("delete the save file", [&] { writer.files->Delete(writer.fileName); });
}

void SaveManager::StopSaving() {
    // The flag is looked at before a write starts, so a save already running on the thread is
    // still finished.
    State().stopped = true;
}

bool SaveManager::SavingStopped() {
    return State().stopped;
}

} // namespace MorvaleTools::SaveSystem
