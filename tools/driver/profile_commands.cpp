#include "driver/commands.h"

#include "data/all_stats.h"
#include "data/crypto/encryption.h"
#include "data/save/save_manager.h"

namespace Morvale::Halcyn::Drive {
namespace {

using MorvaleTools::SaveSystem::SaveManager;
using MorvaleTools::SaveSystem::SerializationHelper;

/// What a save of it would hold under the cipher.
Json ProfileJson(SaveData profile) {
    return Json::parse(SaveManager::Serializer().Serialize(profile));
}

void Patch(Arguments& arguments, Json&) {
    constexpr std::string_view expectPrefix = "/profile";
    std::string pointer = arguments.Word();
    if (pointer.starts_with(expectPrefix))
        pointer.erase(0, expectPrefix.size());
    const Json::json_pointer path(pointer);

    Json json = ProfileJson(AllStats::saveData());
    json[path] = Json::parse(arguments.Rest());
    SaveData patched;
    SerializationHelper::Populate(json.dump(), patched);

    // Reading drops a key that it does not know, which would make a slip in the pointer look like a success.
    const bool appends = !path.empty() && path.back() == "-";
    if (!ProfileJson(patched).contains(appends ? path.parent_pointer() : path))
        throw CommandError("The profile has no " + pointer);

    AllStats::Install(std::move(patched));
    AllStats::RequestSave();
}

void DescribeCipher(Arguments&, Json& answer) {
    const auto& material = MorvaleTools::Encryption::Encryption::Instance().Material();
    answer["key"] = material.key;
    answer["iv"] = material.iv;
    answer["framing"] = material.framing;
    answer["checkText"] = material.checkText;
    answer["digestConstant"] = material.digestConstant;
    answer["deviceId"] = SaveManager::Serializer().DeviceUniqueIdentifier;
}

} // namespace

void AddProfileCommands(Driver& driver) {
    // Simulated frames outrun any disk. Without the wait, which saves are put off would differ from run to run.
    driver.afterFrame.Connect(driver, [](double) { SaveManager::WaitForSave(); });
    driver.AddCommand("profile",
                      [](Arguments&, Json& answer) { answer["profile"] = ProfileJson(AllStats::saveData()); });
    driver.AddCommand("patch", Patch);
    driver.AddCommand("cipher", DescribeCipher);
}

} // namespace Morvale::Halcyn::Drive
