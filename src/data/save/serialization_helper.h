#pragma once

#include "data/save/serializable_data.h"

#include <stdexcept>
#include <string_view>

namespace MorvaleTools::SaveSystem {

/// A JSON text that does not hold a usable root. The message names the field, and never quotes the text.
struct UnreadableSave : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Turns a root into JSON that carries its own digest, and back. Serialising is safe on any thread.
struct SerializationHelper {
    std::string DeviceUniqueIdentifier;
    std::string digestConstant;

    /// Stamps the root with this device's identifier and with its digest first.
    std::string Serialize(SerializableData& root) const;

    /// Reads into a newly made root. False when another device wrote it; a stale digest only warns.
    /// Throws `UnreadableSave`, which leaves the root half read.
    bool Deserialize(std::string_view json, SerializableData& root) const;

    /// The same with neither digest nor device looked at.
    static void Populate(std::string_view json, SerializableData& root);

    /// Lower-case hexadecimal, of the text's UTF-16 little-endian bytes.
    static std::string GetSHA256Hash(std::string_view text);
};

} // namespace MorvaleTools::SaveSystem
