#pragma once

#include <map>
#include <string>

namespace MorvaleTools::Encryption {

/// What is made from the texts of the setting "saveCipher". Every installation has the same ones, or it could not read
/// another's copy on the server: they deter editing, and keep no secret.
struct KeyMaterial {
    static constexpr std::size_t headSize = 16;
    static constexpr std::size_t tailSize = 15;

    std::string key;            ///< Base64
    std::string iv;             ///< Base64
    std::string framing;        ///< Base64 of the head and the tail that frame the cipher text
    std::string checkText;      ///< surrounds the JSON under the cipher
    std::string digestConstant; ///< follows the JSON into the digest

    /// Throws `std::invalid_argument`, naming the text that is missing or of the wrong form.
    static KeyMaterial Read(const std::map<std::string, std::string>& texts);
};

} // namespace MorvaleTools::Encryption
