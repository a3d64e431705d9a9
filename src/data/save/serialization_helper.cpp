/*
 * Hashes a root's JSON and stores the digest in the root before the final text is made. On
 * reading, the fields are filled in first, then the digest is computed again from the root rather
 * than from the file's text, and the device is compared last. A different digest is logged and
 * replaced, while a different device makes the answer false.
 */
#include "data/save/serialization_helper.h"

#include "data/crypto/encoding.h"
#include "data/crypto/primitives.h"
#include "data/save/schema.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

namespace MorvaleTools::SaveSystem {
namespace {

namespace Log = Platform::Log;

Json Write(const SerializableData& root) {
    // The table's functions expect the address of the most derived object, which this cast gives;
    // the address of the base part may differ from it.
    return root.Fields().Write(dynamic_cast<const void*>(&root));
}

void Read(const Json& json, SerializableData& root) {
    root.Fields().Read(json, dynamic_cast<void*>(&root));
}

std::string CreateStringInput(const SerializationHelper& helper, const Json& json) {
    return CompactText(json, MemberOrder::Sorted) + helper.digestConstant + helper.DeviceUniqueIdentifier;
}

/// Replaces the root's digest by the one it should have, and warns when they differ.
void CheckDigest(const SerializationHelper& helper, const Json& file, SerializableData& root) {
    // `Serialize` hashes while this field is empty, so it must be empty again here to give the
    // same digest.
    const std::string savedDigest = std::exchange(root.Sha256, "");
    const Json current = Write(root);
    Json reconciled = current;
    root.Fields().Reconcile(reconciled, file);

    const std::string input = CreateStringInput(helper, reconciled);
    root.Sha256 = SerializationHelper::GetSHA256Hash(input);
    if (root.Sha256 != savedDigest)
        Log::Warning("NOT VALID! - V2\r\n\r\nsavedSHA256: {}\r\ncurrentSHA256: {}\r\n\r\n"
                     "input and inputNull are same ? {}",
                     savedDigest, root.Sha256, input == CreateStringInput(helper, current) ? "True" : "False");
}

} // namespace

std::string SerializationHelper::Serialize(SerializableData& root) const {
    root.deviceUniqueIdentifier = DeviceUniqueIdentifier;
    root.Sha256.clear();
    root.Sha256 = GetSHA256Hash(CreateStringInput(*this, Write(root)));
    // Written a second time, because the JSON that was hashed did not yet hold the digest.
    return CompactText(Write(root), MemberOrder::AsHeld);
}

bool SerializationHelper::Deserialize(std::string_view json, SerializableData& root) const {
    const Json file = ParseJson(json);
    Read(file, root);
    CheckDigest(*this, file, root);
    // A root that names no device is accepted like one of this device's own.
    if (root.deviceUniqueIdentifier.empty() || root.deviceUniqueIdentifier == DeviceUniqueIdentifier)
        return true;
    Log::Warning("Not the same device ID !");
    return false;
}

void SerializationHelper::Populate(std::string_view json, SerializableData& root) {
    Read(ParseJson(json), root);
}

std::string SerializationHelper::GetSHA256Hash(std::string_view text) {
    return Encryption::ToHex(Encryption::Sha256(Encryption::ToUtf16LeBytes(text)));
}

} // namespace MorvaleTools::SaveSystem
