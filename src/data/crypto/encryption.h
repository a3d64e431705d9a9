#pragma once

#include "data/crypto/key_material.h"

#include <optional>
#include <string_view>

namespace MorvaleTools::Encryption {

/// The save cipher, which an instance holds the key material of, and the envelope of enciphered server requests.
/// But for `DecryptSave`, an operation that fails throws.
class Encryption {
public:
    struct AesResult {
        std::string cipher; ///< bytes, as are the two below
        std::string iv;
        std::string key;
    };

    explicit Encryption(KeyMaterial material) : material(std::move(material)) {}

    /// With the key material of the settings. Main thread only; a copy works on any thread.
    static const Encryption& Instance();

    const KeyMaterial& Material() const { return material; }

    /// JSON to the text of a save file.
    std::string EncryptSave(std::string_view json) const;
    /// Nothing when the text is damaged, or was made with other key material.
    std::optional<std::string> DecryptSave(std::string_view text) const;

    /// The IV and the key are Base64 texts; an empty one is drawn at random.
    static AesResult EncryptAES(std::string_view text, std::string_view iv = {}, std::string_view key = {});
    static std::string DecryptAES(std::string_view cipher, std::string_view iv, std::string_view key);

    /// Keeps the server's public key, given as Base64 texts of unsigned big-endian numbers. A key that could not seal
    /// an envelope is refused with an exception, and the earlier one stays.
    static void DefineRSAKey(std::string_view modulus, std::string_view exponent);
    static bool HasRSAKey();
    /// Gives a Base64 text.
    static std::string EncryptRSA(std::string_view text);

    /// The Base64 of an RSA block that seals a fresh IV and key, directly followed by the Base64 of the three arguments
    /// enciphered with them.
    static std::string EncryptNetwork(int timeStamp, std::string_view playerID, std::string_view text);

private:
    KeyMaterial material;
};

} // namespace MorvaleTools::Encryption
